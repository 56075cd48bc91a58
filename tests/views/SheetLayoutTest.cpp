// The sheet layout: labels across and down an area, label places and numbers,
// and the page count of a run, for sheets and labels of many sizes.
#include "CSheetLayout.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One sheet and label setup with the counts expected from it. Lengths are in 0.01 mm, so a 210 mm
// wide sheet is 21000.
struct LayoutCase {
    const char* name;
    int paperWidth, paperHeight, offsetX, offsetY;
    int labelWidth, labelHeight, hSpacing, vSpacing;
    int marginTop, marginLeft, marginRight, marginBottom;
    int rows, columns;
    // labelCount is the length of the run, an input; pages is the expected result.
    int labelCount, pages;
};

// Values are positional: margins run top, left, right, bottom, and rows come before columns. The
// two directions are counted independently, so a label too wide for the sheet still gives 5 rows
// with 0 columns. With offsets of 423 in landscape, the fourth row would end at 523 + 5000 + 3 *
// 5100 = 20823, past 21000 - 423 - 100 = 20477, which leaves 3. A step (size plus spacing) of zero
// or less must give 0.
const LayoutCase kCases[] = {
    // A4 portrait, the defaults: 100 + 8500 + k * 8600 + 100 <= 21000 gives 2
    // columns, 100 + 5000 + k * 5100 + 100 <= 29700 gives 5 rows.
    {"a4 portrait", 21000, 29700, 0, 0, 8500, 5000, 100, 100, 100, 100, 100, 100, 5, 2, 23, 3},
    {"exact multiple", 21000, 29700, 0, 0, 8500, 5000, 100, 100, 100, 100, 100, 100, 5, 2, 20, 2},
    {"one label", 21000, 29700, 0, 0, 8500, 5000, 100, 100, 100, 100, 100, 100, 5, 2, 1, 1},
    {"a4 landscape", 29700, 21000, 0, 0, 8500, 5000, 100, 100, 100, 100, 100, 100, 4, 3, 25, 3},
    {"offsets", 21000, 29700, 423, 423, 8500, 5000, 100, 100, 100, 100, 100, 100, 5, 2, 11, 2},
    {"offsets landscape", 29700, 21000, 423, 423, 8500, 5000, 100, 100, 100, 100, 100, 100, 3, 3, 12, 2},
    {"no spacing no margins", 21000, 29700, 0, 0, 5000, 5000, 0, 0, 0, 0, 0, 0, 5, 4, 41, 3},
    {"right edge exactly at the margin", 10000, 10000, 0, 0, 9800, 9800, 0, 0, 100, 100, 100, 100, 1, 1, 3, 3},
    {"wide spacing", 21000, 29700, 0, 0, 3000, 2000, 5000, 4000, 1000, 1000, 1000, 1000, 5, 3, 15, 1},
    {"big margins", 21000, 29700, 0, 0, 4000, 3000, 200, 300, 5000, 6000, 6000, 5000, 6, 2, 100, 9},
    {"letter landscape", 27940, 21590, 0, 0, 6000, 2500, 250, 250, 500, 500, 500, 500, 7, 4, 56, 2},
    {"label wider than the sheet", 21000, 29700, 0, 0, 25000, 5000, 100, 100, 100, 100, 100, 100, 5, 0, 25, 0},
    {"label taller than the sheet", 21000, 29700, 0, 0, 8500, 31000, 100, 100, 100, 100, 100, 100, 0, 2, 25, 0},
    {"margins eat the sheet", 21000, 29700, 0, 0, 1000, 1000, 100, 100, 100, 15000, 15000, 100, 26, 0, 5, 0},
    {"zero width and spacing", 21000, 29700, 0, 0, 0, 5000, 0, 100, 100, 100, 100, 100, 5, 0, 25, 0},
    {"zero height and spacing", 21000, 29700, 0, 0, 8500, 0, 100, 0, 100, 100, 100, 100, 0, 2, 25, 0},
    {"negative step across", 21000, 29700, 0, 0, 100, 5000, -300, 100, 100, 100, 100, 100, 5, 0, 25, 0},
    {"negative step down", 21000, 29700, 0, 0, 8500, 100, 100, -100, 100, 100, 100, 100, 0, 2, 25, 0},
    {"zero width, positive spacing", 1000, 1000, 0, 0, 0, 0, 300, 300, 0, 0, 0, 0, 4, 4, 16, 1},
    {"no labels", 21000, 29700, 0, 0, 8500, 5000, 100, 100, 100, 100, 100, 100, 5, 2, 0, 0},
};

class SheetLayoutTableTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayoutTableTest, CountsRowsColumnsAndPages)
{
    const LayoutCase& c = GetParam();
    CSheetLayout layout;
    layout.m_labelWidth = c.labelWidth;
    layout.m_labelHeight = c.labelHeight;
    layout.m_hSpacing = c.hSpacing;
    layout.m_vSpacing = c.vSpacing;
    layout.m_marginTop = c.marginTop;
    layout.m_marginLeft = c.marginLeft;
    layout.m_marginRight = c.marginRight;
    layout.m_marginBottom = c.marginBottom;

    CRect area = CSheetLayout::SheetArea(c.paperWidth, c.paperHeight, c.offsetX, c.offsetY);
    CRect first = layout.FirstLabel(area);
    // Starting at -1, which no case expects, makes a count that was never written fail the test.
    int rows = -1, columns = -1;
    layout.CountLabels(&rows, &columns, area, first);
    EXPECT_EQ(c.rows, rows) << c.name;
    EXPECT_EQ(c.columns, columns) << c.name;

    layout.Arrange(area);
    // A zero in either direction makes the whole page hold nothing.
    EXPECT_EQ(c.rows * c.columns, layout.LabelsPerPage()) << c.name;
    // A partly filled page counts as a whole one: 23 labels at 10 a page need 3 pages, 20 need 2.
    // When no label fits, the result is 0 pages instead of a division by zero.
    EXPECT_EQ(c.pages, layout.PageCount(c.labelCount)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetLayoutTableTest, ::testing::ValuesIn(kCases));

TEST(SheetLayoutTest, AreasAndTheFirstLabel)
{
    // The offset comes off all four sides, 21000 - 423 = 20577, and y runs negative down the
    // sheet.
    EXPECT_TRUE(CRect(423, -423, 20577, -29277).EqualRect(CSheetLayout::SheetArea(21000, 29700, 423, 423)));
    // The printable region of a printer 209 x 297 mm.
    EXPECT_TRUE(CRect(0, 0, 20900, -29700).EqualRect(CSheetLayout::PrintArea(209, 297)));

    CSheetLayout layout;
    layout.m_labelWidth = 8500;
    layout.m_labelHeight = 5000;
    // The first corner is the area's corner plus the default margin of 100, hence 423 + 100 = 523.
    EXPECT_TRUE(CRect(523, -523, 9023, -5523).EqualRect(layout.FirstLabel(CSheetLayout::SheetArea(21000, 29700, 423, 423))));
    EXPECT_TRUE(CRect(100, -100, 8600, -5100).EqualRect(layout.FirstLabel(CSheetLayout::PrintArea(209, 297))));
}

TEST(SheetLayoutTest, LabelsRunDownEachColumnThenAcrossAndPagesFollow)
{
    CSheetLayout layout;
    layout.m_labelWidth = 8500;
    layout.m_labelHeight = 5000;
    layout.Arrange(CSheetLayout::SheetArea(21000, 29700, 0, 0));
    // The numbers below hold only for 5 rows by 2 columns, so a wrong grid stops the test here.
    ASSERT_EQ(5, layout.Rows());
    ASSERT_EQ(2, layout.Columns());

    EXPECT_EQ(1, layout.LabelNumber(1, 0, 0));
    EXPECT_EQ(5, layout.LabelNumber(1, 0, 4));
    EXPECT_EQ(6, layout.LabelNumber(1, 1, 0));
    EXPECT_EQ(10, layout.LabelNumber(1, 1, 4));
    // Pages count from 1, columns and rows from 0: (3 - 1) * 10 + 0 * 5 + 0 + 1 = 21.
    EXPECT_EQ(21, layout.LabelNumber(3, 0, 0));
    EXPECT_EQ(23, layout.LabelNumber(3, 0, 2));

    EXPECT_TRUE(CRect(100, -100, 8600, -5100).EqualRect(layout.LabelRect(0, 0)));
    EXPECT_TRUE(CRect(8700, -100, 17200, -5100).EqualRect(layout.LabelRect(1, 0)));
    // Four steps of 5000 + 100 below the first label: -100 - 4 * 5100 = -20500.
    EXPECT_TRUE(CRect(100, -20500, 8600, -25500).EqualRect(layout.LabelRect(0, 4)));
}

TEST(SheetLayoutTest, HugeTypedValuesNeitherHangNorOverflow)
{
    CSheetLayout layout;
    // A step of one unit gives two billion positions each way, so counting them one by one would
    // seem to hang.
    layout.m_labelWidth = 1;
    layout.m_labelHeight = 1;
    layout.m_hSpacing = 0;
    layout.m_vSpacing = 0;
    layout.m_marginTop = layout.m_marginLeft = layout.m_marginRight = layout.m_marginBottom = 0;
    layout.Arrange(CRect(0, 0, 2000000000, -2000000000));
    EXPECT_EQ(2000000000, layout.Columns());
    EXPECT_EQ(2000000000, layout.Rows());
    // The product, 4 * 10^18, does not fit an int and is capped at INT_MAX.
    EXPECT_EQ(INT_MAX, layout.LabelsPerPage());
    // Rounding up by adding LabelsPerPage() - 1 to 25 in int would overflow here.
    EXPECT_EQ(1, layout.PageCount(25));
}

} // namespace
