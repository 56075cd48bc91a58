// The shipped barcode plug-in's share of a print run: 10,000 labels, each a
// bound text and a bound Code 128 barcode drawn by plugin\Barcode.dll, against
// the same labels with a second bound text in the barcode's place; both
// through the real print path (the CUPS PDF queue) to a finished PDF, in one
// run of this program. Prints both times, each the median of a few rounds,
// and their ratio (the barcode may add at most 25 %).
// Run: cmake/winenv.sh start build; cmake/wine-run.sh build/bin/bench_barcode.exe [labels [rounds]]
#include "CBarCodeItem.h"
#include "CDrawerRegistry.h"
#include "CMapStringToPtr.h"
#include "CPrinterTarget.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "PdfOutput.h"
#include "PrintRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

CTextItem* AddBoundText(CVellaryDoc& doc, int top)
{
    CTextItem* text = new CTextItem;
    text->m_dataSource = DATA_SOURCE_TABLE;
    text->m_left = 200; text->m_top = top; text->m_width = 8000; text->m_height = 1500;
    text->m_points = 12;
    doc.AddItem(text);
    return text;
}

// count labels: a bound text and below it a bound Code 128 barcode (a new
// barcode box's settings) or a second bound text.
void FillDocument(CVellaryDoc& doc, int count, bool barcode)
{
    doc.OnNewDocument();
    CTextItem* text = AddBoundText(doc, 200);
    CDrawItem* second;
    if (barcode) {
        CBarCodeItem* item = new CBarCodeItem;
        item->m_dataSource = DATA_SOURCE_TABLE;
        item->m_left = 200; item->m_top = 2000; item->m_width = 8000; item->m_height = 2500;
        doc.AddItem(item);
        second = item;
    } else {
        second = AddBoundText(doc, 2000);
    }
    for (int key = 1; key <= count; ++key) {
        CString value;
        value.Format("LABEL%05d", key);
        doc.AppendDataCell(text->m_name, text->m_id, value, key);
        value.Format("VLY-%08d", key);
        doc.AppendDataCell(second->m_name, second->m_id, value, key);
    }
}

// Seconds from the start of the document to the finished PDF.
double PrintToPdf(CVellaryDoc& doc, HDC printer, int labels, int* pdfPages, double* spooled)
{
    CString name = PdfOutput::UniqueName("benchbarcode");
    auto start = std::chrono::steady_clock::now();
    {
        CPrinterTarget target(printer);
        *spooled = PrintRun(doc, target, name, labels).seconds;
    }
    std::string pdf = PdfOutput::WaitFor(name, 1800000);
    double seconds = Seconds(start);
    *pdfPages = pdf.empty() ? 0 : PdfOutput::Pages(pdf);
    PdfOutput::Remove(pdf);
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int labels = argc > 1 ? std::atoi(argv[1]) : 10000;
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    HMODULE plugin = InstallBarcodeDrawer(L"plugin\\Barcode.dll");
    if (!plugin) {
        std::printf("bench_barcode: plugin\\Barcode.dll is not built\n");
        return 1;
    }
    CString printerName = PdfOutput::DefaultPrinter();
    if (printerName.IsEmpty() || !PdfOutput::Available()) {
        std::printf("bench_barcode: no PDF queue (start the environment with cmake/winenv.sh start build)\n");
        return 1;
    }
    HDC printer = CreateDCW(L"WINSPOOL", printerName.ToWide().c_str(), nullptr, nullptr);

    // The two kinds take turns, and each kind's median round counts: one slow
    // moment of a shared machine then moves neither figure.
    std::vector<double> seconds[2];
    for (int round = 1; round <= rounds; ++round) {
        for (int withBarcode = 0; withBarcode < 2; ++withBarcode) {
            CVellaryDoc doc;
            CVellaryDoc::SetActive(&doc);
            FillDocument(doc, labels, withBarcode != 0);
            int pages = 0;
            double spooled = 0;
            double taken = PrintToPdf(doc, printer, labels, &pages, &spooled);
            seconds[withBarcode].push_back(taken);
            std::printf("round %d, %-17s %5d labels, %4d PDF pages: %7.2f s (%.2f s spooling), %6.0f labels/s\n",
                        round, withBarcode ? "text + Code 128:" : "two texts:", labels, pages, taken, spooled,
                        labels / taken);
            CVellaryDoc::SetActive(nullptr);
        }
    }
    double texts = Median(seconds[0]), barcode = Median(seconds[1]);
    double ratio = barcode / texts;
    std::printf("medians of %d rounds: two texts %.2f s, text + Code 128 %.2f s\n", rounds, texts, barcode);
    std::printf("the barcode adds %.1f %% (at most 25 %%: %s)\n", (ratio - 1) * 100, ratio <= 1.25 ? "yes" : "NO");
    DeleteDC(printer);
    CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, nullptr);
    return 0;
}
