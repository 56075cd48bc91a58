// The bars on real windows in a plain parent that lays them out with the
// frame's layout message: tool bars from the program's resources, check
// groups, tips and fly-by prompts from the string table, the status bar's
// panes, the rebar's bands, the dialog bar, and the idle command updates.
#include "BarsIds.h"
#include "CCmdUI.h"
#include "CDialogBar.h"
#include "CReBar.h"
#include "CStatusBar.h"
#include "CToolBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One string holds both texts, parted by a line feed: the prompt comes first and the tip behind
// it. ID_TEST_NEW gives the prompt "建立测试文档" and the tip "测试新建".
const UINT ID_TEST_NEW = 40001;      // prompt and tip
const UINT ID_TEST_OPEN = 40002;     // prompt and tip, a command handler only
const UINT ID_TEST_PROMPT = 40003;   // a prompt without a tip
const UINT ID_TEST_NONE = 40004;     // no string, no handler
const UINT ID_TEST_BLANKS = 40010;   // 27 blanks
const UINT ID_TEST_WIDE = 40011;     // ten wide characters

// A parent window that records the commands reaching it and answers the
// command updates of ID_TEST_NEW.
class CBarHost : public CWnd {
public:
    // Ids in the order they arrive, whether or not a handler exists for them.
    std::vector<UINT> commands;
    BOOL enableNew = TRUE;
    int checkNew = 0;

    bool Open(int width = 640, int height = 480)
    {
        // A system colour index plus one is the Win32 way to name a class brush without creating
        // one.
        LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_APPWORKSPACE + 1));
        if (!CreateEx(0, cls, "bars", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, width, height, NULL, NULL))
            return false;
        return true;
    }

    // The frame's layout: every child takes its strip of what is left.
    CRect Layout(BOOL stretch = TRUE)
    {
        // The rectangle starts as the whole client area. Each bar that answers WM_SIZEPARENT
        // places itself and cuts its strip off, so the order of the children decides who gets the
        // outer edge, and what remains at the end is returned.
        AFX_SIZEPARENTPARAMS params = {};
        GetClientRect(&params.rect);
        params.bStretch = stretch;
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
            ::SendMessageW(child, WM_SIZEPARENT, 0, (LPARAM)&params);
        return CRect(params.rect);
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Recorded before the base routes the command, so a command that nothing handles is still
        // seen by the tests. The low word is the id; the high word is a notification code.
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }

    // The window is destroyed while the object is still a CBarHost, so messages sent during
    // destruction still find its overrides and map. The bars are locals of the test bodies and are
    // gone before the fixture's host.
    ~CBarHost() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

protected:
    // Empty on purpose of the update test: the mere presence of a command handler in the map is
    // what makes the idle update enable a button.
    afx_msg void OnNew() {}
    afx_msg void OnOpen() {}
    // Answers from the two public fields, so a test changes them and runs an update to see the
    // button follow.
    afx_msg void OnUpdateNew(CCmdUI* ui)
    {
        ui->Enable(enableNew);
        ui->SetCheck(checkNew);
    }
    DECLARE_MESSAGE_MAP()
};

// ID_TEST_PROMPT and ID_TEST_NONE have no entry here, so an update that disables unhandled
// commands greys their buttons.
BEGIN_MESSAGE_MAP(CBarHost, CWnd)
    ON_COMMAND(ID_TEST_NEW, OnNew)
    ON_COMMAND(ID_TEST_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_TEST_NEW, OnUpdateNew)
END_MESSAGE_MAP()

CRect WindowRectIn(HWND hWnd, HWND parent)
{
    // A rectangle is passed as two points, its top left and bottom right corners, which is why the
    // count below is 2.
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Takes a rectangle in client coordinates of the window. The messages are sent, not posted, so the
// command has already reached the host when this returns. The button goes down and up at the same
// point, since a tool bar drops a press released elsewhere.
void Click(CWnd& wnd, const CRect& rect)
{
    CPoint centre = rect.CenterPoint();
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
}

// Separators are listed too, with id 0, so positions in the result match button indexes.
std::vector<UINT> ButtonIds(const CToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

class BarsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Open()); }
    CBarHost host;
};

TEST_F(BarsWindowTest, ToolBarsTakeTheirButtonsAndPicturesFromTheResources)
{
    struct Case {
        UINT resource;
        std::vector<UINT> ids;
        CSize image;
    };
    // A 0 in the list is a separator. It takes an index among the buttons but has no picture.
    const Case cases[] = {
        { IDR_MAINFRAME_TOOLBAR, { 57600, 57601, 57603, 0, 57607, 0, 57664 }, CSize(16, 15) },
        { IDR_CONTROLS, { 32771, 32773, 32775, 32776, 32777, 0, 57635, 57634, 57637 }, CSize(16, 15) },
        { IDR_LAYOUT, { 43715, 0, 43716, 43717, 43718, 0, 43720, 43719, 0, 43721, 43722, 0, 43723, 43724, 43725, 0,
                        43727, 43726, 0, 43728 }, CSize(16, 15) },
        { IDR_DATATOOLS, { 32800, 32795, 32803, 32804, 0, 32796, 32805, 0, 32806, 57635, 57634, 57637 },
          CSize(16, 16) },
    };
    for (const Case& c : cases) {
        CToolBar bar;
        ASSERT_TRUE(bar.CreateEx(&host));
        ASSERT_TRUE(bar.LoadToolBar(c.resource)) << c.resource;
        EXPECT_EQ(c.ids, ButtonIds(bar)) << c.resource;
        EXPECT_EQ(c.image, bar.GetImageSize()) << c.resource;
        // The button is its picture plus 7 pixels each way: 16 by 15 gives 23 by 22, and the 16 by
        // 16 pictures of the last case give 23 by 23.
        EXPECT_EQ(CSize(c.image.cx + 7, c.image.cy + 7), bar.GetButtonSize());
        HIMAGELIST images = (HIMAGELIST)bar.SendMessage(TB_GETIMAGELIST);
        // Counts the entries that are not separators. The first case has seven entries, two of
        // them 0, so its image list must hold five pictures.
        int pictures = 0;
        for (UINT id : c.ids)
            pictures += id != 0;
        EXPECT_EQ(pictures, ImageList_GetImageCount(images)) << c.resource;
        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(c.ids[i] == 0, (bar.GetButtonStyle((int)i) & TBBS_SEPARATOR) != 0);
    }
    CToolBar missing;
    ASSERT_TRUE(missing.CreateEx(&host));
    EXPECT_FALSE(missing.LoadToolBar(4711));
}

TEST_F(BarsWindowTest, CheckGroupKeepsOneToolPressedAndSendsItsCommand)
{
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDR_CONTROLS));
    // Indexes 0 to 4 are the buttons before the first separator of IDR_CONTROLS; that separator,
    // at index 5, ends the group.
    for (int i = 0; i < 5; ++i)
        bar.SetButtonStyle(i, TBBS_CHECKGROUP);
    host.Layout();
    // The low byte holds the style alone. State flags such as TBBS_CHECKED sit in the high word
    // and would otherwise spoil the comparison.
    EXPECT_EQ((UINT)TBBS_CHECKGROUP, bar.GetButtonStyle(2) & 0xFF);

    CRect item;
    // Button rectangles are asked for after the layout, because it gives the bar its size.
    bar.GetItemRect(1, &item);
    Click(bar, item);
    EXPECT_TRUE(bar.GetButtonStyle(1) & TBBS_CHECKED);
    bar.GetItemRect(3, &item);
    Click(bar, item);
    EXPECT_TRUE(bar.GetButtonStyle(3) & TBBS_CHECKED);
    for (int i : { 0, 1, 2, 4 })
        EXPECT_FALSE(bar.GetButtonStyle(i) & TBBS_CHECKED) << i;
    // Cut, outside the group, is a plain button.
    bar.GetItemRect(6, &item);
    Click(bar, item);
    EXPECT_FALSE(bar.GetButtonStyle(6) & TBBS_CHECKED);
    EXPECT_TRUE(bar.GetButtonStyle(3) & TBBS_CHECKED);
    // One command for each click. The button that pops up when another of its group is pressed
    // sends none.
    EXPECT_EQ((std::vector<UINT>{ 32773, 32776, 57635 }), host.commands);
}

TEST_F(BarsWindowTest, BarsTakeTheirStripsAndAStandingToolBarWraps)
{
    CToolBar top, left;
    CStatusBar status;
    ASSERT_TRUE(top.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER));
    ASSERT_TRUE(top.LoadToolBar(IDR_MAINFRAME_TOOLBAR));
    ASSERT_TRUE(status.Create(&host));
    UINT panes[] = { ID_SEPARATOR, ID_INDICATOR_CAPS };
    ASSERT_TRUE(status.SetIndicators(panes, 2));
    ASSERT_TRUE(left.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    ASSERT_TRUE(left.LoadToolBar(IDR_CONTROLS));

    CRect client;
    host.GetClientRect(&client);
    CRect rest = host.Layout();
    CRect topRect = WindowRectIn(top.m_hWnd, host.m_hWnd);
    CRect statusRect = WindowRectIn(status.m_hWnd, host.m_hWnd);
    CRect leftRect = WindowRectIn(left.m_hWnd, host.m_hWnd);
    EXPECT_EQ(CRect(0, 0, client.right, topRect.bottom), topRect);
    // 22 is the button height, the picture's 15 pixels plus 7.
    EXPECT_EQ(22 + 2, topRect.Height());   // a row of buttons and the bottom border
    EXPECT_EQ(client.bottom, statusRect.bottom);
    EXPECT_EQ(client.right, statusRect.Width());
    EXPECT_EQ(topRect.bottom, leftRect.top);
    EXPECT_EQ(statusRect.top, leftRect.bottom);
    EXPECT_EQ(0, leftRect.left);
    // The tool bar on the left gets only the height between the other two strips, and the space
    // left over is bounded by all three.
    EXPECT_EQ(CRect(leftRect.right, topRect.bottom, client.right, statusRect.top), rest);

    // The gripper is left of the first button; standing, the buttons are
    // one under the other.
    CRect first, second, last;
    top.GetItemRect(0, &first);
    CRect topClient;
    top.GetClientRect(&topClient);
    EXPECT_EQ(topRect.Width() - 8, topClient.Width());   // the gripper takes 8 pixels
    left.GetItemRect(0, &first);
    left.GetItemRect(1, &second);
    // IDR_CONTROLS has nine entries, one of them a separator, so 8 is the last index.
    left.GetItemRect(8, &last);
    EXPECT_EQ(first.left, second.left);
    EXPECT_GE(second.top, first.bottom);
    EXPECT_EQ(first.left, last.left);
    // One button wide: 23 pixels plus a small allowance for borders. The height below must hold
    // the eight real buttons, 8 * 22 = 176 pixels.
    EXPECT_LE(leftRect.Width(), 23 + 2 + 2);
    EXPECT_GE(leftRect.Height(), 8 * 22);
    // The wrap flag marks a button that ends its row. In the standing bar that holds for the first
    // button already; in the lying one it does not.
    EXPECT_TRUE(left.GetButtonStyle(0) & TBBS_WRAPPED);
    EXPECT_FALSE(top.GetButtonStyle(0) & TBBS_WRAPPED);

    // A hidden bar takes no room.
    left.ShowWindow(SW_HIDE);
    EXPECT_EQ(0, host.Layout().left);
}

TEST_F(BarsWindowTest, TipsAndFlyByPromptsComeFromTheStringTable)
{
    CToolBar bar;
    CStatusBar status;
    ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
    UINT ids[] = { ID_TEST_NEW, 0, ID_TEST_OPEN, ID_TEST_PROMPT };
    ASSERT_TRUE(bar.SetButtons(ids, 4));
    ASSERT_TRUE(status.Create(&host));
    UINT panes[] = { ID_SEPARATOR };
    ASSERT_TRUE(status.SetIndicators(panes, 1));
    host.Layout();

    // The tip control asks the bar for the text behind the line feed.
    NMTTDISPINFOW info = {};
    // The request is built by hand in the form the tip control sends it, with the command id in
    // idFrom, so no tip has to appear on screen.
    info.hdr.hwndFrom = (HWND)bar.SendMessage(TB_GETTOOLTIPS);
    info.hdr.idFrom = ID_TEST_NEW;
    info.hdr.code = TTN_GETDISPINFOW;
    bar.SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_EQ(CString("测试新建"), CString::FromWide(info.lpszText));
    EXPECT_EQ(CString("测试打开"), bar.GetTipText(ID_TEST_OPEN));
    // This string has no line feed, so there is a prompt but no tip.
    EXPECT_EQ(CString(""), bar.GetTipText(ID_TEST_PROMPT));

    // Over a button its prompt shows in the message pane; leaving the bar
    // brings the idle text back.
    CRect item;
    // Index 2 is ID_TEST_OPEN because the separator takes index 1.
    bar.GetItemRect(2, &item);
    CPoint centre = item.CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(ID_TEST_OPEN, bar.GetFlyByCommand());
    EXPECT_EQ(CString("打开测试文档"), status.GetPaneText(0));
    bar.GetItemRect(3, &item);
    centre = item.CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(CString("只有提示"), status.GetPaneText(0));
    // Sent directly, since the real cursor was never over the bar and the system would not report
    // it leaving.
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(CString("就绪"), status.GetPaneText(0));

    // Without the styles the bar shows neither.
    bar.SetBarStyle(bar.GetBarStyle() & ~(CBRS_TOOLTIPS | CBRS_FLYBY));
    EXPECT_EQ(CString(""), bar.GetTipText(ID_TEST_NEW));
    bar.GetItemRect(0, &item);
    centre = item.CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    // The pane already showed the idle text; moving over a button without the fly-by style must
    // not replace it.
    EXPECT_EQ(CString("就绪"), status.GetPaneText(0));
}

TEST_F(BarsWindowTest, IdleUpdateEnablesAndChecksButtonsThroughTheHandlers)
{
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&host));
    UINT ids[] = { ID_TEST_NEW, ID_TEST_OPEN, ID_TEST_NONE };
    ASSERT_TRUE(bar.SetButtons(ids, 3));

    host.checkNew = 1;
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(bar.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_CHECKED);
    EXPECT_FALSE(bar.GetButtonStyle(1) & TBBS_DISABLED);   // a command handler enables it
    EXPECT_TRUE(bar.GetButtonStyle(2) & TBBS_DISABLED);    // nothing handles it

    host.enableNew = FALSE;
    host.checkNew = 0;
    // FALSE means that commands without a handler are not disabled. Button 0 is greyed all the
    // same, because its own update handler asks for it.
    bar.UpdateCmdUIFrom(&host, FALSE);
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_FALSE(bar.GetButtonStyle(0) & TBBS_CHECKED);
}

TEST_F(BarsWindowTest, StatusPanesAreAsWideAsTheirStringsAndShowTheLockKeys)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(&host));
    UINT panes[] = { ID_SEPARATOR, ID_TEST_BLANKS, ID_TEST_WIDE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM };
    ASSERT_TRUE(status.SetIndicators(panes, 5));
    host.Layout();

    HDC dc = ::GetDC(status.m_hWnd);
    // Text is measured in the font the status bar draws with; another font would give other
    // widths. The old font goes back before the DC is released.
    HGDIOBJ old = ::SelectObject(dc, (HGDIOBJ)status.SendMessage(WM_GETFONT));
    auto extent = [&](const char* text) {
        std::wstring wide = CString(text).ToWide();
        SIZE size;
        ::GetTextExtentPoint32W(dc, wide.c_str(), (int)wide.size(), &size);
        return (int)size.cx;
    };
    int blanks = extent("                           ");
    int wide = extent("宽宽宽宽宽宽宽宽宽宽");
    int caps = extent("大写");
    ::SelectObject(dc, old);
    ::ReleaseDC(status.m_hWnd, dc);

    CRect r1, r2, r3, r0;
    status.GetItemRect(0, &r0);
    status.GetItemRect(1, &r1);
    status.GetItemRect(2, &r2);
    status.GetItemRect(3, &r3);
    // A pane is its string's width plus 8 pixels, with 2 pixels of tolerance.
    EXPECT_NEAR(blanks + 8, r1.Width(), 2);
    EXPECT_NEAR(wide + 8, r2.Width(), 2);
    EXPECT_NEAR(caps + 8, r3.Width(), 2);
    EXPECT_GT(r0.Width(), 100);   // the message pane takes what is left
    EXPECT_EQ(CString("                           "), status.GetPaneText(1));

    // The lock indicators follow the keyboard's toggled state.
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // A copy from before the change, put back further down, because the key state belongs to the
    // thread and would carry over into later tests.
    BYTE saved[256];
    memcpy(saved, keys, sizeof(keys));
    // The low bit of a key's byte is its toggled state: Caps Lock is made to look on and Num Lock
    // off, whatever the real keyboard says.
    keys[VK_CAPITAL] = 0x01;
    keys[VK_NUMLOCK] = 0x00;
    ::SetKeyboardState(keys);
    status.UpdateCmdUIFrom(&host, TRUE);
    EXPECT_FALSE(status.GetPaneStyle(3) & SBPS_DISABLED);
    EXPECT_TRUE(status.GetPaneStyle(4) & SBPS_DISABLED);
    // Starts with a mark, so that a request that wrote nothing would not pass for an empty pane.
    wchar_t shown[32] = L"?";
    status.SendMessage(SB_GETTEXTW, 4, (LPARAM)shown);
    // The text is read from the control itself: a disabled indicator draws nothing, while the lit
    // one shows its string.
    EXPECT_STREQ(L"", shown);
    status.SendMessage(SB_GETTEXTW, 3, (LPARAM)shown);
    EXPECT_EQ(CString("大写"), CString::FromWide(shown));
    ::SetKeyboardState(saved);

    // The message pane takes the prompts the frame sends.
    status.SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)(const char*)"正在打印");
    // The message carries either a text in lParam with 0 as the id, or a string id in wParam. For
    // an id, only the part before the line feed is shown.
    EXPECT_EQ(CString("正在打印"), status.GetPaneText(0));
    status.SendMessage(WM_SETMESSAGESTRING, ID_TEST_NEW, 0);
    EXPECT_EQ(CString("建立测试文档"), status.GetPaneText(0));
    status.SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    EXPECT_EQ(CString("就绪"), status.GetPaneText(0));
    EXPECT_TRUE(status.SetPaneText(1, "X: 12 Y: 30"));
    EXPECT_EQ(CString("X: 12 Y: 30"), status.GetPaneText(1));
    // There are five panes, so index 9 is refused instead of being written.
    EXPECT_FALSE(status.SetPaneText(9, "none"));
}

TEST_F(BarsWindowTest, DialogBarFromTheViewBarTemplateSendsItsButtonsToTheOwner)
{
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(&host, IDD_VIEW_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_DIALOGBAR));
    EXPECT_EQ(AFX_IDW_DIALOGBAR, bar.GetDlgCtrlID());
    // The size is in dialog units, which MapDialogRect turns into pixels using the bar's own font,
    // so the check holds for whatever font is in use.
    CRect units(0, 0, 152, 16);
    ::MapDialogRect(bar.m_hWnd, &units);
    EXPECT_EQ(units.Size(), bar.m_sizeDefault);

    // Left to right: design, data, print.
    const struct {
        int id;
        const char* text;
    } buttons[] = { { IDC_DESIGN_VIEW, "设计视图" }, { IDC_DATA_VIEW, "数据视图" }, { IDC_PRINT_VIEW, "打印视图" } };
    // Below any possible left edge, so the first button passes even at 0. Each later one must then
    // start further right than the one before it.
    int lastLeft = -1;
    for (const auto& b : buttons) {
        HWND button = ::GetDlgItem(bar.m_hWnd, b.id);
        ASSERT_NE((HWND)NULL, button);
        wchar_t buffer[64] = {};
        ::GetWindowTextW(button, buffer, 64);
        EXPECT_EQ(CString(b.text), CString::FromWide(buffer));
        LONG style = ::GetWindowLongW(button, GWL_STYLE);
        // The low four bits of a button's style are its type; the push-like look is a separate
        // flag.
        EXPECT_EQ(BS_AUTORADIOBUTTON, style & 0x0F);
        EXPECT_TRUE(style & BS_PUSHLIKE);
        CRect rect = WindowRectIn(button, bar.m_hWnd);
        CRect size(0, 0, 48, 15);
        ::MapDialogRect(bar.m_hWnd, &size);
        EXPECT_EQ(size.Size(), rect.Size());
        EXPECT_GT(rect.left, lastLeft);
        lastLeft = rect.left;
    }

    CRect rest = host.Layout();
    EXPECT_EQ(units.Height() + 2, rest.top);   // the template's height and the bottom border
    ::SendMessageW(::GetDlgItem(bar.m_hWnd, IDC_DATA_VIEW), BM_CLICK, 0, 0);
    // BM_CLICK works through sent messages, so the command has arrived by the time the call
    // returns.
    EXPECT_EQ(std::vector<UINT>{ IDC_DATA_VIEW }, host.commands);
    EXPECT_EQ(BST_CHECKED, ::SendMessageW(::GetDlgItem(bar.m_hWnd, IDC_DATA_VIEW), BM_GETCHECK, 0, 0));
}

TEST_F(BarsWindowTest, ReBarHoldsAToolBarAndTheViewBarInBands)
{
    CReBar rebar;
    CToolBar bar;
    CDialogBar viewBar;
    // Both bars are first created as children of the host. AddBar then moves them under the rebar,
    // while the owner, which receives their commands, stays the host.
    ASSERT_TRUE(bar.CreateEx(&host));
    ASSERT_TRUE(bar.LoadToolBar(IDR_MAINFRAME_TOOLBAR));
    ASSERT_TRUE(viewBar.Create(&host, IDD_VIEW_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_DIALOGBAR));
    ASSERT_TRUE(rebar.Create(&host));
    ASSERT_TRUE(rebar.AddBar(&bar));
    ASSERT_TRUE(rebar.AddBar(&viewBar));
    ASSERT_EQ(2, rebar.GetBandCount());
    EXPECT_EQ(bar.m_hWnd, rebar.GetBandChild(0));
    EXPECT_EQ(viewBar.m_hWnd, rebar.GetBandChild(1));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ((UINT)(RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP),
                  rebar.GetBandStyle(i) & (RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP));
    EXPECT_EQ(rebar.m_hWnd, ::GetParent(bar.m_hWnd));
    EXPECT_EQ(host.m_hWnd, bar.GetOwner()->m_hWnd);

    CRect rest = host.Layout();
    CRect rebarRect = WindowRectIn(rebar.m_hWnd, host.m_hWnd);
    EXPECT_EQ(0, rebarRect.top);
    EXPECT_EQ(rebarRect.bottom, rest.top);
    // At least one row of 22-pixel buttons must fit, whether the two bands share a row or not.
    EXPECT_GE(rebarRect.Height(), 22);

    // A click in a band's tool bar reaches the owner through the rebar.
    CRect item;
    bar.GetItemRect(1, &item);
    Click(bar, item);
    ::SendMessageW(::GetDlgItem(viewBar.m_hWnd, IDC_PRINT_VIEW), BM_CLICK, 0, 0);
    EXPECT_EQ((std::vector<UINT>{ 57601, IDC_PRINT_VIEW }), host.commands);

    // The rebar updates the bars of its bands.
    rebar.UpdateCmdUIFrom(&host, TRUE);
    // Button 0 sends 57600, for which the host has no handler, and TRUE disables such commands.
    // That it is greyed shows the rebar passed the update on.
    EXPECT_TRUE(bar.GetButtonStyle(0) & TBBS_DISABLED);
}

} // namespace
