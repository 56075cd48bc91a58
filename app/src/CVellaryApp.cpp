// CVellaryApp: start-up, exit and the application's commands.
#include "CVellaryApp.h"
#include "CCmdUI.h"
#include "CCommandLineInfo.h"
#include "CFileDialog.h"
#include "CFlatSkin.h"
#include "CMainFrame.h"
#include "CNewMenu.h"
#include "CSingleDocTemplate.h"
#include "CVellaryDoc.h"
#include "CVellaryView.h"
#include "FrameworkIds.h"
#include "VellaryIds.h"

#include <commctrl.h>

BEGIN_MESSAGE_MAP(CVellaryApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CVellaryApp::CVellaryApp() {}

CVellaryApp::~CVellaryApp()
{
    if (CPrinterServices::Get() == this) CPrinterServices::Set(nullptr);
    FreePlugins();
}

BOOL CVellaryApp::InitInstance()
{
    // The application's name ("Vellary Adv") from the string table.
    CWinApp::InitInstance();
    CPrinterServices::Set(this);

    // 1. Common controls: date and time pickers, the internet address control.
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    ::InitCommonControlsEx(&controls);
    // 2. The flat control skin for the controls of every dialog of this thread.
    CFlatSkin::GetInstance()->Install((DWORD)-1, 1);
    // 3. Hosting of embedded controls: the class library needs nothing for it.
    // 4. The main window is first shown maximised.
    m_nCmdShow = SW_SHOWMAXIMIZED;
    // 5. The program folder and the plug-in folder.
    InitPluginFolders();
    // 6. Every plug-in library of the folder.
    ScanPluginFolder();
    LoadPlugins();
    // 7. The three-dimensional dialog look is the system's own.
    // 8. The registry key and the recent files.
    SetRegistryKey("Vellary");
    LoadStdProfileSettings(4);
    // 9. The document template: label document, main frame, design view.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVellaryDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CVellaryView)));
    // 10. The shell's open requests and the registration of ".vly".
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    // 11. The command line: a new label, a file to open, or a file to print.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    // 12. Every menu of the program in the menu kit's flat style.
    CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_XP_FLAT);
    // 13. The main window, painted at once.
    CMainFrame* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (!frame) return FALSE;
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    // 14. The frame records the design view.
    frame->m_pDesignView = frame->GetActiveView();
    // 15. Files dropped on the window open as the document.
    frame->DragAcceptFiles();
    return TRUE;
}

BOOL CVellaryApp::IsIdleMessage(MSG* pMsg)
{
    if (CFlatSkin::GetInstance()->IsHoverTick(pMsg))
        return FALSE;
    return CWinApp::IsIdleMessage(pMsg);
}

int CVellaryApp::ExitInstance()
{
    FreePlugins();
    return CWinApp::ExitInstance();
}

void CVellaryApp::OnFileOpen()
{
    CFileDialog dialog(TRUE, "vlp", nullptr, 0,
                       "Vellary 文件(*.vly)|*.vly|Vellary 打包文件(*.vlp)|*.vlp||", nullptr);
    if (dialog.DoModal() != IDOK) return;
    OpenDocumentFile(dialog.GetPathName());
}

void CVellaryApp::OnUpdateFileOpen(CCmdUI*) {}
