// The item base: IDs and default names, copies, the two drawing modes (checked
// by pixels in the screen's 0.01 mm mapping), and rectangles from the screen.
#include "CVellaryDoc.h"
#include "MemoryCanvas.h"
#include "TestItem.h"
#include "CPen.h"
#include "CBrush.h"

#include <gtest/gtest.h>

namespace {

// Items are built, copied and drawn here, and their fields and the resulting pixels are compared
// with worked values. New items take their ID from the global g_nextItemId, so OnNewDocument has
// to run before an item can be expected to get 0. Draw leads from an item's stored position to
// m_drawRect in logical units and, in design mode, to m_deviceRect in pixels. SetRectFromDevice
// goes the other way and takes its zoom from the global g_zoomFactor instead of an argument.
TEST(DrawItemTest, FirstItemOfANewDocumentHasIdZeroAndItsKindsName)
{
    CVellaryDoc doc;
    doc.OnNewDocument();
    CTestItem shape(ITEM_KIND_SHAPE);
    CTestItem text(ITEM_KIND_TEXT);
    EXPECT_EQ(0, shape.m_id);
    EXPECT_EQ(CString("图形_0"), shape.m_name);
    EXPECT_EQ(1, text.m_id);
    EXPECT_EQ(CString("文本输入框_1"), text.m_name);
    EXPECT_EQ(2, g_nextItemId);
    EXPECT_TRUE(shape.m_designMode);
    EXPECT_TRUE(shape.m_transparent);
    EXPECT_FALSE(shape.m_printBorder);
    EXPECT_EQ(DATA_SOURCE_STATIC, shape.m_dataSource);
}

TEST(DrawItemTest, CopyKeepsItsOwnIdAndTakesEverythingElse)
{
    CTestItem source(ITEM_KIND_PICTURE);
    source.Place(10, 20, 30, 40);
    source.m_name = "源";
    source.m_dataSource = DATA_SOURCE_TABLE;
    source.m_printBorder = TRUE;
    source.m_transparent = FALSE;
    source.m_drawRect.SetRect(1, 2, 3, 4);
    // The copy starts as another kind, so the check below shows that CopyFrom replaces the kind as
    // well. The ID alone stays, which keeps the two items distinguishable.
    CTestItem copy(ITEM_KIND_SHAPE);
    int ownId = copy.m_id;
    copy.CopyFrom(&source);
    EXPECT_EQ(ownId, copy.m_id);
    EXPECT_EQ(CString("源"), copy.m_name);
    EXPECT_EQ(ITEM_KIND_PICTURE, copy.m_kind);
    EXPECT_EQ(DATA_SOURCE_TABLE, copy.m_dataSource);
    EXPECT_EQ(10, copy.m_left);
    EXPECT_EQ(40, copy.m_height);
    EXPECT_TRUE(copy.m_printBorder);
    EXPECT_FALSE(copy.m_transparent);
    EXPECT_EQ(source.m_drawRect, copy.m_drawRect);
}

TEST(DrawItemTest, StringTablesAndChoiceTexts)
{
    EXPECT_EQ(CString("条型码框"), g_itemKindNames[ITEM_KIND_BARCODE]);
    // ChoiceIndexFromText turns a table's display text back into its index, so each text must
    // yield the position it was taken from.
    EXPECT_EQ(1, ChoiceIndexFromText(g_dataSourceNames[1]));
    EXPECT_EQ(2, ChoiceIndexFromText(g_hAlignNames[2]));
    EXPECT_EQ(0, ChoiceIndexFromText(g_vAlignNames[0]));
    // A damaged index gives the first entry, never a read past the table.
    EXPECT_EQ(g_hAlignNames[0], TableEntry(g_hAlignNames, 3, 3));
    // An index outside the table on either side gives entry 0, not the nearest one: 3 does not
    // become 2.
    EXPECT_EQ(g_hAlignNames[0], TableEntry(g_hAlignNames, 3, -1));
    EXPECT_EQ(g_hAlignNames[1], TableEntry(g_hAlignNames, 3, 1));
}

// In the screen mapping 1000 units are 32 pixels. An item at (1000, 1000) of
// 2000 x 1000 on a label whose corner is the logical origin covers the device
// pixels (32, 32) to (96, 64).
class DrawModeTest : public ::testing::Test {
protected:
    DrawModeTest() : canvas(160, 120)
    {
        canvas.UseScreenMapping();
        item.Place(1000, 1000, 2000, 1000);
        // The pen width is in logical units. One unit is far less than a pixel here, and GDI then
        // draws a line one pixel wide.
        pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        canvas.dc()->SelectObject(&pen);
        canvas.dc()->SelectObject(&brush);
    }
    void Draw(BOOL design, BOOL border, BOOL transparent)
    {
        item.m_designMode = design;
        item.m_printBorder = border;
        item.m_transparent = transparent;
        // Logical y falls towards the bottom of the label, hence the bottom of -5000. An item 1000
        // below the top is therefore drawn at -1000.
        item.Draw(canvas.dc(), CRect(0, 0, 8500, -5000), 1.0, nullptr);
    }
    MemoryCanvas canvas;
    CPen pen;
    CBrush brush{RGB(255, 0, 0)};
    CTestItem item;
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), red = RGB(255, 0, 0);
};

TEST_F(DrawModeTest, DesignDrawShowsTheFrameAndRecordsBothRectangles)
{
    Draw(TRUE, FALSE, TRUE);
    EXPECT_EQ(CRect(1000, -1000, 3000, -2000), item.m_drawRect);
    EXPECT_EQ(CRect(32, 32, 96, 64), item.m_deviceRect);
    EXPECT_EQ(black, canvas.Pixel(32, 48));   // left edge
    EXPECT_EQ(black, canvas.Pixel(60, 32));   // top edge
    EXPECT_EQ(white, canvas.Pixel(60, 48));   // transparent: not filled
    EXPECT_EQ(white, canvas.Pixel(20, 20));
    // The context's own brush is selected again after the frame.
    EXPECT_EQ(canvas.dc()->GetCurrentBrush()->GetSafeHandle(), brush.GetSafeHandle());
}

TEST_F(DrawModeTest, OpaqueFrameIsFilledWithTheCurrentBrush)
{
    // The fill is the red brush selected into the context by the fixture; Draw is given no colour
    // of its own.
    Draw(TRUE, FALSE, FALSE);
    EXPECT_EQ(red, canvas.Pixel(60, 48));
    EXPECT_EQ(black, canvas.Pixel(32, 48));
}

TEST_F(DrawModeTest, PrintDrawShowsTheFrameOnlyWithPrintBorder)
{
    // These values mark the rectangle, so that a print draw that overwrote it would be noticed.
    item.m_deviceRect.SetRect(1, 2, 3, 4);
    // The item is opaque, yet its inside stays white: without a border, printing leaves out the
    // fill along with the frame.
    Draw(FALSE, FALSE, FALSE);
    EXPECT_EQ(CRect(1000, -1000, 3000, -2000), item.m_drawRect);
    EXPECT_EQ(CRect(1, 2, 3, 4), item.m_deviceRect);   // not touched when printing
    EXPECT_EQ(white, canvas.Pixel(32, 48));
    EXPECT_EQ(white, canvas.Pixel(60, 48));

    // This draws on the same canvas, which works because the first pass left the checked pixels
    // white.
    Draw(FALSE, TRUE, TRUE);
    EXPECT_EQ(black, canvas.Pixel(32, 48));
    EXPECT_EQ(white, canvas.Pixel(60, 48));
}

TEST(DrawItemGeometryTest, DesignGeometryTruncatesAtEveryStep)
{
    MemoryCanvas canvas(8, 8);
    CTestItem item;
    item.Place(333, 333, 101, 101);
    // Each edge is cut to a whole number before the next one is worked out from it. Cutting only
    // at the end would give 1500 + 499.5 + 151.5 = 2151 on the right instead of 2150, and 849 at
    // the bottom instead of 848.
    item.Draw(canvas.dc(), CRect(1500, 1500, 0, 0), 1.5, nullptr);
    EXPECT_EQ(1999, item.m_drawRect.left);             // 1500 + 499.5
    EXPECT_EQ(1000, item.m_drawRect.top);              // 1500 - 499.5
    EXPECT_EQ(2150, item.m_drawRect.right);            // 1999 + 151.5
    EXPECT_EQ(848, item.m_drawRect.bottom);            // 1000 - 151.5
}

TEST(DrawItemGeometryTest, RectangleFromTheScreenAtZoomOneAndOneAndAHalf)
{
    // The zoom is global and would carry over into later tests. The checks are EXPECT and not
    // ASSERT, so the restoring line at the end is reached even when one fails.
    double savedZoom = g_zoomFactor;
    CTestItem item;

    g_zoomFactor = 1.0;
    CRect band(32, 32, 132, 82);
    // The 32 pixel margin is taken off first, so a band starting at pixel 32 lands at position 0.
    item.SetRectFromDevice(&band);
    EXPECT_EQ(0, item.m_left);
    EXPECT_EQ(0, item.m_top);
    EXPECT_EQ(3125, item.m_width);                      // 100 px at 31.25 units each
    EXPECT_NEAR(1562.5, item.m_height, 0.5);            // 50 px, to the nearest unit
    EXPECT_EQ(band, item.m_deviceRect);

    // At 150 % the rectangle is unzoomed first; the margin stays 32 pixels.
    g_zoomFactor = 1.5;
    CRect zoomed(80, 80, 230, 155);   // unzoomed (53, 53, 153, 103)
    // 80 / 1.5 is cut to 53, less the margin of 32 gives 21 pixels, and 21 * 31.25 = 656.25 is
    // stored as 656. Zooming 53 again gives 79.5, cut to 79, so m_deviceRect differs from the
    // rectangle passed in.
    item.SetRectFromDevice(&zoomed);
    EXPECT_EQ(656, item.m_left);                        // 21 px
    EXPECT_EQ(656, item.m_top);
    EXPECT_EQ(3125, item.m_width);
    EXPECT_NEAR(1562.5, item.m_height, 0.5);
    EXPECT_EQ(CRect(79, 79, 229, 154), item.m_deviceRect);   // re-zoomed, a pixel off
    g_zoomFactor = savedZoom;
}

TEST(DrawItemGeometryTest, ScreenConversionsKeepSigns)
{
    SIZE size = {32, -64};
    PixelsToHimetric(&size);
    EXPECT_EQ(1000, size.cx);
    EXPECT_EQ(-2000, size.cy);
    HimetricToPixels(&size);
    EXPECT_EQ(32, size.cx);
    EXPECT_EQ(-64, size.cy);
    CRect rect(10, -10, 21, 3);
    // Halves are cut towards zero: 21 becomes 10 and 3 becomes 1, while -10 is exactly -5.
    ScaleRect(&rect, 0.5);
    EXPECT_EQ(CRect(5, -5, 10, 1), rect);
}

} // namespace
