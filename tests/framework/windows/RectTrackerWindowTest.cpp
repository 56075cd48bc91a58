// CRectTracker: hit codes of handles, border and inside; what Draw paints;
// and the tracking loop on a real window, driven by posted mouse and key
// messages (handle drags, moves, rubber bands, Escape, the right button, a
// capture held elsewhere).
#include "CDC.h"
#include "CRectTracker.h"
#include "CWnd.h"

#include "MemoryCanvas.h"
#include "PostedInputWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// With resizeOutside the handles lie beyond the rectangle's edges, so grabbing one means pressing
// a point that is not in the rectangle itself.
const UINT kStyle = CRectTracker::solidLine | CRectTracker::resizeOutside;

CRectTracker MakeTracker(UINT style = kStyle)
{
    CRectTracker tracker(CRect(100, 100, 200, 160), style);
    tracker.m_nHandleSize = 5;
    return tracker;
}

class CBottomRightOnly : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    // Bit n of the mask enables handle n: 4 is 1 << 2, which leaves only handle 2, the
    // bottom-right corner.
    UINT GetHandleMask() const override { return 4; }
};

struct HitCase {
    // Codes 0 to 3 are the corners clockwise from the top left, 4 to 7 the top, right, bottom and
    // left edge handles, 8 the inside and -1 a miss.
    int x, y, expected;
};

TEST(RectTrackerHitTest, HandlesOutsideAndInside)
{
    CRectTracker tracker = MakeTracker();
    // The less obvious points: (99, 120) is one pixel outside the rectangle but on its solid
    // outline, which counts as inside. (120, 97) lies between two handles and misses. (94, 94) and
    // (205, 165) are one pixel past the outer corners of handles 0 and 2.
    const HitCase cases[] = {
        {97, 97, 0},   {202, 97, 1},   {202, 162, 2}, {97, 162, 3}, {150, 97, 4},
        {202, 130, 5}, {150, 162, 6},  {97, 130, 7},  {150, 130, 8}, {99, 120, 8},
        {120, 97, -1}, {300, 300, -1}, {94, 94, -1},  {205, 165, -1},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(c.expected, tracker.HitTest(CPoint(c.x, c.y))) << c.x << "," << c.y;
}

TEST(RectTrackerHitTest, HatchedBorderCountsAsInside)
{
    CRectTracker tracker = MakeTracker(kStyle | CRectTracker::hatchedBorder);
    // The same point misses without the hatched border, because the hatch fills the strip between
    // the handles.
    EXPECT_EQ(8, tracker.HitTest(CPoint(120, 97)));
    EXPECT_EQ(0, tracker.HitTest(CPoint(97, 97)));
}

TEST(RectTrackerHitTest, MaskOffersOnlyItsHandles)
{
    CBottomRightOnly tracker(CRect(100, 100, 200, 160), kStyle);
    tracker.m_nHandleSize = 5;
    EXPECT_EQ(-1, tracker.HitTest(CPoint(97, 97)));
    // A masked handle leaves no hit area behind: this point gives 5 with the full mask, and lies
    // beyond the outline, so it is not inside either.
    EXPECT_EQ(-1, tracker.HitTest(CPoint(202, 130)));
    EXPECT_EQ(2, tracker.HitTest(CPoint(202, 162)));
    EXPECT_EQ(8, tracker.HitTest(CPoint(150, 130)));
}

TEST(RectTrackerHitTest, InvertedRectangleAnswersAsNormalized)
{
    CRectTracker tracker(CRect(200, 160, 100, 100), kStyle);
    tracker.m_nHandleSize = 5;
    // The stored bottom-right corner sits where the normalized top-left is.
    EXPECT_EQ(0, tracker.HitTestHandles(CPoint(202, 162)));
    // HitTest translates the raw handle number to the corner as seen on screen, so here 0 becomes
    // 2, and callers need not care how the rectangle is stored.
    EXPECT_EQ(2, tracker.HitTest(CPoint(202, 162)));
    EXPECT_EQ(0, tracker.HitTest(CPoint(97, 97)));
}

TEST(RectTrackerDraw, OutlineHandlesAndHatchAtViewportOrigin)
{
    MemoryCanvas canvas(300, 200);
    CRectTracker tracker(CRect(50, 40, 150, 100), kStyle | CRectTracker::hatchedBorder);
    tracker.m_nHandleSize = 5;
    // The caller's viewport origin shifts everything (a scrolled canvas).
    canvas.dc()->SetViewportOrg(10, 20);
    tracker.Draw(canvas.dc());
    // Pixels are read in canvas coordinates, so the origin (10, 20) is added by hand: (50, 40,
    // 150, 100) is expected at (60, 60, 160, 120).
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    EXPECT_EQ(black, canvas.Pixel(60 - 1, 90));        // outline left of the rectangle
    EXPECT_EQ(black, canvas.Pixel(160, 90));           // outline right, at the right edge
    EXPECT_EQ(black, canvas.Pixel(60 - 3, 60 - 3));    // top-left handle
    EXPECT_EQ(black, canvas.Pixel(162, 122));          // bottom-right handle
    EXPECT_EQ(white, canvas.Pixel(100, 90));           // inside stays as it was
    // Samples the strip above the top edge, between the corner handles and short of the outline at
    // y = 59. The top middle handle can account for at most 5 * 4 = 20 black pixels, so more than
    // 20 proves there is a hatch, and fewer than all 280 proves it is not a solid fill.
    int hatch = 0;
    for (int x = 70; x < 140; ++x)
        for (int y = 55; y < 59; ++y) hatch += canvas.Pixel(x, y) == black;
    EXPECT_GT(hatch, 20);
    EXPECT_LT(hatch, 70 * 4);
    // The mapping mode of the caller comes back.
    EXPECT_EQ(CPoint(10, 20), canvas.dc()->GetViewportOrg());
}

// A plain top-level window to track on.
class TrackerWindowTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override { ASSERT_TRUE(m_wnd.Open(400, 300)); }
    void TearDown() override { m_wnd.Close(); }
    void Post(UINT message, int x, int y, WPARAM flags = MK_LBUTTON) { m_wnd.Post(message, x, y, flags); }
    void PostKey(UINT key) { m_wnd.PostKey(key); }
    static void Flush() { CPostedInputWindow::Flush(); }

    CPostedInputWindow m_wnd;
};

// A drag as the mouse makes it: the moves (and keys) posted before the
// tracking loop starts, the button released at the last point.
struct DragInput {
    UINT message;   // WM_MOUSEMOVE, WM_LBUTTONUP or WM_KEYDOWN
    int x, y;       // for a key: x is the key
};
struct DragCase {
    const char* name;
    bool band;                 // a rubber band from the start point, else the tracker's own rectangle
    CPoint start;
    // The last entry has to end the tracking loop: the loop runs on the test's own thread, so
    // nothing more can be posted once it has started.
    std::vector<DragInput> inputs;
    BOOL allowInvert;
    // Added to the mouse's client position but not to `start`, which is already in tracker
    // coordinates: a release at (60, 40) with offset (100, 50) ends at (160, 90).
    CSize clientOffset;
    // Zero keeps the tracker's own minimum. With (8, 8), a corner dragged to (50, 50) stops at 100
    // + 8 = 108 on both axes.
    CSize sizeMin;
    // Compared without normalizing, so an inverted band must keep its right edge smaller than its
    // left.
    CRect expected;
};

TEST_F(TrackerWindowTest, DragsEndWhereTheMouseIsReleased)
{
    const DragCase cases[] = {
        // Grabbed 2 pixels outside the corner: the corner stays 2 pixels off.
        { "handle drag follows the mouse", false, CPoint(202, 162),
          { { WM_MOUSEMOVE, 230, 180 }, { WM_MOUSEMOVE, 252, 192 }, { WM_LBUTTONUP, 252, 192 } }, FALSE, CSize(),
          CSize(), CRect(100, 100, 250, 190) },
        { "a move from inside keeps the size", false, CPoint(150, 130),
          { { WM_MOUSEMOVE, 170, 150 }, { WM_LBUTTONUP, 170, 150 } }, FALSE, CSize(), CSize(),
          CRect(120, 120, 220, 180) },
        { "other keys are dropped during the drag", false, CPoint(202, 162),
          { { WM_KEYDOWN, 'A', 0 }, { WM_MOUSEMOVE, 212, 172 }, { WM_LBUTTONUP, 212, 172 } }, FALSE, CSize(), CSize(),
          CRect(100, 100, 210, 170) },
        { "without inversion the minimum size holds", false, CPoint(202, 162),
          { { WM_MOUSEMOVE, 50, 50 }, { WM_LBUTTONUP, 50, 50 } }, FALSE, CSize(), CSize(8, 8),
          CRect(100, 100, 108, 108) },
        { "a rubber band from an anchor", true, CPoint(10, 20),
          { { WM_MOUSEMOVE, 40, 30 }, { WM_MOUSEMOVE, 60, 45 }, { WM_LBUTTONUP, 60, 45 } }, TRUE, CSize(), CSize(),
          CRect(10, 20, 60, 45) },
        { "up and to the left with inversion allowed the band is inverted", true, CPoint(30, 30),
          { { WM_MOUSEMOVE, 5, 8 }, { WM_LBUTTONUP, 5, 8 } }, TRUE, CSize(), CSize(), CRect(30, 30, 5, 8) },
        { "a client offset gives tracker coordinates", true, CPoint(110, 60),
          { { WM_MOUSEMOVE, 60, 40 }, { WM_LBUTTONUP, 60, 40 } }, TRUE, CSize(100, 50), CSize(),
          CRect(110, 60, 160, 90) },
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const DragInput& input : c.inputs) {
            if (input.message == WM_KEYDOWN)
                PostKey(input.x);
            else
                Post(input.message, input.x, input.y, input.message == WM_LBUTTONUP ? 0 : MK_LBUTTON);
        }
        CRectTracker tracker = MakeTracker();
        if (c.sizeMin != CSize())
            tracker.m_sizeMin = c.sizeMin;
        BOOL tracked;
        if (c.band) {
            CRectTracker band;
            band.m_clientOffset = c.clientOffset;
            tracked = band.TrackRubberBand(&m_wnd, c.start, c.allowInvert);
            // Copied over so that the check below serves both kinds of drag.
            tracker.m_rect = band.m_rect;
        } else {
            tracked = tracker.Track(&m_wnd, c.start, c.allowInvert);
        }
        EXPECT_TRUE(tracked);
        EXPECT_EQ(c.expected, tracker.m_rect);
        // The loop must give the capture back; a capture still held by another window makes Track
        // refuse.
        EXPECT_EQ(NULL, GetCapture());
        Flush();
    }
}

// The move comes before the cancel so that there is something to undo: by then the corner has been
// dragged towards (258, 198), and a FALSE result must come with the starting rectangle.
TEST_F(TrackerWindowTest, EscapeAndRightButtonRestore)
{
    for (UINT cancel : {WM_KEYDOWN, WM_RBUTTONDOWN}) {
        CRectTracker tracker = MakeTracker();
        Post(WM_MOUSEMOVE, 260, 200);
        if (cancel == WM_KEYDOWN) PostKey(VK_ESCAPE);
        else Post(WM_RBUTTONDOWN, 260, 200, MK_RBUTTON | MK_LBUTTON);
        EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(202, 162)));
        EXPECT_EQ(CRect(100, 100, 200, 160), tracker.m_rect);
        EXPECT_EQ(NULL, GetCapture());
        Flush();
    }
}

// Two ways to end without a band: a release at the anchor with no move, and a real drag given up
// with Escape. The second must also discard the rectangle it had begun, leaving the tracker empty
// as it was constructed.
TEST_F(TrackerWindowTest, ClickWithoutDragIsNoBand)
{
    CRectTracker band;
    Post(WM_LBUTTONUP, 30, 30, 0);
    EXPECT_FALSE(band.TrackRubberBand(&m_wnd, CPoint(30, 30)));
    Post(WM_MOUSEMOVE, 80, 80);
    PostKey(VK_ESCAPE);
    EXPECT_FALSE(band.TrackRubberBand(&m_wnd, CPoint(30, 30)));
    EXPECT_TRUE(band.m_rect.IsRectEmpty());
}

TEST_F(TrackerWindowTest, CaptureHeldElsewhereRefusesAtOnce)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, NULL, "other", WS_POPUP | WS_VISIBLE, 500, 0, 50, 50, NULL, NULL));
    other.SetCapture();
    CRectTracker tracker = MakeTracker();
    // The point is on handle 2, so the refusal comes from the capture and not from a miss. No
    // input is posted: Track has to return without entering its loop, which would otherwise wait
    // for a release.
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(202, 162)));
    EXPECT_EQ(CRect(100, 100, 200, 160), tracker.m_rect);
    ReleaseCapture();
    other.DestroyWindow();
}

TEST_F(TrackerWindowTest, MissTracksNothing)
{
    CRectTracker tracker = MakeTracker();
    // A press that hits nothing must return before the capture is taken, again with no input
    // queued to end a loop.
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(10, 10)));
    EXPECT_EQ(NULL, GetCapture());
}

} // namespace
