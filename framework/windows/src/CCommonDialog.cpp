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
    HWND hWnd = m_pParentWnd->GetSafeHwnd();
    if (hWnd == NULL)
        hWnd = AfxGetMainWndHandle();
    if (hWnd != NULL && !::IsWindow(hWnd))
        return NULL;
    while (hWnd != NULL && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) && ::GetParent(hWnd) != NULL)
        hWnd = ::GetParent(hWnd);
    return hWnd;
}

BOOL CCommonDialog::CallHook(INT_PTR* pResult)
{
    AFX_COMMONDIALOG_HOOK hook = g_hook;
    if (hook == NULL)
        return FALSE;
    *pResult = hook(*this, g_hookContext);
    return TRUE;
}
