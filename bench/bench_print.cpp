// Print runs of 1,000 and 10,000 labels bound to the data table (a text and
// a barcode from the test barcode plug-in on each), drawn page by page by the
// sheet painter into the metafile printer (pages counted and dropped), and
// through the real print path (the default printer, the CUPS PDF queue of the
// test environment) to a finished PDF. Prints labels per second and how much
// the process's memory grew during each run.
// Run: cmake/winenv.sh start build; cmake/wine-run.sh build/bin/bench_print.exe
#include "CBarCodeItem.h"
#include "CDrawerRegistry.h"
#include "CMapStringToPtr.h"
#include "CMetafilePrinter.h"
#include "CPrinterTarget.h"
#include "CSheetLayout.h"
#include "CSheetPainter.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "PdfOutput.h"
#include "PrintRun.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// A document of labels count records: a bound text and a bound barcode.
void FillDocument(CVellaryDoc& doc, int count)
{
    doc.OnNewDocument();
    CTextItem* text = new CTextItem;
    text->m_dataSource = DATA_SOURCE_TABLE;
    text->m_left = 200; text->m_top = 200; text->m_width = 8000; text->m_height = 1500;
    text->m_points = 12;
    doc.AddItem(text);
    CBarCodeItem* barcode = new CBarCodeItem;
    barcode->m_dataSource = DATA_SOURCE_TABLE;
    barcode->m_left = 200; barcode->m_top = 2000; barcode->m_width = 8000; barcode->m_height = 2500;
    doc.AddItem(barcode);
    for (int key = 1; key <= count; ++key) {
        CString value;
        value.Format("LABEL%05d", key);
        doc.AppendDataCell(text->m_name, text->m_id, value, key);
        value.Format("%012d", key);
        doc.AppendDataCell(barcode->m_name, barcode->m_id, value, key);
    }
}

} // namespace

int main()
{
    HMODULE plugin = InstallBarcodeDrawer(L"testplugins\\TestBarcode.dll");
    if (!plugin) {
        std::printf("bench_print: the test barcode plug-in is not built\n");
        return 1;
    }

    CString printerName = PdfOutput::DefaultPrinter();
    HDC printer = printerName.IsEmpty() ? NULL
                                        : CreateDCW(L"WINSPOOL", printerName.ToWide().c_str(), nullptr, nullptr);
    std::printf("reference: %s\n", printer ? (const char*)printerName : "the display (no printer)");

    for (int labels : {1000, 10000}) {
        CVellaryDoc doc;
        CVellaryDoc::SetActive(&doc);
        FillDocument(doc, labels);
        {
            CMetafilePrinter metafiles(printer, FALSE);
            RunResult run = PrintRun(doc, metafiles, "bench", labels);
            std::printf("metafile printer: %5d labels, %4d pages: %7.2f s, %8.0f labels/s, memory +%zu KB"
                        " (private bytes %zu KB)\n",
                        labels, run.pages, run.seconds, labels / run.seconds, run.growth / 1024,
                        PrivateBytes() / 1024);
        }
        if (printer && PdfOutput::Available()) {
            CString name = PdfOutput::UniqueName("benchprint");
            auto start = std::chrono::steady_clock::now();
            RunResult run;
            {
                CPrinterTarget target(printer);
                run = PrintRun(doc, target, name, labels);
            }
            std::string pdf = PdfOutput::WaitFor(name, 600000);
            double total = Seconds(start);
            int pdfPages = pdf.empty() ? 0 : PdfOutput::Pages(pdf);
            std::printf("printer (spooled): %5d labels, %4d pages: %7.2f s, %8.0f labels/s, memory +%zu KB\n", labels,
                        run.pages, run.seconds, labels / run.seconds, run.growth / 1024);
            std::printf("finished PDF:      %5d labels, %4d pages: %7.2f s, %8.0f labels/s\n", labels, pdfPages,
                        total, labels / total);
            PdfOutput::Remove(pdf);
        }
        CVellaryDoc::SetActive(nullptr);
    }
    if (printer) DeleteDC(printer);
    CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, nullptr);
    return 0;
}
