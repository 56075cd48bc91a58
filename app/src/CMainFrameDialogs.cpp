// The commands that open the shell's modal dialogs.
#include "CAboutDlg.h"
#include "CConfigPageInfo.h"
#include "CcDlgGeneral.h"
#include "ShellDialogsIds.h"
#include "CMainFrame.h"
#include "CPluginListDlg.h"
#include "CSysConfigDlg.h"
#include "CVellaryApp.h"

// The commands build their dialogs on the stack and run them modally, so a dialog object lives
// only until its command returns.
void CVellaryApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainWnd);
    dialog.DoModal();
}

void CMainFrame::OnToolsPlugins()
{
    CVellaryApp* app = dynamic_cast<CVellaryApp*>(AfxGetApp());
    if (!app) return;
    CPluginListDlg dialog(*app, this);
    dialog.DoModal();
}

void CMainFrame::OnToolsSysConfig()
{
    CSysConfigDlg dialog(this);
    // The dialog takes over the descriptor and deletes it in DeleteDescriptors, so it must come
    // from new.
    dialog.AddPage(new CConfigPageInfo(RUNTIME_CLASS(CcDlgGeneral), IDD_GENERAL_PAGE, "一般设置", "系统的一般参数配置"));
    dialog.DoModal();
}
