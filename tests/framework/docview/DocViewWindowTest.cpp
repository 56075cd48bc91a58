// The document/view framework on real windows: a single-document template
// makes the document, the frame and the view; the frame lays its bars out
// through WM_SIZEPARENT and gives the view the rest; commands route view ->
// document -> frame -> application; menus are updated through the command-UI
// handlers; the status prompts reach the status bar; the application's loop
// runs idle processing, and modal dialogs pump through the application.
#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CCommandLineInfo.h"
#include "CPen.h"
#include "CRecentFileList.h"
#include "CScopedSaveDC.h"
#include "CScopedSelect.h"
#include "CDialog.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CScrollView.h"
#include "CSingleDocTemplate.h"
#include "CSizeParentLayout.h"
#include "CWinApp.h"
#include "FrameworkIds.h"
#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each handler below appends its own tag to one log, so a test can tell from the text which class
// took a command and in what order. An id that no message map lists leaves no trace there.
const UINT ID_VIEW_CMD = 40001;
const UINT ID_DOC_CMD = 40002;
const UINT ID_FRAME_CMD = 40003;
const UINT ID_APP_CMD = 40004;
const UINT ID_BOTH_CMD = 40005;     // view and frame: the view wins
const UINT ID_NO_HANDLER = 40006;
const UINT ID_CHECKED_CMD = 40007;
// The id is counted from the control bar base, away from AFX_IDW_PANE_FIRST, which the layout
// gives to the view.
const UINT kTopBarId = AFX_IDW_CONTROLBAR_FIRST + 40;
const int kTopBarHeight = 30;

// Global because the template creates the document, view and frame itself, so a test has no chance
// to hand them a log. SetUp must clear it, or tags from an earlier test would stay in front.
std::string g_log;

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    int newCount = 0;
    // Counts calls, not successes: the counter moves before the base class does its work. A frame
    // that reuses its document shows up as 2 on the same object.
    BOOL OnNewDocument() override
    {
        ++newCount;
        return CDocument::OnNewDocument();
    }
    afx_msg void OnDocCmd() { g_log += "doc;"; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_DOC_CMD, OnDocCmd)
END_MESSAGE_MAP()

class CTestView : public CView {
    // The template knows this class by its RUNTIME_CLASS alone, so the class needs dynamic
    // creation and a constructor without arguments.
    DECLARE_DYNCREATE(CTestView)
public:
    int initialUpdates = 0;
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    afx_msg void OnViewCmd() { g_log += "view;"; }
    afx_msg void OnBothCmd() { g_log += "view-both;"; }
    // An update handler sets the state of whatever the CCmdUI stands for; here that is the menu
    // item whose check mark the menu test reads.
    afx_msg void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND(ID_VIEW_CMD, OnViewCmd)
    ON_COMMAND(ID_BOTH_CMD, OnBothCmd)
    ON_UPDATE_COMMAND_UI(ID_CHECKED_CMD, OnUpdateChecked)
END_MESSAGE_MAP()

// A bar that takes a strip at the top of whatever the layout has left.
class CTopBar : public CWnd {
protected:
    // The rectangle in lParam is shared by the bars of one layout pass: each takes its part and
    // leaves the rest for the next. With a free area from 0 to 270, the strip gets 0 to 30 and the
    // area left starts at 30. The strip must be computed before top moves, or the bar would land
    // 30 pixels too low.
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        AFX_SIZEPARENTPARAMS* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect strip(layout->rect.left, layout->rect.top, layout->rect.right, layout->rect.top + kTopBarHeight);
        layout->rect.top += kTopBarHeight;
        RepositionWindow(layout, m_hWnd, &strip);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTopBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

// A child that ends the program's loop at its first idle update.
class CIdleProbe : public CWnd {
public:
    int updates = 0;

protected:
    // The && skips the count when wParam is zero. The quit is posted on the first counted update
    // alone; later ones still raise the counter, so a loop that ran on would be noticed.
    afx_msg LRESULT OnIdleUpdate(WPARAM disableIfNoHandler, LPARAM)
    {
        if (disableIfNoHandler && ++updates == 1) ::PostQuitMessage(0);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CIdleProbe, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

class CTestScrollView : public CScrollView {
public:
    using CScrollView::OnPrepareDC;
};

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    CTopBar bar;
    // The base class goes first, and -1 makes window creation fail, so neither bar is created for
    // a frame that could not set itself up. Both bars exist before the frame is first laid out by
    // a test.
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        bar.Create(nullptr, "bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, kTopBarId);
        // Created at zero size through the plain Win32 call, so no CWnd stands behind it and the
        // raw handle is kept for reading its text. The frame's prompts arrive here because of the
        // AFX_IDW_STATUS_BAR id.
        status = ::CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                   (HMENU)(UINT_PTR)AFX_IDW_STATUS_BAR, nullptr, nullptr);
        return 0;
    }
    afx_msg void OnFrameCmd() { g_log += "frame;"; }
    // Shares its id with a handler in the view. If this tag ever shows up in the log, the frame
    // was asked before the active view.
    afx_msg void OnBothCmd() { g_log += "frame-both;"; }
    HWND status = NULL;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FRAME_CMD, OnFrameCmd)
    ON_COMMAND(ID_BOTH_CMD, OnBothCmd)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("框架测试") {}
    int preTranslated = 0;
    // Counts the messages that pass through the application's pump, then leaves the decision to
    // the base class. The modal dialog test reads the counter to learn whose loop carried the
    // messages.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        ++preTranslated;
        return CWinApp::PreTranslateMessage(msg);
    }
    afx_msg void OnAppCmd() { g_log += "app;"; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_APP_CMD, OnAppCmd)
END_MESSAGE_MAP()

const char kDocStrings[] = "测试框架\n\n测试\n测试文件 (*.tst)\n.tst\nTest.Document\nTest Document";

// Every test gets a complete application with one open, empty document. The pointers are borrowed:
// the fixture deletes none of the objects, and frame and view must not be used after TearDown
// destroys the main window.
class DocViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        docTemplate = new CSingleDocTemplate(1, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                             RUNTIME_CLASS(CTestView));
        // The string holds seven fields split at line breaks: window title, document name,
        // new-file name, filter name, filter extension, registry type id and registry type name.
        // The second is empty, so a new document falls back to the untitled name.
        docTemplate->SetDocStrings(kDocStrings);
        app.AddDocTemplate(docTemplate);
        // Must be set before OnFileNew, which creates and shows the frame; the first test expects
        // that frame to be visible.
        app.m_nCmdShow = SW_SHOWNORMAL;
        app.OnFileNew();
        // The cast gives null both when no main window was made and when it has another class, so
        // the assertion covers both.
        frame = dynamic_cast<CTestFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        // A fixed size keeps the client area large enough for the 30-pixel bar and a view below
        // it.
        frame->MoveWindow(0, 0, 400, 300);
        view = dynamic_cast<CTestView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        // The pointer is null if SetUp stopped before a frame existed.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        MSG msg;
        // The queue belongs to the thread and outlives the fixture. A WM_QUIT left in it would end
        // the message loop of the next test at once.
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
    }
    // Sent, not posted, so the handler has finished and the log is complete on return. A zero
    // lParam and zero high word mark a menu command, not a control's notification.
    void Command(UINT id) { frame->SendMessage(WM_COMMAND, id, 0); }

    CTestApp app;
    CSingleDocTemplate* docTemplate = nullptr;
    CTestFrame* frame = nullptr;
    CTestView* view = nullptr;
};

TEST_F(DocViewWindowTest, TemplateJoinsDocumentFrameAndView)
{
    CTestDoc* doc = dynamic_cast<CTestDoc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    // The layout hands the remaining area to the child with this id, so the view has to carry it.
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(doc->newCount, 1);
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_STREQ(doc->GetTitle(), "无标题");
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(title, "无标题 - 测试框架");
    CString field;
    EXPECT_TRUE(docTemplate->GetDocString(field, CDocTemplate::filterExt));
    EXPECT_STREQ(field, ".tst");
    // The field is empty, and an empty field is reported as missing.
    EXPECT_FALSE(docTemplate->GetDocString(field, CDocTemplate::docName));
}

TEST_F(DocViewWindowTest, FileNewReusesTheDocumentAndUpdatesOnlyTheActiveView)
{
    CDocument* doc = view->GetDocument();
    // A second view of the same document, not active.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
    context.m_pCurrentDoc = doc;
    // The id is one past the active view's, so the layout does not take this view for the main
    // pane. CreateView alone sends no initial update, which is why its counter still stands at 0
    // before the second OnFileNew.
    CTestView* hidden = dynamic_cast<CTestView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1));
    ASSERT_NE(hidden, nullptr);
    hidden->ShowWindow(SW_HIDE);
    app.OnFileNew();
    // A single-document template keeps its document and empties it again: the same pointer comes
    // back, while the counters of the document and the active view go from 1 to 2.
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(static_cast<CTestDoc*>(doc)->newCount, 2);
    EXPECT_EQ(view->initialUpdates, 2);
    EXPECT_EQ(hidden->initialUpdates, 0);
}

TEST_F(DocViewWindowTest, CommandsRouteViewDocumentFrameApplication)
{
    Command(ID_VIEW_CMD);
    Command(ID_DOC_CMD);
    Command(ID_FRAME_CMD);
    Command(ID_APP_CMD);
    Command(ID_BOTH_CMD);
    Command(ID_NO_HANDLER);
    // The last command passes through the whole route without a taker and adds nothing, so the log
    // ends with the view's answer to the shared id.
    EXPECT_EQ(g_log, "view;doc;frame;app;view-both;");
}

TEST_F(DocViewWindowTest, LayoutGivesBarsTheirStripAndTheViewTheRest)
{
    frame->RecalcLayout();
    CRect client;
    frame->GetClientRect(&client);
    CRect bar, pane;
    frame->bar.GetWindowRect(&bar);
    view->GetWindowRect(&pane);
    // Window rectangles come in screen coordinates and must be converted before they can be
    // compared with the client area.
    frame->ScreenToClient(&bar);
    frame->ScreenToClient(&pane);
    EXPECT_EQ(bar, CRect(0, 0, client.right, kTopBarHeight));
    // The pane reaches client.bottom although a status control exists: that plain Win32 window
    // does not answer WM_SIZEPARENT, so nothing is taken off the bottom.
    EXPECT_EQ(pane, CRect(0, kTopBarHeight, client.right, client.bottom));
}

TEST_F(DocViewWindowTest, MenuItemsWithoutHandlerAreDisabled)
{
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(popup, MF_STRING, ID_VIEW_CMD, L"view");
    ::AppendMenuW(popup, MF_STRING, ID_NO_HANDLER, L"none");
    ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(popup, MF_STRING, ID_CHECKED_CMD, L"checked");
    ::AppendMenuW(popup, MF_STRING, ID_APP_CMD, L"app");
    // The popup belongs to no menu bar; the frame updates whichever menu the message names. The
    // zero lParam means position 0 and not the system menu.
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup, 0);
    // A command handler anywhere on the route is enough to keep an item enabled, as with the
    // view's here and the application's below; neither has an update handler.
    EXPECT_EQ(::GetMenuState(popup, ID_VIEW_CMD, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(::GetMenuState(popup, ID_NO_HANDLER, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(::GetMenuState(popup, ID_CHECKED_CMD, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(::GetMenuState(popup, ID_APP_CMD, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ::DestroyMenu(popup);
}

TEST_F(DocViewWindowTest, StatusTextReachesTheStatusBarAndIdleTextReturns)
{
    // SB_GETTEXTW takes no buffer size, so the prompts used here have to stay below 128
    // characters. Part 0 is the one that carries the prompt.
    auto text = [&] {
        wchar_t buffer[128] = L"";
        ::SendMessageW(frame->status, SB_GETTEXTW, 0, (LPARAM)buffer);
        return CString::FromWide(buffer);
    };
    frame->SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM) "正在打印");
    EXPECT_STREQ(text(), "正在打印");
    // Flags of 0xFFFF with a null menu are how Windows reports that a menu was closed, and the
    // frame then goes back to its idle text.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_STREQ(text(), "就绪");
}

TEST_F(DocViewWindowTest, IdleUpdatesReachTheFramesWindowsAndTheLoopEnds)
{
    CIdleProbe probe;
    // The probe is a child of the view, so the update has to go below the frame's direct children
    // to reach it. It is created without WS_VISIBLE and is still expected to be updated.
    ASSERT_TRUE(probe.Create(nullptr, "probe", WS_CHILD, CRect(0, 0, 1, 1), view, 77));
    ::PostMessageW(frame->m_hWnd, WM_NULL, 0, 0);
    app.Run();      // returns at the WM_QUIT the probe posts from its idle update
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(DocViewWindowTest, ModalDialogsPumpThroughTheApplication)
{
    DialogTemplate t(L"模态");
    t.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON, 10, 10, 50, 14, L"OK");
    // Messages pumped before the dialog must not count, or the final check would pass without it.
    app.preTranslated = 0;
    // The dialog posts its own Cancel; the pump must carry it.
    class CEndingDialog : public CDialog {
    public:
        // The cancel is posted, not sent, so it waits in the queue until the modal loop fetches
        // it. That makes the dialog's end depend on the pump under test.
        BOOL OnInitDialog() override
        {
            CDialog::OnInitDialog();
            ::PostMessageW(m_hWnd, WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
    };
    CEndingDialog ending;
    ASSERT_TRUE(ending.InitModalIndirect(t.Get(), frame));
    EXPECT_EQ(ending.DoModal(), IDCANCEL);
    EXPECT_GT(app.preTranslated, 0);
}

TEST(ScrollViewWindowTest, ScreenMappingScrollsByPixels)
{
    // Allocated with new because it is deleted along with its window; a local object would be
    // destroyed twice.
    CTestScrollView* view = new CTestScrollView;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "滚动", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr));
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 100), &parent, 5));
    // The expected sizes assume a display with 32 pixels per 1000 HIMETRIC units: 10500 gives 336
    // and 7000 gives 224. Both exceed the 150 x 100 view, so both scroll bars must appear.
    view->SetScrollSizes(MM_HIMETRIC, CSize(10500, 7000));
    EXPECT_EQ(view->GetDeviceTotalSize(), CSize(336, 224));
    EXPECT_TRUE(view->GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);

    HDC screen = ::GetDC(nullptr);
    CDC dc;
    // A memory DC made from the screen's has the same resolution, so the mapping modes give the
    // same pixel numbers as on the display.
    dc.Attach(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    view->OnPrepareDC(&dc);
    // In MM_HIMETRIC y grows upwards, so a point below the origin has a negative y and maps to a
    // positive device row.
    POINT corner = {1000, -1000};
    dc.LPtoDP(&corner, 1);
    EXPECT_EQ(corner.x, 32);
    EXPECT_EQ(corner.y, 32);

    view->ScrollToDevicePosition(CPoint(50, 20));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(50, 20));
    // The same position in logical units: 50 / 0.032 is 1562.5, expected as 1562, and 20 / 0.032
    // is 625 with the sign turned.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(1562, -625));
    // The scroll offset reaches a DC only through this call, so it is repeated after scrolling.
    // The point then moves by exactly the pixels scrolled: 32 - 50 = -18 and 32 - 20 = 12.
    view->OnPrepareDC(&dc);
    corner = {1000, -1000};
    dc.LPtoDP(&corner, 1);
    EXPECT_EQ(corner.x, -18);
    EXPECT_EQ(corner.y, 12);
    ::DeleteDC(dc.Detach());
    parent.DestroyWindow();     // the view deletes itself with its window
}

TEST(ScopedDCTest, SelectionAndStateComeBackAtScopeEnd)
{
    HDC screen = ::GetDC(nullptr);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ original = ::GetCurrentObject(dc.m_hDC, OBJ_PEN);
    // Declared outside the scope of the selection, so the DC has let go of the pen before the pen
    // object is destroyed; GDI does not delete a pen that is still selected.
    CPen red;
    red.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    {
        CScopedSelect select(&dc, &red);
        EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), red.m_hObject);
        {
            // Saved while the red pen is selected, so the inner scope's end must bring back that
            // pen and not the original. Both the map mode and the pen are changed behind it
            // without being undone by hand.
            CScopedSaveDC saved(&dc);
            dc.SetMapMode(MM_HIMETRIC);
            ::SelectObject(dc.m_hDC, ::GetStockObject(WHITE_PEN));
        }
        EXPECT_EQ(::GetMapMode(dc.m_hDC), MM_TEXT);
        EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), red.m_hObject);
    }
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_PEN), original);
    ::DeleteDC(dc.Detach());
}

// One command line with the values the parser should leave behind; an empty string means the field
// stays empty. The arguments do not include the program's name.
struct CommandLineCase {
    std::vector<const char*> arguments;
    int command;
    const char* file;
    const char* printer;
    const char* driver;
    const char* port;
};

TEST(CommandLineTest, StandardArgumentsGiveTheShellCommand)
{
    // The cases cover both switch characters and both letter cases. After /pt the order of the
    // plain arguments decides their meaning: file, printer, driver, port.
    const CommandLineCase cases[] = {
        {{}, CCommandLineInfo::FileNew, "", "", "", ""},
        {{"标签.vly"}, CCommandLineInfo::FileOpen, "标签.vly", "", "", ""},
        {{"/p", "a.vly"}, CCommandLineInfo::FilePrint, "a.vly", "", "", ""},
        {{"-P", "a.vly"}, CCommandLineInfo::FilePrint, "a.vly", "", "", ""},
        {{"/pt", "a.vly", "PDF 打印机", "winspool", "CUPS:PDF"}, CCommandLineInfo::FilePrintTo, "a.vly", "PDF 打印机",
         "winspool", "CUPS:PDF"},
        {{"/dde"}, CCommandLineInfo::FileDDE, "", "", "", ""},
        {{"/unregister"}, CCommandLineInfo::AppUnregister, "", "", "", ""},
    };
    for (const CommandLineCase& c : cases) {
        // A new application and a new info object for each case keep the arguments and results of
        // one from showing up in the next.
        CWinApp app("命令行");
        CStringArray arguments;
        for (const char* argument : c.arguments) arguments.Add(argument);
        app.SetArguments(arguments);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        SCOPED_TRACE(c.file);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_STREQ(info.m_strFileName, c.file);
        EXPECT_STREQ(info.m_strPrinterName, c.printer);
        EXPECT_STREQ(info.m_strDriverName, c.driver);
        EXPECT_STREQ(info.m_strPortName, c.port);
    }
}

TEST(RecentFileListTest, NewestFirstOncePerPathAtMostTheSize)
{
    CWinApp app("最近文件测试");
    // The key comes first because it decides where the profile settings are read from, and the
    // next call already reads the stored list.
    app.SetRegistryKey("VellaryTests");
    app.LoadStdProfileSettings(4);
    // The list may come back with entries from a run that stopped before the cleanup at the end,
    // so it is emptied before paths are added.
    CRecentFileList* list = app.GetRecentFileList();
    ASSERT_NE(list, nullptr);
    while (list->GetCount() > 0) list->Remove(0);
    // After the first three the list is c, b, a. A.VLY matches a.vly whatever the case, so it
    // replaces it at the front with the new spelling: A, c, b. Then d makes four, and e pushes out
    // b, the oldest.
    for (const char* path : {"C:\\a.vly", "C:\\b.vly", "C:\\c.vly", "C:\\A.VLY", "C:\\d.vly", "C:\\e.vly"})
        app.AddToRecentFileList(path);
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_STREQ((*list)[0], "C:\\e.vly");
    EXPECT_STREQ((*list)[1], "C:\\d.vly");
    EXPECT_STREQ((*list)[2], "C:\\A.VLY");
    EXPECT_STREQ((*list)[3], "C:\\c.vly");
    // Stored entries count from 1, so File1 is list index 0. They are read back without any save
    // call, which shows that adding a path writes the list.
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File1"), "C:\\e.vly");
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File4"), "C:\\c.vly");

    // A null entry name removes the whole section, so nothing is left for the next run.
    app.WriteProfileString("Recent File List", nullptr, nullptr);
}

} // namespace
