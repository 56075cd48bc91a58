// One page of a run drawn by the sheet painter: label n carries record n, the
// labels run down the columns, a page stops after the last label of the run,
// and the background and outlines go into every label.
#include "CSheetPainter.h"
#include "CSheetLayout.h"
#include "CMetaFileDC.h"
#include "CPictureImage.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "EmfText.h"
#include "MemoryCanvas.h"
#include "TestItem.h"

#include <gtest/gtest.h>

namespace {

class SheetPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        reference = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
        // A bound text item over the whole label and a static one.
        bound = new CTextItem;
        bound->m_dataSource = DATA_SOURCE_TABLE;
        bound->m_left = 100;
        bound->m_top = 100;
        bound->m_width = 8000;
        bound->m_height = 2000;
        bound->m_points = 10;
        doc.AddItem(bound);
        CTextItem* fixed = new CTextItem;
        fixed->m_text = "FIXED";
        fixed->m_left = 100;
        fixed->m_top = 2500;
        fixed->m_width = 8000;
        fixed->m_height = 2000;
        doc.AddItem(fixed);
        layout.m_labelWidth = 8500;
        layout.m_labelHeight = 5000;
        layout.Arrange(CSheetLayout::SheetArea(21000, 29700, 0, 0));
    }
    void TearDown() override { DeleteDC(reference); }

    void AddRecords(int count)
    {
        for (int key = 1; key <= count; ++key) {
            CString text;
            text.Format("R%02d", key);
            doc.AppendDataCell(bound->m_name, bound->m_id, text, key);
        }
    }
    // The texts page draws, recorded in the 0.01 mm mapping.
    std::vector<EmfText> DrawPage(int page, int labelCount, int* curLabel)
    {
        CMetaFileDC dc;
        CDC refDC;
        refDC.Attach(reference);
        EXPECT_TRUE(dc.CreateEnhanced(&refDC, nullptr, nullptr, nullptr));
        dc.m_bPrinting = TRUE;
        dc.SetMapMode(MM_HIMETRIC);
        CSheetPainter painter(&doc, nullptr, TRUE, labelCount);
        painter.DrawPage(&dc, layout, page, curLabel);
        HENHMETAFILE emf = dc.CloseEnhanced();
        refDC.Detach();
        std::vector<EmfText> texts = ReadEmfTexts(emf);
        DeleteEnhMetaFile(emf);
        return texts;
    }
    // The record texts of a page, without the static item's.
    static std::vector<EmfText> Records(const std::vector<EmfText>& texts)
    {
        std::vector<EmfText> records;
        for (const EmfText& t : texts)
            if (t.text != "FIXED") records.push_back(t);
        return records;
    }

    CVellaryDoc doc;
    CTextItem* bound = nullptr;
    CSheetLayout layout;
    HDC reference = nullptr;
};

TEST_F(SheetPainterTest, LabelsRunDownTheFirstColumnThenTheSecond)
{
    AddRecords(23);
    int curLabel = 0;
    std::vector<EmfText> texts = DrawPage(1, 23, &curLabel);
    std::vector<EmfText> records = Records(texts);
    ASSERT_EQ(10u, records.size());
    EXPECT_EQ(10u, texts.size() - records.size());   // the static item on every label
    for (int i = 0; i < 10; ++i) {
        CString expected;
        expected.Format("R%02d", i + 1);
        EXPECT_EQ(expected, records[i].text);
    }
    // Items draw in device units: down the column y grows, across x does.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(records[0].at.x, records[i].at.x);
        EXPECT_LT(records[i - 1].at.y, records[i].at.y);
    }
    EXPECT_LT(records[0].at.x, records[5].at.x);
    EXPECT_EQ(records[0].at.y, records[5].at.y);
    EXPECT_EQ(10, curLabel);
}

TEST_F(SheetPainterTest, TheLastPageStopsAfterTheLastLabel)
{
    AddRecords(23);
    int curLabel = 0;
    std::vector<EmfText> records = Records(DrawPage(3, 23, &curLabel));
    ASSERT_EQ(3u, records.size());
    EXPECT_EQ(CString("R21"), records[0].text);
    EXPECT_EQ(CString("R23"), records[2].text);
    EXPECT_EQ(records[0].at.x, records[2].at.x);   // the first column only
    EXPECT_EQ(24, curLabel);                        // the first number past the run
    EXPECT_TRUE(Records(DrawPage(4, 23, &curLabel)).empty());
}

TEST_F(SheetPainterTest, ALabelWithoutItsRecordDrawsAnEmptyText)
{
    AddRecords(5);
    std::vector<EmfText> records = Records(DrawPage(1, 7, nullptr));
    // Labels 6 and 7 have no cell: their bound item draws nothing readable.
    int shown = 0;
    for (const EmfText& t : records) if (!t.text.IsEmpty()) ++shown;
    EXPECT_EQ(5, shown);
}

TEST_F(SheetPainterTest, NothingIsDrawnWhenNoLabelFits)
{
    AddRecords(3);
    layout.m_labelWidth = 30000;
    layout.Arrange(CSheetLayout::SheetArea(21000, 29700, 0, 0));
    EXPECT_TRUE(DrawPage(1, 3, nullptr).empty());
}

TEST_F(SheetPainterTest, EveryLabelGetsItsOutlineOnlyWhenAsked)
{
    doc.DeleteAllItems();
    MemoryCanvas canvas(200, 200);
    CDC* dc = canvas.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(100, 100);
    dc->SetViewportExt(10, -10);   // 10 units a pixel, y up
    CSheetLayout small;
    small.m_labelWidth = 500;
    small.m_labelHeight = 500;
    small.Arrange(CRect(0, 0, 2000, -2000));
    ASSERT_EQ(3, small.Columns());

    CSheetPainter plain(&doc, nullptr, FALSE, 9);
    plain.DrawPage(dc, small, 1, nullptr);
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 10));   // the first label's corner (100, -100)

    CSheetPainter framed(&doc, nullptr, TRUE, 9);
    framed.DrawPage(dc, small, 1, nullptr);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 10));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(70, 130));        // the third column's, second row: (700, -1300)
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(30, 30));   // no fill inside
}

TEST_F(SheetPainterTest, TheBackgroundFillsEveryLabelUnderTheItems)
{
    doc.DeleteAllItems();
    // A bordered item of the label's left half, drawn after the background.
    CTestItem* item = new CTestItem;
    item->Place(0, 0, 250, 500);
    item->m_printBorder = TRUE;
    doc.AddItem(item);
    // A one-pixel red picture.
    static const unsigned char bmp[] = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                                  // file header
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,          // 1 x 1, 24 bits
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 255, 0};                                                                  // one red pixel
    CPictureImage background;
    ASSERT_TRUE(background.LoadFromMemory(bmp, sizeof(bmp)));

    MemoryCanvas canvas(200, 200);
    CDC* dc = canvas.dc();
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(100, 100);
    dc->SetViewportExt(10, -10);
    CSheetLayout small;
    small.m_labelWidth = 500;
    small.m_labelHeight = 500;
    small.Arrange(CRect(0, 0, 2000, -2000));
    CSheetPainter painter(&doc, &background, FALSE, 9);
    painter.DrawPage(dc, small, 1, nullptr);

    const COLORREF red = RGB(255, 0, 0);
    EXPECT_EQ(red, canvas.Pixel(45, 30));                   // label 1, right of the item
    EXPECT_EQ(red, canvas.Pixel(110, 155));                 // label 6 (second column, third row)
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(61, 30));    // the spacing between columns
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 30));          // the item's frame over the picture
}

} // namespace
