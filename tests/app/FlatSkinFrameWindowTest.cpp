// The flat frames at the pixels the skin draws them, in the live system
// colours: edits by state and size, buttons, check boxes, radio rings, the
// flat scroll bars of a list box and of a scroll-bar control, and an edit
// with its up-down buddy.
#include "FlatSkinFixture.h"
#include "CFlatSkinButtonPainters.h"
#include "CFlatSkinFieldPainters.h"
#include "CFlatSkinScrollPainters.h"

namespace {

// Each test starts with one skinned dialog open and adds its own controls to it through Make. The
// pixel checks follow one pattern: create, Refresh to a state with neither hover nor focus, bring
// in the state under test, then sample single pixels. Pixel counts from the window's top-left
// corner, borders included, so the last pixel of a window cx wide is at cx - 1.
class FlatSkinFrameWindowTest : public FlatSkinFixture {
protected:
    void SetUp() override
    {
        // The base must run first: it installs the skin, and the dialog opened below has to be
        // created with the skin already in place. A failed ASSERT in SetUp keeps the test body
        // from running, so tests may use m_dialog unchecked.
        FlatSkinFixture::SetUp();
        DialogTemplate empty(L"frames", 300, 200);
        // This button also gives FocusElsewhere a window to move the focus to.
        empty.Add(DialogTemplate::Button, IDOK, WS_TABSTOP, 240, 170, 50, 14, L"OK");
        m_dialog = Open(empty);
        ASSERT_NE(m_dialog, nullptr);
    }

    // A control created in the skinned dialog, at pixel size, then painted.
    HWND Make(const wchar_t* className, DWORD style, DWORD exStyle, int x, int y, int width, int height,
              const wchar_t* text = L"")
    {
        // The position and size are pixels, unlike the template's dialog units. No control ID is
        // given, so the returned handle is the way to reach the control. It is a child of m_dialog
        // and is destroyed with it in TearDown.
        HWND control = ::CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                         m_dialog, NULL, NULL, NULL);
        Settle();
        return control;
    }
    // Hands the focus to another control of the dialog, whereas Refresh takes it away altogether.
    // Pump then delivers the pending messages but does not wait for a hover tick.
    void FocusElsewhere()
    {
        ::SetFocus(::GetDlgItem(m_dialog, IDOK));
        Pump();
    }

    // Also recorded in m_dialogs by Open, and destroyed from there.
    HWND m_dialog = NULL;
};

TEST_F(FlatSkinFrameWindowTest, EditFrameByStateAndHeight)
{
    struct Case {
        const char* what;
        int height;
        DWORD style;
        bool focus;
        // Sampled one pixel in from the window's corners: at (1, 1) and, for an edit of 120 by 30,
        // at (118, 28).
        int inner, innerBottomRight;    // colours of the inner frame
    };
    // The first two rows differ by a single pixel of height, which pins the boundary: at 30 the
    // top-left inner colour is COLOR_3DLIGHT, at 29 COLOR_BTNHIGHLIGHT. The last row shows that
    // the focus wins over read-only.
    const Case cases[] = {
        {"30 high", 30, 0, false, COLOR_3DLIGHT, COLOR_3DLIGHT},
        {"29 high: small", 29, 0, false, COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT},
        {"focused", 30, 0, true, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
        {"disabled", 30, WS_DISABLED, false, COLOR_BTNFACE, COLOR_BTNFACE},
        {"read-only", 30, ES_READONLY, false, COLOR_BTNFACE, COLOR_BTNFACE},
        {"read-only, focused", 30, ES_READONLY, true, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    // The edits stay open and are stacked with gaps of 4 pixels: the first is at 5, the second at
    // 5 + 30 + 4 = 39, the third at 39 + 29 + 4 = 72.
    int y = 5;
    for (const Case& c : cases) {
        FocusElsewhere();
        HWND edit = Make(L"Edit", ES_AUTOHSCROLL | c.style, WS_EX_CLIENTEDGE, 5, y, 120, c.height, L"文字");
        y += c.height + 4;
        ASSERT_TRUE(Has<CFlatEditPainter>(edit)) << c.what;
        Refresh(edit);
        // This has to come after Refresh, which leaves the focus nowhere.
        if (c.focus) {
            ::SetFocus(edit);
            Pump();
        }
        SIZE size = SizeOf(edit);
        // The outer frame is the same in every case; the state shows in the inner frame alone.
        EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(edit, 0, 0)) << c.what;
        EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(edit, size.cx - 1, size.cy - 1)) << c.what;
        EXPECT_COLOUR(Sys(c.inner), Pixel(edit, 1, 1)) << c.what << ": " << StateOf(edit);
        EXPECT_COLOUR(Sys(c.innerBottomRight), Pixel(edit, size.cx - 2, size.cy - 2)) << c.what;
    }
}

TEST_F(FlatSkinFrameWindowTest, LosingTheFocusRedrawsTheNormalFrame)
{
    HWND edit = Make(L"Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 5, 5, 120, 30);
    ::SetFocus(edit);
    Pump();
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(edit, 1, 1));
    // Refresh is not used here because it forces a repaint. The normal frame has to come back from
    // the loss of focus itself.
    FocusElsewhere();
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(edit, 1, 1)) << StateOf(edit);
}

TEST_F(FlatSkinFrameWindowTest, ABorderedEditKeepsItsBorderAndFramesInsideIt)
{
    HWND edit = Make(L"Edit", ES_AUTOHSCROLL | WS_BORDER, WS_EX_CLIENTEDGE, 5, 5, 120, 40);
    Refresh(edit);
    RECT window;
    POINT client = {0, 0};
    ::GetWindowRect(edit, &window);
    ::ClientToScreen(edit, &client);
    // One pixel of WS_BORDER plus two of client edge. The samples below depend on this: the frame
    // moves in by one pixel, so its outer corner is at (1, 1) and its inner one at (2, 2).
    ASSERT_EQ(client.x - window.left, 3);
    SIZE size = SizeOf(edit);
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(edit, 1, 1));
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(edit, size.cx - 2, size.cy - 2));
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(edit, 2, 2));
}

TEST_F(FlatSkinFrameWindowTest, PushButtonsDefaultAndNormal)
{
    HWND normal = Make(L"Button", BS_PUSHBUTTON, 0, 5, 5, 80, 24, L"普通");
    HWND byDefault = Make(L"Button", BS_DEFPUSHBUTTON, 0, 100, 5, 80, 24, L"默认");
    ASSERT_TRUE(Has<CFlatButtonPainter>(normal));
    // Refreshing the dialog repaints its children too, so both buttons are drawn afresh in one go.
    Refresh(m_dialog);
    SIZE n = SizeOf(normal), d = SizeOf(byDefault);
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(normal, 0, 0));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(normal, n.cx - 1, n.cy - 1));
    // An unlit normal button has a single frame: one pixel in from the corner it is already face
    // colour.
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(normal, n.cx - 2, n.cy - 2));
    // The default button is drawn as the default: a dark outer frame.
    ASSERT_TRUE(::GetWindowLongW(byDefault, GWL_STYLE) & BS_DEFPUSHBUTTON) << "the button lost its default style";
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(byDefault, 0, 0));
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(byDefault, d.cx - 1, d.cy - 1));
    // The highlight and shadow pair of a normal button, moved in by one pixel to make room for the
    // dark frame. For 80 by 24 the shadow corner goes from (79, 23) to (78, 22).
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(byDefault, 1, 1));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(byDefault, d.cx - 2, d.cy - 2));
    // Lit, a normal button's frame is raised.
    MoveMouseTo(normal);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(normal, n.cx - 1, n.cy - 1));
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(normal, 1, 1));
    ParkMouse();
    // ParkMouse only moves the pointer. The light goes out when a hover tick notices, so the check
    // must wait for Settle.
    Settle();
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(normal, n.cx - 1, n.cy - 1));
}

TEST_F(FlatSkinFrameWindowTest, CheckBoxBoxByStateAndAlignment)
{
    // 20 high: the 13-pixel box starts at row 3.
    HWND plain = Make(L"Button", BS_AUTOCHECKBOX, 0, 5, 5, 120, 20, L"选择");
    HWND mixed = Make(L"Button", BS_AUTO3STATE, 0, 5, 30, 120, 20, L"三态");
    HWND off = Make(L"Button", BS_AUTOCHECKBOX | WS_DISABLED, 0, 5, 55, 120, 20, L"禁用");
    HWND right = Make(L"Button", BS_AUTOCHECKBOX | BS_LEFTTEXT, 0, 5, 80, 120, 20, L"右边");
    HWND top = Make(L"Button", BS_AUTOCHECKBOX | BS_TOP, 0, 5, 105, 120, 30, L"上边");
    ::SendMessageW(mixed, BM_SETCHECK, BST_INDETERMINATE, 0);
    Refresh(m_dialog);
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(plain, 0, 3));
    // The box is centred: (20 - 13) / 2 gives 3, so it covers rows 3 to 15 and columns 0 to 12,
    // and this is its bottom-right corner. (1, 4) is the first pixel inside its outer frame.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(plain, 12, 15));
    EXPECT_COLOUR(Sys(COLOR_WINDOW), Pixel(plain, 1, 4));
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(mixed, 1, 4)) << StateOf(mixed);
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(off, 1, 4));
    // BS_LEFTTEXT puts the box at the right end, in columns 107 to 119.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(right, 120 - 13, 3));
    // With BS_TOP the box starts at row 1; centred in 30 pixels it would start at row 8.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(top, 0, 1));
    MoveMouseTo(plain);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(plain, 0, 3));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(plain, 1, 4));
    // A check box never counts the focus.
    ParkMouse();
    ::SetFocus(plain);
    Settle();
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(plain, 0, 3));
}

TEST_F(FlatSkinFrameWindowTest, ARadioButtonKeepsItsDotAndRedrawsItsRing)
{
    // WS_EX_NOPARENTNOTIFY leaves this button without a painter, as asserted below, so it serves
    // as the reference for what the control draws by itself.
    HWND bare = Make(L"Button", BS_RADIOBUTTON, WS_EX_NOPARENTNOTIFY, 150, 5, 120, 20, L"原样");
    HWND radio = Make(L"Button", BS_RADIOBUTTON, 0, 5, 5, 120, 20, L"单选");
    HWND off = Make(L"Button", BS_RADIOBUTTON | WS_DISABLED, 0, 5, 30, 120, 20, L"禁用");
    ASSERT_EQ(PainterOf(bare), nullptr);
    ASSERT_TRUE(Has<CFlatRadioPainter>(radio));
    ::SendMessageW(bare, BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
    Refresh(m_dialog);
    // The ring's origin is (1, 4) in a 20-pixel-high button.
    const int x = 1, y = 4;
    // One row across the middle of the ring: columns 0 and 1 are its left side, 10 and 11 its
    // right side, each as an outer and an inner pixel.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(radio, x + 0, y + 5));
    EXPECT_COLOUR(Sys(COLOR_WINDOW), Pixel(radio, x + 1, y + 5));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(radio, x + 10, y + 5));
    EXPECT_COLOUR(Sys(COLOR_WINDOW), Pixel(radio, x + 11, y + 5));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(off, x + 1, y + 5));
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(off, x + 11, y + 5));
    // The dot is the control's own.
    for (int d = 4; d <= 7; ++d)
        EXPECT_COLOUR(Pixel(bare, x + d, y + d), Pixel(radio, x + d, y + d)) << d;
}

TEST_F(FlatSkinFrameWindowTest, AListBoxWithBothBarsGetsTwoFlatBarsThatMeetWithoutOverlapping)
{
    // LBS_NOINTEGRALHEIGHT keeps the height at 120 instead of letting the list shrink to whole
    // rows. The 40 rows and the extent of 600 then overflow both directions, so that both bars
    // appear.
    HWND list = Make(L"ListBox", LBS_NOINTEGRALHEIGHT | WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE, 5, 5, 160, 120);
    // Has compares exact types, so this means the base painter itself and not a class derived from
    // it.
    ASSERT_TRUE(Has<CFlatSkinPainter>(list));
    for (int i = 0; i < 40; ++i)
        ::SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)L"一行很长很长很长很长的文字");
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, 600, 0);
    Refresh(list);
    SIZE size = SizeOf(list);
    const int R = size.cx, B = size.cy;
    // With e = 2 and s = 17, the vertical bar covers columns 141 to 157 and rows 2 to 100, and the
    // horizontal one columns 2 to 140 and rows 101 to 117. Right and bottom edges are exclusive,
    // hence the - 1 in the samples.
    const int e = ::GetSystemMetrics(SM_CXEDGE), s = ::GetSystemMetrics(SM_CXHSCROLL);
    // Vertical bar (R-s-e, e, R-e, B-s-e): its first arrow box, then the end of its second.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(list, R - s - e, e));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(list, R - e - 1, e + s - 1));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(list, R - e - 1, B - s - e - 1));
    // Horizontal bar (e, B-s-e, R-s-e, B-e): it ends where the vertical one starts.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(list, e, B - s - e));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(list, R - s - e - 1, B - e - 1));
    // The left edge of the horizontal bar's second arrow box, one box width before the bar's end:
    // 160 - 34 - 2 = 124.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(list, R - 2 * s - e, B - s - e));
}

TEST_F(FlatSkinFrameWindowTest, AScrollBarWhoseRangeEqualsItsPageDrawsItsThumbOverTheTrackLessOnePixel)
{
    HWND bar = Make(L"ScrollBar", SBS_VERT, 0, 5, 5, 17, 150);
    ASSERT_TRUE(Has<CFlatScrollBarPainter>(bar));
    // Positions 0 to 9 are ten, as many as the page holds, so the thumb has nowhere to move.
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 9, 10, 0, 0};
    ::SendMessageW(bar, SBM_SETSCROLLINFO, TRUE, (LPARAM)&info);
    Refresh(bar);
    SIZE size = SizeOf(bar);
    // With a = 17 the track is 150 - 34 = 116 pixels. The thumb covers rows 17 to 131, row 132 is
    // the pixel left over, and the second arrow box starts at row 133.
    const int a = ::GetSystemMetrics(SM_CXHSCROLL), track = size.cy - 2 * a;
    // The thumb box runs from a to a + track - 1 (exclusive): its corners.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(bar, 0, a));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(bar, size.cx - 1, a + track - 2));
    // The arrow boxes.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(bar, size.cx - 1, a - 1));
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(bar, 0, size.cy - a));
}

TEST_F(FlatSkinFrameWindowTest, ScrollBarMessagesAnswerWhatTheControlAnswers)
{
    HWND bar = Make(L"ScrollBar", SBS_HORZ, 0, 5, 5, 150, 17);
    // The unskinned twin gets the same messages, and its answers are the expected values.
    HWND bare = Make(L"ScrollBar", SBS_HORZ, WS_EX_NOPARENTNOTIFY, 5, 30, 150, 17);
    ASSERT_TRUE(Has<CFlatScrollBarPainter>(bar));
    for (HWND control : {bar, bare}) {
        ::SendMessageW(control, SBM_SETRANGE, 0, 100);
        ::SendMessageW(control, SBM_SETPOS, 30, TRUE);
    }
    // SBM_SETPOS answers with the previous position, 30 for both. Sent again on the next line, it
    // answers 60, which shows that the first call took effect.
    EXPECT_EQ(::SendMessageW(bar, SBM_SETPOS, 60, TRUE), ::SendMessageW(bare, SBM_SETPOS, 60, TRUE));
    EXPECT_EQ(::SendMessageW(bar, SBM_SETPOS, 60, TRUE), 60);
    // SIF_POS alone changes the position to 45 and leaves the range as it was.
    SCROLLINFO info = {sizeof(info), SIF_POS, 0, 0, 0, 45, 0};
    EXPECT_EQ(::SendMessageW(bar, SBM_SETSCROLLINFO, TRUE, (LPARAM)&info),
              ::SendMessageW(bare, SBM_SETSCROLLINFO, TRUE, (LPARAM)&info));
    EXPECT_EQ(::GetScrollPos(bar, SB_CTL), 45);
    EXPECT_TRUE(::SetWindowTextW(Make(L"Button", 0, 0, 5, 60, 80, 24, L"旧"), L"新"));
}

TEST_F(FlatSkinFrameWindowTest, AnEditWithARightAlignedUpDownShowsOneFrameAroundBoth)
{
    HWND edit = Make(L"Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 5, 5, 100, 24, L"12");
    // UDS_AUTOBUDDY takes the previous window in the z-order as buddy, so the edit must be created
    // immediately before. The zero size is no matter: the up-down places and sizes itself against
    // its buddy.
    HWND spin = ::CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT |
                                  UDS_AUTOBUDDY, 0, 0, 0, 0, m_dialog, NULL, NULL, NULL);
    Refresh(m_dialog);
    ASSERT_TRUE(Has<CFlatSpinPainter>(spin));
    ASSERT_EQ((HWND)::SendMessageW(spin, UDM_GETBUDDY, 0, 0), edit);
    SIZE up = SizeOf(spin);
    // The up-down continues the edit's frame along its right side and bottom.
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), ClientPixel(spin, up.cx - 2, up.cy / 2));
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), ClientPixel(spin, up.cx / 2, up.cy - 2));
    // The mouse over the up-down lights the edit too.
    MoveMouseTo(spin);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), spin);
    // The edit carries the hot flag although the hot window is the up-down.
    EXPECT_TRUE(PainterOf(edit)->m_state & CFlatSkinPainter::kHot);
    ParkMouse();
    Settle();
    EXPECT_FALSE(PainterOf(edit)->m_state & CFlatSkinPainter::kHot);
    // A disabled edit: the up-down redraws its part of the frame in face colour.
    ::EnableWindow(edit, FALSE);
    Pump();
    // Only the edit was disabled and nothing was refreshed, so the up-down has to follow its
    // buddy's change by itself.
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), ClientPixel(spin, up.cx - 2, up.cy / 2));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(edit, 1, 1));
}

TEST_F(FlatSkinFrameWindowTest, AComboBoxsDropButtonIsFlatUntilLit)
{
    // The height of 200 includes the drop-down list. The closed control is much lower, so its real
    // size is read with SizeOf below.
    HWND combo = Make(L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 0, 5, 5, 150, 200);
    HWND off = Make(L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_DISABLED, 0, 5, 40, 150, 200);
    ASSERT_TRUE(Has<CFlatComboPainter>(combo));
    Refresh(m_dialog);
    SIZE size = SizeOf(combo);
    const int s = ::GetSystemMetrics(SM_CXHSCROLL);
    // The box: the frame rectangle less 2, its left edge SM_CXHSCROLL from the right.
    const int left = size.cx - 2 - s, right = size.cx - 3, bottom = size.cy - 3;
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), Pixel(combo, left, 2));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), Pixel(combo, right, bottom));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(off, right, bottom));
    MoveMouseTo(combo);
    // Lighting turns the flat box into a raised one: the bottom-right corner goes dark and the
    // top-left one takes the face colour.
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(combo, right, bottom));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), Pixel(combo, left, 2));
}

} // namespace
