// CFrameWnd: command routing, accelerators, the menus' command UI, the
// status prompts and the idle-time updates.
#include "CFrameWnd.h"
#include "CCmdUI.h"
#include "CDocument.h"
#include "CStringResource.h"
#include "CView.h"
#include "CRecentFileList.h"
#include "CWinApp.h"

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view (and its document) first, then the frame, then the application.
    CView* view = m_pViewActive;
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_hAccelTable == NULL) return FALSE;
    // Keys of this frame's own windows only, and not while a modal window
    // has disabled the frame.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    if (!::IsWindowEnabled(m_hWnd)) return FALSE;
    return ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg) != 0;
}

void CFrameWnd::OnInitMenuPopup(HMENU popup, UINT, BOOL sysMenu)
{
    if (sysMenu || popup == NULL) return;
    CCmdUI state;
    state.m_hMenu = popup;
    for (int index = 0; index < ::GetMenuItemCount(popup); ++index) {
        UINT id = ::GetMenuItemID(popup, index);
        if (id == 0 || id == (UINT)-1) continue;     // a separator or a submenu
        state.m_nIndex = (UINT)index;
        state.m_nID = id;
        state.DoUpdate(this, m_bAutoMenuEnable);
        // An update handler that rebuilt the menu (the recent-file list)
        // leaves m_nIndex on its last item.
        index = (int)state.m_nIndex;
    }
}

LRESULT CFrameWnd::OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam)
{
    Default();
    OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && hSysMenu == NULL) {
        // The menu closed.
        m_nIDTracking = 0;
        SetMessageText(GetIdleMessage());
        return;
    }
    if (nFlags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) {
        m_nIDTracking = 0;
        SetMessageText("");
        return;
    }
    m_nIDTracking = nItemID;
    SetMessageText(nItemID);
}

LRESULT CFrameWnd::OnMenuSelectMessage(WPARAM wParam, LPARAM lParam)
{
    OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
    return Default();
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // A recent file's menu item may show its path shortened: the prompt gives it whole.
    CWinApp* app = AfxGetApp();
    CRecentFileList* recent = app != nullptr ? app->GetRecentFileList() : nullptr;
    if (recent != nullptr && nID >= recent->m_nStart && nID < recent->m_nStart + (UINT)recent->GetCount()) {
        rMessage = (*recent)[(int)(nID - recent->m_nStart)];
        return;
    }
    rMessage = AfxExtractSubString(AfxLoadString(nID), 0);
}

CString CFrameWnd::GetIdleMessage() const
{
    return AfxLoadIdleMessage();
}

CWnd* CFrameWnd::GetMessageBar() const { return GetDescendantWindow(AFX_IDW_STATUS_BAR, FALSE); }

void CFrameWnd::SetMessageText(const char* text)
{
    CWnd* bar = GetMessageBar();
    if (bar) {
        bar->SetWindowText(text ? text : "");
        bar->UpdateWindow();
    }
}

void CFrameWnd::SetMessageText(UINT nID)
{
    if (nID == AFX_IDS_IDLEMESSAGE) {
        SetMessageText(GetIdleMessage());
        return;
    }
    CString prompt;
    if (nID != 0) GetMessageString(nID, prompt);
    SetMessageText(prompt);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT previous = m_nIDTracking;
    if (wParam != 0)
        SetMessageText((UINT)wParam);
    else
        SetMessageText(reinterpret_cast<const char*>(lParam));
    m_nIDTracking = (UINT)wParam;
    return previous;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_bLayoutPending) RecalcLayout();
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL
              : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                  : VK_SCROLL;
    pCmdUI->Enable((::GetKeyState(key) & 1) != 0);
}
