// CMainFrame: the View menu's bar toggles, the help file and the picture browser
// (each says when it is missing: the help command with a message, the browser's
// command by being off).
#include "CMainFrame.h"
#include "AfxMessageBox.h"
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
    return app ? app->m_programFolder : CString();
}


bool FileExists(const CString& path)
{
    DWORD attributes = ::GetFileAttributesW(path.ToWide().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CString HelpFile() { return ProgramFolder() + "Vellary.chm"; }
CString PictureBrowser() { return ProgramFolder() + "tamblo.exe"; }
} // namespace

void CMainFrame::OnHelpContents()
{
    // A missing help file is told with the place it was looked for.
    CString help = HelpFile();
    CString message;
    if (!FileExists(help))
        message.Format("没有找到帮助文件“%s”。", help.GetString());
    else if (CShellOpen::Open(m_hWnd, help, nullptr, SW_SHOWNORMAL) <= 32)
        message.Format("无法打开帮助文件“%s”。", help.GetString());
    if (!message.IsEmpty())
        AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OnToolsPictureBrowser()
{
    // The document's path is one argument, quoted (empty for an unsaved document).
    CDocument* doc = GetActiveDocument();
    CString argument = "\"" + (doc ? doc->GetPathName() : CString()) + "\"";
    CShellOpen::Open(nullptr, PictureBrowser(), argument, SW_SHOWNORMAL);
}

void CMainFrame::OnUpdateToolsPictureBrowser(CCmdUI* pCmdUI)
{
    // Off when there is no picture browser beside the program to start.
    pCmdUI->Enable(FileExists(PictureBrowser()));
}
