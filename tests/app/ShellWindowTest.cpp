// The application shell as the program starts it: the start-up of the
// application object with its command line (no argument, a label file, a
// damaged file, /p and /pt), the main frame's menus, accelerators, bar
// toggles and shell requests, the recent-file list in the registry, the
// printer defaults and the paper table; and the real Vellary.exe started
// in a virtual desktop, screenshot and all.
#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CFileDialog.h"
#include "CMainFrame.h"
#include "CRecentFileList.h"
#include "CShellOpen.h"
#include "CTextItem.h"
#include "CVellaryApp.h"
#include "CVellaryDoc.h"
#include "CVellaryView.h"
#include "FrameworkIds.h"
#include "PdfOutput.h"
#include "ScreenCapture.h"
#include "UserInput.h"
#include "VellaryIds.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The texts of the message boxes the program wanted to show, in order. Many tests end by checking
// that it is empty, which means that nothing was reported to the user.
std::vector<std::string> g_boxes;

// Stands in for the message box, so no test waits for a click. It notes the text and answers OK
// whatever buttons were asked for.
int AnswerOk(const CString& text, UINT)
{
    g_boxes.push_back((const char*)text);
    return IDOK;
}

// A scratch folder whose name holds a blank.
class ScratchFolder {
public:
    // The process id keeps two test programs running side by side out of each other's folder. The
    // path ends in a backslash, so File only has to append a name. The blank makes every path from
    // here a test of quoting as well.
    ScratchFolder()
    {
        wchar_t temp[MAX_PATH];
        ::GetTempPathW(MAX_PATH, temp);
        m_path = std::wstring(temp) + L"vellary shell " + std::to_wstring(::GetCurrentProcessId()) + L"\\";
        ::CreateDirectoryW(m_path.c_str(), nullptr);
    }
    // Deletes the files directly in the folder and then the folder. DeleteFileW fails on "." and
    // ".." and on a subfolder, and RemoveDirectoryW removes only an empty folder, so a test that
    // makes a subfolder has to clear it away itself.
    ~ScratchFolder()
    {
        WIN32_FIND_DATAW found;
        HANDLE search = ::FindFirstFileW((m_path + L"*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                ::DeleteFileW((m_path + found.cFileName).c_str());
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(m_path.c_str());
    }
    // Builds a path only and creates nothing. An empty name gives the folder itself with its
    // closing backslash.
    CString File(const char* name) const { return CString::FromWide(m_path.c_str()) + name; }

private:
    std::wstring m_path;
};

// Saves a document with exactly one text item, a count that is checked after loading. The path is
// handed back so that a call can stand where the path is needed. EXPECT is used since ASSERT works
// only in functions that return nothing.
CString WriteLabel(const CString& path)
{
    CVellaryDoc doc;
    auto* text = new CTextItem;
    text->m_text = "标签";
    doc.AddItem(text);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
}

// The length is passed on its own because the bytes may hold zeros: "\x07\x00\x00" with length 3
// would be a single byte for a function that looks for the terminator. A file already there is
// replaced.
void WriteBytes(const CString& path, const char* bytes, size_t length)
{
    HANDLE file = ::CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes, (DWORD)length, &written, nullptr);
    ::CloseHandle(file);
}

// Items are read by position because separators and submenus have no command id to look them up
// by.
CString MenuText(HMENU menu, int index)
{
    wchar_t text[128] = L"";
    ::GetMenuStringW(menu, (UINT)index, text, 128, MF_BYPOSITION);
    return CString::FromWide(text);
}

// Every item of a menu, depth first: "caption=id", submenus as "caption>".
void ListMenu(HMENU menu, std::vector<std::string>& items)
{
    // The submenu is tested before the id, since GetMenuItemID gives -1 for an item that opens a
    // submenu and 0 for a separator. A submenu becomes its caption with ">", its items and a
    // closing "<", so the flat list still shows the nesting.
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        HMENU sub = ::GetSubMenu(menu, i);
        UINT id = ::GetMenuItemID(menu, i);
        CString text = MenuText(menu, i);
        if (sub) {
            items.push_back(std::string(text) + ">");
            ListMenu(sub, items);
            items.push_back("<");
        } else if (id == 0) {
            items.push_back("-");
        } else {
            items.push_back(std::string(text) + "=" + std::to_string(id));
        }
    }
}

// Every test has its own application object and scratch folder. Start runs the start-up inside the
// test process with the given arguments, and TearDown removes the window and whatever is left in
// the message queue.
class ShellWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_boxes.clear();
        // Message boxes are answered by AnswerOk from here on. The recent-file list is removed
        // from the registry first, so a file opened by an earlier test or run cannot shift the
        // menu entries.
        previousBox = AfxSetMessageBoxHook(&AnswerOk);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Vellary\\Vellary Adv\\Recent File List");
    }
    void TearDown() override
    {
        // The window may be missing because start-up ended early or because the test closed it.
        if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd()) app.m_pMainWnd->DestroyWindow();
        MSG msg;
        // The messages are taken out and dropped without being dispatched. This also removes the
        // quit message that closing the main window posts, which the next test would otherwise
        // find in the same thread's queue.
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
        // Puts back the hook from before SetUp, also when a test had installed AnswerSavePrompt in
        // the meantime.
        AfxSetMessageBoxHook(previousBox);
    }
    // Hands the arguments over before InitInstance, which acts on them. The result is FALSE when
    // the program is to end at once, as after printing, /unregister or a damaged file.
    BOOL Start(std::vector<CString> arguments)
    {
        CStringArray list;
        for (const CString& argument : arguments) list.Add(argument);
        app.SetArguments(list);
        return app.InitInstance();
    }
    // Gives null when there is no main window, so it must not be used after the window was closed.
    CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(app.m_pMainWnd); }

    CVellaryApp app;
    AFX_MESSAGEBOX_HOOK previousBox = nullptr;
    ScratchFolder folder;
};

TEST_F(ShellWindowTest, StartsWithNoArgumentOnANewLabelInTheDesignView)
{
    ASSERT_TRUE(Start({}));
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(app.m_strAppName, "Vellary Adv");
    EXPECT_STREQ(frame->GetTitle(), "Vellary Adv");
    CString text;
    frame->GetWindowText(text);
    // A new label has no file name yet, so the caption shows the untitled name before the
    // program's name.
    EXPECT_STREQ(text, "无标题 - Vellary Adv");
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_TRUE(::IsZoomed(frame->m_hWnd));

    CVellaryView* view = dynamic_cast<CVellaryView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The active view, the frame's design view and the current view id are kept in different
    // places and must agree after start-up.
    EXPECT_EQ(frame->m_pDesignView, view);
    EXPECT_EQ(frame->m_nCurrentView, IDC_DESIGN_VIEW);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    CVellaryDoc* doc = view->GetDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_labelWidth, 8500);
    EXPECT_EQ(doc->m_labelHeight, 5000);
    EXPECT_TRUE(doc->m_items.IsEmpty());
    EXPECT_EQ(CVellaryDoc::GetActive(), doc);
    // The frame serves as the view host and the application object as the printer services. Other
    // code reaches both through these static Get functions, so both must be set once start-up is
    // over.
    EXPECT_EQ(CViewHost::Get(), static_cast<CViewHost*>(frame));
    EXPECT_EQ(CPrinterServices::Get(), static_cast<CPrinterServices*>(&app));

    // The property bar is docked along the right edge, beside the view.
    ASSERT_TRUE(frame->m_wndPropertyBar.IsWindowVisible());
    CRect client, bar, pane;
    frame->GetClientRect(&client);
    // Both rectangles arrive in screen coordinates and are moved into the frame's client area,
    // where they can be compared with its right edge.
    frame->m_wndPropertyBar.GetWindowRect(&bar);
    view->GetWindowRect(&pane);
    frame->ScreenToClient(&bar);
    frame->ScreenToClient(&pane);
    EXPECT_EQ(bar.right, client.right);
    EXPECT_EQ(bar.Width(), 300);
    EXPECT_LE(pane.right, bar.left);
    EXPECT_EQ(frame->m_wndPropertyBar.GetDlgCtrlID(), IDC_PROPERTY_BAR);

    // The ".vly" type is registered with the shell.
    wchar_t value[64] = L"";
    // RegQueryValueW wants the buffer's size in bytes, not in characters, and reads the key's
    // default value.
    LONG size = sizeof(value);
    EXPECT_EQ(::RegQueryValueW(HKEY_CURRENT_USER, L"Software\\Classes\\.vly", value, &size), ERROR_SUCCESS);
    EXPECT_STREQ(CString::FromWide(value), "Vellary.Document");
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ShellWindowTest, OpensTheLabelFileNamedOnTheCommandLineAndListsItAsRecent)
{
    // The path holds blanks in both folder and file name, and Chinese characters too. It must
    // reach the document as a single argument.
    CString path = WriteLabel(folder.File("好 标签.vly"));
    ASSERT_TRUE(Start({path}));
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->GetPathName(), path);
    ASSERT_EQ(doc->m_items.GetCount(), 1);
    CString text;
    frame->GetWindowText(text);
    EXPECT_STREQ(text, "好 标签.vly - Vellary Adv");
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File1"), path);
    EXPECT_TRUE(g_boxes.empty());

    // The File menu lists it under the recent files.
    HMENU file = ::GetSubMenu(::GetMenu(frame->m_hWnd), 0);
    // The frame brings a menu up to date when it is about to open. Sending that message has the
    // same effect without showing the menu.
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)file, 0);
    // Position 10, counted from 0 with the separators included: New, Open, Save, Save As, Save As
    // VLP, a separator, Print, Preview, Print Setup, a separator, and then the first recent file.
    CString caption = MenuText(file, 10);
    EXPECT_EQ(caption.Left(3), CString("&1 "));
    // Lengths count bytes, with two for each Chinese character: backslash 1, 好 2, blank 1, 标签 4
    // and .vly 4 make 12.
    EXPECT_EQ(caption.Right(12), CString("\\好 标签.vly"));
    EXPECT_EQ(::GetMenuItemID(file, 10), (UINT)ID_FILE_MRU_FILE1);
}

// Recent files as the File menu shows them: "&" shows as itself, a long path
// is shortened the way the shell compacts paths (the file name kept), and the
// status prompt of the item gives the whole path.
TEST_F(ShellWindowTest, RecentFilesShowAmpersandsAndLongPathsAsThePlatformDoes)
{
    CString longFolder = folder.File("a folder with a rather long name for labels");
    ::CreateDirectoryW(longFolder.ToWide().c_str(), nullptr);
    CString shortPath = WriteLabel(folder.File("A&B.vly"));
    CString longPath = WriteLabel(longFolder + "\\audit A&B.vly");
    ASSERT_TRUE(Start({}));
    // The newest entry comes first, so the path added last, the short one, becomes entry 1 and the
    // long one entry 2.
    app.AddToRecentFileList(longPath);
    app.AddToRecentFileList(shortPath);
    CMainFrame* frame = Frame();
    HMENU file = ::GetSubMenu(::GetMenu(frame->m_hWnd), 0);
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)file, 0);

    // Works out the expected caption independently with the platform's own function. Its length
    // includes the terminator, hence the + 1. The ampersands are doubled only after shortening,
    // since a menu takes a single "&" as the mark of an access key.
    auto compacted = [](const CString& path) {
        wchar_t out[MAX_PATH] = L"";
        ::PathCompactPathExW(out, path.ToWide().c_str(), CRecentFileList::kMaxDisplayLength + 1, 0);
        CString shown = CString::FromWide(out);
        shown.Replace("&", "&&");
        return shown;
    };
    const CString paths[] = { shortPath, longPath };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CString caption = MenuText(file, 10 + i);
        CString number;
        // The number is the item's access key: "&1 " for the first entry and "&2 " for the second.
        number.Format("&%d ", i + 1);
        EXPECT_EQ(number + compacted(paths[i]), caption);
        // The upper bound is three characters for the number plus the display length twice over,
        // as if every character were a doubled "&".
        EXPECT_LE(caption.GetLength(), 3 + 2 * CRecentFileList::kMaxDisplayLength);
        EXPECT_NE(-1, caption.Find("&&B.vly"));
        CString prompt;
        frame->GetMessageString(ID_FILE_MRU_FILE1 + i, prompt);
        // The prompt carries the path as it is, neither shortened nor with doubled ampersands.
        EXPECT_EQ(paths[i], prompt);
    }
    // Makes sure that the long path really had to be shortened; otherwise the loop above would
    // have compared two unshortened texts.
    EXPECT_LT(compacted(longPath).GetLength(), longPath.GetLength());
    // Highlighting the item shows its whole path in the status bar.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_FILE_MRU_FILE1 + 1, MF_STRING), (LPARAM)file);
    CString status;
    frame->GetMessageBar()->GetWindowText(status);
    // The message sent above names entry 2, whose path is the long one.
    EXPECT_EQ(longPath, status);
    ::DeleteFileW(longPath.ToWide().c_str());
    ::RemoveDirectoryW(longFolder.ToWide().c_str());
}

TEST_F(ShellWindowTest, ADamagedFileIsReportedAndTheProgramEnds)
{
    CString path = folder.File("坏.vly");
    // Three bytes that do not make up a label file, so loading has to fail.
    WriteBytes(path, "\x07\x00\x00", 3);
    // A label that cannot be opened ends the start-up. There must be exactly one message, and
    // neither a main window nor a view host may be left behind.
    EXPECT_FALSE(Start({path}));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_NE(g_boxes[0].find("无法打开文档"), std::string::npos) << g_boxes[0];
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(CViewHost::Get(), nullptr);
}

// The print command that reaches the main frame, and the printer it meets.
struct PrintProbe {
    // The system calls the hook as a plain function, so all that it needs and finds is static.
    // Only one probe can run at a time.
    static HHOOK hook;
    static int commands;
    static bool windowVisible;
    static CString device;
    static CString port;
    static CVellaryApp* app;

    // A hook of this kind sees a sent message before the window procedure does. The printer and
    // the visibility are therefore read as the print command meets them, before the command has
    // done anything. Posted messages do not pass through here.
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // The command is counted only when it goes to the main frame. The frame pointer is tested
        // first because windows receive messages during start-up before the frame is set.
        if (code == HC_ACTION && message->message == WM_COMMAND && LOWORD(message->wParam) == ID_FILE_PRINT_DIRECT &&
            app->m_pMainWnd && message->hwnd == app->m_pMainWnd->m_hWnd) {
            ++commands;
            windowVisible = ::IsWindowVisible(message->hwnd) != 0;
            // Both names are cleared first, so they are empty and not left over from the last case
            // when the application has no printer names.
            device.Empty();
            port.Empty();
            if (app->m_hDevNames) {
                const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(app->m_hDevNames));
                // The offsets in a DEVNAMES block count characters from the start of the
                // structure, so the block is read as one array of wide characters.
                const wchar_t* text = reinterpret_cast<const wchar_t*>(names);
                device = CString::FromWide(text + names->wDeviceOffset);
                port = CString::FromWide(text + names->wOutputOffset);
                ::GlobalUnlock(app->m_hDevNames);
            }
        }
        // Every message is passed on, whether it was counted or not, so other hooks still see it.
        return ::CallNextHookEx(hook, code, wParam, lParam);
    }
    static void Start(CVellaryApp* watched)
    {
        // The application and the counter are set before the hook goes in, as messages may arrive
        // as soon as it is there. The hook is limited to this thread, so it needs no module
        // handle.
        app = watched;
        commands = 0;
        hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &Watch, nullptr, ::GetCurrentThreadId());
    }
    static void Stop() { ::UnhookWindowsHookEx(hook); }
};
HHOOK PrintProbe::hook = nullptr;
int PrintProbe::commands = 0;
// Starts as true, so the check that the window was hidden cannot pass on the starting value in the
// first case that runs.
bool PrintProbe::windowVisible = true;
CString PrintProbe::device;
CString PrintProbe::port;
CVellaryApp* PrintProbe::app = nullptr;

// "/pt file printer driver port" prints on the printer named, "/p file" on
// the default one: one print command each, the window never shown, and the
// program ends.
struct PrintSwitchCase {
    const char* name;
    const char* printSwitch;
    std::vector<CString> rest;   // after the file
    bool defaultPrinter;         // else the device is rest[0]
    const char* port;            // nullptr: not checked
};
// The shell fixture with a parameter: each case gets an application object and a scratch folder of
// its own.
class PrintSwitchWindowTest : public ShellWindowTest, public ::testing::WithParamInterface<PrintSwitchCase> {};

TEST_P(PrintSwitchWindowTest, SendsThePrintCommandToItsPrinterAndEnds)
{
    const PrintSwitchCase& c = GetParam();
    // The named case expects the printer given on the command line, the other one the machine's
    // default printer.
    CString device = c.defaultPrinter ? PdfOutput::DefaultPrinter() : c.rest[0];
    CString path = WriteLabel(folder.File("打印.vly"));
    std::vector<CString> arguments = { c.printSwitch, path };
    // Yields the switch, the file and then the printer, driver and port for "/pt", or the switch
    // and the file alone for "/p".
    arguments.insert(arguments.end(), c.rest.begin(), c.rest.end());
    // The probe has to be in place before Start, because the print command is sent from within
    // InitInstance.
    PrintProbe::Start(&app);
    BOOL started = Start(arguments);
    PrintProbe::Stop();
    EXPECT_FALSE(started);      // the program ends after printing
    EXPECT_EQ(PrintProbe::commands, 1);
    EXPECT_FALSE(PrintProbe::windowVisible);
    EXPECT_STREQ(PrintProbe::device, device);
    // The default printer's port depends on the machine, so it is not compared.
    if (c.port != nullptr)
        EXPECT_STREQ(PrintProbe::port, c.port);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PrintSwitchWindowTest,
    ::testing::Values(PrintSwitchCase{ "named", "/pt", { "Vellary 测试打印机", "winspool", "LPT9:" }, false, "LPT9:" },
                      PrintSwitchCase{ "default", "/p", {}, true, nullptr }),
    [](const ::testing::TestParamInfo<PrintSwitchCase>& info) { return std::string(info.param.name); });

TEST_F(ShellWindowTest, MenusCarryTheCaptionsAndCommandIds)
{
    ASSERT_TRUE(Start({}));
    std::vector<std::string> items;
    ListMenu(::GetMenu(Frame()->m_hWnd), items);
    // The ids are written as decimal numbers. The menus are read before one of them has been
    // opened and with an empty recent-file list, so item 57616 still has its placeholder caption.
    const std::vector<std::string> expected = {
        "文件(&F)>", "新建(&N)\tCtrl+N=57600", "打开(&O)...\tCtrl+O=57601", "保存(&S)\tCtrl+S=57603",
        "另存为(&A)...=57604", "另存为VLP...=32811", "-", "打印(&P)...\tCtrl+P=57607", "打印预览(&V)=57609",
        "打印设置(&R)...=57606", "-", "最近文件=57616", "-", "退出(&X)=57665", "<",
        "编辑(&E)>", "撤消(&U)\tCtrl+Z=57643", "重新执行(&Y)\tCtrl+Y=57644", "-", "剪切(&T)\tCtrl+X=57635",
        "复制(&C)\tCtrl+C=57634", "粘贴(&P)\tCtrl+V=57637", "<",
        "工具(&T)>", "插件...(&P)=32808", "Tamblo=32812", "<",
        "布局(&L)>", "对齐>", "左对齐=43715", "右对齐=43716", "顶部对齐=43717", "底部对齐=43718", "<",
        "居中>", "水平=43719", "垂直=43720", "<", "平均间距>", "水平=43721", "垂直=43722", "<",
        "相同大小>", "高度=43724", "宽度=43723", "全部=43725", "<", "层次>", "移到顶层=43727", "移到底层=43726", "<",
        "网格=43728", "<",
        "查看(&V)>", "主工具栏     (&T)=59392", "控件工具栏 (&C)=32789", "布局工具栏 (&L)=32790",
        "数据工具栏 (&D)=32791", "状态栏         (&S)=59393", "属性栏         (&P)=32782", "<",
        "帮助(&H)>", "帮助(&H)\tF1=57671", "关于 Vellary(&A)...=57664", "<",
    };
    EXPECT_EQ(items, expected);

    // Undo and redo have no handler: disabled when the menu opens.
    HMENU edit = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 1);
    // Items are greyed or enabled at the moment a popup opens, so each menu gets that message
    // before its states are read. The last parameter is the popup's position in the menu bar.
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)edit, 1);
    EXPECT_NE(::GetMenuState(edit, ID_EDIT_UNDO, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(::GetMenuState(edit, ID_EDIT_REDO, MF_BYCOMMAND) & MF_GRAYED, 0u);
    HMENU file = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 0);
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)file, 0);
    EXPECT_EQ(::GetMenuState(file, ID_FILE_OPEN, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(::GetMenuState(file, ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(::GetMenuState(file, ID_FILE_PRINT_SETUP, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(ShellWindowTest, AcceleratorsCarryTheKeys)
{
    ASSERT_TRUE(Start({}));
    HACCEL table = Frame()->m_hAccelTable;
    ASSERT_NE(table, nullptr);
    // Called without a buffer, the function gives the number of entries; the second call fills the
    // array made to that size.
    int count = ::CopyAcceleratorTableW(table, nullptr, 0);
    std::vector<ACCEL> entries((size_t)count);
    ::CopyAcceleratorTableW(table, entries.data(), count);
    std::vector<std::string> keys;
    for (const ACCEL& entry : entries) {
        std::string key;
        if (entry.fVirt & FCONTROL) key += "Ctrl+";
        if (entry.fVirt & FSHIFT) key += "Shift+";
        if (entry.fVirt & FALT) key += "Alt+";
        // For letters the virtual key code is the capital letter itself, so the default branch can
        // append it as a character. The named keys need their own cases: VK_INSERT, for example,
        // has the code of "-".
        switch (entry.key) {
        case VK_INSERT: key += "Insert"; break;
        case VK_DELETE: key += "Delete"; break;
        case VK_BACK: key += "Backspace"; break;
        case VK_F2: key += "F2"; break;
        case VK_F6: key += "F6"; break;
        default: key += (char)entry.key;
        }
        keys.push_back(key + "=" + std::to_string(entry.cmd));
    }
    const std::vector<std::string> expected = {
        "Ctrl+N=57600", "Ctrl+O=57601", "Ctrl+S=57603", "Ctrl+P=57607", "Ctrl+C=57634",
        "Ctrl+Insert=57634", "Ctrl+V=57637", "Shift+Insert=57637", "Ctrl+X=57635", "Shift+Delete=57635",
        "Ctrl+Z=57643", "Alt+Backspace=57643", "F2=32778", "F6=57680", "Shift+F6=57681",
    };
    // The vectors are compared in order, so the position of an entry in the table matters as much
    // as its key and command.
    EXPECT_EQ(keys, expected);
}

struct ShellRequest {
    HWND parent;
    CString file;
    CString parameters;
    int show;
};
// Filled by RecordRequest in place of a real program start. Unlike the about box test's record it
// keeps the parent window and the parameters, since the two commands differ in them.
std::vector<ShellRequest> g_requests;
INT_PTR RecordRequest(HWND parent, const CString& file, const CString& parameters, int show)
{
    g_requests.push_back({parent, file, parameters, show});
    return 42;
}

// Asks a command's update handler for its answer without a menu or a button. Setting
// m_bEnableChanged tells DoUpdate that the handler has decided; otherwise it would go by whether
// the command has a handler.
struct CommandState : CCmdUI {
    BOOL enabled = FALSE;
    void Enable(BOOL on) override
    {
        enabled = on;
        m_bEnableChanged = TRUE;
    }
};

// An empty file is enough wherever only its presence is tested. A failed ASSERT leaves this helper
// only, not the calling test.
void WriteEmptyFile(const CString& path)
{
    HANDLE file = ::CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    ::CloseHandle(file);
}

TEST_F(ShellWindowTest, HelpAndPictureBrowserGoThroughTheShellAndSayWhenTheyAreMissing)
{
    CString path = WriteLabel(folder.File("浏览 标签.vly"));
    ASSERT_TRUE(Start({}));
    CMainFrame* frame = Frame();
    // The program's folder is a scratch folder here, first without either file.
    app.m_programFolder = folder.File("");
    g_requests.clear();
    g_boxes.clear();
    CShellOpen::Hook previous = CShellOpen::SetHook(&RecordRequest);
    // Uses a fresh state for each question, so an earlier answer cannot carry over from one check
    // to the next.
    auto browserEnabled = [&] {
        CommandState state;
        state.m_nID = ID_TOOLS_PICTURE_BROWSER;
        state.DoUpdate(frame, TRUE);
        return state.enabled;
    };
    EXPECT_FALSE(browserEnabled()) << "no picture browser to start: the command is off";
    frame->SendMessage(WM_COMMAND, ID_HELP_CONTENTS);
    // With the help file missing, nothing is asked of the shell and the user gets one message.
    EXPECT_TRUE(g_requests.empty());
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_NE(std::string::npos, g_boxes[0].find((const char*)(app.m_programFolder + "Vellary.chm")))
        << "the message says where it looked: " << g_boxes[0];

    // The files must be present for the commands to go ahead, but their content does not matter
    // because the hook starts nothing.
    WriteEmptyFile(app.m_programFolder + "tamblo.exe");
    WriteEmptyFile(app.m_programFolder + "Vellary.chm");
    EXPECT_TRUE(browserEnabled());
    // The label has no path yet, and the browser gets a pair of quotes with nothing between them
    // as its parameter.
    frame->SendMessage(WM_COMMAND, ID_TOOLS_PICTURE_BROWSER);     // an unsaved label
    app.OpenDocumentFile(path);
    frame->SendMessage(WM_COMMAND, ID_TOOLS_PICTURE_BROWSER);
    frame->SendMessage(WM_COMMAND, ID_HELP_CONTENTS);
    // The earlier hook goes back before the last checks, so a failed ASSERT among them cannot
    // leave RecordRequest installed.
    CShellOpen::SetHook(previous);
    // Still the one message from the missing help file: the later commands reported nothing.
    EXPECT_EQ(1u, g_boxes.size());
    ASSERT_EQ(g_requests.size(), 3u);
    EXPECT_STREQ(g_requests[0].file, app.m_programFolder + "tamblo.exe");
    EXPECT_STREQ(g_requests[0].parameters, "\"\"");
    EXPECT_EQ(g_requests[0].parent, nullptr);
    // The path contains blanks, so it is put in quotes to remain one argument.
    EXPECT_STREQ(g_requests[1].parameters, "\"" + path + "\"");
    EXPECT_EQ(g_requests[1].show, SW_SHOWNORMAL);
    EXPECT_STREQ(g_requests[2].file, app.m_programFolder + "Vellary.chm");
    // Help is opened on behalf of the main window, while the picture browser is started without a
    // parent window.
    EXPECT_EQ(g_requests[2].parent, frame->m_hWnd);
}

TEST_F(ShellWindowTest, StatusPromptsComeFromTheStringTable)
{
    ASSERT_TRUE(Start({}));
    CString prompt;
    Frame()->GetMessageString(ID_VIEW_PROPERTYBAR, prompt);
    EXPECT_STREQ(prompt, "显示或隐藏属性栏");
    Frame()->GetMessageString(ID_APP_ABOUT, prompt);
    EXPECT_STREQ(prompt, "显示程序信息，版本号和版权");
    Frame()->GetMessageString(ID_TOOLS_PLUGINS, prompt);
    // This command has no prompt of its own. The string still held the text of the call before, so
    // the check also shows that it is emptied.
    EXPECT_STREQ(prompt, "");
}

// The File Open dialog as the command makes it, answered with a file.
struct OpenAnswer {
    // The path is what the test puts in, and an empty one means that the user cancels. The other
    // fields are filled by AnswerOpen with what the command had set up.
    CString path;
    std::wstring filter;
    std::wstring defaultExtension;
    DWORD flags = 0;
    bool asked = false;
};
// Called in place of the dialog, with the OpenAnswer passed as the context. The cast to
// CFileDialog holds only for a command that opens a file dialog, so the hook is installed just
// around those commands.
INT_PTR AnswerOpen(CCommonDialog& dialog, void* context)
{
    OpenAnswer* answer = static_cast<OpenAnswer*>(context);
    CFileDialog& file = static_cast<CFileDialog&>(dialog);
    answer->asked = true;
    answer->filter.clear();
    const wchar_t* filter = file.m_ofn.lpstrFilter;
    // The filter is a run of strings, each with its own terminator, ended by an empty one. The
    // loop joins them with "|" so they can be compared as one text, and the + 1 steps over each
    // terminator.
    while (filter && *filter) {
        answer->filter += filter;
        answer->filter += L"|";
        filter += wcslen(filter) + 1;
    }
    answer->defaultExtension = file.m_ofn.lpstrDefExt ? file.m_ofn.lpstrDefExt : L"";
    answer->flags = file.m_ofn.Flags;
    if (answer->path.IsEmpty()) return IDCANCEL;
    file.SetResultPath(answer->path);
    return IDOK;
}

TEST_F(ShellWindowTest, FileOpenOffersBothLabelTypesAndOpensTheChoice)
{
    CString path = WriteLabel(folder.File("打开.vly"));
    ASSERT_TRUE(Start({}));
    OpenAnswer answer;
    AfxSetCommonDialogHook(&AnswerOpen, &answer);
    // The answer has no path yet, so the hook cancels. The dialog must have been asked for, and
    // the untitled document must stay.
    Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);     // cancelled: nothing happens
    EXPECT_TRUE(answer.asked);
    EXPECT_TRUE(Frame()->GetActiveDocument()->GetPathName().IsEmpty());
    answer.path = path;
    Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    // The context is a local variable of this test, so the hook has to go before the test ends.
    AfxSetCommonDialogHook(nullptr);
    EXPECT_EQ(answer.filter, L"Vellary 文件(*.vly)|*.vly|Vellary 打包文件(*.vlp)|*.vlp|");
    EXPECT_EQ(answer.defaultExtension, L"vlp");
    EXPECT_EQ(answer.flags & OFN_HIDEREADONLY, 0u);     // the read-only box is shown
    EXPECT_STREQ(Frame()->GetActiveDocument()->GetPathName(), path);
}

// The test sets this before each command to choose what the user answers to the question about
// saving.
int g_saveAnswer = IDCANCEL;
int AnswerSavePrompt(const CString& text, UINT)
{
    g_boxes.push_back((const char*)text);
    return g_saveAnswer;
}

TEST_F(ShellWindowTest, FileNewAsksToSaveAModifiedLabel)
{
    ASSERT_TRUE(Start({}));
    CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(Frame()->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    // Start-up leaves an empty, unmodified label. One item and the modified flag make it a label
    // worth asking about.
    doc->AddItem(new CTextItem);
    doc->SetModifiedFlag(TRUE);
    AfxSetMessageBoxHook(&AnswerSavePrompt);
    g_saveAnswer = IDCANCEL;
    // The command runs to its end inside SendMessage, prompt included, so the result can be
    // checked on the next line.
    Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    EXPECT_EQ(doc->m_items.GetCount(), 1);          // kept
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "是否保存对 无标题 的更改?");
    g_saveAnswer = IDNO;
    Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    // The document object is used again for the new label. A pointer to it stays valid over the
    // command, but its items do not.
    EXPECT_EQ(Frame()->GetActiveDocument(), doc);   // the one document, made new
    EXPECT_EQ(doc->m_items.GetCount(), 0);
    EXPECT_FALSE(doc->IsModified());
}

HGLOBAL g_chosenNames = NULL;
// Plays the user who picks a printer. The block is zeroed and movable, as a print dialog returns
// it, and its handle is kept so that the test can see the application take it over.
INT_PTR ChoosePrinter(PRINTDLG* pd)
{
    EXPECT_NE(pd->Flags & PD_PRINTSETUP, 0u);
    g_chosenNames = ::GlobalAlloc(GHND, sizeof(DEVNAMES) + 64);
    pd->hDevNames = g_chosenNames;
    return IDOK;
}
INT_PTR CancelPrinter(PRINTDLG*) { return IDCANCEL; }

TEST_F(ShellWindowTest, PrintSetupOfTheMenuLeavesTheViewAndThePrintViewsRefreshesIt)
{
    ASSERT_TRUE(Start({}));
    // The design view's initial update takes the zoom from the document.
    g_zoomFactor = 2.0;
    AFX_PRINTDLG_HOOK previous = AfxSetPrintDlgHook(&ChoosePrinter);
    Frame()->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP);
    // The application must hold the very handle that the dialog returned.
    EXPECT_EQ(app.m_hDevNames, g_chosenNames);
    // The zoom of 2.0 was set by hand as a marker. It survives the menu command, which shows that
    // the view was not set up again.
    EXPECT_EQ(g_zoomFactor, 2.0);
    AfxSetPrintDlgHook(&CancelPrinter);
    // Called directly, the print setup does set the view up again, even though the dialog was
    // cancelled: the marker gives way to the document's zoom of 1.0.
    app.DoPrintSetup();
    AfxSetPrintDlgHook(previous);
    EXPECT_EQ(g_zoomFactor, 1.0);
}

// A drop of files from the shell, as the system hands it to the window.
HDROP DropOf(const std::vector<CString>& files)
{
    // Each name is followed by a zero, and one more zero ends the list. The string's size counts
    // these zeros too, so the copy below takes the whole list.
    std::wstring names;
    for (const CString& file : files) {
        names += file.ToWide();
        names += L'\0';
    }
    names += L'\0';
    HGLOBAL block = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    DROPFILES* drop = static_cast<DROPFILES*>(::GlobalLock(block));
    // The names begin right behind the structure, and the offset to them is in bytes. fWide says
    // that they are wide characters.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    ::GlobalUnlock(block);
    // A drop handle is the handle of this memory block; whoever handles the drop releases it.
    return static_cast<HDROP>(block);
}

TEST_F(ShellWindowTest, TheFirstDroppedFileBecomesTheDocument)
{
    CString first = WriteLabel(folder.File("拖放一.vly"));
    CString second = WriteLabel(folder.File("拖放二.vly"));
    ASSERT_TRUE(Start({}));
    // Windows marks a window that accepts dropped files with this style, so the frame must have
    // registered for drops during start-up.
    EXPECT_NE(::GetWindowLongW(Frame()->m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    Frame()->SendMessage(WM_DROPFILES, (WPARAM)DropOf({first, second}));
    EXPECT_STREQ(Frame()->GetActiveDocument()->GetPathName(), first);
}

// The bars of the main window as start-up leaves them (read in the
// program's own process: their messages carry pointers).
TEST_F(ShellWindowTest, StartUpShowsTheDesignViewsBars)
{
    ASSERT_TRUE(Start({}));
    CMainFrame* frame = Frame();
    MSG msg;
    // Unlike TearDown, this loop dispatches the messages, so pending layout and paint work is done
    // before positions are read.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    CRect client;
    frame->GetClientRect(&client);
    // Moves a bar's rectangle from the screen into the frame's client area, so all bars are
    // compared in one system of coordinates.
    auto rectOf = [&](CWnd& bar) {
        CRect r;
        bar.GetWindowRect(&r);
        frame->ScreenToClient(&r);
        return r;
    };

    // The main tool bar and the view bar in the rebar's two bands.
    ASSERT_EQ(frame->m_wndReBar.GetBandCount(), 2);
    EXPECT_EQ(frame->m_wndReBar.GetBandChild(0), frame->m_wndToolBar.m_hWnd);
    EXPECT_EQ(frame->m_wndReBar.GetBandChild(1), frame->m_wndViewBar.m_hWnd);
    for (int band = 0; band < 2; ++band)
        EXPECT_EQ(frame->m_wndReBar.GetBandStyle(band) & (RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP),
                  (UINT)(RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP));
    std::vector<UINT> mainButtons;
    for (int i = 0; i < frame->m_wndToolBar.GetCount(); ++i) mainButtons.push_back(frame->m_wndToolBar.GetItemID(i));
    // A 0 stands for a separator between the groups of buttons.
    EXPECT_EQ(mainButtons, (std::vector<UINT>{57600, 57601, 57603, 0, 57607, 0, 57664}));
    EXPECT_EQ(frame->m_wndViewBar.IsDlgButtonChecked(IDC_DESIGN_VIEW), (UINT)BST_CHECKED);
    EXPECT_EQ(frame->m_wndViewBar.IsDlgButtonChecked(IDC_DATA_VIEW), (UINT)BST_UNCHECKED);

    // Controls at the left, layout at the bottom, data tools hidden.
    EXPECT_TRUE(frame->m_wndControlBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndLayoutBar.IsWindowVisible());
    EXPECT_FALSE(frame->m_wndDataBar.IsWindowVisible());
    EXPECT_EQ(rectOf(frame->m_wndControlBar).left, 0);
    EXPECT_GT(rectOf(frame->m_wndLayoutBar).top, client.Height() / 2);
    // The first five buttons are a check group, in which pressing one button releases the others.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame->m_wndControlBar.GetButtonStyle(i) & TBBS_CHECKGROUP, (UINT)TBBS_CHECKGROUP) << i;
    CString caption;
    frame->m_wndLayoutBar.GetWindowText(caption);
    EXPECT_STREQ(caption, "布局");
    frame->m_wndControlBar.GetWindowText(caption);
    EXPECT_STREQ(caption, "控件");
    frame->m_wndDataBar.GetWindowText(caption);
    EXPECT_STREQ(caption, "数据工具");

    // The property bar docked at the right, all the client area's height
    // between the rebar and the bottom bars.
    CRect property = rectOf(frame->m_wndPropertyBar);
    EXPECT_EQ(property.right, client.right);
    EXPECT_EQ(property.Width(), 300);
    EXPECT_EQ(frame->m_wndPropertyBar.GetDockSide(), (UINT)SCB_SIDE_RIGHT);
    EXPECT_FALSE(frame->m_wndPropertyBar.IsFloating());
    CRect view = rectOf(*frame->GetActiveView());
    // The view must fit between the control bar on its left and the property bar on its right
    // without lying under either.
    EXPECT_LE(view.right, property.left);
    EXPECT_GE(view.left, rectOf(frame->m_wndControlBar).right);

    // The status bar's four panes and the idle text.
    ASSERT_EQ(frame->m_wndStatusBar.GetCount(), 4);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(1), (UINT)ID_INDICATOR_POS);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(2), (UINT)ID_INDICATOR_CAPS);
    EXPECT_EQ(frame->m_wndStatusBar.GetItemID(3), (UINT)ID_INDICATOR_NUM);
    EXPECT_STREQ(frame->m_wndStatusBar.GetPaneText(0), "就绪");
    // Text can be written into a pane by its index through the frame and is read back from the bar
    // itself.
    frame->SetStatusText(1, "12, 34");
    EXPECT_STREQ(frame->m_wndStatusBar.GetPaneText(1), "12, 34");
}

TEST_F(ShellWindowTest, EveryBarToggleShowsAndHidesWithItsCheckMark)
{
    ASSERT_TRUE(Start({}));
    CMainFrame* frame = Frame();
    // The View menu is the fifth popup of the menu bar, so its position is 4.
    HMENU view = ::GetSubMenu(::GetMenu(frame->m_hWnd), 4);
    // The check marks are set when the menu opens, so each question opens it again first. Without
    // that, the mark from before the command would be read.
    auto checked = [&](UINT id) {
        frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)view, 4);
        return (::GetMenuState(view, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    struct Toggle {
        UINT command;
        CWnd* bar;
    };
    const Toggle toggles[] = {
        {ID_VIEW_TOOLBAR, &frame->m_wndToolBar},       {ID_VIEW_CONTROLBAR, &frame->m_wndControlBar},
        {ID_VIEW_LAYOUTBAR, &frame->m_wndLayoutBar},   {ID_VIEW_DATABAR, &frame->m_wndDataBar},
        {ID_VIEW_STATUS_BAR, &frame->m_wndStatusBar},  {ID_VIEW_PROPERTYBAR, &frame->m_wndPropertyBar},
    };
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.command);
        // The starting state is read and not assumed, because the data bar begins hidden and the
        // others do not. Two toggles bring every bar back to where it began.
        bool shown = toggle.bar->IsWindowVisible() != 0;
        EXPECT_EQ(checked(toggle.command), shown);
        frame->SendMessage(WM_COMMAND, toggle.command);
        EXPECT_EQ(toggle.bar->IsWindowVisible() != 0, !shown);     // at once
        EXPECT_EQ(checked(toggle.command), !shown);
        frame->SendMessage(WM_COMMAND, toggle.command);
        EXPECT_EQ(toggle.bar->IsWindowVisible() != 0, shown);
    }
}

int g_printDialogs = 0;
INT_PTR CountPrintDialog(PRINTDLG* pd)
{
    // Only real print dialogs count; a call that sets up the printer carries the setup flag. Both
    // kinds are cancelled, so nothing is printed.
    if (!(pd->Flags & PD_PRINTSETUP)) ++g_printDialogs;
    return IDCANCEL;
}

// Ctrl+P, pressed in the design view, is the active view's print command:
// its print dialog comes up (and is cancelled here).
TEST_F(ShellWindowTest, CtrlPIsThePrintCommandOfTheActiveView)
{
    ASSERT_TRUE(Start({}));
    CView* view = Frame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    // The key goes to the window with the focus, so the view has to have it first.
    view->SetFocus();
    g_printDialogs = 0;
    AFX_PRINTDLG_HOOK previous = AfxSetPrintDlgHook(&CountPrintDialog);
    EXPECT_TRUE(user_input::PressKey('P', user_input::kCtrl));
    AfxSetPrintDlgHook(previous);
    EXPECT_EQ(g_printDialogs, 1);
}

// Cut and paste with the frame's keys move a table-bound item with its texts:
// by record key while other columns hold the records, and whole when the
// pasted column is the table's only one.
TEST_F(ShellWindowTest, CutAndPasteByTheKeysGiveBoundItemsBackWithTheirTexts)
{
    ASSERT_TRUE(Start({}));
    CVellaryView* view = dynamic_cast<CVellaryView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    CVellaryDoc* doc = view->GetDocument();
    // Makes an item whose text comes from the data table, with the stem as its own text. The stem
    // later finds the item again after it has been cut and pasted.
    auto bound = [doc](int left, const char* stem) {
        auto* item = new CTextItem;
        item->m_dataSource = DATA_SOURCE_TABLE;
        item->m_left = left;
        item->m_top = 1000;
        item->m_width = 2000;
        item->m_height = 1000;
        item->m_text = stem;
        doc->AddItem(item);
        return item;
    };
    // The positions given in pixels follow 32 + value * 32 / 1000: the left edge 1000 gives 64 and
    // the right edge 3000 gives 128. For the second item, 4000 gives 160 and 6000 gives 224.
    CTextItem* a = bound(1000, "A");     // canvas pixels (64, 64)-(128, 96)
    CTextItem* b = bound(4000, "B");     // (160, 64)-(224, 96)
    // Fills three records with the keys 1 to 3, each with a cell for both items: A1 and B1, then
    // A2 and B2, then A3 and B3.
    for (int key = 1; key <= 3; ++key)
        for (CTextItem* item : { a, b }) {
            CString text;
            text.Format("%s%d", (const char*)item->m_text, key);
            doc->AppendDataCell(item->m_name, item->m_id, text, key);
        }
    auto pump = []() {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    };
    auto paint = [&]() {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        pump();
    };
    // The mouse messages are posted and then pumped, so they are handled in order as real input
    // would be. With equal points no move is posted, and the drag is a plain click.
    auto drag = [&](POINT from, POINT to) {
        view->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        if (from.x != to.x || from.y != to.y) view->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        pump();
        paint();
    };
    // An accelerator is looked up with the thread's keyboard state, which a made-up message does
    // not change. Ctrl is therefore marked as held for the one call and the saved state put back
    // right after it. The result tells whether the key was taken as a command.
    auto ctrl = [&](char key) {
        BYTE keys[256], saved[256];
        ::GetKeyboardState(saved);
        std::memcpy(keys, saved, sizeof(keys));
        keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
        ::SetKeyboardState(keys);
        MSG down = {view->m_hWnd, WM_KEYDOWN, (WPARAM)key, 0x00000001, 0, {0, 0}};
        BOOL taken = app.PreTranslateMessage(&down);
        ::SetKeyboardState(saved);
        pump();
        paint();
        return taken;
    };
    // The texts of an item's column, by position.
    auto texts = [doc](const CDrawItem* item) {
        std::vector<std::string> column;
        CString text;
        for (int i = 0; doc->GetDataCell(item->m_name, item->m_id, i, text); ++i) column.push_back((const char*)text);
        return column;
    };
    // Pasting does not bring back the objects that were cut, so the items are found by their text.
    // The pointers a and b are not used after the cuts.
    auto itemWithText = [doc](const char* stem) -> CDrawItem* {
        for (POSITION pos = doc->m_items.GetHeadPosition(); pos;) {
            CTextItem* item = dynamic_cast<CTextItem*>(doc->m_items.GetNext(pos));
            if (item && item->m_text == stem) return item;
        }
        return nullptr;
    };
    paint();

    // The point (70, 70) lies inside the first item, which covers 64 to 128 across and 64 to 96
    // down, so this click selects it alone.
    drag({70, 70}, {70, 70});
    ASSERT_EQ(1, view->m_tracker.GetCount());
    EXPECT_TRUE(ctrl('X'));
    EXPECT_EQ(1, doc->m_items.GetCount());
    // The second item's column keeps the three records in the table, so the pasted texts can find
    // their places again by record key.
    EXPECT_EQ(1, doc->GetDataColumnCount());
    EXPECT_TRUE(ctrl('V'));
    CDrawItem* pasted = itemWithText("A");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(std::vector<std::string>({"A1", "A2", "A3"}), texts(pasted));

    // Both cut: the table is empty; both pasted back, the first alone in it.
    drag({40, 40}, {300, 180});
    ASSERT_EQ(2, view->m_tracker.GetCount());
    EXPECT_TRUE(ctrl('X'));
    EXPECT_EQ(0, doc->m_items.GetCount());
    // With both columns gone no records are left either. The paste has to bring the records back
    // along with the texts.
    EXPECT_EQ(0, doc->GetRecordCount());
    EXPECT_TRUE(ctrl('V'));
    ASSERT_NE(itemWithText("A"), nullptr);
    ASSERT_NE(itemWithText("B"), nullptr);
    EXPECT_EQ(std::vector<std::string>({"A1", "A2", "A3"}), texts(itemWithText("A")));
    EXPECT_EQ(std::vector<std::string>({"B1", "B2", "B3"}), texts(itemWithText("B")));
    EXPECT_EQ(3, doc->GetRecordCount());
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ShellWindowTest, ClosingTheWindowAsksToSaveAndEndsTheProgram)
{
    ASSERT_TRUE(Start({}));
    // The handle is kept because Frame() gives null once the window is gone.
    HWND window = Frame()->m_hWnd;
    Frame()->GetActiveDocument()->SetModifiedFlag(TRUE);
    AfxSetMessageBoxHook(&AnswerSavePrompt);
    g_saveAnswer = IDCANCEL;
    ::SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(::IsWindow(window));        // the user kept it
    // With No as the answer the label is given up and the window closes.
    g_saveAnswer = IDNO;
    ::SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(CViewHost::Get(), nullptr);
    MSG quit;
    // Only a quit message is looked for, and it is taken out of the queue. It is what ends the
    // program's message loop.
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // One question for each attempt to close.
    EXPECT_EQ(g_boxes.size(), 2u);
}

// The caps-lock and num-lock panes ("大写", "数字") show while their key is
// toggled on, updated at idle time.
TEST_F(ShellWindowTest, KeyIndicatorsFollowTheKeyboard)
{
    ASSERT_TRUE(Start({}));
    CStatusBar& status = Frame()->m_wndStatusBar;
    EXPECT_STREQ(status.GetPaneText(2), "大写");
    EXPECT_STREQ(status.GetPaneText(3), "数字");
    // A pane whose text is not shown has the disabled style, so a pane counts as shown while that
    // style is absent.
    auto shown = [&](int pane) { return (status.GetPaneStyle(pane) & SBPS_DISABLED) == 0; };
    BYTE keys[256], saved[256];
    ::GetKeyboardState(saved);
    std::memcpy(keys, saved, sizeof(keys));
    // The lowest bit of a key's state means toggled on; the highest would mean held down.
    keys[VK_CAPITAL] = 0x01;    // toggled on
    keys[VK_NUMLOCK] = 0x00;
    ::SetKeyboardState(keys);
    // The panes are brought up to date by the idle work, which the test starts by hand because no
    // message loop is running.
    app.OnIdle(0);
    // The results are kept in variables and checked only after the real keyboard state has been
    // put back.
    bool caps = shown(2), num = shown(3);
    keys[VK_CAPITAL] = 0x00;
    keys[VK_NUMLOCK] = 0x01;
    ::SetKeyboardState(keys);
    app.OnIdle(0);
    bool capsAfter = shown(2), numAfter = shown(3);
    ::SetKeyboardState(saved);
    EXPECT_TRUE(caps);
    EXPECT_FALSE(num);
    EXPECT_FALSE(capsAfter);
    EXPECT_TRUE(numAfter);
}

// --- The real program ------------------------------------------------------------

CString ProgramPath()
{
    // The program is expected in the same folder as this test program. The + 1 keeps the backslash
    // when the test's own file name is cut off.
    wchar_t file[MAX_PATH];
    ::GetModuleFileNameW(nullptr, file, MAX_PATH);
    CString path = CString::FromWide(file);
    return path.Left(path.ReverseFind('\\') + 1) + "Vellary.exe";
}

// Starts a command line; the process handle (close it), or NULL.
HANDLE StartProcess(const CString& commandLine)
{
    // CreateProcessW may write into the command line it is given, so it gets a buffer of its own
    // that can be changed.
    std::wstring line = commandLine.ToWide();
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return NULL;
    ::CloseHandle(pi.hThread);
    return pi.hProcess;
}

// The process and the class name are the question, and the window is the answer, NULL until one is
// found.
struct FoundWindow {
    DWORD process;
    const wchar_t* className;
    HWND window;
};
BOOL CALLBACK FindProcessWindow(HWND hWnd, LPARAM lParam)
{
    FoundWindow* found = reinterpret_cast<FoundWindow*>(lParam);
    DWORD process = 0;
    ::GetWindowThreadProcessId(hWnd, &process);
    wchar_t name[64] = L"";
    ::GetClassNameW(hWnd, name, 64);
    // The window must belong to the process, be visible and have exactly this class. FALSE then
    // ends the enumeration, so the first match is kept.
    if (process == found->process && ::IsWindowVisible(hWnd) && wcscmp(name, found->className) == 0) {
        found->window = hWnd;
        return FALSE;
    }
    return TRUE;
}
HWND WaitForWindow(HANDLE process, const wchar_t* className, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    // The subtraction is unsigned, so the time limit also holds when the tick count wraps around
    // to 0.
    while (::GetTickCount() - start < timeoutMs) {
        FoundWindow found = {::GetProcessId(process), className, NULL};
        ::EnumWindows(&FindProcessWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window) return found.window;
        // This wait is both the pause between two looks and the early way out: when the process
        // has ended, no window can come any more.
        if (::WaitForSingleObject(process, 100) == WAIT_OBJECT_0) return NULL;
    }
    return NULL;
}

// The registry's class keys of the label type, read and written as another
// program would.
const wchar_t kExtensionKey[] = L"Software\\Classes\\.vly";
const wchar_t kTypeKey[] = L"Software\\Classes\\Vellary.Document";

// Clears both keys, so a test begins and leaves with nothing registered for the current user. A
// key that is already missing is no error here.
void ForgetRegistration()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kExtensionKey);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kTypeKey);
}

// A null name writes the key's default value, which for an extension names its file type. The
// length in bytes includes the terminator.
void WriteValue(const wchar_t* key, const wchar_t* name, const wchar_t* value)
{
    HKEY hKey = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &hKey, nullptr));
    ::RegSetValueExW(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                     static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
}

// A value of a key; "(none)" when the key or the value is missing.
std::wstring ReadValue(const wchar_t* key, const wchar_t* name)
{
    // The size is given in bytes and leaves room for one more character in the zeroed buffer. A
    // value that is not a plain string counts as missing.
    wchar_t value[256] = L"";
    DWORD size = sizeof(value) - sizeof(wchar_t);
    if (::RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return L"(none)";
    return value;
}

// Looks for the key alone, since a key can exist without a default value, and ReadValue would then
// answer "(none)".
bool KeyExists(const wchar_t* key)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return false;
    ::RegCloseKey(hKey);
    return true;
}

// Another program's association of the label type, with a value of its own.
void ClaimForAnotherProgram()
{
    // Earlier starts in these tests register the type, so their keys are removed before the other
    // program's are written.
    ForgetRegistration();
    WriteValue(kExtensionKey, nullptr, L"Other.Label");
    WriteValue(kExtensionKey, L"Content Type", L"application/x-other");
}

void ExpectTheOtherProgramsClaim()
{
    EXPECT_EQ(L"Other.Label", ReadValue(kExtensionKey, nullptr));
    EXPECT_EQ(L"application/x-other", ReadValue(kExtensionKey, L"Content Type"));
    // Neither a start nor an unregister may have made or left our type's key beside the other
    // program's claim. The keys are then removed, so the next test does not meet them.
    EXPECT_FALSE(KeyExists(kTypeKey));
    ForgetRegistration();
}

TEST_F(ShellWindowTest, AStartLeavesAnotherProgramsLabelType)
{
    ClaimForAnotherProgram();
    EXPECT_TRUE(Start({}));
    ExpectTheOtherProgramsClaim();
}

TEST_F(ShellWindowTest, UnregisterLeavesAnotherProgramsLabelType)
{
    ClaimForAnotherProgram();
    // The switch does its work during start-up and ends the program, hence FALSE and no main
    // window.
    EXPECT_FALSE(Start({"/unregister"}));
    ExpectTheOtherProgramsClaim();
}

TEST_F(ShellWindowTest, UnregisterRemovesOnlyOurValues)
{
    // Registered by an earlier start, beside another program's value.
    ForgetRegistration();
    WriteValue(kExtensionKey, nullptr, L"Vellary.Document");
    WriteValue(kExtensionKey, L"Content Type", L"application/x-other");
    WriteValue(kTypeKey, nullptr, L"Vellary Document");
    // Our type's key and the default value that points to it must go. The extension's key has to
    // stay, since it still holds the other program's content type.
    EXPECT_FALSE(Start({"/unregister"}));
    EXPECT_FALSE(KeyExists(kTypeKey));
    EXPECT_EQ(L"(none)", ReadValue(kExtensionKey, nullptr));
    EXPECT_EQ(L"application/x-other", ReadValue(kExtensionKey, L"Content Type"));
    // Ours alone: the extension's key goes with our value.
    ForgetRegistration();
    WriteValue(kExtensionKey, nullptr, L"Vellary.Document");
    WriteValue(kTypeKey, nullptr, L"Vellary Document");
    // Called on the application object directly this time. No other value is left in the
    // extension's key, so the key itself is removed as well.
    app.UnregisterShellFileTypes();
    EXPECT_FALSE(KeyExists(kExtensionKey));
    EXPECT_FALSE(KeyExists(kTypeKey));
    ForgetRegistration();
}

TEST(ProgramWindowTest, ADamagedFileEndsTheRealProgramAfterItsMessage)
{
    ScratchFolder folder;
    CString path = folder.File("坏.vly");
    WriteBytes(path, "\x07\x00\x00", 3);
    // Both paths are in quotes, because the scratch folder's name holds a blank and the program's
    // folder may hold one too.
    HANDLE process = StartProcess("\"" + ProgramPath() + "\" \"" + path + "\"");
    ASSERT_NE(process, nullptr);
    // A message box is a window of the dialog class. The process runs outside the test's hooks, so
    // a real box appears and has to be answered.
    HWND box = WaitForWindow(process, L"#32770", 30000);
    ASSERT_NE(box, nullptr);
    wchar_t text[256] = L"";
    // A message box keeps its text in a static control with the id 0xFFFF.
    HWND label = ::GetDlgItem(box, 0xFFFF);
    if (label) ::GetWindowTextW(label, text, 256);
    EXPECT_NE(CString::FromWide(text).Find("无法打开文档"), -1) << CString::FromWide(text);
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Answering the box must be enough for the program to end. The call to TerminateProcess below
    // only matters when it did not, so that no process is left behind.
    EXPECT_EQ(::WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
    ::TerminateProcess(process, 1);
    ::CloseHandle(process);
}

// The processes that parent started (toolhelp), with their program file name.
std::vector<DWORD> ChildProcesses(DWORD parent, const wchar_t* exe)
{
    std::vector<DWORD> children;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // Without a snapshot the list is empty, which a caller that polls takes as not started yet.
    if (snapshot == INVALID_HANDLE_VALUE) return children;
    PROCESSENTRY32W entry = {};
    // The size must be set before the first call, or Process32FirstW fails.
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry)) {
        // The program name is compared without regard to case, as Windows treats file names.
        if (entry.th32ParentProcessID == parent && _wcsicmp(entry.szExeFile, exe) == 0)
            children.push_back(entry.th32ProcessID);
    }
    ::CloseHandle(snapshot);
    return children;
}

// The top-level windows on a desktop shown by their style (of one process, or of any).
std::vector<HWND> DesktopWindows(const wchar_t* desktop, DWORD process)
{
    // The function passed to the enumeration captures nothing, so the question and the results
    // travel through the one pointer it is given.
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search = {process, {}};
    HDESK handle = ::OpenDesktopW(desktop, 0, FALSE, DESKTOP_ENUMERATE | DESKTOP_READOBJECTS);
    // A desktop that does not exist yet, or no longer exists, gives an empty list. The test below
    // relies on this at both ends: while the desktop is starting and after it has gone.
    if (!handle) return search.found;
    ::EnumDesktopWindows(
        handle,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* s = reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hWnd, &owner);
            // Wine answers IsWindowVisible for another desktop's windows with
            // FALSE: the style tells.
            bool visible = (::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
            // Process 0 means the windows of every process, which is how the test waits for the
            // desktop itself to empty.
            if (visible && (s->process == 0 || owner == s->process)) s->found.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    ::CloseDesktop(handle);
    return search.found;
}

// The program as a user starts it, in a virtual desktop of its own; the
// screenshot is for a person to look at. The program is closed as a user
// would, and the desktop is gone before the next test looks at the screen.
TEST(ProgramWindowTest, MainWindowInAVirtualDesktop)
{
    if (!screen_capture::Available()) GTEST_SKIP() << "no display";
    const wchar_t* desktop = L"VellaryShell";
    // The explorer makes the desktop and starts the program in it, so the program is a child of
    // the explorer process and its id has to be looked up there.
    HANDLE explorer = StartProcess("explorer.exe /desktop=VellaryShell,1280x1024 \"" + ProgramPath() + "\"");
    ASSERT_NE(explorer, nullptr);
    DWORD program = 0;
    std::vector<HWND> windows;
    DWORD start = ::GetTickCount();
    // Looks every 200 ms, for up to 30 seconds, first for the process and then for a visible
    // window of it.
    while (windows.empty() && ::GetTickCount() - start < 30000) {
        ::Sleep(200);
        std::vector<DWORD> programs = ChildProcesses(::GetProcessId(explorer), L"Vellary.exe");
        if (!programs.empty()) {
            program = programs.front();
            windows = DesktopWindows(desktop, program);
        }
    }
    HANDLE process =
        program ? ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, program) : NULL;
    // The first paint is done when the program waits for input.
    if (process) ::WaitForInputIdle(process, 15000);
    // The main window's caption names the program and the new label.
    std::wstring caption;
    for (HWND window : windows) {
        wchar_t text[256] = L"";
        ::GetWindowTextW(window, text, 256);
        // The program may have several top-level windows, so all captions are read and one that
        // names the program is kept.
        if (std::wstring(text).find(L"Vellary") != std::wstring::npos) caption = text;
    }
    // A picture for a person to look at, not a check.
    std::string error = windows.empty() ? "no main window" : screen_capture::Save("main_window", RECT{0, 0, 1280, 1024});
    if (!error.empty()) std::printf("no screenshot: %s\n", error.c_str());

    // Closed as a user closes it, the program ends.
    for (HWND window : windows) ::PostMessageW(window, WM_CLOSE, 0, 0);
    // Ending within 15 seconds is what the test checks. A program that stays is ended by force, so
    // the desktop can still close.
    bool ended = process && ::WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
    if (process && !ended) ::TerminateProcess(process, 0);
    if (process) ::CloseHandle(process);
    ::WaitForSingleObject(explorer, 15000);
    ::CloseHandle(explorer);
    // The desktop's own window goes last.
    for (int i = 0; i < 100 && !DesktopWindows(desktop, 0).empty(); ++i) ::Sleep(100);
    ::Sleep(500);
    // The checks stand at the very end, so the program and its desktop are cleared away before a
    // failure is reported.
    EXPECT_FALSE(windows.empty());
    EXPECT_FALSE(caption.empty()) << "no window whose caption names the program";
    EXPECT_TRUE(ended) << "the program did not end when its window was closed";
}

} // namespace
