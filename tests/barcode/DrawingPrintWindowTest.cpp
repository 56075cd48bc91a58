// The shipped drawing plug-ins on paper: runs of bound barcode labels printed
// from the print view into the CUPS PDF queue, rendered at 300 dpi and read
// back by the host's barcode reader; a bad record's notice in the PDF; a
// shape's line width measured on the rendered page.
#include "ShippedDrawers.h"
#include "MessageBoxRecorder.h"
#include "PrintViewFixture.h"
#include "CBarCodeItem.h"
#include "CPrintingDialog.h"
#include "CShapeItem.h"
#include "CTextItem.h"
#include "FrameworkIds.h"
#include "FrameworkPrintIds.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

INT_PTR AcceptPrintDialog(PRINTDLG*) { return IDOK; }

// The EAN-13 check digit of twelve digits, from the rule: weights 1 and 3
// alternating from the left, the digit that makes the sum a multiple of 10.
char Ean13Check(const std::string& digits)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string Utf8(const CString& text)
{
    std::wstring wide = text.ToWide();
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], size, nullptr, nullptr);
    return utf8;
}

class DrawingPrintWindowTest : public ::testing::Test, public PrintViewFixture {
protected:
    void SetUp() override
    {
        Open();
    }
    void TearDown() override
    {
        AfxSetPrintDlgHook(nullptr);
        Close();
    }
    // Labels sized so that a page holds 2 columns and 5 rows.
    void FitTenLabelsOnThePrinter()
    {
        HDC printerDC = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
        int width = GetDeviceCaps(printerDC, HORZSIZE) * 100, height = GetDeviceCaps(printerDC, VERTSIZE) * 100;
        DeleteDC(printerDC);
        doc.m_labelWidth = (width - 300) / 2;
        doc.m_labelHeight = (height - 600) / 5;
    }
    // A new barcode box (the tool's defaults) bound to the table, with the
    // given symbology and one record per text.
    CBarCodeItem* AddBoundBarcode(int symbology, const std::vector<CString>& records)
    {
        CBarCodeItem* item = new CBarCodeItem;
        item->m_settings.values[0] = symbology;
        item->m_dataSource = DATA_SOURCE_TABLE;
        item->m_left = 500;
        item->m_top = 400;
        item->m_width = doc.m_labelWidth - 1000;
        item->m_height = doc.m_labelHeight - 800;
        doc.AddItem(item);
        for (size_t i = 0; i < records.size(); ++i)
            doc.AppendDataCell(item->m_name, item->m_id, records[i], static_cast<int>(i) + 1);
        return item;
    }
    // Saves, reopens and prints the document through the print view; the PDF's path.
    std::string PrintRun(const char* stem)
    {
        ScratchFolder folder;
        CString name = PdfOutput::UniqueName(stem);
        CString path = folder.File(name + ".vly");
        EXPECT_TRUE(doc.OnSaveDocument(path));
        EXPECT_TRUE(doc.OnOpenDocument(path));
        doc.SetPathName(path, FALSE);
        view->OnInitialUpdate();
        AfxSetPrintDlgHook(AcceptPrintDialog);
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_TRUE(messageBoxes.texts.empty()) << (messageBoxes.texts.empty() ? CString() : messageBoxes.texts[0]);
        return PdfOutput::WaitFor(name);
    }

    ShippedDrawers drawers;
    MessageBoxRecorder messageBoxes;
};

TEST_F(DrawingPrintWindowTest, TwentyFiveBoundRecordsEachReadBackOnceInEverySymbology)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    ASSERT_NE(nullptr, drawers.barcodeDraw);
    struct Run {
        int symbology;
        const char* reader;   // zbarimg's name of the symbology
    } runs[] = {{1, "CODE-128"}, {2, "EAN-13"}, {9, "QR-Code"}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.reader);
        doc.DeleteAllItems();
        doc.OnNewDocument();
        FitTenLabelsOnThePrinter();
        std::vector<CString> records;
        std::map<std::string, int> expected;   // what the reader must find, once each
        for (int n = 1; n <= 25; ++n) {
            CString text;
            if (run.symbology == 2) {
                text.Format("69012345%04d", n * 37);
                expected[std::string(run.reader) + ":" + std::string(text) + Ean13Check(std::string(text))] = 0;
            } else {
                text.Format(run.symbology == 9 ? "记录-%02d 标签" : "REC-%02d-Vellary", n);
                expected[std::string(run.reader) + ":" + Utf8(text)] = 0;
            }
            records.push_back(text);
        }
        AddBoundBarcode(run.symbology, records);
        ASSERT_EQ(25, doc.GetRecordCount());
        std::string pdf = PrintRun("barcodes");
        ASSERT_FALSE(pdf.empty());
        EXPECT_EQ(3, PdfOutput::Pages(pdf));
        std::vector<std::string> pages = RenderPages(pdf);
        ASSERT_EQ(3u, pages.size());
        for (const std::string& page : pages) {
            for (const std::string& found : DecodeLabels(page, 2, 5)) {
                auto at = expected.find(found);
                ASSERT_NE(expected.end(), at) << "read " << found << " on " << page;
                ++at->second;
            }
        }
        for (const auto& record : expected)
            EXPECT_EQ(1, record.second) << record.first;
        if (!HasFailure()) {
            RemovePages(pages);
            PdfOutput::Remove(pdf);
        }
    }
}

// A record EAN-13 cannot take prints the notice with its reason, beside a
// good record that still reads; a 0.5 mm shape line prints 0.5 mm wide.
TEST_F(DrawingPrintWindowTest, ABadRecordPrintsItsNoticeAndAShapeLinePrintsItsWidth)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    ASSERT_NE(nullptr, drawers.barcodeDraw);
    ASSERT_NE(nullptr, drawers.shapeDraw);
    FitTenLabelsOnThePrinter();
    CBarCodeItem* barcode = AddBoundBarcode(2, {CString("690123456789"), CString("69012345678X")});
    barcode->m_top = 400;
    barcode->m_height = doc.m_labelHeight / 2 - 800;
    // A vertical line down the lower half of the label, 0.5 mm wide.
    CShapeItem* shape = new CShapeItem;
    shape->m_settings.values[0] = 4;
    shape->m_settings.values[1] = 50;
    shape->m_left = 1000;
    shape->m_top = doc.m_labelHeight / 2 + 200;
    shape->m_width = 2000;
    shape->m_height = doc.m_labelHeight / 2 - 600;
    doc.AddItem(shape);

    std::string pdf = PrintRun("badrecord");
    ASSERT_FALSE(pdf.empty());
    std::string text = PdfOutput::Text(pdf);
    EXPECT_NE(std::string::npos, text.find(Utf8("EAN-13: 只能是数字"))) << text;
    std::vector<std::string> pages = RenderPages(pdf);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(std::vector<std::string>{"EAN-13:6901234567892"}, DecodeBarcodes(pages[0]));

    // Rows of the page through the lower half of the first label: the dark
    // runs there are its outline's two hairlines and the shape's line.
    int labelTopPx = static_cast<int>((300 + doc.m_labelHeight * 3 / 4) * 300 / 2540.0);
    std::vector<int> runs;
    for (int dy = -40; dy <= 40; dy += 20) {
        std::string row = PdfOutput::Run("convert '" + pages[0] + "' -crop 100000x1+0+" + std::to_string(labelTopPx + dy) +
                                         " +repage -colorspace gray -threshold 50% -depth 8 gray:-");
        int run = 0;
        for (char pixel : row) {
            if (static_cast<unsigned char>(pixel) < 128) {
                ++run;
            } else if (run > 0) {
                if (run > 1)   // the label outlines are hairlines
                    runs.push_back(run);
                run = 0;
            }
        }
    }
    ASSERT_EQ(5u, runs.size()) << "the first label's line on five rows (the second label is below it)";
    // 0.5 mm at 300 dpi is 5.9 pixels.
    for (int run : runs) {
        EXPECT_GE(run, 5);
        EXPECT_LE(run, 7);
    }
    RemovePages(pages);
    PdfOutput::Remove(pdf);
}

// A new text box and a new barcode box, the tools' defaults, on one label:
// the barcode's readable text is set in the text box's face, so the page
// carries one font (a second face is sent to the printer again on every page).
TEST_F(DrawingPrintWindowTest, ADefaultTextAndADefaultBarcodePrintWithOneFont)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    ASSERT_NE(nullptr, drawers.barcodeDraw);
    FitTenLabelsOnThePrinter();
    CTextItem* text = new CTextItem;
    text->m_left = 500;
    text->m_top = 300;
    text->m_width = doc.m_labelWidth - 1000;
    text->m_height = 800;
    doc.AddItem(text);
    CBarCodeItem* barcode = new CBarCodeItem;
    barcode->m_left = 500;
    barcode->m_top = 1300;
    barcode->m_width = doc.m_labelWidth - 1000;
    barcode->m_height = doc.m_labelHeight - 1800;
    doc.AddItem(barcode);
    const std::string written = Utf8(text->m_text);   // the run reopens the document

    std::string pdf = PrintRun("onefont");
    ASSERT_FALSE(pdf.empty());
    std::string printed = PdfOutput::Text(pdf);
    EXPECT_NE(std::string::npos, printed.find(written)) << printed;
    EXPECT_NE(std::string::npos, printed.find("1234567890128")) << "the readable text: " << printed;
    // pdffonts: two heading lines, then a line per font.
    std::string fonts = PdfOutput::Run("pdffonts '" + pdf + "' | tail -n +3");
    EXPECT_EQ(1, std::count(fonts.begin(), fonts.end(), '\n')) << fonts;
    std::vector<std::string> pages = RenderPages(pdf);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(std::vector<std::string>{"CODE-128:1234567890128"}, DecodeBarcodes(pages[0]));
    RemovePages(pages);
    PdfOutput::Remove(pdf);
}

} // namespace
