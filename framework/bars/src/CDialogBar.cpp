// CDialogBar: a control bar from a dialog template.
#include "CDialogBar.h"
#include "CCmdUI.h"
#include "CResourceScope.h"

#include <algorithm>

// CWnd.cpp: routes the next window created on this thread through pWnd.
bool AfxHookWindowCreate(CWnd* pWnd);
// The flag that AfxHookWindowCreate returned goes back in here, so the two calls must be paired
// around a single window creation.
void AfxUnhookWindowCreate(bool installed);
// CDialog.cpp: the dialog manager's part of a dialog that its CWnd handles.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT message, WPARAM, LPARAM);

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CDialogBar::CDialogBar() : m_sizeDefault(0, 0) {}

CDialogBar::~CDialogBar()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id)
{
    if (m_hWnd != NULL || parent == nullptr || parent->GetSafeHwnd() == NULL)
        return FALSE;
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), (LPCWSTR)RT_DIALOG);
    // Each step hands a NULL on to the next, so the one test of the dialog pointer covers a
    // missing, unloadable or unlockable template.
    HGLOBAL loaded = found != NULL ? ::LoadResource(module, found) : NULL;
    LPCDLGTEMPLATEW dialog = loaded != NULL ? (LPCDLGTEMPLATEW)::LockResource(loaded) : nullptr;
    if (dialog == nullptr)
        return FALSE;
    m_dwStyle = BarStyleOf(style);
    // The hook has to be in place before the dialog manager creates the window and out again right
    // after it, or the next window made on this thread would be routed to this bar.
    bool installed = AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(module, dialog, parent->m_hWnd, &AfxDlgProc, 0);
    AfxUnhookWindowCreate(installed);
    if (hWnd == NULL)
        return FALSE;
    // Normally the hook has already attached hWnd. If nothing was attached, the window is
    // subclassed now; a different attached window or a failed subclassing ends the creation.
    if (m_hWnd != hWnd && (m_hWnd != NULL || !SubclassWindow(hWnd))) {
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    CRect rect;
    GetWindowRect(&rect);
    // The size the template gave the window is kept as the starting point for each later
    // CalcFixedLayout.
    m_sizeDefault = rect.Size();
    SetDlgCtrlID((int)id);
    // Bits are only added from the style: a template that has WS_VISIBLE stays visible even if the
    // caller leaves it out.
    ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD | (WindowStyleOf(style) & (WS_VISIBLE | WS_CLIPSIBLINGS)));
    InitBar(parent, style);
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return FitLayout(m_sizeDefault, stretch, horz);
}

void CDialogBar::UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (target == nullptr || m_hWnd == NULL)
        return;
    CCmdUI state;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        UINT id = (UINT)::GetDlgCtrlID(child);
        // 0xFFFF is -1 in 16 bits, the usual ID of static controls, which cannot name a command.
        if (id == 0 || id == 0xFFFF)
            continue;
        // Only buttons are commands; a label or a field without a handler
        // stays as it is.
        LRESULT code = ::SendMessageW(child, WM_GETDLGCODE, 0, 0);
        BOOL isButton = (code & DLGC_BUTTON) != 0 || (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
        state.m_nID = id;
        state.m_pOther = CWnd::FromHandle(child);
        state.DoUpdate(target, disableIfNoHandler && isButton);
    }
}
