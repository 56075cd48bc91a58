// "Vellary.exe /p file": the real program opens the label file hidden, the
// design view (the active view at start-up) prints one label centred on the
// page of the default printer, its items without data, and the program
// ends; the test environment's CUPS PDF queue turns the job into a PDF.
#include "ScratchFolder.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "PdfOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

CString ProgramFolder()
{
    wchar_t file[MAX_PATH];
    ::GetModuleFileNameW(nullptr, file, MAX_PATH);
    CString path = CString::FromWide(file);
    return path.Left(path.ReverseFind('\\') + 1);
}

// The box of the first word of the PDF's first page that holds word
// (pdftotext -bbox), in points from the page's top-left corner.
bool WordBox(const std::string& pdf, const char* word, double* xMin, double* yMin)
{
    std::string boxes = PdfOutput::Run("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    std::istringstream lines(boxes);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<word") == std::string::npos || line.find(word) == std::string::npos) continue;
        size_t x = line.find("xMin=\""), y = line.find("yMin=\"");
        if (x == std::string::npos || y == std::string::npos) return false;
        *xMin = std::atof(line.c_str() + x + 6);
        *yMin = std::atof(line.c_str() + y + 6);
        return true;
    }
    return false;
}

TEST(CommandLinePrintWindowTest, SlashPPrintsTheDesignViewsLabelCentredWithoutDataAndEnds)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    // A label of 8500 x 5000 with a bound text item and 25 records.
    ScratchFolder folder;
    CString name = PdfOutput::UniqueName("cmdprint");
    CString path = folder.File(name + ".vly");
    {
        CVellaryDoc doc;
        doc.OnNewDocument();
        CTextItem* item = new CTextItem;
        item->m_text = "OWNTEXT";
        item->m_dataSource = DATA_SOURCE_TABLE;
        item->m_left = 500;
        item->m_top = 500;
        item->m_width = 7000;
        item->m_height = 1500;
        item->m_points = 12;
        doc.AddItem(item);
        for (int key = 1; key <= 25; ++key) {
            CString text;
            text.Format("REC%02d", key);
            doc.AppendDataCell(item->m_name, item->m_id, text, key);
        }
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }

    std::wstring line = (CString("\"") + ProgramFolder() + "Vellary.exe\" /p \"" + path + "\"").ToWide();
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    CloseHandle(process.hThread);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 60000)) << "the program did not end";
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    EXPECT_EQ(0u, exitCode);
    TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hProcess);

    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty()) << "no PDF for " << (const char*)name;
    EXPECT_EQ(1, PdfOutput::Pages(pdf));
    std::string text = PdfOutput::Text(pdf);
    EXPECT_NE(std::string::npos, text.find("OWNTEXT"));     // the item's own text
    EXPECT_EQ(std::string::npos, text.find("REC"));         // no record's

    // The label centred on the printable area (A4 at 300 dpi: 209 x 297 mm,
    // no offsets): its item 5 mm in from the label's left and top edges.
    double x = 0, y = 0;
    ASSERT_TRUE(WordBox(pdf, "OWNTEXT", &x, &y));
    const double pointsPerUnit = 72.0 / 2540.0;
    double expectedX = (20900 / 2 - 8500 / 2 + 500) * pointsPerUnit;
    double expectedY = (29700 / 2 - 5000 / 2 + 500) * pointsPerUnit;
    EXPECT_NEAR(expectedX, x, 6.0);
    EXPECT_NEAR(expectedY, y, 8.0);
    PdfOutput::Remove(pdf);
}

} // namespace
