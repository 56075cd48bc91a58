// The print view: settings from the document and the printer, the layout of
// a run, and the print loop's calls.
// CViewHost.h first: a system header defines s_host as a macro.
#include "CViewHost.h"
#include "CPageView.h"
#include "AfxMessageBox.h"
#include "CDC.h"
#include "CScreenMapping.h"
#include "COptionTree.h"
#include "CPrinterServices.h"
#include "CPropertyBar.h"
#include "CPrintInfo.h"
#include "CResourceEntry.h"
#include "CSheetPainter.h"
#include "CVellaryDoc.h"
#include "FrameworkIds.h"
#include "FrameworkPrintIds.h"

#include <cstring>

const char CPageView::kNothingFits[] = "标签放不进纸张的可打印区域,无法排版。请减小标签尺寸、间距或页边距后再打印。";
const char CPageView::kNoLabels[] = "打印标签数量为 0,没有要打印的标签。";
const char CPageView::kNoRecords[] = "数据表中没有记录,没有要打印的标签。请在数据视图中添加或导入记录。";

IMPLEMENT_DYNCREATE(CPageView, CView)

BEGIN_MESSAGE_MAP(CPageView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_NOTIFY(OT_NOTIFY_VALUE_COMMITTED, IDC_PROPERTY_TREE, OnPropertyChanged)
END_MESSAGE_MAP()

CPageView::CPageView()
    : m_paperWidth(0), m_paperHeight(0), m_labelWidth(0), m_labelHeight(0), m_printBorder(1), m_columnCount(0),
      m_labelCount(1), m_offsetY(0), m_offsetX(0), m_hSpacing(100), m_vSpacing(100), m_marginTop(100),
      m_marginLeft(100), m_marginRight(100), m_marginBottom(100), m_curPage(1), m_curLabel(1),
      m_printableWidth(0), m_printableHeight(0)
{
    std::memset(&m_devMode, 0, sizeof(m_devMode));
}

CPageView::~CPageView() {}

// Gives null for a missing document or one of another class, so callers test the result before
// using it.
CVellaryDoc* CPageView::GetDocument() const
{
    CDocument* doc = CView::GetDocument();
    return doc && doc->IsKindOf(RUNTIME_CLASS(CVellaryDoc)) ? static_cast<CVellaryDoc*>(doc) : nullptr;
}

int CPageView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CView::OnCreate(lpCreateStruct);
}

void CPageView::OnSize(UINT nType, int cx, int cy)
{
    // The next paint fits the sheet to the new size.
    CView::OnSize(nType, cx, cy);
}

void CPageView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The style change shows only once the frame is recalculated, which SWP_FRAMECHANGED asks for.
    if (m_hWnd)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    if (CVellaryDoc* doc = GetDocument()) {
        m_labelWidth = doc->m_labelWidth;
        m_labelHeight = doc->m_labelHeight;
        m_columnCount = doc->GetDataColumnCount();
        // With data columns one label is printed per record, so a table without records gives 0
        // and a run ends with the kNoLabels message. Without columns the count starts at 1 and can
        // be edited in the property page.
        m_labelCount = m_columnCount > 0 ? doc->GetRecordCount() : 1;
    }
    LoadBackground();
    LoadPrinterSettings();
    // Comes last because the page shows the printer name, paper size and offsets that
    // LoadPrinterSettings has just read.
    ShowProperties();
}

void CPageView::LoadBackground()
{
    CVellaryDoc* doc = GetDocument();
    // A document without a background prints none: a picture of an earlier
    // document does not stay behind.
    if (!doc || doc->m_backgroundPath.IsEmpty()) {
        m_background.Free();
        return;
    }
    const CString& name = doc->m_backgroundPath;
    // The prefix is 11 characters long. The whole name, prefix included, is the key in the
    // resource store; a name without the prefix is loaded as it stands.
    if (name.Left(11) == "resource://") {
        const CResourceEntry* entry = doc->m_resources.FindEntry(name);
        if (entry)
            m_background.LoadFromMemory(entry->m_data, entry->m_length);
        else
            m_background.Free();   // the store lacks it: nothing is shown
        return;
    }
    m_background.Load(name);
}

void CPageView::LoadPrinterSettings()
{
    std::memset(&m_devMode, 0, sizeof(m_devMode));
    m_devMode.dmSize = 148;
    CPrinterServices* printer = CPrinterServices::Get();
    if (!printer || !printer->GetPrinterDefaults(&m_devMode, &m_offsetX, &m_offsetY))
        return;   // no default printer: paper and offsets keep their values
    int widthMm = 0, heightMm = 0;
    if (printer->GetPrintableSize(&widthMm, &heightMm) && widthMm > 0 && heightMm > 0) {
        m_printableWidth = widthMm * 100;
        m_printableHeight = heightMm * 100;
    } else {
        m_printableWidth = m_printableHeight = 0;
    }
    if (m_devMode.dmOrientation == DMORIENT_PORTRAIT) {
        m_paperWidth = m_devMode.dmPaperWidth * 10;
        m_paperHeight = m_devMode.dmPaperLength * 10;
    } else {
        m_paperWidth = m_devMode.dmPaperLength * 10;
        m_paperHeight = m_devMode.dmPaperWidth * 10;
    }
}

CSheetLayout CPageView::Layout(const RECT& area) const
{
    CSheetLayout layout;
    layout.m_labelWidth = m_labelWidth;
    layout.m_labelHeight = m_labelHeight;
    layout.m_hSpacing = m_hSpacing;
    layout.m_vSpacing = m_vSpacing;
    layout.m_marginTop = m_marginTop;
    layout.m_marginLeft = m_marginLeft;
    layout.m_marginRight = m_marginRight;
    layout.m_marginBottom = m_marginBottom;
    // Arrange works from the fields set above, so it has to follow them.
    layout.Arrange(area);
    return layout;
}

void CPageView::CountLabels(int* rows, int* columns, RECT area, RECT first) const
{
    Layout(area).CountLabels(rows, columns, area, first);
}

CRect CPageView::SheetArea() const
{
    return CSheetLayout::SheetArea(m_paperWidth, m_paperHeight, m_offsetX, m_offsetY);
}

CRect CPageView::LayoutArea() const
{
    if (m_printableWidth <= 0 || m_printableHeight <= 0)
        return SheetArea();
    return CRect(m_offsetX, -m_offsetY, m_offsetX + m_printableWidth, -m_offsetY - m_printableHeight);
}

// Pages are not counted here, since the count needs the printer's device context; OnBeginPrinting
// does it.
BOOL CPageView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

void CPageView::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    // The page count and the print pass both lay the labels out on the
    // printer's printable area, so every label of the run prints exactly once.
    CScreenMapping::ApplyDevice(dc);
    CSheetLayout layout =
        Layout(CSheetLayout::PrintArea(dc->GetDeviceCaps(HORZSIZE), dc->GetDeviceCaps(VERTSIZE)));
    int pages = layout.PageCount(m_labelCount);
    if (pages <= 0) {
        AfxMessageBox(layout.LabelsPerPage() <= 0 ? kNothingFits : kNoLabels, MB_OK | MB_ICONEXCLAMATION);
        info->m_bContinuePrinting = FALSE;
        info->SetMaxPage(0);
        return;
    }
    info->SetMaxPage(pages);
    info->m_nNumPreviewPages = pages;
}

// The base class calls OnDraw, which has no page parameter and reads m_curPage, so the number is
// stored first.
void CPageView::OnPrint(CDC* dc, CPrintInfo* info)
{
    m_curPage = static_cast<int>(info->m_nCurPage);
    CView::OnPrint(dc, info);
}

void CPageView::OnEndPrinting(CDC*, CPrintInfo*) {}

CString CPageView::DescribePrintStop(CPrintInfo* info)
{
    CString where;
    where.Format("第 %u 页的标签 %d", info->m_nCurPage, m_curLabel);
    return where;
}

void CPageView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CView* view)
{
    // The base class closes the preview first; the host's bars are shown again after that.
    CView::OnEndPrintPreview(dc, info, point, view);
    if (CViewHost* host = CViewHost::Get())
        host->ShowBarsForView();
}

void CPageView::DrawLabelItems(RECT label, CDC* dc)
{
    // Draws without background or border. The label number is m_curLabel, the member whose address
    // the page drawing passes to DrawPage.
    CSheetPainter painter(GetDocument(), nullptr, FALSE, m_labelCount);
    painter.DrawLabelItems(dc, label, m_curLabel);
}
