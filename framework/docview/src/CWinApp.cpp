// CWinApp: the application object, the program's entry, the message loop and
// idle processing.
#include "CWinApp.h"
#include "AfxMainWnd.h"
#include "AfxMessageBox.h"
#include "CCommandLineInfo.h"
#include "CDocTemplate.h"
#include "CGdiObject.h"
#include "CRecentFileList.h"
#include "CStringResource.h"
#include "CWnd.h"
#include "FrameworkIds.h"

#include <shellapi.h>

// Runs the program from AfxWinMain to its exit code: InitInstance settles the names, Run
// alternates idle work with pumping messages, and ExitInstance saves the recent files. The
// constructor registers the object in g_app, which AfxGetApp returns, so the application object
// must exist before AfxWinMain is entered. Each pumped message passes PreTranslateMessage before
// it is dispatched, and IsIdleMessage then decides whether it starts a new round of OnIdle.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {
CWinApp* g_app = nullptr;

// The program's arguments after its own name, as code page 936 texts.
void ReadArguments(CStringArray& arguments)
{
    int count = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // Without a parsed command line the array stays as it was, which reads as no arguments.
    if (!argv) return;
    for (int i = 1; i < count; ++i) arguments.Add(CString::FromWide(argv[i]));
    ::LocalFree(argv);
}

// Sends WM_IDLEUPDATECMDUI to hWnd and all its descendants.
void SendIdleUpdate(HWND hWnd)
{
    ::SendMessageW(hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    CWnd::FromHandle(hWnd)->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

struct OwnedWindows {
    HWND owner;
};

// The visible windows the main window owns (floating bars and frames).
BOOL CALLBACK UpdateOwnedWindow(HWND hWnd, LPARAM lParam)
{
    const OwnedWindows* owned = reinterpret_cast<const OwnedWindows*>(lParam);
    if (hWnd != owned->owner && ::GetWindow(hWnd, GW_OWNER) == owned->owner && ::IsWindowVisible(hWnd))
        SendIdleUpdate(hWnd);
    // TRUE keeps the enumeration going, also past windows that were skipped.
    return TRUE;
}
} // namespace

CWinApp* AfxGetApp() { return g_app; }

CWinApp::CWinApp(const char* appName)
    : m_pMainWnd(nullptr), m_hInstance(::GetModuleHandleW(nullptr)), m_nCmdShow(SW_SHOWNORMAL),
      m_pCmdInfo(nullptr), m_hDevMode(NULL), m_hDevNames(NULL), m_pRecentFileList(nullptr),
      m_pArguments(nullptr), m_bPrinterQueried(false)
{
    if (appName) m_strAppName = appName;
    // A plug-in's application object lives in its library's image: it keeps
    // that library as its instance and never becomes the program's.
    HMODULE owner = NULL;
    // The lookup leaves the module's reference count alone, so nothing has to be released. An
    // object on the heap lies in no module; the call then fails and the object counts as the
    // program's.
    if (::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             reinterpret_cast<LPCWSTR>(this), &owner) &&
        owner != ::GetModuleHandleW(nullptr)) {
        m_hInstance = owner;
        return;
    }
    if (g_app == nullptr) g_app = this;
}

CWinApp::~CWinApp()
{
    // The application owns its templates. They go first, while AfxGetApp still returns this
    // object, because g_app is cleared last.
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) delete static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    m_templateList.RemoveAll();
    delete m_pRecentFileList;
    delete m_pArguments;
    if (m_hDevMode) ::GlobalFree(m_hDevMode);
    if (m_hDevNames) ::GlobalFree(m_hDevNames);
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    // The name comes from the constructor, else from the string resource, else from the program
    // file.
    if (m_strAppName.IsEmpty()) {
        m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
        if (m_strAppName.IsEmpty()) {
            wchar_t file[MAX_PATH] = L"";
            ::GetModuleFileNameW(nullptr, file, MAX_PATH);
            CString name = CString::FromWide(file);
            // C:\Tools\Demo.exe has its last backslash at 8, leaving Demo.exe, and the dot at 4
            // cuts that to Demo. With no backslash the -1 becomes 0 and keeps the whole text; a
            // dot in first place is not treated as an extension.
            int slash = name.ReverseFind('\\');
            name = name.Mid(slash + 1);
            int dot = name.ReverseFind('.');
            m_strAppName = dot > 0 ? name.Left(dot) : name;
        }
    }
    AfxSetAppName(m_strAppName);
    // A profile name set before this call is kept.
    if (m_strProfileName.IsEmpty()) m_strProfileName = m_strAppName;
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList) SaveStdProfileSettings();
    return 0;
}

// The list is read on first use and belongs to the application, so callers must not delete it.
CStringArray* CWinApp::GetArguments()
{
    if (!m_pArguments) {
        m_pArguments = new CStringArray;
        ReadArguments(*m_pArguments);
    }
    return m_pArguments;
}

void CWinApp::SetArguments(const CStringArray& arguments)
{
    if (!m_pArguments) m_pArguments = new CStringArray;
    m_pArguments->RemoveAll();
    for (int i = 0; i < arguments.GetSize(); ++i) m_pArguments->Add(arguments.GetAt(i));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    CStringArray* arguments = GetArguments();
    int count = arguments->GetSize();
    for (int i = 0; i < count; ++i) {
        CString argument = arguments->GetAt(i);
        // "/p" is passed on as "p" with the flag set, while a lone "-" is too short for a switch
        // and goes through as a plain argument.
        BOOL flag = argument.GetLength() > 1 && (argument[0] == '/' || argument[0] == '-');
        rCmdInfo.ParseParam(flag ? (const char*)argument + 1 : (const char*)argument, flag, i == count - 1);
    }
    // An empty command line still produces one call marked as the last, so ParseParam sees an end
    // in this case too.
    if (count == 0) rCmdInfo.ParseParam("", TRUE, TRUE);
}

// --- The loop -------------------------------------------------------------------

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // Messages posted to the thread rather than to a window have no hwnd and no window tree to
    // walk.
    if (pMsg == nullptr || pMsg->hwnd == NULL) return FALSE;
    return CWnd::WalkPreTranslateTree(AfxGetMainWndHandle(), pMsg);
}

BOOL CWinApp::PumpMessage() { return AfxPumpMessage(nullptr); }

// TRUE means that the message restarts idle processing in Run. The last mouse position is static,
// so it is remembered across calls.
BOOL CWinApp::IsIdleMessage(MSG* pMsg)
{
    static POINT lastPoint = {-1, -1};
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // A move to the same place (some systems send them) is no activity.
        if (pMsg->pt.x == lastPoint.x && pMsg->pt.y == lastPoint.y) return FALSE;
        lastPoint = pMsg->pt;
        return TRUE;
    }
    // Painting and the caret's blink do not end an idle period.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

// Idle work takes two steps: count 0 refreshes the command state of the main window and its owned
// windows and asks for another call, and the next count frees the temporary wrappers and ends the
// round.
BOOL CWinApp::OnIdle(LONG count)
{
    if (count <= 0) {
        HWND main = AfxGetMainWndHandle();
        if (main && ::IsWindow(main)) {
            // A hidden or minimized main window is skipped, but its visible owned windows are
            // still updated below.
            if (::IsWindowVisible(main) && !::IsIconic(main)) SendIdleUpdate(main);
            OwnedWindows owned = {main};
            ::EnumThreadWindows(::GetCurrentThreadId(), &UpdateOwnedWindow, reinterpret_cast<LPARAM>(&owned));
        }
        return TRUE;
    }
    // No temporary wrapper is held between messages.
    CWnd::DeleteTempMap();
    AfxDeleteTempGdiObjects();
    return FALSE;
}

int CWinApp::Run()
{
    bool idle = true;
    LONG idleCount = 0;
    MSG msg;
    for (;;) {
        // On an empty queue OnIdle(0) returns TRUE and OnIdle(1) FALSE, which clears idle. The
        // loop then waits inside AfxPumpMessage without using the processor.
        while (idle && !::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) idle = false;
        }
        do {
            MSG pumped = {};
            // A copy of the message is needed, because IsIdleMessage examines it after it has been
            // dispatched.
            if (!AfxPumpMessage(&pumped)) return ExitInstance();
            if (IsIdleMessage(&pumped)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
}

void CWinApp::OnAppExit()
{
    // The window is only asked to close, so its WM_CLOSE handling can still decline; the message
    // loop is not ended here.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) m_pMainWnd->SendMessage(WM_CLOSE);
}

// --- Free functions ----------------------------------------------------------------

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    if (pMsg == NULL || pMsg->hwnd == NULL) return FALSE;
    CWinApp* app = AfxGetApp();
    if (app) return app->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(AfxGetMainWndHandle(), pMsg);
}

BOOL AfxPumpMessage(MSG* pMsg)
{
    MSG msg;
    BOOL got = ::GetMessageW(&msg, NULL, 0, 0);
    // Copied before translation and dispatch, so the caller gets the message as it was retrieved.
    if (pMsg != NULL) *pMsg = msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, and both end the caller's loop.
    if (got == 0 || got == -1) return FALSE;
    // A message consumed here is not dispatched, yet the function returns TRUE because the loop
    // must go on.
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    app->m_hInstance = hInstance;
    app->m_nCmdShow = nCmdShow;
    // A failed start skips the message loop but still passes through ExitInstance, whose result
    // becomes the exit code, as it does after Run.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->GetSafeHwnd()) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
