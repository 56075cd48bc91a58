// The print view: its settings from the document and the printer, its
// property page and the commits, a run through the class library's print
// loop (into the metafile printer, and through the CUPS PDF queue into a
// PDF), the print preview, and the on-screen sheet.
#include "ScratchFolder.h"
#include "../document/PictureTestFiles.h"
#include "MessageBoxRecorder.h"
#include "PrintViewFixture.h"
#include "CMetafilePrinter.h"
#include "COptionTreeCheckRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeLinkRow.h"
#include "COptionTreeStaticRow.h"
#include "CPictureItem.h"
#include "CPrintPreviewWnd.h"
#include "CPrinterTarget.h"
#include "EmfText.h"
#include "FrameworkPrintIds.h"
#include "MemoryCanvas.h"
#include "PdfOutput.h"
#include "ScreenCapture.h"
#include "UserInput.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

INT_PTR AcceptPrintDialog(PRINTDLG*) { return IDOK; }
INT_PTR CancelPrintDialog(PRINTDLG*) { return IDCANCEL; }
INT_PTR ChoosePagesTwoToNine(PRINTDLG* pd)
{
    pd->Flags = (pd->Flags & ~PD_ALLPAGES) | PD_PAGENUMS;
    pd->nFromPage = 2;
    pd->nToPage = 9;
    return IDOK;
}

class PrintViewWindowTest : public ::testing::Test, public PrintViewFixture {
protected:
    void SetUp() override
    {
        Open();
    }
    void TearDown() override
    {
        CPrintTarget::SetOverride(nullptr);
        AfxSetPrintDlgHook(nullptr);
        Close();
    }
    // Labels sized so that the printable area of reference holds 2 columns
    // and 5 rows with the default spacings and margins.
    void FitTenLabels(HDC reference)
    {
        int width = GetDeviceCaps(reference, HORZSIZE) * 100, height = GetDeviceCaps(reference, VERTSIZE) * 100;
        doc.m_labelWidth = (width - 300) / 2;
        doc.m_labelHeight = (height - 600) / 5;
    }
    void FitTenLabelsOnThePrinter()
    {
        HDC printerDC = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
        FitTenLabels(printerDC);
        DeleteDC(printerDC);
    }
    COptionTree* tree() { return bar.GetOptionTree(); }
    void Commit(COptionTreeRow* row)
    {
        NMOPTIONTREE note = {};
        note.hdr.hwndFrom = tree()->m_hWnd;
        note.hdr.idFrom = IDC_PROPERTY_TREE;
        note.hdr.code = static_cast<UINT>(OT_NOTIFY_VALUE_COMMITTED);
        note.row = row;
        view->SendMessage(WM_NOTIFY, IDC_PROPERTY_TREE, reinterpret_cast<LPARAM>(&note));
    }
    void CommitNumber(const char* label, int value)
    {
        COptionTreeEditRow* row = COptionTreeEditRow::FromRow(tree()->FindRow(label));
        ASSERT_NE(nullptr, row) << label;
        row->SetNumber(value);
        Commit(row);
    }
    // The record texts of a metafile page, in drawing order.
    static std::vector<CString> Records(HENHMETAFILE page)
    {
        std::vector<CString> records;
        for (const CString& text : EmfTextsOnly(page))
            if (text.Left(3) == "REC") records.push_back(text);
        return records;
    }
    MessageBoxRecorder messageBoxes;
};

TEST_F(PrintViewWindowTest, InitialUpdateTakesTheDocumentAndThePrinter)
{
    doc.m_labelWidth = 6000;
    doc.m_labelHeight = 3000;
    view->OnInitialUpdate();
    EXPECT_EQ(6000, view->m_labelWidth);
    EXPECT_EQ(3000, view->m_labelHeight);
    EXPECT_EQ(1, view->m_labelCount);            // no data columns: one label
    // The printer reports 2100 x 2970 tenths of a millimetre, and the view keeps hundredths: 21000
    // x 29700.
    EXPECT_EQ(21000, view->m_paperWidth);
    EXPECT_EQ(29700, view->m_paperHeight);
    EXPECT_EQ(0, view->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_STREQ("VellaryPDF", reinterpret_cast<const char*>(view->m_devMode.dmDeviceName));

    AddBoundText(25);
    view->m_labelCount = 7;                      // typed, then replaced
    printer.orientation = DMORIENT_LANDSCAPE;
    view->OnInitialUpdate();
    EXPECT_EQ(25, view->m_labelCount);
    EXPECT_EQ(1, view->m_columnCount);
    // The printer still reports the same width and length. Only the orientation changed, so the
    // view has to swap the two sides itself.
    EXPECT_EQ(29700, view->m_paperWidth);
    EXPECT_EQ(21000, view->m_paperHeight);

    // Without a printer the paper keeps its size and the names are empty.
    printer.present = FALSE;
    view->OnInitialUpdate();
    EXPECT_EQ(29700, view->m_paperWidth);
    EXPECT_EQ('\0', view->m_devMode.dmDeviceName[0]);
}

// The view holds its own background picture, so a second OnInitialUpdate has to clear it and not
// merely skip loading a new one.
TEST_F(PrintViewWindowTest, ADocumentWithoutBackgroundDropsTheEarlierOne)
{
    // A background from the document's store, then a document without one.
    static const unsigned char bmp[] = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                                  // file header
        40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,          // 1 x 1, 24 bits
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 255, 0};                                                                  // one red pixel
    ScratchFolder folder;
    CString path = folder.File("printview-background.bmp");
    HANDLE file = CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bmp, sizeof(bmp), &written, nullptr);
    // The file was opened with no sharing, so the view could not read it while this handle is
    // open.
    CloseHandle(file);

    doc.m_backgroundPath = path;
    view->OnInitialUpdate();
    EXPECT_TRUE(view->m_background.HasPicture());
    doc.OnNewDocument();
    view->OnInitialUpdate();
    EXPECT_FALSE(view->m_background.HasPicture());
}

TEST_F(PrintViewWindowTest, ThePageShowsTheSettingsAndItsCommitsApply)
{
    AddBoundText(3);
    view->OnInitialUpdate();
    ASSERT_EQ(view->m_hWnd, tree()->GetNotifyTarget());
    ASSERT_NE(nullptr, tree()->FindRow("打印视图属性"));
    COptionTreeStaticRow* paper = dynamic_cast<COptionTreeStaticRow*>(tree()->FindRow("纸张尺寸"));
    ASSERT_NE(nullptr, paper);
    EXPECT_EQ(CString("A4  210.00×297.00 mm"), paper->GetStaticText());
    EXPECT_EQ(RGB(0, 150, 200), tree()->FindRow("页面属性")->GetLabelCellColor());
    // With data columns the count is the record count and cannot be typed.
    EXPECT_TRUE(COptionTreeEditRow::FromRow(tree()->FindRow("打印标签数量"))->IsReadOnly());
    tree()->UpdateWindow();
    std::string shot = screen_capture::SaveWindow("print-view-page", propertyHost.m_hWnd);   // for a person
    if (!shot.empty())
        std::printf("no screenshot: %s\n", shot.c_str());

    CommitNumber("水平", 250);
    CommitNumber("垂直", 0);
    CommitNumber("上", 1200);
    CommitNumber("下", 300);
    CommitNumber("左", 400);
    CommitNumber("右", 500);
    EXPECT_EQ(250, view->m_hSpacing);
    EXPECT_EQ(0, view->m_vSpacing);
    EXPECT_EQ(1200, view->m_marginTop);
    EXPECT_EQ(300, view->m_marginBottom);
    EXPECT_EQ(400, view->m_marginLeft);
    EXPECT_EQ(500, view->m_marginRight);

    COptionTreeCheckRow* border = COptionTreeCheckRow::FromRow(tree()->FindRow("是否打印边框"));
    ASSERT_NE(nullptr, border);
    border->SetChecked(FALSE);
    Commit(border);
    EXPECT_FALSE(view->m_printBorder);

    Commit(tree()->FindRow("打印机设置"));
    EXPECT_EQ(1, printer.setups);
    EXPECT_FALSE(doc.IsModified());   // the print settings never mark the document

    // Without columns the count is the user's.
    doc.DeleteAllItems();
    doc.DeleteAllColumns();
    view->OnInitialUpdate();
    EXPECT_FALSE(COptionTreeEditRow::FromRow(tree()->FindRow("打印标签数量"))->IsReadOnly());
    CommitNumber("打印标签数量", 40);
    EXPECT_EQ(40, view->m_labelCount);
}

// The direct command prints without the print dialog, so no dialog hook is set. The override sends
// the pages to metafiles, where both the text and its position can be read.
TEST_F(PrintViewWindowTest, ARunOf25RecordsPrintsThreePagesEachLabelOnce)
{
    CMetafilePrinter pages(nullptr);
    FitTenLabels(pages.GetReference());
    AddBoundText(25);
    view->OnInitialUpdate();
    CPrintTarget::SetOverride(&pages);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);

    ASSERT_EQ(1, pages.GetDocCount());
    EXPECT_FALSE(pages.WasAborted());
    EXPECT_EQ(doc.GetTitle(), pages.GetDocName());
    ASSERT_EQ(3, pages.GetPageCount());
    int number = 1;
    for (int page = 0; page < 3; ++page) {
        std::vector<EmfText> texts;
        // Records would drop the positions, and the column checks below need them.
        for (const EmfText& t : ReadEmfTexts(pages.GetPage(page)))
            if (t.text.Left(3) == "REC") texts.push_back(t);
        ASSERT_EQ(page < 2 ? 10u : 5u, texts.size()) << "page " << page + 1;
        // The number runs on across pages, so a label that is skipped or repeated shifts every
        // later comparison and fails.
        for (size_t i = 0; i < texts.size(); ++i, ++number) {
            CString expected;
            expected.Format("REC%02d", number);
            EXPECT_EQ(expected, texts[i].text);
            // Down the first column, then the second.
            size_t row = i % 5, column = i / 5;
            if (row > 0) {
                EXPECT_EQ(texts[i - 1].at.x, texts[i].at.x);
                EXPECT_LT(texts[i - 1].at.y, texts[i].at.y);
            }
            if (column > 0) {
                EXPECT_GT(texts[i].at.x, texts[i - 5].at.x);
                EXPECT_EQ(texts[i - 5].at.y, texts[i].at.y);
            }
        }
    }
    EXPECT_EQ(26, number);
}

// Both commands use the same target, so a document count of 1 at the end also proves that the
// cancelled command started none. Twelve records at ten to a page make the two pages.
TEST_F(PrintViewWindowTest, ThePrintDialogComesFirstAndItsCancelPrintsNothing)
{
    CMetafilePrinter pages(nullptr);
    FitTenLabels(pages.GetReference());
    AddBoundText(12);
    view->OnInitialUpdate();
    CPrintTarget::SetOverride(&pages);

    AfxSetPrintDlgHook(CancelPrintDialog);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(0, pages.GetDocCount());

    AfxSetPrintDlgHook(AcceptPrintDialog);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(1, pages.GetDocCount());
    EXPECT_EQ(2, pages.GetPageCount());
}

TEST_F(PrintViewWindowTest, APageRangeFromTheDialogEndsAtTheRunsLastPage)
{
    CMetafilePrinter pages(nullptr);
    FitTenLabels(pages.GetReference());
    AddBoundText(25);
    view->OnInitialUpdate();
    CPrintTarget::SetOverride(&pages);
    AfxSetPrintDlgHook(ChoosePagesTwoToNine);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // Pages 2 and 3 of the run become recorded pages 0 and 1, so the first opens with REC11 and
    // the second holds REC21 to REC25. The ASSERT guards the indexing that follows.
    ASSERT_EQ(2, pages.GetPageCount());
    EXPECT_EQ(CString("REC11"), Records(pages.GetPage(0))[0]);
    EXPECT_EQ(5u, Records(pages.GetPage(1)).size());
}

TEST_F(PrintViewWindowTest, ARunOnWhichNoLabelFitsIsRefusedWithAMessage)
{
    CMetafilePrinter pages(nullptr);
    AddBoundText(5);
    doc.m_labelWidth = GetDeviceCaps(pages.GetReference(), HORZSIZE) * 100;   // wider than the area
    view->OnInitialUpdate();
    CPrintTarget::SetOverride(&pages);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(pages.WasAborted());
    EXPECT_EQ(0, pages.GetPageCount());
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_NE(-1, messageBoxes.texts[0].Find("无法排版"));

    // A step of 0 neither hangs nor divides by zero.
    doc.m_labelWidth = 0;
    view->OnInitialUpdate();
    view->m_hSpacing = 0;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(2u, messageBoxes.texts.size());
    EXPECT_EQ(0, pages.GetPageCount());
}

// A page target that presses the printing dialog's Cancel when page 1 is done.
class CCancellingPrinter : public CMetafilePrinter {
public:
    // Tells a run that was cancelled from one where the dialog was never found, in which case no
    // Cancel is sent.
    BOOL dialogSeen = FALSE;
    // The base call comes first, so the page is complete and counted before the cancel. #32770 is
    // the window class of standard dialogs. The click is sent and not posted, so the dialog has
    // handled it before the print loop can start another page. The base result is passed on
    // unchanged, so the run ends through the cancel and not through a page error.
    int EndPage() override
    {
        int result = CMetafilePrinter::EndPage();
        if (HWND dialog = FindWindowW(L"#32770", L"打印")) {
            dialogSeen = TRUE;
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        return result;
    }
};

TEST_F(PrintViewWindowTest, CancelInThePrintingDialogEndsTheRunAfterThePage)
{
    CCancellingPrinter pages;
    FitTenLabels(pages.GetReference());
    AddBoundText(25);
    view->OnInitialUpdate();
    CPrintTarget::SetOverride(&pages);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(pages.dialogSeen);
    // The 25 records need three pages, so a count of 1 shows that the loop stopped at the next
    // page boundary.
    EXPECT_EQ(1, pages.GetPageCount());
    EXPECT_TRUE(pages.WasAborted());
    EXPECT_EQ(nullptr, FindWindowW(L"#32770", L"打印"));   // the dialog went with the run
    // A frame left disabled after the run would accept no more input.
    EXPECT_TRUE(frame->IsWindowEnabled());
}

// A page target whose spooler refuses the end of page 2.
class CFailingPagePrinter : public CMetafilePrinter {
public:
    CFailingPagePrinter() : CMetafilePrinter(nullptr) {}
    int ended = 0;
    int EndPage() override
    {
        if (GetPageCount() == 1) return SP_ERROR;
        return CMetafilePrinter::EndPage();
    }
    int EndDoc() override
    {
        ++ended;
        return CMetafilePrinter::EndDoc();
    }
};

// An item that cannot be drawn from the label of a given number on.
class CBrokenItem : public CTextItem {
public:
    PrintViewFixture* owner = nullptr;
    int failFrom = 11;
    void Draw(CDC* dc, CRect origin, double zoom, const char* data) override
    {
        if (static_cast<CPageView*>(owner->view)->m_curLabel >= failFrom)
            throw std::runtime_error("picture decoder out of memory");
        CTextItem::Draw(dc, origin, zoom, data);
    }
};

TEST_F(PrintViewWindowTest, ARunThatFailsOnPageTwoIsAbortedWithOneMessage)
{
    struct Case {
        const char* what;
        bool spooler;              // the spooler refuses page 2; else an item throws on label 11
        const char* where;
    } cases[] = {
        {"spooler", true, "第 2 页"},
        {"drawing", false, "第 2 页的标签 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messageBoxes.texts.clear();
        doc.DeleteContents();
        CFailingPagePrinter failing;
        CMetafilePrinter plain(nullptr);
        CMetafilePrinter& pages = c.spooler ? failing : plain;
        FitTenLabels(pages.GetReference());
        AddBoundText(25);
        if (!c.spooler) {
            CBrokenItem* broken = new CBrokenItem;
            broken->owner = this;
            doc.AddItem(broken);
        }
        view->OnInitialUpdate();
        CPrintTarget::SetOverride(&pages);
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        CPrintTarget::SetOverride(nullptr);
        EXPECT_TRUE(pages.WasAborted());
        EXPECT_EQ(0, failing.ended);
        EXPECT_FALSE(pages.IsDocOpen());
        ASSERT_EQ(1u, messageBoxes.texts.size());
        EXPECT_NE(-1, messageBoxes.texts[0].Find(c.where)) << messageBoxes.texts[0].GetString();
        EXPECT_TRUE(frame->IsWindowEnabled());
    }
}

// Through the real queue: the stopped run leaves no job behind.
TEST_F(PrintViewWindowTest, ARunStoppedOnPageTwoHandsNoDocumentToTheQueue)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    FitTenLabelsOnThePrinter();
    AddBoundText(25);
    CBrokenItem* broken = new CBrokenItem;
    broken->owner = this;
    doc.AddItem(broken);
    CString name = PdfOutput::UniqueName("stoppedrun");
    doc.SetTitle(name);
    view->OnInitialUpdate();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_NE(-1, messageBoxes.texts[0].Find("第 2 页的标签 11")) << messageBoxes.texts[0].GetString();
    // A good run after it, to know the queue has caught up.
    broken->failFrom = 1000;
    CString after = PdfOutput::UniqueName("afterstopped");
    doc.SetTitle(after);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    std::string good = PdfOutput::WaitFor(after);
    ASSERT_FALSE(good.empty());
    EXPECT_EQ(3, PdfOutput::Pages(good));
    PdfOutput::Remove(good);
    EXPECT_TRUE(PdfOutput::WaitFor(name, 3000).empty()) << "the stopped run reached the queue";
}

TEST_F(PrintViewWindowTest, APreviewOnWhichNoLabelFitsDoesNotOpen)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "the preview needs a printer";
    AddBoundText(5);
    doc.m_labelHeight = 40000;
    view->OnInitialUpdate();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(nullptr, CPrintPreviewWnd::GetActive());
    EXPECT_EQ(1u, messageBoxes.texts.size());
    EXPECT_TRUE(view->IsWindowVisible());
}

TEST_F(PrintViewWindowTest, ThePreviewOpensPagesAndClosesWithTheBarsBack)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "the preview needs a printer";
    FitTenLabelsOnThePrinter();
    AddBoundText(25);
    view->OnInitialUpdate();
    ASSERT_TRUE(frameBar.IsWindowVisible());

    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPrintPreviewWnd* preview = CPrintPreviewWnd::GetActive();
    ASSERT_NE(nullptr, preview);
    screen_capture::PumpMessages();
    EXPECT_FALSE(frameBar.IsWindowVisible());
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_TRUE(preview->IsWindowVisible());
    EXPECT_EQ(3u, preview->GetPageCount());
    EXPECT_EQ(1u, preview->GetCurrentPage());
    // A run of several pages shows two side by side; they are the print pass's.
    EXPECT_EQ(2u, preview->GetPagesShown());
    std::vector<CString> first = Records(preview->GetShownPage(0));
    ASSERT_EQ(10u, first.size());
    EXPECT_EQ(CString("REC01"), first[0]);
    EXPECT_EQ(CString("REC11"), Records(preview->GetShownPage(1))[0]);
    CString pageText;
    preview->GetBar()->GetDlgItemText(IDC_PREVIEW_PAGE, pageText);
    EXPECT_EQ(CString("第 1-2 页 / 共 3 页"), pageText);
    // What the user sees: the bar across the top of the preview, and the
    // pages' white paper under it.
    CRect barRect, previewRect, previewClient;
    preview->GetBar()->GetWindowRect(&barRect);
    preview->GetWindowRect(&previewRect);
    preview->GetClientRect(&previewClient);
    EXPECT_EQ(previewRect.top, barRect.top);
    EXPECT_EQ(previewRect.left, barRect.left);
    {
        WindowPixels pixels(preview->m_hWnd);
        RECT paper = { 0, barRect.Height(), previewClient.right, previewClient.bottom };
        EXPECT_GT(pixels.Count(paper, RGB(255, 255, 255)), (paper.right - paper.left) * (paper.bottom - paper.top) / 10);
    }
    std::string shot = screen_capture::SaveWindow("print-preview", frame->m_hWnd);   // for a person to look at
    if (!shot.empty())
        std::printf("no screenshot: %s\n", shot.c_str());

    auto press = [&](int id) {
        EXPECT_TRUE(user_input::Click(::GetDlgItem(preview->GetBar()->m_hWnd, id))) << "button " << id;
    };
    auto key = [&](UINT vk) {
        preview->SetFocus();
        EXPECT_TRUE(user_input::PressKey(vk));
    };
    press(ID_PREVIEW_NEXT);
    EXPECT_EQ(3u, preview->GetCurrentPage());
    EXPECT_EQ(5u, Records(preview->GetShownPage(0)).size());
    EXPECT_EQ(nullptr, preview->GetShownPage(1));
    key(VK_PRIOR);
    EXPECT_EQ(1u, preview->GetCurrentPage());

    press(ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(1u, preview->GetPagesShown());
    key(VK_NEXT);
    EXPECT_EQ(2u, preview->GetCurrentPage());
    EXPECT_EQ(CString("REC11"), Records(preview->GetShownPage(0))[0]);
    preview->GetBar()->GetDlgItemText(IDC_PREVIEW_PAGE, pageText);
    EXPECT_EQ(CString("第 2 页 / 共 3 页"), pageText);

    press(ID_PREVIEW_CLOSE);
    EXPECT_EQ(nullptr, CPrintPreviewWnd::GetActive());
    EXPECT_TRUE(frameBar.IsWindowVisible());
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(AFX_IDW_PANE_FIRST, view->GetDlgCtrlID());
    EXPECT_EQ(1, host.barsShown);   // the frame shows the bars of its current view again
}

TEST_F(PrintViewWindowTest, TheWindowShowsPageOneOnAWhiteSheetOverAShadow)
{
    AddBoundText(25);
    doc.m_labelWidth = 8500;
    doc.m_labelHeight = 5000;
    view->OnInitialUpdate();
    CRect client;
    view->GetClientRect(&client);
    MemoryCanvas canvas(client.Width(), client.Height());
    // A colour the view never paints first: what stays of it was not drawn.
    HBRUSH marker = ::CreateSolidBrush(RGB(255, 0, 255));
    ::FillRect(canvas.dc()->GetSafeHdc(), &client, marker);
    ::DeleteObject(marker);
    view->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()->GetSafeHdc()));
    view->OnDraw(canvas.dc());

    // The sheet measured on the picture: from its first white pixel down the
    // middle column (across the middle row) to the shadow that follows it.
    const COLORREF shadow = RGB(128, 128, 128);
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < client.Height() && bottom < 0; ++y) {
        COLORREF c = canvas.Pixel(client.Width() / 2, y);
        if (top < 0 && c == RGB(255, 255, 255)) top = y;
        if (top >= 0 && c == shadow) bottom = y - 1;
    }
    for (int x = 0; x < client.Width() && right < 0; ++x) {
        COLORREF c = canvas.Pixel(x, client.Height() / 2);
        if (left < 0 && c == RGB(255, 255, 255)) left = x;
        if (left >= 0 && c == shadow) right = x - 1;
    }
    ASSERT_GE(bottom, 0) << "no shadow under the sheet";
    ASSERT_GE(right, 0) << "no shadow beside the sheet";
    ASSERT_GE(top, 0) << "no white sheet";
    int sheetHeight = bottom - top + 1, sheetWidth = right - left + 1;
    // Portrait A4 (210 x 297 mm): 0.9 of the window's height, centred both ways.
    EXPECT_NEAR(client.Height() * 9 / 10, sheetHeight, 2);
    EXPECT_NEAR(sheetHeight * 210 / 297, sheetWidth, 2);
    EXPECT_NEAR(top, client.Height() - 1 - bottom, 2);
    EXPECT_NEAR(left, client.Width() - 1 - right, 2);
    EXPECT_EQ(RGB(192, 192, 192), canvas.Pixel(3, 3));                          // the erased background
    // The first label's outline: 1 mm in from the sheet's corner, 30 mm down.
    double k = sheetHeight / 297.0;   // pixels per mm
    int labelX = left + static_cast<int>(1 * k + 0.5), labelY = top + static_cast<int>(30 * k);
    bool ink = false;
    for (int dx = -2; dx <= 2; ++dx)
        if (GetRValue(canvas.Pixel(labelX + dx, labelY)) < 160) ink = true;
    EXPECT_TRUE(ink) << "no label outline near x " << labelX;
    EXPECT_EQ(1, view->m_curPage);
    EXPECT_EQ(10, view->m_curLabel);   // page 1 only: the last label tried is 10
    view->Invalidate();
    view->UpdateWindow();
    std::string shot = screen_capture::SaveWindow("print-view", frame->m_hWnd);   // for a person to look at
    if (!shot.empty())
        std::printf("no screenshot: %s\n", shot.c_str());
}

// Red text pixels across the middle of the view's sheet as the window draws it.
int NoticePixels(CPageView* view)
{
    CRect client;
    view->GetClientRect(&client);
    MemoryCanvas canvas(client.Width(), client.Height());
    view->OnDraw(canvas.dc());
    int reds = 0;
    for (int x = client.Width() / 4; x < client.Width() * 3 / 4; ++x)
        for (int y = client.Height() / 2 - 30; y < client.Height() / 2 + 30; ++y) {
            COLORREF c = canvas.Pixel(x, y);
            if (GetRValue(c) > 120 && GetGValue(c) < 100 && GetBValue(c) < 100) ++reds;
        }
    return reds;
}

TEST_F(PrintViewWindowTest, TheSheetSaysSoWhenNoLabelFits)
{
    AddBoundText(3);
    doc.m_labelWidth = 30000;
    view->OnInitialUpdate();
    // Red text across the middle of the white sheet, and no label.
    EXPECT_GT(NoticePixels(view), 20);
    view->Invalidate();
    view->UpdateWindow();
    std::string shot = screen_capture::SaveWindow("print-view-nothing-fits", frame->m_hWnd);   // for a person
    if (!shot.empty())
        std::printf("no screenshot: %s\n", shot.c_str());
}

TEST_F(PrintViewWindowTest, TheSheetSaysSoWhenTheBoundTableHasNoRecords)
{
    CTextItem* item = AddBoundText(0);
    doc.AddDataColumn(item->m_name, item->m_id);
    view->OnInitialUpdate();
    EXPECT_EQ(0, view->m_labelCount);
    int shown = -1;
    ASSERT_TRUE(COptionTreeEditRow::FromRow(tree()->FindRow("打印标签数量"))->GetNumber(&shown));
    EXPECT_EQ(0, shown);
    EXPECT_GT(NoticePixels(view), 20);
    view->Invalidate();
    view->UpdateWindow();
    std::string shot = screen_capture::SaveWindow("print-view-no-records", frame->m_hWnd);
    EXPECT_TRUE(shot.empty() || !screen_capture::Available()) << shot;

    // With records the sheet shows labels and no notice.
    doc.AppendDataCell(item->m_name, item->m_id, "REC01", 1);
    view->OnInitialUpdate();
    EXPECT_EQ(0, NoticePixels(view));
}

TEST_F(PrintViewWindowTest, APrintRunThroughTheCupsQueueGivesAPdfWithEveryRecordOnce)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    FitTenLabelsOnThePrinter();
    AddBoundText(25);
    // The label file saved and opened again, as a user opens it.
    ScratchFolder folder;
    CString name = PdfOutput::UniqueName("printview");
    CString path = folder.File(name + ".vly");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.SetPathName(path, FALSE);
    ASSERT_EQ(25, doc.GetRecordCount());
    view->OnInitialUpdate();

    AfxSetPrintDlgHook(AcceptPrintDialog);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_TRUE(messageBoxes.texts.empty());

    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(3, PdfOutput::Pages(pdf));
    std::string all = PdfOutput::Text(pdf);
    for (int n = 1; n <= 25; ++n) {
        char record[8];
        std::snprintf(record, sizeof(record), "REC%02d", n);
        size_t at = all.find(record);
        ASSERT_NE(std::string::npos, at) << record;
        EXPECT_EQ(std::string::npos, all.find(record, at + 1)) << record << " printed twice";
    }
    // Page by page, down the columns: REC01..05 left, REC06..10 right on page 1.
    for (int page = 1; page <= 3; ++page) {
        std::istringstream lines(PdfOutput::Text(pdf, page));
        std::vector<std::string> rows;
        for (std::string line; std::getline(lines, line);)
            if (line.find("REC") != std::string::npos) rows.push_back(line);
        int first = (page - 1) * 10 + 1;
        ASSERT_EQ(5u, rows.size()) << "page " << page;
        for (int r = 0; r < 5; ++r) {
            char left[8], right[8];
            std::snprintf(left, sizeof(left), "REC%02d", first + r);
            std::snprintf(right, sizeof(right), "REC%02d", first + 5 + r);
            size_t l = rows[r].find(left);
            EXPECT_NE(std::string::npos, l) << "page " << page << " row " << r << ": " << rows[r];
            if (first + 5 + r <= 25) {
                size_t rr = rows[r].find(right);
                EXPECT_NE(std::string::npos, rr) << rows[r];
                EXPECT_GT(rr, l);
            }
        }
    }
    PdfOutput::Remove(pdf);
}

// A label 103.5 mm wide on the PDF queue's A4 paper: the window lays page 1
// out on the area the print uses, so both show the same columns. Columns are
// read along a line 3 mm below the paper's top, where label k's left edge
// lies 1 mm + k x 104.5 mm from the paper's left (margins and spacings 1 mm).
TEST_F(PrintViewWindowTest, TheWindowShowsTheColumnsThePrintPutsOnAPage)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    HDC printerDC = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
    ASSERT_NE(nullptr, printerDC);
    printer.printableWidthMm = GetDeviceCaps(printerDC, HORZSIZE);
    printer.printableHeightMm = GetDeviceCaps(printerDC, VERTSIZE);
    DeleteDC(printerDC);
    const int labelWidth = 10350, step = labelWidth + 100;
    // From the rule: column k fits while 100 + k x step + width + 100 <= printable width.
    const int expected = (printer.printableWidthMm * 100 - 200 - labelWidth) / step + 1;
    ASSERT_EQ(1, expected) << "the queue's printable width is " << printer.printableWidthMm << " mm";

    AddBoundText(6);
    doc.m_labelWidth = labelWidth;
    doc.m_labelHeight = 5000;
    ScratchFolder folder;
    CString name = PdfOutput::UniqueName("printcolumns");
    CString path = folder.File(name + ".vly");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.SetPathName(path, FALSE);
    view->OnInitialUpdate();

    // The window: the sheet is 0.9 of the window's height, centred.
    CRect client;
    view->GetClientRect(&client);
    MemoryCanvas canvas(client.Width(), client.Height());
    view->OnDraw(canvas.dc());
    const double k = static_cast<int>(client.Height() * 0.9) / 29700.0;
    const int left = (client.Width() - static_cast<int>(static_cast<int>(client.Height() * 0.9) * 21000.0 / 29700.0)) / 2;
    const int top = (client.Height() - static_cast<int>(client.Height() * 0.9)) / 2;
    auto windowInk = [&](int x) {
        int px = left + static_cast<int>(x * k + 0.5), py = top + static_cast<int>(300 * k);
        for (int dx = -1; dx <= 1; ++dx)
            if (GetRValue(canvas.Pixel(px + dx, py)) < 200) return true;
        return false;
    };
    // The print, rendered at 100 dpi.
    AfxSetPrintDlgHook(AcceptPrintDialog);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_TRUE(messageBoxes.texts.empty());
    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(2, PdfOutput::Pages(pdf));    // 5 rows a page
    PdfOutput::GreyPage page = PdfOutput::Render(pdf, 1, 100);
    ASSERT_GT(page.width, 0);
    auto printInk = [&](int x) {
        int px = static_cast<int>(x * 100 / 2540.0 + 0.5), py = static_cast<int>(300 * 100 / 2540.0);
        for (int dx = -1; dx <= 1; ++dx)
            if (page.At(px + dx, py) < 128) return true;
        return false;
    };
    int windowColumns = 0, printColumns = 0;
    for (int column = 0; column < 2; ++column) {
        windowColumns += windowInk(100 + column * step) ? 1 : 0;
        printColumns += printInk(100 + column * step) ? 1 : 0;
    }
    EXPECT_EQ(expected, printColumns);
    EXPECT_EQ(printColumns, windowColumns);
    view->Invalidate();
    view->UpdateWindow();
    std::string shot = screen_capture::SaveWindow("print-view-103mm-label", frame->m_hWnd);
    EXPECT_TRUE(shot.empty() || !screen_capture::Available()) << shot;
    PdfOutput::Remove(pdf);
}

} // namespace

namespace {

// Centres of the dark runs along a line of a rendered page, in pixels.
std::vector<double> DarkRuns(const PdfOutput::GreyPage& page, bool across, int at, int from, int to)
{
    std::vector<double> centres;
    int start = -1;
    for (int i = from; i <= to; ++i) {
        bool dark = i < to && (across ? page.At(i, at) : page.At(at, i)) < 128;
        if (dark && start < 0) start = i;
        if (!dark && start >= 0) {
            centres.push_back((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// Measured on the queue's page at 254 dpi (10 pixels a millimetre): a
// 100 x 60 mm label with 1 mm margins and a 1 mm spacing has its outline at
// 1 and 101 mm across and 1 and 61 mm down, and the second column starts at
// 102 mm and the second row at 62 mm (the queue has no unprintable border).
TEST_F(PrintViewWindowTest, LabelsPrintAtTheirSizeOnBothAxes)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    doc.m_labelWidth = 10000;
    doc.m_labelHeight = 6000;
    AddBoundText(6);   // four rows down the first column, then the second
    CString name = PdfOutput::UniqueName("printscale");
    doc.SetTitle(name);
    view->OnInitialUpdate();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(messageBoxes.texts.empty());
    std::string pdf = PdfOutput::WaitFor(name);
    ASSERT_FALSE(pdf.empty());
    PdfOutput::GreyPage page = PdfOutput::Render(pdf, 1, 254);
    ASSERT_GT(page.width, 2000);
    // Across at 50 mm down (below the texts), down at 97 mm across (beside them).
    std::vector<double> across = DarkRuns(page, true, 500, 0, 2100);
    std::vector<double> down = DarkRuns(page, false, 970, 0, 700);
    const std::vector<double> edgesAcross = {10, 1010, 1020, 2020}, edgesDown = {10, 610, 620};
    std::string measured;
    for (double x : across) measured += std::to_string(x) + " ";
    for (double y : down) measured += "/ " + std::to_string(y) + " ";
    SCOPED_TRACE(measured);
    ASSERT_EQ(edgesAcross.size(), across.size());
    for (size_t i = 0; i < across.size(); ++i)
        EXPECT_NEAR(edgesAcross[i], across[i], 1.0) << "vertical edge " << i;
    ASSERT_EQ(edgesDown.size(), down.size());
    for (size_t i = 0; i < down.size(); ++i)
        EXPECT_NEAR(edgesDown[i], down[i], 1.0) << "horizontal edge " << i;
    PdfOutput::Remove(pdf);
}

} // namespace

namespace {

// The process's committed private memory, summed over its address space
// (Wine reports no private usage through the process counters).
SIZE_T PrivateBytes()
{
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region = {};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof(region)) == sizeof(region);
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        if (region.RegionSize == 0) break;
    }
    return total;
}

class PrintViewPictureTest : public PrintViewWindowTest {
protected:
    // A picture box of 30 x 20 mm on every label, showing a file of
    // width x height noisy pixels.
    CPictureItem* AddPicture(int width, int height)
    {
        CString path = folder.File(("picture" + std::to_string(width) + ".bmp").c_str());
        std::string bytes = picture_files::Bmp(width, height, RGB(255, 0, 0), RGB(0, 0, 255), true);
        HANDLE file = CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        CPictureItem* picture = new CPictureItem;
        picture->m_left = 500;
        picture->m_top = 2200;
        picture->m_width = 3000;
        picture->m_height = 2000;
        picture->m_path = path;
        doc.AddItem(picture);
        return picture;
    }
    void PreviewAndClose()
    {
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        CPrintPreviewWnd* preview = CPrintPreviewWnd::GetActive();
        ASSERT_NE(nullptr, preview);
        screen_capture::PumpMessages();
        preview->GetBar()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_CLOSE, BN_CLICKED));
        screen_capture::PumpMessages();
        ASSERT_EQ(nullptr, CPrintPreviewWnd::GetActive());
    }
    // A photo-like JPEG of width x height made by the host's ImageMagick,
    // beside the queue's PDFs; its code page 936 path.
    CString HostJpeg(int width, int height)
    {
        std::string unixPath = PdfOutput::UnixFolder() + "/.photo-" + std::to_string(GetCurrentProcessId()) + "-" +
                               std::to_string(width) + ".jpg";
        std::string done = PdfOutput::Run("convert -seed 7 -size " + std::to_string(width) + "x" +
                                          std::to_string(height) + " plasma:fractal -quality 90 '" + unixPath +
                                          "' && echo made");
        if (done.find("made") == std::string::npos) return CString();
        hostFiles.push_back(PdfOutput::WindowsPath(unixPath));
        return CString::FromWide(hostFiles.back().c_str());
    }
    void TearDown() override
    {
        PrintViewWindowTest::TearDown();
        for (const std::wstring& file : hostFiles) DeleteFileW(file.c_str());
    }
    ScratchFolder folder;
    std::vector<std::wstring> hostFiles;
};

// Twelve labels with a 2000 x 1500 JPEG: the first preview may decode and
// scale it, the next two cost nothing that stays.
TEST_F(PrintViewPictureTest, APreviewGivesBackWhatItTook)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "the preview needs a printer";
    FitTenLabelsOnThePrinter();
    AddBoundText(12);
    CString jpeg = HostJpeg(2000, 1500);
    ASSERT_FALSE(jpeg.IsEmpty());
    AddPicture(2000, 1500)->m_path = jpeg;
    view->OnInitialUpdate();
    PreviewAndClose();
    SIZE_T afterOne = PrivateBytes();
    PreviewAndClose();
    PreviewAndClose();
    SIZE_T afterThree = PrivateBytes();
    EXPECT_LT(static_cast<long long>(afterThree) - static_cast<long long>(afterOne), 4LL << 20)
        << afterOne << " then " << afterThree;
}

// The queue's own driver writing its spool data (PostScript) into a file.
class CSpoolFileTarget : public CPrinterTarget {
public:
    CSpoolFileTarget(HDC printer, const std::wstring& file) : CPrinterTarget(printer), m_file(file) {}
    int StartDoc(const char* docName) override
    {
        std::wstring name = CString(docName).ToWide();
        DOCINFOW info = {sizeof(info), name.c_str(), m_file.c_str(), nullptr, 0};
        return ::StartDocW(GetDC()->GetSafeHdc(), &info);
    }
    std::wstring m_file;
};

class PrintViewSpoolTest : public PrintViewPictureTest {
protected:
    // The bytes of spool a direct run of the labels makes.
    LONGLONG SpoolBytes()
    {
        std::wstring file = folder.File("spool.ps").ToWide();
        DeleteFileW(file.c_str());
        HDC printer = CreateDCW(L"WINSPOOL", PdfOutput::DefaultPrinter().ToWide().c_str(), nullptr, nullptr);
        LONGLONG size = -1;
        {
            CSpoolFileTarget target(printer, file);
            CPrintTarget::SetOverride(&target);
            view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
            CPrintTarget::SetOverride(nullptr);
        }
        DeleteDC(printer);
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data))
            size = (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        DeleteFileW(file.c_str());
        return size;
    }
};

// A picture of 16 times the pixels costs about the same spool, and twice the
// labels about twice it: the printer gets each picture at its printed size.
TEST_F(PrintViewSpoolTest, PrintedPicturesCostTheirPrintedAreaNotTheirSourcePixels)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "no CUPS PDF queue in this environment";
    FitTenLabelsOnThePrinter();
    CTextItem* text = AddBoundText(4);
    view->OnInitialUpdate();
    LONGLONG textOnly = SpoolBytes();
    ASSERT_GT(textOnly, 0);
    CPictureItem* picture = AddPicture(500, 375);
    LONGLONG small = SpoolBytes() - textOnly;
    doc.RemoveItem(picture->m_id);
    AddPicture(2000, 1500);
    LONGLONG large = SpoolBytes() - textOnly;
    for (int key = 5; key <= 8; ++key) doc.AppendDataCell(text->m_name, text->m_id, "REC", key);
    view->OnInitialUpdate();
    LONGLONG twice = SpoolBytes() - textOnly;
    // A 30 x 20 mm box at 300 dpi is 354 x 236 pixels, 250 KB of colour,
    // which PostScript's hexadecimal doubles: 2 MB for four labels at most.
    EXPECT_GT(small, 0);
    EXPECT_LT(large, small * 3 / 2) << small << " " << large;
    EXPECT_LT(large, 4LL * 354 * 236 * 3 * 2 + 100000) << large;
    EXPECT_GT(twice, large * 3 / 2) << large << " " << twice;
    EXPECT_LT(twice, large * 5 / 2) << large << " " << twice;
}

} // namespace
