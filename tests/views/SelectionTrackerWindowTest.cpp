// The selection tracker: selection rules, primary item, layout operations
// (table-driven), nudge, deletion, copy buffer and z-order on a document; and
// the move and resize loops on a real window, driven by posted mouse and key
// messages.
#include "CDC.h"
#include "CSelectionTracker.h"
#include "CVellaryDoc.h"
#include "CWnd.h"

#include "DocumentItems.h"
#include "PostedInputWindow.h"
#include "TestItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Position and size rather than edges, matching the four fields an item stores, in 0.01 mm.
struct Box {
    int left, top, width, height;
};

bool operator==(const Box& a, const Box& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// Lets a failed EXPECT_EQ print readable boxes instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.left << "," << b.top << " " << b.width << "x" << b.height << ")";
}

Box BoxOf(const CDrawItem* item) { return {item->m_left, item->m_top, item->m_width, item->m_height}; }

class SelectionTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The zoom is a global, so a value set by an earlier test in the same process would
        // otherwise carry over.
        g_zoomFactor = 1.0;
        doc.OnNewDocument();
    }
    // The item is handed to the document in call order, and no test deletes it directly.
    CTestItem* Place(const Box& box)
    {
        CTestItem* item = new CTestItem;
        item->Place(box.left, box.top, box.width, box.height);
        doc.AddItem(item);
        return item;
    }
    // The list runs from the bottom of the z-order to the top.
    std::vector<CDrawItem*> DocItems() { return DocumentItems(doc); }

    CVellaryDoc doc;
    // Declared after the document, so it goes first and its item pointers do not outlive the items
    // the document holds.
    CSelectionTracker tracker;
};

// Three items, a primary; every layout code.
struct LayoutCase {
    // 0 to 3 go to Align, 4 to 6 to MakeSameSize, 7 and 8 to Center, 9 and 10 to SpaceEvenly.
    int code;
    Box a, b, c;              // after the operation
    const char* order;        // selection order after it
};

TEST_F(SelectionTrackerTest, EveryLayoutOperationOnThreeItems)
{
    const Box a0 = {1000, 500, 500, 300}, b0 = {300, 1200, 300, 200}, c0 = {2000, 100, 800, 600};
    // Codes 0 to 3 match the left, right, top and bottom edges of a: for code 1 its right edge is
    // 1500, so b goes to 1500 - 300 = 1200 and c to 1500 - 800 = 700. Codes 4 to 6 copy its width,
    // its height or both. Centring treats each item by itself: for code 7, a goes to (8500 - 500)
    // / 2 = 4000.
    const LayoutCase cases[] = {
        {0, a0, {1000, 1200, 300, 200}, {1000, 100, 800, 600}, "abc"},
        {1, a0, {1200, 1200, 300, 200}, {700, 100, 800, 600}, "abc"},
        {2, a0, {300, 500, 300, 200}, {2000, 500, 800, 600}, "abc"},
        {3, a0, {300, 600, 300, 200}, {2000, 200, 800, 600}, "abc"},
        {4, a0, {300, 1200, 500, 200}, {2000, 100, 500, 600}, "abc"},
        {5, a0, {300, 1200, 300, 300}, {2000, 100, 800, 300}, "abc"},
        {6, a0, {300, 1200, 500, 300}, {2000, 100, 500, 300}, "abc"},
        {7, {4000, 500, 500, 300}, {4100, 1200, 300, 200}, {3850, 100, 800, 600}, "abc"},
        {8, {1000, 2350, 500, 300}, {300, 2400, 300, 200}, {2000, 2200, 800, 600}, "abc"},
        // Gaps 400 and 500 give 450; b stays first.
        {9, {1050, 500, 500, 300}, {300, 1200, 300, 200}, {2000, 100, 800, 600}, "bac"},
        // By top: c, a, b; gaps -200 and 400 give 100.
        {10, {1000, 800, 500, 300}, {300, 1200, 300, 200}, {2000, 100, 800, 600}, "cab"},
    };
    for (const LayoutCase& t : cases) {
        SCOPED_TRACE(t.code);
        doc.DeleteAllItems();
        // Without this the tracker would still hold the items of the previous case, which the
        // document has just dropped.
        tracker.RemoveAll();
        CTestItem* a = Place(a0);
        CTestItem* b = Place(b0);
        CTestItem* c = Place(c0);
        // The first item added becomes the primary, so a is the reference that the alignment and
        // size codes leave unchanged.
        tracker.Add(a);
        tracker.Add(b);
        tracker.Add(c);
        if (t.code <= 3) EXPECT_EQ(a, tracker.Align(t.code));
        else if (t.code <= 6) tracker.MakeSameSize(t.code);
        else if (t.code == 7) tracker.Center(t.code, 8500);
        else if (t.code == 8) tracker.Center(t.code, 5000);
        else tracker.SpaceEvenly(t.code);
        EXPECT_EQ(t.a, BoxOf(a));
        EXPECT_EQ(t.b, BoxOf(b));
        EXPECT_EQ(t.c, BoxOf(c));
        std::string order;
        // Spells the selection as letters, because spacing sorts the selection itself and not just
        // the positions.
        for (CDrawItem* item : tracker.m_selection) order += item == a ? 'a' : item == b ? 'b' : 'c';
        EXPECT_EQ(t.order, order);
    }
}

TEST_F(SelectionTrackerTest, SpacingAndCentringEdgeCases)
{
    CTestItem* x = Place({0, 0, 100, 10});
    CTestItem* y = Place({300, 0, 100, 10});
    CTestItem* z = Place({500, 0, 100, 10});
    // Added out of position order, so the result cannot come from the order of selection. The gaps
    // 200 and 100 average 150: y goes to 100 + 150 = 250 and z stays at 250 + 100 + 150 = 500.
    tracker.Add(z);
    tracker.Add(x);
    tracker.Add(y);
    tracker.SpaceEvenly(9);
    EXPECT_EQ(0, x->m_left);
    EXPECT_EQ(250, y->m_left);
    EXPECT_EQ(500, z->m_left);
    EXPECT_EQ(x, tracker.GetAt(0));    // left sorted by position

    // Gaps 100 and 101: 100.
    x->m_left = 0, y->m_left = 200, z->m_left = 401;
    // The sum 201 halves to 100 in integers, so the last item is not pinned: it moves from 401 to
    // 300 + 100 = 400.
    tracker.SpaceEvenly(9);
    EXPECT_EQ(400, z->m_left);

    // Vertical order compares absolute tops: -200 comes after 100.
    x->m_top = -200, y->m_top = 100, z->m_top = 150;
    // A signed sort would put x first; by absolute value the tops are 100, 150 and 200.
    tracker.SortByPosition(10);
    EXPECT_EQ(y, tracker.GetAt(0));
    EXPECT_EQ(z, tracker.GetAt(1));
    EXPECT_EQ(x, tracker.GetAt(2));

    tracker.RemoveAll();
    CTestItem* wide = Place({0, 0, 1001, 10});
    tracker.Add(wide);
    // The odd width shows the rounding: the exact middle is 3749.5, and (8500 - 1001) / 2 in
    // integers would give 3749, not the expected 3750.
    tracker.Center(7, 8500);
    EXPECT_EQ(3750, wide->m_left);    // the primary is centred too
}

TEST_F(SelectionTrackerTest, AlignRightToThePrimary)
{
    CTestItem* p = Place({1000, 0, 500, 10});
    CTestItem* other = Place({0, 0, 300, 10});
    tracker.Add(p);
    tracker.Add(other);
    // The right edge of p is 1000 + 500 = 1500, so the other item's left becomes 1500 - 300 =
    // 1200.
    tracker.Align(1);
    EXPECT_EQ(1200, other->m_left);
    EXPECT_EQ(1000, p->m_left);
    // Without a primary item nothing moves.
    p->m_primary = FALSE;
    // Back to 0, so that an alignment to p's left edge at 1000 would show.
    other->m_left = 0;
    EXPECT_EQ(nullptr, tracker.Align(0));
    EXPECT_EQ(0, other->m_left);
}

TEST_F(SelectionTrackerTest, AddKeepsEachItemOnceAndTheFirstPrimary)
{
    CTestItem* a = Place({0, 0, 10, 10});
    CTestItem* b = Place({0, 0, 10, 10});
    tracker.Add(a);
    tracker.Add(b);
    tracker.Add(a);
    EXPECT_EQ(2, tracker.GetCount());
    EXPECT_TRUE(a->m_primary);
    EXPECT_FALSE(b->m_primary);
    EXPECT_EQ(a, tracker.GetPrimary());
    // Adding a again did not make it the hit item; b was the last one newly added.
    EXPECT_EQ(b, tracker.m_pHitItem);
}

TEST_F(SelectionTrackerTest, DrawFlagsTheLastWhenNoneIsPrimary)
{
    CTestItem* a = Place({0, 0, 10, 10});
    CTestItem* b = Place({0, 0, 10, 10});
    // The primary is looked up by device rectangle, so the test sets these directly; the items'
    // stored positions are identical and could not tell them apart.
    a->m_deviceRect.SetRect(10, 10, 50, 50);
    b->m_deviceRect.SetRect(60, 10, 100, 50);
    tracker.Add(a);
    tracker.Add(b);
    tracker.MarkPrimaryAt(CPoint(200, 200));   // a handle outside every rectangle
    EXPECT_EQ(nullptr, tracker.GetPrimary());
    EXPECT_EQ(nullptr, tracker.ShowProperties());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Drawing changes state here: with no primary in the selection, the last item gets the flag.
    tracker.Draw(&dc);
    EXPECT_EQ(b, tracker.GetPrimary());
    EXPECT_NE(0u, tracker.m_nStyle & CRectTracker::hatchedBorder);
    // The point lies in a only, and marking a takes the flag from b, so there is again just one
    // primary.
    tracker.MarkPrimaryAt(CPoint(20, 20));
    EXPECT_TRUE(a->m_primary);
    EXPECT_FALSE(b->m_primary);
    EXPECT_EQ(a, tracker.ShowProperties());
    EXPECT_TRUE(g_multiSelect);
}

TEST_F(SelectionTrackerTest, ArrowsNudgeAndAlwaysAskForARepaint)
{
    BOOL redraw = FALSE;
    // Nothing is selected yet, but an arrow key still reports a repaint.
    tracker.OnKeyDown(VK_LEFT, 1, 0, &doc, &redraw);
    EXPECT_TRUE(redraw);
    CTestItem* a = Place({100, 20, 10, 10});
    tracker.Add(a);
    // The steps build on each other and end where they began. Each key moves 50 units, and the top
    // may go negative: 20 - 50 = -30.
    const struct {
        UINT key;
        int left, top;
    } steps[] = {{VK_UP, 100, -30}, {VK_RIGHT, 150, -30}, {VK_DOWN, 150, 20}, {VK_LEFT, 100, 20}};
    for (const auto& s : steps) {
        tracker.OnKeyDown(s.key, 5, 0, &doc, &redraw);   // the repeat count does not count
        EXPECT_TRUE(redraw);
        EXPECT_EQ(s.left, a->m_left);
        EXPECT_EQ(s.top, a->m_top);
    }
    // The flag is still TRUE from the last arrow, so this shows that an unhandled key clears it.
    tracker.OnKeyDown('A', 1, 0, &doc, &redraw);
    EXPECT_FALSE(redraw);
}

TEST_F(SelectionTrackerTest, DeleteLeavesNoDeletedItemSelected)
{
    CTestItem* a = Place({0, 0, 10, 10});
    CTestItem* b = Place({0, 0, 10, 10});
    CTestItem* c = Place({0, 0, 10, 10});
    CTestItem stranger;   // not in the document
    tracker.Add(a);
    // Placed between a and b so that the deletion succeeds once, then fails, and never gets to b.
    tracker.Add(&stranger);
    tracker.Add(b);
    EXPECT_FALSE(tracker.DeleteSelection(&doc));
    // a went from the document and from the selection; the stop left the rest.
    ASSERT_EQ(2, tracker.GetCount());
    EXPECT_EQ(&stranger, tracker.GetAt(0));
    EXPECT_EQ(b, tracker.GetAt(1));
    EXPECT_EQ(2u, DocItems().size());

    // Drops the stranger too, which would stop the next deletion as well.
    tracker.RemoveAll();
    tracker.Add(b);
    tracker.Add(c);
    BOOL redraw = FALSE;
    tracker.OnKeyDown(VK_DELETE, 1, 0, &doc, &redraw);
    EXPECT_TRUE(redraw);
    EXPECT_EQ(0, tracker.GetCount());
    EXPECT_TRUE(DocItems().empty());
}

TEST_F(SelectionTrackerTest, CutThenPasteAddsClonesThatAreNotSelected)
{
    // The copy buffer clones real kinds only.
    CDrawItem* a = CVellaryDoc::CreateItemOfKind(ITEM_KIND_SHAPE);
    a->m_left = 100;
    a->m_top = 100;
    doc.AddItem(a);
    CDrawItem* b = CVellaryDoc::CreateItemOfKind(ITEM_KIND_TEXT);
    doc.AddItem(b);
    tracker.Add(a);
    tracker.Add(b);
    tracker.Copy();
    EXPECT_EQ(2, tracker.GetClipboardCount());
    EXPECT_EQ(2, tracker.GetCount());
    // Cut refills the copy buffer instead of adding to it: the two pastes below give four items,
    // where a buffer holding both copies would give eight.
    tracker.Cut(&doc);
    EXPECT_EQ(0, tracker.GetCount());
    EXPECT_TRUE(DocItems().empty());
    tracker.Paste(&doc);
    tracker.Paste(&doc);
    std::vector<CDrawItem*> items = DocItems();
    ASSERT_EQ(4u, items.size());
    // Each paste shifts the clones 500 further than the one before: 100 becomes 600, then 1100.
    // Clones keep the copied order, so items 0 and 2 both come from a.
    EXPECT_EQ(600, items[0]->m_left);
    EXPECT_EQ(1100, items[2]->m_left);
    EXPECT_EQ(1100, items[2]->m_top);
    EXPECT_EQ(0, tracker.GetCount());
}

TEST_F(SelectionTrackerTest, ZOrderMovesTheFirstSelectedItem)
{
    CTestItem* a = Place({0, 0, 10, 10});
    CTestItem* b = Place({0, 0, 10, 10});
    CTestItem* c = Place({0, 0, 10, 10});
    tracker.Add(a);
    tracker.Add(c);
    // Only a moves, although c is selected too; the top is the end of the list.
    tracker.BringToTop(&doc);
    EXPECT_EQ((std::vector<CDrawItem*>{b, c, a}), DocItems());
    tracker.RemoveAll();
    tracker.Add(c);
    tracker.SendToBottom(&doc);
    EXPECT_EQ((std::vector<CDrawItem*>{c, b, a}), DocItems());
}

// The mouse loops on a plain window. Device rectangles in multiples of 32
// pixels keep the 0.01 mm values whole (32 pixels = 1000).
class SelectionTrackerWindowTest : public SelectionTrackerTest {
protected:
    void SetUp() override
    {
        // The base goes first, as it sets the zoom that the pixel conversion depends on.
        SelectionTrackerTest::SetUp();
        ASSERT_TRUE(m_wnd.Open(500, 400));
    }
    void TearDown() override { m_wnd.Close(); }
    // The default flags describe a drag with the left button held; a release passes 0.
    void Post(UINT message, int x, int y, WPARAM flags = MK_LBUTTON) { m_wnd.Post(message, x, y, flags); }
    // Discards messages a finished loop left in the queue, so that the next loop does not read
    // them as its own input.
    static void Flush() { CPostedInputWindow::Flush(); }
    CTestItem* PlaceAt(const CRect& device)
    {
        CTestItem* item = Place({0, 0, 0, 0});
        // Sets the stored position from pixels, counted from 32 pixels in: a left of 64 gives (64
        // - 32) / 32 * 1000 = 1000, and a top of 96 gives 2000.
        item->SetRectFromDevice(&device);
        return item;
    }

    CPostedInputWindow m_wnd;
};

TEST_F(SelectionTrackerWindowTest, MoveTakesEverySelectedItemAlong)
{
    CTestItem* a = PlaceAt(CRect(64, 96, 164, 146));
    CTestItem* b = PlaceAt(CRect(200, 64, 264, 128));
    tracker.Add(a);
    tracker.Add(b);
    // Input is posted before Track is called, because Track reads messages in its own loop and
    // returns only when one of them ends the drag.
    Post(WM_MOUSEMOVE, 110, 140);
    Post(WM_MOUSEMOVE, 132, 184);
    Post(WM_LBUTTONUP, 132, 184, 0);
    // The shift is measured from this start point to the last move: 132 - 100 = 32 and 184 - 120 =
    // 64 pixels. The stop at (110, 140) adds nothing.
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(100, 120), FALSE, nullptr));
    EXPECT_EQ(2000, a->m_left);        // 32 pixels right
    EXPECT_EQ(4000, a->m_top);         // 64 pixels down
    EXPECT_EQ(6250, b->m_left);
    EXPECT_EQ(3000, b->m_top);
    EXPECT_EQ(2000, b->m_width);
    EXPECT_EQ(CRect(96, 160, 196, 210), a->m_deviceRect);
    EXPECT_TRUE(a->m_primary);         // the clicked item is the reference
    EXPECT_FALSE(b->m_primary);
    // The rectangles kept during the drag are cleared at the end, so the next drag starts with
    // none.
    EXPECT_TRUE(tracker.m_savedRects.empty());
    EXPECT_EQ(NULL, GetCapture());
}

TEST_F(SelectionTrackerWindowTest, ReleaseWithoutMoveMovesNothing)
{
    CTestItem* a = PlaceAt(CRect(64, 96, 164, 146));
    tracker.Add(a);
    Post(WM_LBUTTONUP, 100, 120, 0);
    // FALSE tells the caller that nothing moved, even though the button went down on an item.
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(100, 120), FALSE, nullptr));
    EXPECT_EQ(1000, a->m_left);
    EXPECT_EQ(2000, a->m_top);
}

TEST_F(SelectionTrackerWindowTest, EscapeRightButtonAndLostCaptureKeepThePositions)
{
    const UINT enders[] = {WM_KEYDOWN, WM_RBUTTONDOWN, WM_CANCELMODE};
    for (UINT ender : enders) {
        SCOPED_TRACE(ender);
        // Only the selection is emptied; the items of earlier rounds stay in the document but take
        // no part in the drag.
        tracker.RemoveAll();
        CTestItem* a = PlaceAt(CRect(64, 96, 164, 146));
        tracker.Add(a);
        Post(WM_MOUSEMOVE, 164, 184);
        // Comes before Escape to show that another key does not end the loop.
        if (ender == WM_KEYDOWN) m_wnd.PostMessage(WM_KEYDOWN, 'Q', 1);   // dropped
        if (ender == WM_KEYDOWN) m_wnd.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
        else if (ender == WM_RBUTTONDOWN) Post(WM_RBUTTONDOWN, 164, 184, MK_RBUTTON);
        else {
            m_wnd.PostMessage(WM_CANCELMODE);   // the default handling releases the capture
            // One more message, so that a loop waiting for input wakes up and can notice that the
            // capture is gone.
            m_wnd.PostMessage(WM_NULL);
        }
        // Ending a move early keeps the items where the drag had brought them and still returns
        // TRUE, unlike a resize, which Escape undoes.
        EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(100, 120), FALSE, nullptr));
        EXPECT_EQ(3000, a->m_left);        // 64 pixels right of 1000
        EXPECT_EQ(4000, a->m_top);
        EXPECT_EQ(NULL, GetCapture());
        Flush();
    }
}

TEST_F(SelectionTrackerWindowTest, HandleResizeLeavesThatItemAloneSelected)
{
    CTestItem* a = PlaceAt(CRect(64, 96, 164, 146));
    CTestItem* b = PlaceAt(CRect(200, 64, 264, 128));
    tracker.Add(a);
    tracker.Add(b);
    // b's bottom-right handle lies outside it, at (264..269, 128..133).
    Post(WM_MOUSEMOVE, 280, 150);
    // From the grab point (266, 130) this is 32 pixels both ways, so the corner goes from (264,
    // 128) to (296, 160) and both sides grow from 64 to 96 pixels, which is 3000.
    Post(WM_MOUSEMOVE, 298, 162);
    Post(WM_LBUTTONUP, 298, 162, 0);
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(266, 130), FALSE, nullptr));
    // Grabbing a handle narrows the selection to the item that owns it.
    ASSERT_EQ(1, tracker.GetCount());
    EXPECT_EQ(b, tracker.GetAt(0));
    EXPECT_EQ(CRect(200, 64, 296, 160), b->m_deviceRect);
    EXPECT_EQ(3000, b->m_width);
    EXPECT_EQ(3000, b->m_height);
    EXPECT_EQ(1000, a->m_left);        // the other item is untouched
}

TEST_F(SelectionTrackerWindowTest, EscapeCancelsAHandleResize)
{
    CTestItem* b = PlaceAt(CRect(200, 64, 264, 128));
    tracker.Add(b);
    Post(WM_MOUSEMOVE, 298, 162);
    m_wnd.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    // FALSE, and the rectangle is back as it was, although a move had already been read.
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(266, 130), FALSE, nullptr));
    EXPECT_EQ(CRect(200, 64, 264, 128), b->m_deviceRect);
    EXPECT_EQ(2000, b->m_width);
}

TEST_F(SelectionTrackerWindowTest, HitTestsAndACaptureHeldElsewhere)
{
    CTestItem* a = PlaceAt(CRect(64, 96, 164, 146));
    CTestItem* b = PlaceAt(CRect(200, 64, 264, 128));
    tracker.Add(a);
    tracker.Add(b);
    // The results are CRectTracker's hit codes: 8 is the inside, 0 the top-left handle and -1 no
    // hit. A hit also records its item in m_pHitItem.
    EXPECT_EQ(8, tracker.HitTest(CPoint(210, 70)));
    EXPECT_EQ(b, tracker.m_pHitItem);
    // Three pixels outside a's corner, so the handle is hit although the point is not in the
    // rectangle.
    EXPECT_EQ(0, tracker.HitTest(CPoint(61, 93)));
    EXPECT_EQ(a, tracker.m_pHitItem);
    EXPECT_EQ(-1, tracker.HitTest(CPoint(400, 300)));

    // Track gives up at once when the capture is already taken, even by the same window. No input
    // is posted here, so a loop that did start would have nothing to end it.
    m_wnd.SetCapture();
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(100, 120), FALSE, nullptr));
    ReleaseCapture();
}

} // namespace
