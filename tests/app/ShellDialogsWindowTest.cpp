// The shell's dialogs on real windows: the loaded plug-ins list over a real
// plug-in folder, the about box with its banner drawn by the test barcode
// plug-in and its link labels, and the configuration dialog with its pages.
#include "CAboutDlg.h"
#include "CConfigPageInfo.h"
#include "CDlgSettingChildBase.h"
#include "CPluginListDlg.h"
#include "CShellOpen.h"
#include "CSysConfigDlg.h"
#include "CVellaryApp.h"
#include "CutTextTipWatch.h"
#include "CcDlgGeneral.h"
#include "PluginFolder.h"
#include "PropertyTreeHost.h"
#include "ScreenCapture.h"
#include "ShellDialogsIds.h"
#include "TestPluginRecord.h"
#include "UserInput.h"
#include "WindowPixels.h"
#include "PluginEntry.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <string>
#include <vector>

namespace {

using screen_capture::PumpMessages;

// GetWindowRect answers in screen coordinates. MapWindowPoints with nullptr as its source takes
// the RECT as two points and moves both into the dialog's client coordinates, which is the form
// the tests hand to WindowPixels.
RECT ChildRect(HWND dialog, int id)
{
    RECT rect;
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The text is copied into a std::string so that the EXPECT_EQ checks compare characters and not
// pointers. Rows and columns count from 0.
std::string ListText(CListCtrl& list, int row, int column)
{
    return std::string(static_cast<const char*>(list.GetItemText(row, column)));
}

// State and mask hold the same two bits, so the row's other state bits stay as they are. The queue
// is pumped before returning, so a caller can read the dialog's controls right after the call. The
// row must exist: a list view takes -1, RowOf's answer for a missing file, to mean every item.
void SelectRow(CListCtrl& list, int row)
{
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    PumpMessages();
}

// A scratch plug-in folder, a host that loads from it and the dialog that lists the host's
// plug-ins. The tests follow one order: put files into the folder, call Load, then create the
// dialog.
class PluginListDlgWindowTest : public ::testing::Test {
protected:
    // The folder path has to be set before the scan, and the scan has to run before the plug-ins
    // are loaded. A file added to the folder after this call plays no part in the test.
    void Load()
    {
        host.m_pluginFolder = folder.Path();
        host.ScanPluginFolder();
        host.LoadPlugins();
    }
    // The window goes first, while the plug-ins it lists are still loaded, and the host frees them
    // afterwards. The handle is null when a test stopped before Create or was skipped, and then
    // there is no window to destroy.
    void TearDown() override
    {
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        host.FreePlugins();
    }
    // Looks a row up by the exact file name in column 0 and gives -1 when no row has it. The tests
    // need this because the rows follow the host's map and not the order in which the files were
    // added.
    int RowOf(const char* file)
    {
        for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
            if (ListText(dialog.m_list, row, 0) == file)
                return row;
        return -1;
    }

    PluginFolder folder;
    CVellaryApp host;
    // The dialog is built on a reference to the host, so the host must stay declared above it:
    // members are destroyed in reverse order, and the dialog then goes before the host.
    CPluginListDlg dialog{host};
};

TEST_F(PluginListDlgWindowTest, ListsEveryFileInTheHostsOrderWithItsKinds)
{
    // Four real plug-ins and one text file under a .dll name. The text file cannot be loaded as a
    // library but must still get its row, which is why five entries are expected below.
    ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"Barcode.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestShape.dll", L"Shape.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestTwinA.dll", L"TwinA.dll"));
    ASSERT_TRUE(folder.AddPlugin(L"TestNameless.dll", L"Nameless.dll"));
    ASSERT_TRUE(folder.AddFile(L"Broken.dll", "not a library"));
    Load();
    ASSERT_TRUE(dialog.Create(IDD_PLUGIN_LIST, nullptr));

    std::vector<std::string> hostOrder;
    // A map's walk order is not the order of insertion, so the expected row order is read from the
    // host itself. GetNextAssoc advances pos and fills in both key and value; the library value is
    // not used here.
    for (POSITION pos = host.m_pluginModules.GetStartPosition(); pos != nullptr;) {
        CString file;
        void* library = nullptr;
        host.m_pluginModules.GetNextAssoc(pos, file, library);
        hostOrder.push_back(static_cast<const char*>(file));
    }
    // Both counts must be known to be five before the loop, which indexes hostOrder by row.
    ASSERT_EQ(5u, hostOrder.size());
    ASSERT_EQ(5, dialog.m_list.GetItemCount());
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(hostOrder[row], ListText(dialog.m_list, row, 0));

    // The four kinds stand in column order: Shape, Text, Pic, Barcode. Barcode.dll with 否, 是, 否, 是
    // thus draws text and barcodes but no shapes or pictures.
    struct Expected { const char* file; const char* name; const char* kinds[4]; };
    // The barcode twin A also exports TextDraw, under the same display name
    // as the basic barcode plug-in: both rows show what either draws.
    const Expected expected[] = {
        { "Barcode.dll", "基本条码绘制插件", { "否", "是", "否", "是" } },
        { "TwinA.dll", "基本条码绘制插件", { "否", "是", "否", "是" } },
        { "Shape.dll", "基本图形绘制引擎", { "是", "否", "否", "否" } },
        { "Nameless.dll", "", { "否", "否", "否", "否" } },
        { "Broken.dll", "", { "否", "否", "否", "否" } },
    };
    for (const Expected& e : expected) {
        // The row is checked before it is used, since -1 is no row to read texts from. The kinds
        // start at column 2, after file name and plug-in name, so kind 3 is read from column 5.
        int row = RowOf(e.file);
        ASSERT_GE(row, 0) << e.file;
        EXPECT_EQ(e.name, ListText(dialog.m_list, row, 1)) << e.file;
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(e.kinds[kind], ListText(dialog.m_list, row, 2 + kind)) << e.file << " column " << 2 + kind;
    }

    // Headings, in order.
    HWND header = ListView_GetHeader(dialog.m_list.m_hWnd);
    const char* headings[] = { "文件名", "插件名", "支持Shape", "支持Text", "支持Pic", "支持Barcode" };
    ASSERT_EQ(6, Header_GetItemCount(header));
    for (int i = 0; i < 6; ++i) {
        // The header control is asked with the wide message, so it writes up to 64 wide characters
        // into this buffer. FromWide then turns them into the narrow form that the literals above
        // have.
        wchar_t text[64] = {};
        HDITEMW item = {};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        ::SendMessageW(header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(std::string(headings[i]), static_cast<const char*>(CString::FromWide(text)));
    }

    // A picture for a person to look at, not a check.
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SelectRow(dialog.m_list, RowOf("Barcode.dll"));
    // SaveWindow gives an empty string on success and a reason otherwise. The reason is only
    // printed, so a machine that cannot take pictures still passes the test.
    std::string error = screen_capture::SaveWindow("plugin-list", dialog.m_hWnd);
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

TEST_F(PluginListDlgWindowTest, ANameCutByItsColumnShowsWholeInATip)
{
    // The tip has to come up over a window that is really on the screen. When this process can no
    // longer use the screen's desktop the test is skipped and does not fail.
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    CMouseRestore mouse;
    ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"Barcode.dll"));
    Load();
    ASSERT_TRUE(dialog.Create(IDD_PLUGIN_LIST, nullptr));
    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    int row = RowOf("Barcode.dll");
    ASSERT_GE(row, 0);
    // "基本条码绘制插件" is wider than its 80-pixel column; "是" fits.
    RECT cell = {};
    // The pointer is put in the middle of the cell, halfway between left and right and between top
    // and bottom, so small differences in borders or row height do not move it into a neighbouring
    // cell.
    ListView_GetSubItemRect(dialog.m_list.m_hWnd, row, 1, LVIR_BOUNDS, &cell);
    cut_text_tip::MoveMouseTo(dialog.m_list.m_hWnd, POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    ASSERT_TRUE(cut_text_tip::WaitForTip(dialog.m_list.m_hWnd, true)) << "no tip over the cut name";
    HWND tip = cut_text_tip::TipOf(dialog.m_list.m_hWnd);
    EXPECT_EQ(CString("基本条码绘制插件"), cut_text_tip::TipText(tip, dialog.m_list.m_hWnd));
    // Column 3 is the Text column, where Barcode.dll shows the short "是". Moving there also leaves
    // the cut name, so the wait is for a state without a tip.
    ListView_GetSubItemRect(dialog.m_list.m_hWnd, row, 3, LVIR_BOUNDS, &cell);
    cut_text_tip::MoveMouseTo(dialog.m_list.m_hWnd, POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    EXPECT_TRUE(cut_text_tip::WaitForTip(dialog.m_list.m_hWnd, false)) << "a text that fits has no tip";
}

TEST_F(PluginListDlgWindowTest, SelectedRowShowsItsDescriptionAndAFailedOneKeepsIt)
{
    ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"Barcode.dll"));
    ASSERT_TRUE(folder.AddFile(L"Broken.dll", "not a library"));
    Load();
    ASSERT_TRUE(dialog.Create(IDD_PLUGIN_LIST, nullptr));

    // The description is empty while no row has been selected. This first reading makes sure that
    // the text checked next comes from the selection.
    CString shown;
    dialog.GetDlgItemText(IDC_PLUGIN_INFO, shown);
    EXPECT_TRUE(shown.IsEmpty());
    SelectRow(dialog.m_list, RowOf("Barcode.dll"));
    dialog.GetDlgItemText(IDC_PLUGIN_INFO, shown);
    EXPECT_EQ(std::string("Test barcode drawer"), static_cast<const char*>(shown));

    // A file that did not load has no description to give, and the box goes on showing the one of
    // the row selected before. The configure and test buttons are checked while this failed row is
    // selected.
    SelectRow(dialog.m_list, RowOf("Broken.dll"));
    dialog.GetDlgItemText(IDC_PLUGIN_INFO, shown);
    EXPECT_EQ(std::string("Test barcode drawer"), static_cast<const char*>(shown));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, IDC_PLUGIN_CONFIGURE)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, IDC_PLUGIN_TEST)));
}

TEST_F(PluginListDlgWindowTest, AnEmptyFolderGivesAnEmptyList)
{
    // Nothing was added to the folder, so the scan and the load run over no files. The dialog must
    // still be created, with no rows and no description.
    Load();
    ASSERT_TRUE(dialog.Create(IDD_PLUGIN_LIST, nullptr));
    EXPECT_EQ(0, dialog.m_list.GetItemCount());
    CString shown;
    dialog.GetDlgItemText(IDC_PLUGIN_INFO, shown);
    EXPECT_TRUE(shown.IsEmpty());
}

// A shell that answers instead of opening anything.
struct ShellCall { std::string file; int show; };
// The hook is a plain function without a context argument, so its record and its answer are
// globals. SetUp resets both, because they outlive a single test.
std::vector<ShellCall> g_shellCalls;
// ShellExecute reports success with a value above 32 and an error with a smaller one. 42 therefore
// stands for an opened target, and a test sets 2 to play a failure.
INT_PTR g_shellAnswer = 42;
INT_PTR AnswerShell(HWND, const CString& file, const CString&, int show)
{
    g_shellCalls.push_back({ static_cast<const char*>(file), show });
    return g_shellAnswer;
}

// The about box with the shell replaced by AnswerShell, so a clicked link starts no mail program.
// The dialog is not handed the host; a test that wants the banner calls LoadBarcodePlugin before
// Open.
class AboutDlgWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The earlier hook is kept so that TearDown can put it back. Without that, later tests in
        // the same process would go on calling AnswerShell.
        previousShell = CShellOpen::SetHook(AnswerShell);
        g_shellCalls.clear();
        g_shellAnswer = 42;
    }
    void TearDown() override
    {
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        host.FreePlugins();
        CShellOpen::SetHook(previousShell);
    }
    // A failed ASSERT in a helper returns from the helper only, and the calling test goes on to
    // its own checks. The same holds for Open.
    void LoadBarcodePlugin()
    {
        ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"Barcode.dll"));
        host.m_pluginFolder = folder.Path();
        host.ScanPluginFolder();
        host.LoadPlugins();
    }
    void Open()
    {
        // The pointer rests away from the box (an earlier test may have left
        // it where the links come): only the test's own moves hover them.
        ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 5, ::GetSystemMetrics(SM_CYSCREEN) - 5);
        // Create makes the box modeless, so the test keeps control while the window is up. The
        // pump after it lets the queued paint run before pixels are read.
        ASSERT_TRUE(dialog.Create(IDD_ABOUTBOX, nullptr));
        ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        PumpMessages();
    }

    PluginFolder folder;
    CVellaryApp host;
    CAboutDlg dialog;
    CShellOpen::Hook previousShell = nullptr;
};

TEST_F(AboutDlgWindowTest, BannerIsTheCreditLineDrawnByTheBarcodePlugin)
{
    // The plug-in must be loaded before the box opens, since the banner is drawn when the box
    // paints.
    LoadBarcodePlugin();
    Open();
    WindowPixels pixels(dialog.m_hWnd);

    // The host's map holds the library handle under the bare file name. Through it the test
    // reaches the record inside the loaded plug-in itself and sees what the paint handler passed
    // to it.
    void* library = nullptr;
    ASSERT_TRUE(host.m_pluginModules.Lookup("Barcode.dll", library));
    auto lastCall = PluginEntry<PFN_TestLastCall>(static_cast<HMODULE>(library), TEST_ENTRY_LAST_CALL);
    ASSERT_NE(nullptr, lastCall);
    TestPluginRecord* record = lastCall();
    // At least one call and not exactly one: Windows may ask for a repaint more than once.
    ASSERT_GE(record->drawCalls, 1);
    EXPECT_EQ(std::string("VELLARY LABEL DESIGNER 2024-2026"), record->text);
    const BarCodeSettingBlock* block = static_cast<const BarCodeSettingBlock*>(record->drawBlock);
    (void)block;   // the block lived on the paint handler's stack; the record kept its text

    // The rectangle was the banner's, in 0.01 mm with y upward.
    RECT banner = ChildRect(dialog.m_hWnd, IDC_ABOUT_BANNER);
    // With y counting upward the upper edge has the larger value, the reverse of a RECT in pixels.
    EXPECT_GT(record->drawRect.top, record->drawRect.bottom);
    // The first letter 'V' (86 % 4 + 1 = 3 modules) is a black bar at the
    // banner's left edge; the white gap after it shows the dialog again.
    int middle = (banner.top + banner.bottom) / 2;
    // Two pixels in from the edge lies inside the first bar, and half the banner's height keeps
    // away from its upper and lower borders.
    EXPECT_EQ(RGB(0, 0, 0), pixels.At(banner.left + 2, middle));
    // A strip one pixel high across the whole banner. More than a third of it must be black: for a
    // banner 300 pixels wide that is at least 101 pixels, which a single bar or a stray line would
    // not reach.
    RECT strip = { banner.left, middle, banner.right, middle + 1 };
    EXPECT_GT(pixels.Count(strip, RGB(0, 0, 0)), (banner.right - banner.left) / 3);

    // A picture for a person to look at, not a check.
    std::string error = screen_capture::SaveWindow("about-box", dialog.m_hWnd);
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

TEST_F(AboutDlgWindowTest, WithoutTheBarcodePluginTheBoxStillOpensAndCloses)
{
    // A box of its own for the modal run. The fixture's dialog is never created here, so TearDown
    // finds its handle null.
    CAboutDlg modal;
    // OK is clicked from inside the modal loop.
    user_input::ModalWatch watch("the about box", L"#32770", CString("关于 Vellary Adv"), [](HWND box) {
        EXPECT_TRUE(user_input::Click(::GetDlgItem(box, IDOK)));
    });
    EXPECT_EQ(IDOK, modal.DoModal());
    EXPECT_TRUE(watch.Done());
}

TEST_F(AboutDlgWindowTest, LinkTurnsRedWhileHoveredAndBackWhenTheMouseLeaves)
{
    Open();
    CLinkLabel& link = dialog.m_link1;
    RECT rect = ChildRect(dialog.m_hWnd, IDC_ABOUT_LINK1);
    // The link has one colour at rest, RGB(0, 0, 238), and one while hovered, RGB(192, 0, 0). Both
    // the label's own answer and the painted pixels are checked.
    EXPECT_EQ(RGB(0, 0, 238), link.GetCurrentColor());
    {
        WindowPixels pixels(dialog.m_hWnd);
        EXPECT_GT(pixels.Count(rect, RGB(0, 0, 238)), 10);
    }

    ::SendMessageW(link.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    // SendMessage returns after the label has handled the move, so its state can be read at once.
    // The label must hold the mouse capture, because only then does it also receive moves outside
    // its own area and notice that the mouse has left.
    EXPECT_TRUE(link.IsHovered());
    EXPECT_EQ(link.m_hWnd, ::GetCapture());
    {
        WindowPixels pixels(dialog.m_hWnd);
        EXPECT_GT(pixels.Count(rect, RGB(192, 0, 0)), 10);
        EXPECT_EQ(0, pixels.Count(rect, RGB(0, 0, 238)));
    }

    ::SendMessageW(link.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
    // The point (-5, -5) lies outside the label. MAKELPARAM packs each value into 16 bits, and a
    // mouse handler reads them back as signed numbers.
    EXPECT_FALSE(link.IsHovered());
    EXPECT_NE(link.m_hWnd, ::GetCapture());
    WindowPixels pixels(dialog.m_hWnd);
    EXPECT_EQ(0, pixels.Count(rect, RGB(192, 0, 0)));
    EXPECT_GT(pixels.Count(rect, RGB(0, 0, 238)), 10);
}

TEST_F(AboutDlgWindowTest, ClickOpensAMailOnlyForAnAddress)
{
    Open();
    // The label fitted itself to its underlined text and shows its target as its tip.
    RECT rect = ChildRect(dialog.m_hWnd, IDC_ABOUT_LINK1);
    EXPECT_LT(rect.right - rect.left, 200);
    EXPECT_NE(nullptr, dialog.m_link1.GetToolTip());
    EXPECT_TRUE(g_shellCalls.empty());

    ASSERT_TRUE(user_input::Click(dialog.m_link1.m_hWnd));
    ASSERT_EQ(1u, g_shellCalls.size());
    // The label's target is a bare address, and the mail scheme is put in front of it for the
    // shell. The call at the end of this test shows that a target with a scheme of its own goes
    // through unchanged.
    EXPECT_EQ("mailto:support@vellary.example", g_shellCalls[0].file);
    EXPECT_EQ(SW_SHOWNORMAL, g_shellCalls[0].show);
    EXPECT_TRUE(dialog.m_link1.IsVisited());
    // The mouse moves off: the link shows the visited colour.
    POINT away = { 1, 1 };
    ::SetCursorPos(away.x, away.y);
    ::PostMessageW(dialog.m_link1.m_hWnd, WM_MOUSEMOVE, 0, user_input::ClientParam(dialog.m_link1.m_hWnd, away));
    user_input::Pump();
    // The hover colour hides the visited one, so the mouse has to leave before the visited colour
    // can be checked.
    EXPECT_FALSE(dialog.m_link1.IsHovered());
    EXPECT_EQ(RGB(85, 26, 139), dialog.m_link1.GetCurrentColor());

    g_shellAnswer = 2;   // the shell found nothing to open
    ASSERT_TRUE(user_input::Click(dialog.m_link1.m_hWnd));
    // A failed open takes the visited mark away again, although the first click had set it.
    EXPECT_FALSE(dialog.m_link1.IsVisited());

    g_shellCalls.clear();
    // The comma expression sets the shell's answer before OpenLink runs, and OpenLink hands that
    // answer back to its caller.
    EXPECT_EQ(42, (g_shellAnswer = 42, CLinkLabel::OpenLink("https://vellary.example/help", SW_SHOW)));
    ASSERT_EQ(1u, g_shellCalls.size());
    EXPECT_EQ("https://vellary.example/help", g_shellCalls[0].file);
}

// The mouse resting on a link shows its tool tip, which names the target.
TEST_F(AboutDlgWindowTest, ALinksToolTipShowsItsTarget)
{
    Open();
    struct Link { CLinkLabel* label; const char* target; };
    const Link links[] = { { &dialog.m_link1, "support@vellary.example" }, { &dialog.m_link2, "sales@vellary.example" } };
    for (const Link& link : links) {
        SCOPED_TRACE(link.target);
        HWND tip = link.label->GetToolTip();
        ASSERT_NE(nullptr, tip);
        wchar_t text[128] = L"";
        TOOLINFOW info = {};
        // A tool tip control finds a tool by window and id together, so hwnd and uId must match
        // the ones the label registered. The text comes back in the buffer that lpszText points
        // to.
        info.cbSize = sizeof(info);
        info.hwnd = link.label->m_hWnd;
        info.uId = 1;
        info.lpszText = text;
        ::SendMessageW(tip, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(std::string(link.target), static_cast<const char*>(CString::FromWide(text)));

        // The tip comes up where the mouse rests, as the user sees it.
        POINT at = user_input::ScreenPoint(link.label->m_hWnd);
        ::SetCursorPos(at.x, at.y);
        ::PostMessageW(link.label->m_hWnd, WM_MOUSEMOVE, 0, user_input::ClientParam(link.label->m_hWnd, at));
        // A resting mouse sends no more moves (each would start the tip's delay again).
        bool shown = user_input::WaitUntil([&] { return ::IsWindowVisible(tip) != FALSE; }, 10);
        EXPECT_TRUE(shown) << "no tool tip within 10 s";
        // The mouse leaves: the tip goes.
        POINT away = { 1, 1 };
        ::SetCursorPos(away.x, away.y);
        ::PostMessageW(link.label->m_hWnd, WM_MOUSEMOVE, 0, user_input::ClientParam(link.label->m_hWnd, away));
        EXPECT_TRUE(user_input::WaitUntil([&] { return !::IsWindowVisible(tip); }, 10));
    }
}

// A parent with one static text to bind labels to, as a dialog does.
class LinkLabelWindowTest : public ::testing::Test {
protected:
    // The parent has no border, so its client area is the full 400 by 100. The label covers 20 to
    // 320 across and 20 to 60 down, and the expected edges and centres in the tests come from
    // these numbers.
    HWND MakeStatic(const wchar_t* text, DWORD style)
    {
        parent = ::CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 400, 100, nullptr, nullptr, nullptr, nullptr);
        HWND label = ::CreateWindowExW(0, L"Static", text, WS_CHILD | WS_VISIBLE | style, 20, 20, 300, 40, parent,
                                       reinterpret_cast<HMENU>(1), nullptr, nullptr);
        ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), 0);
        return label;
    }
    // The label is released from its CLinkLabel before the parent goes, because destroying the
    // parent destroys its child as well.
    void TearDown() override
    {
        if (link.m_hWnd != nullptr)
            link.UnsubclassWindow();
        if (parent != nullptr)
            ::DestroyWindow(parent);
    }
    RECT RectInParent(HWND label)
    {
        RECT rect;
        ::GetWindowRect(label, &rect);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    HWND parent = nullptr;
    CLinkLabel link;
};

TEST_F(LinkLabelWindowTest, AnEmptyLabelShowsItsTarget)
{
    HWND label = MakeStatic(L"", SS_LEFT);
    // The target is set first: the label fills an empty text with it at the moment it is bound to
    // the window.
    link.SetTarget("someone@vellary.example");
    ASSERT_TRUE(link.SubclassWindow(label));
    CString text;
    link.GetWindowText(text);
    EXPECT_EQ(std::string("someone@vellary.example"), static_cast<const char*>(text));
    // A static control without SS_NOTIFY lets mouse messages pass through to its parent.
    // MakeStatic did not set the style, so binding the label must have added it.
    EXPECT_TRUE(::GetWindowLongPtrW(label, GWL_STYLE) & SS_NOTIFY);
}

TEST_F(LinkLabelWindowTest, FitsItsTextKeepingTheEdgeOrCentreItsStyleNames)
{
    struct Case { DWORD style; const char* keeps; };
    const Case cases[] = { { SS_LEFT, "left" }, { SS_RIGHT, "right" }, { SS_CENTER, "centre" } };
    for (const Case& c : cases) {
        HWND label = MakeStatic(L"abc", c.style | SS_CENTERIMAGE);
        // Each style gets a fresh window and a fresh label, since a label that has already shrunk
        // would say nothing about where the next one shrinks to.
        CLinkLabel fitted;
        ASSERT_TRUE(fitted.SubclassWindow(label));
        RECT rect = RectInParent(label);
        EXPECT_LT(rect.right - rect.left, 300) << c.keeps;
        EXPECT_LT(rect.bottom - rect.top, 40) << c.keeps;
        // Vertically the centre-image style shrinks around the middle.
        EXPECT_NEAR(80, rect.top + rect.bottom, 1) << c.keeps;
        if (c.style == SS_LEFT) {
            EXPECT_EQ(20, rect.left);
        } else if (c.style == SS_RIGHT) {
            // The right edge began at 20 + 300 = 320 and must stay there. For the centred style
            // the sum of both edges, 20 + 320 = 340, must stay within one pixel.
            EXPECT_EQ(320, rect.right);
        } else {
            EXPECT_NEAR(340, rect.left + rect.right, 1);
        }
        fitted.UnsubclassWindow();
        ::DestroyWindow(parent);
        // TearDown destroys the parent when it is not null, so the pointer is cleared once this
        // loop has destroyed the window.
        parent = nullptr;
    }
}

// A page that counts what the dialog passes it, by the names of the calls.
std::string g_pageCalls;
// Each call and the destructor append a word to one global string, which shows order and number
// together: two pages that both hear Apply leave "apply;apply;". The dynamic creation macros let
// the dialog make the page from its runtime class.
class CCountingPage : public CDlgSettingChildBase {
    DECLARE_DYNCREATE(CCountingPage)
public:
    void OnPageOK() override { g_pageCalls += "ok;"; }
    void OnPageApply() override { g_pageCalls += "apply;"; }
    void OnPageCancel() override { g_pageCalls += "cancel;"; }
    ~CCountingPage() override { g_pageCalls += "deleted;"; }
};
IMPLEMENT_DYNCREATE(CCountingPage, CDlgSettingChildBase)

class SysConfigDlgWindowTest : public ::testing::Test {
protected:
    void SetUp() override { g_pageCalls.clear(); }
    void TearDown() override
    {
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
    }
    CString Caption()
    {
        CString caption;
        dialog.GetWindowText(caption);
        return caption;
    }

    CSysConfigDlg dialog;
};

TEST_F(SysConfigDlgWindowTest, TheGeneralPageIsListedSelectedAndShownUnderItsHeader)
{
    // Pages are added before the window is created, and the tree is filled from them at creation.
    // The first page is selected without any action by the user.
    dialog.AddPage(new CConfigPageInfo(RUNTIME_CLASS(CcDlgGeneral), IDD_GENERAL_PAGE, "一般设置", "系统的一般参数配置"));
    ASSERT_TRUE(dialog.Create(IDD_SYSCONFIG, nullptr));
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    PumpMessages();

    EXPECT_EQ(1u, dialog.m_tree.GetCount());
    EXPECT_EQ(std::string("一般设置"), static_cast<const char*>(dialog.m_tree.GetItemText(dialog.m_tree.GetRootItem())));
    EXPECT_EQ(dialog.m_tree.GetRootItem(), dialog.m_tree.GetSelectedItem());
    EXPECT_EQ(std::string("系统配置: 一般设置"), static_cast<const char*>(Caption()));
    EXPECT_EQ(std::string("系统配置: 一般设置"), static_cast<const char*>(dialog.GetTitle()));
    EXPECT_EQ(std::string("系统的一般参数配置"), static_cast<const char*>(dialog.GetDescription()));

    CDlgSettingChildBase* page = dialog.GetPage("一般设置");
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(::IsWindowVisible(page->m_hWnd));
    EXPECT_EQ(dialog.m_hWnd, ::GetParent(page->m_hWnd));
    // The page sits at the page area's corner, under the header band.
    RECT header = ChildRect(dialog.m_hWnd, IDC_PAGE_HEADER);
    RECT pageRect;
    ::GetWindowRect(page->m_hWnd, &pageRect);
    ::MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&pageRect), 2);
    // The same as saying that the page begins at the header's bottom edge or lower; a RECT's
    // bottom is the first line outside it.
    EXPECT_GT(pageRect.top, header.bottom - 1);
    EXPECT_EQ(header.right - header.left, pageRect.right - pageRect.left);
    // The buttons sit on the bottom line's band, in order, below the page.
    RECT ok = ChildRect(dialog.m_hWnd, IDOK), apply = ChildRect(dialog.m_hWnd, IDC_APPLY),
         cancel = ChildRect(dialog.m_hWnd, IDCANCEL), line = ChildRect(dialog.m_hWnd, IDC_BOTTOM_LINE);
    // OK starts 10 pixels inside the line's left end, and Cancel ends 10 pixels inside its right
    // end. Apply sits midway: the gap on its left equals the gap on its right, give or take a
    // rounded pixel.
    EXPECT_EQ(line.left + 10, ok.left);
    EXPECT_NEAR(line.right - 10, cancel.right, 2);
    EXPECT_NEAR(apply.left - ok.right, cancel.left - apply.right, 1);
    EXPECT_GE(ok.top, pageRect.bottom) << "line " << line.top << ".." << line.bottom;

    // The header band: a grey ramp from light at the left to dark at the
    // right, with the title in blue.
    WindowPixels pixels(dialog.m_hWnd);
    // The samples are taken three pixels above the band's lower edge and close to its two ends,
    // where only the ramp should be seen. Equal red and blue parts show a grey and not a tint.
    int y = header.bottom - 3;
    COLORREF leftGrey = pixels.At(header.left + 2, y);
    COLORREF rightGrey = pixels.At(header.right - 3, y);
    EXPECT_GE(GetRValue(leftGrey), 250);
    EXPECT_NEAR(76, GetRValue(rightGrey), 3);
    EXPECT_EQ(GetRValue(leftGrey), GetBValue(leftGrey));
    RECT textArea = { header.left + 10, header.top + 5, header.right - 10, header.bottom - 5 };
    EXPECT_GT(pixels.Count(textArea, RGB(0, 0, 255)), 20);

    std::string error = screen_capture::SaveWindow("sysconfig-dialog", dialog.m_hWnd);
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

TEST_F(SysConfigDlgWindowTest, OkApplyAndCancelReachEveryPage)
{
    dialog.AddPage(new CConfigPageInfo(RUNTIME_CLASS(CCountingPage), IDD_GENERAL_PAGE, "甲", "第一页"));
    dialog.AddPage(new CConfigPageInfo(RUNTIME_CLASS(CCountingPage), IDD_GENERAL_PAGE, "乙", "第二页"));
    // A descriptor whose class cannot make a page is left out.
    dialog.AddPage(new CConfigPageInfo(RUNTIME_CLASS(CObject), IDD_GENERAL_PAGE, "丙", "无"));
    ASSERT_TRUE(dialog.Create(IDD_SYSCONFIG, nullptr));
    dialog.ShowWindow(SW_SHOWNA);
    EXPECT_EQ(2u, dialog.m_tree.GetCount());
    // The third descriptor is left out of the tree and cannot be found by its title either, so the
    // calls below reach two pages.
    EXPECT_EQ(nullptr, dialog.GetPage("丙"));

    ASSERT_TRUE(user_input::Click(::GetDlgItem(dialog.m_hWnd, IDC_APPLY)));
    EXPECT_EQ("apply;apply;", g_pageCalls);
    EXPECT_TRUE(::IsWindowVisible(dialog.m_hWnd));

    g_pageCalls.clear();
    // Cancel hides this modeless dialog without destroying it. The pages live on, which is why the
    // dialog can be shown again in the loop below.
    ASSERT_TRUE(user_input::Click(::GetDlgItem(dialog.m_hWnd, IDCANCEL)));
    EXPECT_EQ("cancel;cancel;", g_pageCalls);
    EXPECT_FALSE(::IsWindowVisible(dialog.m_hWnd));

    // Enter or Escape pressed in a box of a page is the dialog's OK or
    // Cancel: every page hears it once, and the pages stay the dialog's.
    CDlgSettingChildBase* page = dialog.GetPage("甲");
    // A box of the page to type in (the page's template has none of its own).
    HWND control = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 100, 20,
                                     page->m_hWnd, reinterpret_cast<HMENU>(1001), nullptr, nullptr);
    ASSERT_NE(nullptr, control);
    struct Key { UINT vk; const char* calls; };
    for (const Key& key : { Key{ VK_RETURN, "ok;ok;" }, Key{ VK_ESCAPE, "cancel;cancel;" } }) {
        SCOPED_TRACE(key.calls);
        g_pageCalls.clear();
        // The round before has hidden the dialog, so it is shown again. The focus goes into the
        // edit box because a key press goes to the window that has the focus.
        dialog.ShowWindow(SW_SHOWNA);
        ::SetActiveWindow(dialog.m_hWnd);
        ::SetFocus(control);
        ASSERT_TRUE(user_input::PressKey(key.vk));
        EXPECT_EQ(key.calls, g_pageCalls);
        EXPECT_FALSE(::IsWindowVisible(dialog.m_hWnd));
        // The page is a dialog window itself, and Enter or Escape must not end it on its own. It
        // must still exist, as a child of the same dialog.
        EXPECT_TRUE(::IsWindow(page->m_hWnd));
        EXPECT_EQ(dialog.m_hWnd, ::GetParent(page->m_hWnd));
    }

    // The pages go with their windows.
    g_pageCalls.clear();
    // After this the dialog's handle is null, and TearDown does not destroy it a second time.
    dialog.DestroyWindow();
    EXPECT_EQ("deleted;deleted;", g_pageCalls);
}

TEST_F(SysConfigDlgWindowTest, OkEndsTheModalDialogAfterThePages)
{
    CSysConfigDlg modal;
    modal.AddPage(new CConfigPageInfo(RUNTIME_CLASS(CCountingPage), IDD_GENERAL_PAGE, "甲", "第一页"));
    // The caption already carries the first page's title, so the watch waits for exactly that
    // text.
    user_input::ModalWatch watch("the configuration dialog", L"#32770", CString("系统配置: 甲"), [](HWND box) {
        EXPECT_TRUE(user_input::Click(::GetDlgItem(box, IDOK)));
    });
    EXPECT_EQ(IDOK, modal.DoModal());
    EXPECT_TRUE(watch.Done());
    // The page is gone as soon as DoModal returns, while the dialog object itself still exists.
    EXPECT_EQ("ok;deleted;", g_pageCalls);
}

} // namespace
