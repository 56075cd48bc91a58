// CMainFrame: the View menu's bar toggles, the help file and the picture browser.
#include "CMainFrame.h"
#include "CCmdUI.h"
#include "CDocument.h"
#include "CShellOpen.h"
#include "CVellaryApp.h"
#include "VellaryIds.h"

// The one mapping from command to bar, used by both ToggleBar() and UpdateBarCheck(), so that a
// menu item's action and its check mark concern the same bar. Any other identifier gives nullptr,
// which both callers accept.
CControlBar* CMainFrame::BarOfToggle(UINT nID)
{
    switch (nID) {
    case ID_VIEW_PROPERTYBAR:
        return &m_wndPropertyBar;
    case ID_VIEW_CONTROLBAR:
        return &m_wndControlBar;
    case ID_VIEW_LAYOUTBAR:
        return &m_wndLayoutBar;
    case ID_VIEW_DATABAR:
        return &m_wndDataBar;
    default:
        return nullptr;
    }
}

void CMainFrame::ToggleBar(UINT nID)
{
    CControlBar* bar = BarOfToggle(nID);
    // The bar objects are members of the frame and exist before their windows do, so the handle is
    // tested as well.
    if (!bar || !bar->GetSafeHwnd()) return;
    // At once, not at the next layout.
    ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
}

void CMainFrame::UpdateBarCheck(UINT nID, CCmdUI* pCmdUI)
{
    CControlBar* bar = BarOfToggle(nID);
    // The mark is read from the window each time, not from a stored flag, so it stays right when a
    // bar is shown or hidden by other means. A bar without a window counts as unchecked.
    pCmdUI->SetCheck(bar && bar->GetSafeHwnd() && bar->IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnViewPropertyBar() { ToggleBar(ID_VIEW_PROPERTYBAR); }
void CMainFrame::OnUpdateViewPropertyBar(CCmdUI* pCmdUI) { UpdateBarCheck(ID_VIEW_PROPERTYBAR, pCmdUI); }
void CMainFrame::OnViewControlBar() { ToggleBar(ID_VIEW_CONTROLBAR); }
void CMainFrame::OnUpdateViewControlBar(CCmdUI* pCmdUI) { UpdateBarCheck(ID_VIEW_CONTROLBAR, pCmdUI); }
void CMainFrame::OnViewLayoutBar() { ToggleBar(ID_VIEW_LAYOUTBAR); }
void CMainFrame::OnUpdateViewLayoutBar(CCmdUI* pCmdUI) { UpdateBarCheck(ID_VIEW_LAYOUTBAR, pCmdUI); }
void CMainFrame::OnViewDataBar() { ToggleBar(ID_VIEW_DATABAR); }
void CMainFrame::OnUpdateViewDataBar(CCmdUI* pCmdUI) { UpdateBarCheck(ID_VIEW_DATABAR, pCmdUI); }

namespace {
CString ProgramFolder()
{
    CVellaryApp* app = dynamic_cast<CVellaryApp*>(AfxGetApp());
    // The callers append a file name directly, so the folder must end with a separator. Without
    // the application object the result is empty, and the bare file name is passed on.
    return app ? app->m_programFolder : CString();
}
} // namespace

void CMainFrame::OnHelpContents()
{
    CShellOpen::Open(m_hWnd, ProgramFolder() + "Vellary.chm", nullptr, SW_SHOWNORMAL);
}

void CMainFrame::OnToolsPictureBrowser()
{
    // The document's path is one argument, quoted (empty for an unsaved document).
    CDocument* doc = GetActiveDocument();
    // The quotes keep a path with spaces together: C:\My Files\a.dat is passed as "C:\My
    // Files\a.dat", and an empty path as "".
    CString argument = "\"" + (doc ? doc->GetPathName() : CString()) + "\"";
    CShellOpen::Open(nullptr, ProgramFolder() + "tamblo.exe", argument, SW_SHOWNORMAL);
}
