// The painters that track items: trackbar channels and thumbs, header items
// (and the list view that lights with them), tool-bar buttons and tabs, at
// the pixels they draw, with the item under the mouse lit.
#include "FlatSkinFixture.h"
#include "CFlatSkinItemPainters.h"

#include <algorithm>

namespace {

// Checks drawn pixels against rectangles that the controls report themselves, so the expected
// positions follow the system's own layout instead of fixed numbers. SetUp opens an empty dialog,
// and the tests add controls to it with Make, which means the skin has to pick up children created
// after the dialog. A typical test fills the control, refreshes it, asks for item rectangles,
// moves the cursor into one, and then compares the painter's hot item and the colours at the
// item's edges. Rectangles must be read after the items are in place, since adding or resizing
// items moves them.
class FlatSkinItemPaintersWindowTest : public FlatSkinFixture {
protected:
    void SetUp() override
    {
        FlatSkinFixture::SetUp();
        DialogTemplate empty(L"items", 330, 240);
        m_dialog = Open(empty);
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_dialog
        // without checking it again.
        ASSERT_NE(m_dialog, nullptr);
    }
    // Position and size are in pixels, unlike the dialog units of a template. The control gets no
    // id, so the returned handle is the way to reach it. It settles before returning, so that
    // callers can ask for the painter straight away.
    HWND Make(const wchar_t* className, DWORD style, int x, int y, int width, int height, DWORD exStyle = 0)
    {
        HWND control = ::CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                                         m_dialog, NULL, NULL, NULL);
        Settle();
        return control;
    }
    // Fits messages that take an index in wParam and a RECT pointer in lParam. The trackbar
    // messages have no index and are passed 0. The rectangle starts zeroed, so a message that
    // fails gives an empty one, not stray values.
    static RECT ItemRect(HWND control, UINT message, int index)
    {
        RECT rect = {};
        ::SendMessageW(control, message, index, (LPARAM)&rect);
        return rect;
    }
    // Moves the mouse to a point of a control's client area.
    static void MoveMouseToClient(HWND control, int x, int y)
    {
        POINT at = {x, y};
        ::ClientToScreen(control, &at);
        ::SetCursorPos(at.x, at.y);
        // The light follows a timer and not the cursor call, so the wait is needed before any hot
        // state is read.
        Settle();
    }
    // Gives null for a control without a painter and for one whose painter does not track items.
    // Tests that use the result directly first assert the painter's type with Has.
    static CFlatItemPainter* ItemPainter(HWND control) { return dynamic_cast<CFlatItemPainter*>(PainterOf(control)); }

    HWND m_dialog = NULL;
};

TEST_F(FlatSkinItemPaintersWindowTest, AVerticalTrackbarsChannelSitsByItsTickSide)
{
    struct Case {
        const char* what;
        DWORD style;
        int shift;      // from the position centred on the thumb
    };
    // Ticks on the left push the channel one pixel to the right, ticks on the right push it one to
    // the left, and ticks on both sides leave it centred.
    const Case cases[] = {
        {"TBS_LEFT", TBS_LEFT, 1},
        {"TBS_BOTH", TBS_BOTH, 0},
        {"right ticks", TBS_RIGHT, -1},
    };
    int x = 5;
    for (const Case& c : cases) {
        HWND bar = Make(TRACKBAR_CLASSW, TBS_VERT | c.style, x, 5, 40, 160);
        // The bars are 40 wide and start at 5, 55 and 105, so they stand side by side without
        // covering each other's pixels.
        x += 50;
        ASSERT_TRUE(Has<CFlatTrackBarPainter>(bar)) << c.what;
        Refresh(bar);
        RECT channel = ItemRect(bar, TBM_GETCHANNELRECT, 0), thumb = ItemRect(bar, TBM_GETTHUMBRECT, 0);
        // Whichever orientation the system gives the channel in, its thickness is the short side.
        int thickness = std::min(channel.right - channel.left, channel.bottom - channel.top);
        // With a thumb from 10 to 31 and a thickness of 4, the channel starts at 10 + 10 - 2 = 18
        // when centred, at 19 for TBS_LEFT and at 17 for right ticks. The halves are rounded down
        // by integer division.
        int left = thumb.left + (thumb.right - thumb.left) / 2 - thickness / 2 + c.shift;
        // The larger of the two ends is the channel's far end in either orientation. Five pixels
        // short of it is well away from the thumb, which still stands at the start of the range.
        int y = std::max(channel.bottom, channel.right) - 5;
        // Read across, the channel is sunken: a shadow on the left, the face colour inside and a
        // highlight on the right.
        EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(bar, left, y)) << c.what;
        EXPECT_COLOUR(Sys(COLOR_BTNFACE), ClientPixel(bar, left + 1, y)) << c.what;
        EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), ClientPixel(bar, left + thickness - 1, y)) << c.what;
    }
}

TEST_F(FlatSkinItemPaintersWindowTest, AHorizontalTrackbarsChannelAndThumbLightWithTheMouse)
{
    HWND pointed = Make(TRACKBAR_CLASSW, TBS_HORZ, 5, 5, 200, 40);
    HWND box = Make(TRACKBAR_CLASSW, TBS_HORZ | TBS_BOTH, 5, 60, 200, 40);
    ::SendMessageW(pointed, TBM_SETPOS, TRUE, 50);
    ::SendMessageW(box, TBM_SETPOS, TRUE, 50);
    Refresh(m_dialog);
    // Both thumbs were set to 50, the middle of the default range of 0 to 100, which keeps them
    // off the left end of the channel sampled here.
    RECT channel = ItemRect(pointed, TBM_GETCHANNELRECT, 0);
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(pointed, channel.left, channel.top));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), ClientPixel(pointed, channel.left + 1, channel.top + 1));
    // A thumb pointing down: its left side in highlight, its right side in shadow.
    RECT thumb = ItemRect(pointed, TBM_GETTHUMBRECT, 0);
    // Sampled one row below the top, so that the pixel belongs to the side of the thumb and not to
    // its corner.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), ClientPixel(pointed, thumb.left, thumb.top + 1));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(pointed, thumb.right - 1, thumb.top + 1));
    // With ticks on both sides the thumb is a plain box.
    RECT plain = ItemRect(box, TBM_GETTHUMBRECT, 0);
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), ClientPixel(box, plain.left, plain.top));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(box, plain.right - 1, plain.bottom - 1));

    // Lit by the mouse. (The system's trackbar may light its own thumb too,
    // and repaints itself then: the pixels are whoever drew last.)
    MoveMouseTo(pointed);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), pointed);
    EXPECT_TRUE(PainterOf(pointed)->IsLit());
    MoveMouseTo(box);
    EXPECT_TRUE(PainterOf(box)->IsLit());
    EXPECT_FALSE(PainterOf(pointed)->IsLit());
    Refresh(pointed);
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), ClientPixel(pointed, channel.left + 1, channel.top + 1));
}

TEST_F(FlatSkinItemPaintersWindowTest, TheHeaderItemUnderTheMouseIsRaised)
{
    HWND header = Make(WC_HEADERW, HDS_BUTTONS | HDS_HORZ, 5, 5, 300, 24);
    ASSERT_TRUE(Has<CFlatHeaderPainter>(header));
    // Three items of 80 pixels fill 240 of the header's 300, leaving an empty stretch on the right
    // for the last check of this test.
    for (int i = 0; i < 3; ++i) {
        HDITEMW item = {};
        item.mask = HDI_WIDTH | HDI_TEXT;
        item.cxy = 80;
        item.pszText = const_cast<wchar_t*>(L"列");
        ::SendMessageW(header, HDM_INSERTITEMW, i, (LPARAM)&item);
    }
    Refresh(header);
    RECT first = ItemRect(header, HDM_GETITEMRECT, 0), second = ItemRect(header, HDM_GETITEMRECT, 1);
    // The unlit state is read first: a raised item differs from a flat one here by the darker
    // shade in its bottom right corner.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(header, second.right - 1, second.bottom - 1));
    MoveMouseToClient(header, second.left + 10, 10);
    EXPECT_EQ(ItemPainter(header)->m_hotItem, 1);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), ClientPixel(header, second.right - 1, second.bottom - 1));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(header, first.right - 1, first.bottom - 1));
    // Another item of the same header: the light moves with the mouse.
    MoveMouseToClient(header, first.left + 10, 10);
    EXPECT_EQ(ItemPainter(header)->m_hotItem, 0);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), ClientPixel(header, first.right - 1, first.bottom - 1));
    // The hot window stays the same in this move, so the repaint of the item just left has to come
    // from the change of item alone.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(header, second.right - 1, second.bottom - 1));
    // The empty rest of the header is framed flat.
    RECT area;
    ::GetClientRect(header, &area);
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(header, area.right - 1, area.bottom - 1));
}

TEST_F(FlatSkinItemPaintersWindowTest, AListViewLightsWhileItsHeadersItemIsLit)
{
    HWND list = Make(WC_LISTVIEWW, LVS_REPORT, 5, 5, 300, 150, WS_EX_CLIENTEDGE);
    ASSERT_TRUE(Has<CFlatSkinPainter>(list));
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = 100;
    column.pszText = const_cast<wchar_t*>(L"名称");
    ::SendMessageW(list, LVM_INSERTCOLUMNW, 0, (LPARAM)&column);
    // The list view creates this header as its own child, so it is skinned one level below the
    // dialog. The column inserted before gives it an item that can be hot.
    HWND header = (HWND)::SendMessageW(list, LVM_GETHEADER, 0, 0);
    ASSERT_TRUE(Has<CFlatHeaderPainter>(header));
    Settle();
    MoveMouseToClient(header, 20, 8);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), header);
    EXPECT_EQ(ItemPainter(header)->m_hotItem, 0);
    // The hot window is the header, not the list view, so this bit has to be handed on from the
    // header's lit item.
    EXPECT_TRUE(PainterOf(list)->m_state & CFlatSkinPainter::kHot);
    // Off the header's last lit item: the list view goes dark too.
    MoveMouseTo(m_dialog, 5, 5);
    EXPECT_EQ(ItemPainter(header)->m_hotItem, -1);
    EXPECT_FALSE(PainterOf(list)->m_state & CFlatSkinPainter::kHot);
}

TEST_F(FlatSkinItemPaintersWindowTest, ToolBarButtonsSeparatorsAndADisabledButtonUnderTheMouse)
{
    // Without the first two styles a tool bar would size and place itself along the top of its
    // parent, ignoring the rectangle given here.
    HWND bar = Make(TOOLBARCLASSNAMEW, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 5, 5, 300, 36);
    ASSERT_TRUE(Has<CFlatToolBarPainter>(bar));
    ::SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[4] = {};
    // The hot item is a position, not a command id: the separator takes position 1, so the
    // disabled button with command 12 is item 2.
    buttons[0] = {I_IMAGENONE, 10, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0};
    buttons[1] = {0, 0, TBSTATE_ENABLED, BTNS_SEP, {}, 0, 0};
    buttons[2] = {I_IMAGENONE, 12, 0, BTNS_BUTTON, {}, 0, 0};
    buttons[3] = {I_IMAGENONE, 13, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK, {}, 0, 0};
    ::SendMessageW(bar, TB_ADDBUTTONSW, 4, (LPARAM)buttons);
    ::SendMessageW(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(30, 28));
    Refresh(bar);
    RECT enabled = ItemRect(bar, TB_GETITEMRECT, 0), separator = ItemRect(bar, TB_GETITEMRECT, 1),
         disabled = ItemRect(bar, TB_GETITEMRECT, 2), checked = ItemRect(bar, TB_GETITEMRECT, 3);
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(bar, enabled.right - 1, enabled.bottom - 1));
    // The checked button is drawn sunken, so its shadow is at the top left, where the enabled
    // button has it at the bottom right.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(bar, checked.left, checked.top));

    MoveMouseToClient(bar, enabled.left + 5, enabled.top + 5);
    EXPECT_EQ(ItemPainter(bar)->m_hotItem, 0);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), ClientPixel(bar, enabled.right - 1, enabled.bottom - 1));
    // The disabled button is the hot item but is not raised.
    MoveMouseToClient(bar, disabled.left + 5, disabled.top + 5);
    EXPECT_EQ(ItemPainter(bar)->m_hotItem, 2);
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(bar, disabled.right - 1, disabled.bottom - 1));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(bar, enabled.right - 1, enabled.bottom - 1));
    // A separator is never hit.
    if (separator.right > separator.left) {
        // Runs only if the system gives the separator some width, as there is otherwise no point
        // inside it to aim at. The last move left the hot item at 2, so -1 shows that it was
        // cleared.
        MoveMouseToClient(bar, (separator.left + separator.right) / 2, separator.top + 5);
        EXPECT_EQ(ItemPainter(bar)->m_hotItem, -1);
    }
    // A checked button under the mouse.
    MoveMouseToClient(bar, checked.left + 5, checked.top + 5);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), ClientPixel(bar, checked.left, checked.top));
}

TEST_F(FlatSkinItemPaintersWindowTest, TheSelectedTabCoversTheEdgesOfItsNeighbours)
{
    HWND tabs = Make(WC_TABCONTROLW, 0, 5, 5, 300, 150);
    ASSERT_TRUE(Has<CFlatTabPainter>(tabs));
    const wchar_t* names[] = {L"常规", L"数据", L"打印"};
    for (int i = 0; i < 3; ++i) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(names[i]);
        ::SendMessageW(tabs, TCM_INSERTITEMW, i, (LPARAM)&item);
    }
    ::SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
    Refresh(tabs);
    // The middle tab is selected, so it has a neighbour on each side to overlap. The sampling row
    // is halfway down the first tab, clear of the top and bottom edges.
    RECT first = ItemRect(tabs, TCM_GETITEMRECT, 0), third = ItemRect(tabs, TCM_GETITEMRECT, 2);
    int row = (first.top + first.bottom) / 2;
    // Where the first tab's right edge would be lies the selected tab's left edge ...
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), ClientPixel(tabs, first.right - 2, row));
    // The selected tab reaches two pixels into each neighbour. If the first tab ends at 50, the
    // highlight is at 48 and the face colour at 49; if the third starts at 90, the face is at 90
    // and the shadow at 91.
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), ClientPixel(tabs, first.right - 1, row));
    // ... and where the third tab's left edge would be, the selected tab's right edge.
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(tabs, third.left + 1, row));
    EXPECT_COLOUR(Sys(COLOR_BTNFACE), ClientPixel(tabs, third.left, row));
    // An unselected tab's top edge, and its own far edge.
    EXPECT_COLOUR(Sys(COLOR_BTNHIGHLIGHT), ClientPixel(tabs, (first.left + first.right) / 2, first.top));
    EXPECT_COLOUR(Sys(COLOR_BTNSHADOW), ClientPixel(tabs, third.right - 1, row));

    // Eight pixels in is past the strip that the selected tab covers, so the point belongs to the
    // third tab.
    MoveMouseToClient(tabs, third.left + 8, row);
    EXPECT_EQ(ItemPainter(tabs)->m_hotItem, 2);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), ClientPixel(tabs, third.right - 1, row));
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), ClientPixel(tabs, (third.left + third.right) / 2, third.top + 1));
}

TEST_F(FlatSkinItemPaintersWindowTest, ButtonTabsAreLeftAsTheControlDrawsThem)
{
    HWND skinned = Make(WC_TABCONTROLW, TCS_BUTTONS, 5, 5, 300, 60);
    // With WS_EX_NOPARENTNOTIFY the parent is not told of the new child, and the control stays
    // without a painter, as asserted below. That makes it the reference for the system's own
    // drawing.
    HWND bare = Make(WC_TABCONTROLW, TCS_BUTTONS, 5, 80, 300, 60, WS_EX_NOPARENTNOTIFY);
    ASSERT_TRUE(Has<CFlatTabPainter>(skinned));
    ASSERT_EQ(PainterOf(bare), nullptr);
    for (HWND tabs : {skinned, bare}) {
        for (int i = 0; i < 2; ++i) {
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(L"页");
            ::SendMessageW(tabs, TCM_INSERTITEMW, i, (LPARAM)&item);
        }
        ::RedrawWindow(tabs, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // The cursor rests on the skinned control, so that any hover drawing added by its painter
    // would show up as a difference.
    MoveMouseTo(skinned);
    RECT tab = ItemRect(skinned, TCM_GETITEMRECT, 1);
    // Compares every third pixel in each direction over the second tab and a margin of two pixels
    // around it. One rectangle serves both controls because their size, style and items are the
    // same.
    for (int x = tab.left - 2; x < tab.right + 2; x += 3)
        for (int y = tab.top - 2; y < tab.bottom + 2; y += 3)
            ASSERT_EQ(ClientPixel(bare, x, y), ClientPixel(skinned, x, y)) << x << "," << y;
}

} // namespace
