// A page printed through the platform's printing into the test environment's
// CUPS PDF queue comes out as a PDF with the page's text.
#include "CPrinterTarget.h"
#include "PdfOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterPdfTest, TwoPagesThroughThePrinterTargetBecomeAPdfOfTwoPages)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    HDC printer = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
    ASSERT_NE(nullptr, printer);
    // The queue's A4 paper at 300 dpi: a printable area of 209 x 297 mm.
    EXPECT_EQ(209, GetDeviceCaps(printer, HORZSIZE));
    EXPECT_EQ(297, GetDeviceCaps(printer, VERTSIZE));

    CString name = PdfOutput::UniqueName("printer-target");
    {
        CPrinterTarget target(printer);
        CDC* dc = target.GetDC();
        EXPECT_TRUE(dc->IsPrinting());
        ASSERT_GT(target.StartDoc(name), 0);
        for (int page = 1; page <= 2; ++page) {
            ASSERT_GT(target.StartPage(), 0);
            dc->SetMapMode(MM_HIMETRIC);
            CString text;
            // Letters and digits only: the PDF reads a printed "-" back as a soft hyphen.
            text.Format("PAGE%dTEXT", page);
            dc->TextOut(2000, -2000, text);
            dc->Rectangle(1000, -1000, 9500, -6000);
            ASSERT_GT(target.EndPage(), 0);
        }
        ASSERT_GT(target.EndDoc(), 0);
    }
    DeleteDC(printer);

    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty()) << "no PDF for " << (const char*)name;
    EXPECT_EQ(2, PdfOutput::Pages(pdf));
    EXPECT_NE(std::string::npos, PdfOutput::Text(pdf, 1).find("PAGE1TEXT"));
    EXPECT_EQ(std::string::npos, PdfOutput::Text(pdf, 1).find("PAGE2TEXT"));
    EXPECT_NE(std::string::npos, PdfOutput::Text(pdf, 2).find("PAGE2TEXT"));
    PdfOutput::Remove(pdf);
}

} // namespace
