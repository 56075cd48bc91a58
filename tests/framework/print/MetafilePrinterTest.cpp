// The metafile printer: every page of a run becomes an enhanced metafile
// recorded against the reference device, starting with the mapping prepared
// on the run's context; the reference gets its own state back at the end.
#include "CMetafilePrinter.h"
#include "EmfText.h"
#include "MemoryCanvas.h"

#include <gtest/gtest.h>

namespace {

class MetafilePrinterTest : public ::testing::Test {
protected:
    void SetUp() override { reference = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr); }
    void TearDown() override { DeleteDC(reference); }

    // A page showing text at (1000, -1000) in 0.01 mm, the mapping prepared
    // before the page starts.
    void PrintPage(CMetafilePrinter& printer, const char* text)
    {
        CDC* dc = printer.GetDC();
        dc->SetMapMode(MM_HIMETRIC);
        ASSERT_GT(printer.StartPage(), 0);
        dc->TextOut(1000, -1000, CString(text));
        ASSERT_GT(printer.EndPage(), 0);
    }
    HDC reference = nullptr;
};

TEST_F(MetafilePrinterTest, EachPageIsAMetafileOfWhatWasDrawnOnIt)
{
    CMetafilePrinter printer(reference);
    EXPECT_TRUE(printer.GetDC()->IsPrinting());
    ASSERT_GT(printer.StartDoc("run one"), 0);
    PrintPage(printer, "first");
    PrintPage(printer, "second");
    ASSERT_GT(printer.EndDoc(), 0);

    EXPECT_EQ(CString("run one"), printer.GetDocName());
    ASSERT_EQ(2, printer.GetPageCount());
    std::vector<EmfText> first = ReadEmfTexts(printer.GetPage(0));
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(CString("first"), first[0].text);
    // In the 0.01 mm mapping prepared before the page began.
    EXPECT_EQ(1000, first[0].at.x);
    EXPECT_EQ(-1000, first[0].at.y);
    // A metric mode goes in as the reference's extents of it.
    EXPECT_EQ(MM_ANISOTROPIC, EmfMapMode(printer.GetPage(0)));
    EXPECT_EQ(std::vector<CString>{CString("second")}, EmfTextsOnly(printer.GetPage(1)));

    // The frame is the reference's printable area.
    RECT frame = printer.GetPageFrame();
    EXPECT_EQ(GetDeviceCaps(reference, HORZSIZE) * 100, frame.right);
    ENHMETAHEADER header;
    GetEnhMetaFileHeader(printer.GetPage(0), sizeof(header), &header);
    EXPECT_EQ(frame.right, header.rclFrame.right);

    // The run's mapping stayed with the run.
    EXPECT_EQ(MM_TEXT, GetMapMode(reference));
}

// Played back onto a smaller context, the page keeps its proportions: what
// was drawn in 0.01 mm lands where it lies on the printable area.
TEST_F(MetafilePrinterTest, APagePlaysBackScaledWhereItWasDrawn)
{
    CMetafilePrinter printer(reference);
    printer.StartDoc("playback");
    CDC* dc = printer.GetDC();
    ASSERT_GT(printer.StartPage(), 0);
    dc->SetMapMode(MM_HIMETRIC);
    CBrush black(RGB(0, 0, 0));
    CRect square(4000, -4000, 8000, -8000);
    dc->FillRect(&square, &black);
    // An item's own save and restore leaves the mapping as it was.
    int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->RestoreDC(saved);
    CRect second(12000, -4000, 16000, -8000);
    dc->FillRect(&second, &black);
    printer.EndPage();
    printer.EndDoc();

    RECT frame = printer.GetPageFrame();
    const int width = 400, height = static_cast<int>(400.0 * frame.bottom / frame.right);
    MemoryCanvas canvas(width, height);
    RECT all = {0, 0, width, height};
    PlayEnhMetaFile(canvas.dc()->GetSafeHdc(), printer.GetPage(0), &all);
    auto pixel = [&](int units, int down) {
        return canvas.Pixel(units * width / frame.right, down * width / frame.right);
    };
    EXPECT_EQ(RGB(0, 0, 0), pixel(6000, 6000));           // inside the first square
    EXPECT_EQ(RGB(0, 0, 0), pixel(14000, 6000));          // inside the second, after the restore
    EXPECT_EQ(RGB(255, 255, 255), pixel(10000, 6000));    // between them
    EXPECT_EQ(RGB(255, 255, 255), pixel(6000, 10000));    // below
}

TEST_F(MetafilePrinterTest, ANewDocumentStartsWithNoPages)
{
    CMetafilePrinter printer(reference);
    printer.StartDoc("a");
    PrintPage(printer, "x");
    printer.EndDoc();
    printer.StartDoc("b");
    PrintPage(printer, "y");
    printer.EndDoc();
    EXPECT_EQ(2, printer.GetDocCount());
    ASSERT_EQ(1, printer.GetPageCount());
    EXPECT_EQ(std::vector<CString>{CString("y")}, EmfTextsOnly(printer.GetPage(0)));
}

TEST_F(MetafilePrinterTest, WithoutKeepingPagesItOnlyCountsThem)
{
    CMetafilePrinter printer(reference, FALSE);
    printer.StartDoc("long run");
    for (int i = 0; i < 3; ++i) PrintPage(printer, "page");
    printer.EndDoc();
    EXPECT_EQ(3, printer.GetPageCount());
    EXPECT_EQ(nullptr, printer.GetPage(0));
}

TEST_F(MetafilePrinterTest, AnAbortedDocumentDropsItsOpenPage)
{
    CMetafilePrinter printer(reference);
    printer.StartDoc("aborted");
    PrintPage(printer, "kept");
    ASSERT_GT(printer.StartPage(), 0);
    EXPECT_GT(printer.AbortDoc(), 0);
    EXPECT_TRUE(printer.WasAborted());
    EXPECT_FALSE(printer.IsDocOpen());
    EXPECT_EQ(1, printer.GetPageCount());
    EXPECT_EQ(SP_ERROR, printer.EndPage());
}

TEST_F(MetafilePrinterTest, PagesNeedAnOpenDocument)
{
    CMetafilePrinter printer;   // the display as reference
    EXPECT_EQ(SP_ERROR, printer.StartPage());
    EXPECT_EQ(SP_ERROR, printer.EndDoc());
    EXPECT_NE(nullptr, printer.GetReference());
}

} // namespace
