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

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof(counters));
    // Wine reports no private usage; the commit charge stands in for it.
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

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

struct RunResult {
    double seconds;
    int pages;
    SIZE_T growth;   // largest growth of private bytes during the run
};

// The run's pages, as the print loop makes them.
RunResult PrintRun(CVellaryDoc& doc, CPrintTarget& target, const char* name, int labels)
{
    CDC* dc = target.GetDC();
    SIZE_T before = PrivateBytes(), peak = before;
    auto start = std::chrono::steady_clock::now();
    target.StartDoc(name);
    CSheetLayout layout;
    layout.m_labelWidth = doc.m_labelWidth;
    layout.m_labelHeight = doc.m_labelHeight;
    dc->SetMapMode(MM_HIMETRIC);
    layout.Arrange(CSheetLayout::PrintArea(dc->GetDeviceCaps(HORZSIZE), dc->GetDeviceCaps(VERTSIZE)));
    int pages = layout.PageCount(labels);
    CSheetPainter painter(&doc, nullptr, TRUE, labels);
    int curLabel = 0;
    for (int page = 1; page <= pages; ++page) {
        target.StartPage();
        dc->SetMapMode(MM_HIMETRIC);
        painter.DrawPage(dc, layout, page, &curLabel);
        target.EndPage();
        if (page % 20 == 0) peak = std::max(peak, PrivateBytes());
    }
    target.EndDoc();
    peak = std::max(peak, PrivateBytes());
    return RunResult{Seconds(start), pages, peak - before};
}

} // namespace

int main()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder = folder.substr(0, folder.find_last_of(L'\\') + 1);
    HMODULE plugin = LoadLibraryW((folder + L"testplugins\\TestBarcode.dll").c_str());
    if (!plugin) {
        std::printf("bench_print: the test barcode plug-in is not built\n");
        return 1;
    }
    CMapStringToPtr drawers;
    drawers.SetAt("基本条码绘制插件", plugin);
    CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, &drawers);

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
