// CFrameWnd: control bars and docking, in their smallest form: no bars yet.
#include "CFrameWnd.h"
#include "CCmdUI.h"

void CFrameWnd::EnableDocking(DWORD) {}
void CFrameWnd::DockControlBar(CControlBar*, UINT, LPCRECT) {}
void CFrameWnd::FloatControlBar(CControlBar*, CPoint, DWORD) {}
void CFrameWnd::ShowControlBar(CControlBar*, BOOL, BOOL) {}
CControlBar* CFrameWnd::GetControlBar(UINT) { return nullptr; }

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CWnd* bar = GetDescendantWindow((int)nID, FALSE);
    if (!bar) return FALSE;
    bar->ShowWindow(bar->IsWindowVisible() ? SW_HIDE : SW_SHOWNOACTIVATE);
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CWnd* bar = GetDescendantWindow((int)pCmdUI->m_nID, FALSE);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsWindowVisible() ? 1 : 0);
}
