// CCommonDialog: the owner of a system dialog and the test hook.
#include "CCommonDialog.h"
#include "AfxMainWnd.h"

namespace {
AFX_COMMONDIALOG_HOOK g_hook = NULL;
void* g_hookContext = NULL;
}

void AfxSetCommonDialogHook(AFX_COMMONDIALOG_HOOK hook, void* context)
{
    g_hook = hook;
    g_hookContext = hook != NULL ? context : NULL;
}

AFX_COMMONDIALOG_HOOK AfxGetCommonDialogHook() { return g_hook; }

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog()
{
    m_pParentWnd = pParentWnd;
}

HWND CCommonDialog::GetOwnerHwnd() const
{
    return AfxGetModalOwner(m_pParentWnd->GetSafeHwnd());
}

UINT_PTR CALLBACK CCommonDialog::CentreHook(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    bool child = (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0;
    if (child && message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == CDN_INITDONE) {
        CWnd::FromHandle(::GetParent(hWnd))->CenterWindow();
    } else if (!child && message == WM_INITDIALOG) {
        CWnd::FromHandle(hWnd)->CenterWindow();
        return TRUE;   // the default focus
    }
    return 0;
}

BOOL CCommonDialog::CallHook(INT_PTR* pResult)
{
    AFX_COMMONDIALOG_HOOK hook = g_hook;
    if (hook == NULL)
        return FALSE;
    *pResult = hook(*this, g_hookContext);
    return TRUE;
}
