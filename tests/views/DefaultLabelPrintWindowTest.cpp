// A label made the way the tools make it (a new text box: no face, size 0),
// bound to the data table, filled by the text-file plug-in's import and
// printed through the CUPS PDF queue: every record prints once, on as many
// pages as the layout needs.
#include "PrintViewFixture.h"
#include "AfxMessageBox.h"
#include "CCreateContext.h"
#include "CDataGridView.h"
#include "CPluginLibraries.h"
#include "DataViewIds.h"
#include "FrameworkIds.h"
#include "FrameworkPrintIds.h"
#include "PdfOutput.h"
#include "PluginFolder.h"
#include "PropertyTreeHost.h"
#include "TextImportDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <string>
#include <vector>

namespace {

std::vector<CString> g_boxes;
int RecordBox(const CString& text, UINT)
{
    g_boxes.push_back(text);
    return IDOK;
}
INT_PTR AcceptPrintDialog(PRINTDLG*) { return IDOK; }

class DefaultLabelPrintWindowTest : public ::testing::Test, public PrintViewFixture {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&init);
        g_boxes.clear();
        CPluginLibraries::SetModules(&modules);
    }
    void TearDown() override
    {
        text_import::Disarm();
        AfxSetPrintDlgHook(nullptr);
        AfxSetMessageBoxHook(nullptr);
        if (dataHost.m_hWnd) dataHost.DestroyWindow();
        Close();
        CPluginLibraries::SetModules(nullptr);
        if (ostrel) ::FreeLibrary(ostrel);
    }
    // The data view over the document, with the text-file plug-in loaded as
    // the host loads it; the import reads file into the first item's column.
    void Import(const CString& file)
    {
        ASSERT_TRUE(folder.AddShippedPlugin(L"Ostrel.dll"));
        ostrel = ::LoadLibraryW(folder.PathOf(L"Ostrel.dll").c_str());
        ASSERT_NE(HMODULE(NULL), ostrel);
        modules.SetAt("Ostrel.dll", ostrel);
        LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        ASSERT_TRUE(dataHost.CreateEx(0, cls, "data view host", WS_POPUP | WS_CLIPCHILDREN, 40, 40, 640, 420, NULL,
                                      NULL));
        CDataGridView* data = new CDataGridView;
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        ASSERT_TRUE(data->Create(NULL, "AnyWindowName", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &dataHost,
                                 AFX_IDW_PANE_FIRST + 1, &context));
        CPropertyTreeHost::ShowActive(dataHost.m_hWnd);
        data->OnInitialUpdate();
        CPropertyTreeHost::Pump();
        using namespace text_import;
        Arm({Pick(file), SelectSeparator("逗号    ( ',' )"), Field(1, 1), Read(), Ok()});
        data->SendMessage(WM_COMMAND, ID_DATA_READ_FILE, 0);
        CPropertyTreeHost::Pump();
        EXPECT_TRUE(Current().shown);
        EXPECT_TRUE(Current().messages.empty());
        dataHost.DestroyWindow();
    }

    PluginFolder folder;
    CMapStringToPtr modules;
    HMODULE ostrel = nullptr;
    CWnd dataHost;
};

TEST_F(DefaultLabelPrintWindowTest, ADefaultTextBoundToImportedRecordsPrintsEveryRecordOnce)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    Open();
    // Two columns of five labels on the queue's printable area.
    HDC printerDC = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
    doc.m_labelWidth = (GetDeviceCaps(printerDC, HORZSIZE) * 100 - 300) / 2;
    doc.m_labelHeight = (GetDeviceCaps(printerDC, VERTSIZE) * 100 - 600) / 5;
    DeleteDC(printerDC);

    // The text tool's item as it comes, bound to the table.
    CTextItem* text = new CTextItem;
    text->m_left = 500;
    text->m_top = 500;
    text->m_width = doc.m_labelWidth - 1000;
    text->m_height = 1500;
    doc.AddItem(text);
    ASSERT_EQ(0, text->m_points);
    ASSERT_EQ('\0', text->m_logFont.lfFaceName[0]);
    text->m_dataSource = DATA_SOURCE_TABLE;   // what the data-source row commits
    doc.AddDataColumn(text->m_name, text->m_id);

    std::string lines;
    for (int n = 1; n <= 26; ++n) lines += "LINE" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ",x\n";
    Import(folder.WriteDataFile("records.txt", lines));
    ASSERT_EQ(26, doc.GetRecordCount());

    CString name = PdfOutput::UniqueName("defaultlabel");
    doc.SetTitle(name);
    AfxSetMessageBoxHook(RecordBox);
    view->OnInitialUpdate();
    AfxSetPrintDlgHook(AcceptPrintDialog);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes[0].GetString());

    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(3, PdfOutput::Pages(pdf));
    std::string all = PdfOutput::Text(pdf);
    for (int n = 1; n <= 26; ++n) {
        char record[8];
        std::snprintf(record, sizeof(record), "LINE%02d", n);
        size_t at = all.find(record);
        ASSERT_NE(std::string::npos, at) << record << " missing in:\n" << all;
        EXPECT_EQ(std::string::npos, all.find(record, at + 1)) << record << " printed twice";
    }
    PdfOutput::Remove(pdf);
}

} // namespace
