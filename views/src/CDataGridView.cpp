// CDataGridView: creation, filling from the document, write-back of edits and
// the (empty) property page.
#include "CDataGridView.h"
#include "CDataGridCells.h"
#include "CPropertyBar.h"
#include "CViewHost.h"
#include "CVellaryDoc.h"
#include "CWaitCursor.h"
#include "COptionTree.h"
#include "DataViewIds.h"
#include "FrameworkIds.h"

// Shows the document's data table in one grid that fills the view and writes cell edits back to
// the document. Filling sets only the row and column counts, because the grid asks for its texts
// through the callback bound in ResetGrid. In the other direction, grid positions are turned into
// an item id and a record key by parsing the header texts, so the header format and the parsing
// must change together. The initial update builds the grid before it stores the column count that
// the commands work with.
IMPLEMENT_DYNCREATE(CDataGridView, CView)

BEGIN_MESSAGE_MAP(CDataGridView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_DATA_GRID, OnGridEndEdit)
    ON_NOTIFY(GVN_SELCHANGED, IDC_DATA_GRID, OnGridIgnored)
    ON_NOTIFY(GVN_DBLCLK, IDC_DATA_GRID, OnGridIgnored)
    ON_NOTIFY(OT_NOTIFY_VALUE_COMMITTED, IDC_PROPERTY_TREE, OnPropertyChanged)
    ON_COMMAND(ID_DATA_ADD_ROW, OnAddRow)
    ON_COMMAND(ID_DATA_BATCH_ADD, OnBatchAdd)
    ON_COMMAND(ID_DATA_READ_FILE, OnReadFromFile)
    ON_COMMAND(ID_DATA_READ_DATABASE, OnReadFromDatabase)
    ON_COMMAND(ID_DATA_DELETE_ROW, OnDeleteRow)
    ON_COMMAND(ID_DATA_DELETE_ROWS, OnDeleteSelectedRows)
    ON_COMMAND(ID_DATA_TOGGLE_READONLY, OnToggleReadOnly)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_DATA_ADD_ROW, OnUpdateNeedColumns)
    ON_UPDATE_COMMAND_UI(ID_DATA_BATCH_ADD, OnUpdateNeedColumns)
    ON_UPDATE_COMMAND_UI(ID_DATA_READ_FILE, OnUpdateNeedColumns)
    ON_UPDATE_COMMAND_UI(ID_DATA_READ_DATABASE, OnUpdateNeedColumns)
    ON_UPDATE_COMMAND_UI(ID_DATA_DELETE_ROW, OnUpdateDeleteRow)
    ON_UPDATE_COMMAND_UI(ID_DATA_DELETE_ROWS, OnUpdateDeleteSelectedRows)
    ON_UPDATE_COMMAND_UI(ID_DATA_TOGGLE_READONLY, OnUpdateToggleReadOnly)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCutCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
END_MESSAGE_MAP()

CDataGridView::CDataGridView() : m_columnCount(0), m_bEditable(FALSE) {}

CDataGridView::~CDataGridView() = default;

// The cast is unchecked and passes a null document through, so callers test the result before
// using it.
CVellaryDoc* CDataGridView::GetDocument() const
{
    return static_cast<CVellaryDoc*>(m_pDocument);
}

int CDataGridView::OnCreate(LPCREATESTRUCT cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    // The grid starts with an empty rectangle; OnSize gives it the view's client size.
    if (m_grid.Create(CRect(0, 0, 0, 0), this, IDC_DATA_GRID,
                      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP)) {
        m_grid.EnableDragAndDrop(TRUE);
        m_grid.EnableSelection(TRUE);
        m_grid.AutoSize();
    }
    return 0;
}

void CDataGridView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    // A size message may come while the grid has no window, and moving it then would fail.
    if (m_grid.m_hWnd != NULL) {
        m_grid.MoveWindow(0, 0, cx, cy, TRUE);
        m_grid.Invalidate();
    }
}

BOOL CDataGridView::OnEraseBkgnd(CDC*)
{
    return TRUE;   // the grid covers the view
}

// Nothing is drawn here: the grid is a child window and paints itself.
void CDataGridView::OnDraw(CDC*) {}

void CDataGridView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The grid reads its cells from the document when it paints them: only a
    // table of another shape (columns, their items, the number of records)
    // needs a refill. A switch back to an unchanged table keeps the grid as
    // the user left it; its columns still fit the texts as they are now.
    if (TableShape() != m_filledShape || m_grid.GetRowCount() != RecordCount() + 1)
        FillGrid();
    else
        m_grid.AutoSize();
    m_columnCount = GetDocument() != nullptr ? GetDocument()->GetDataColumnCount() : 0;
    ShowProperties();
}

int CDataGridView::RecordCount() const
{
    CVellaryDoc* doc = GetDocument();
    return doc != nullptr && doc->GetDataColumnCount() > 0 ? doc->GetRecordCount() : 0;
}

CString CDataGridView::TableShape() const
{
    CVellaryDoc* doc = GetDocument();
    CString shape;
    if (doc == nullptr)
        return shape;
    shape.Format("%p %d", static_cast<void*>(doc), RecordCount());
    for (int i = 0; i < doc->GetDataColumnCount(); ++i) {
        CString name;
        int itemId = 0;
        doc->GetDataColumnInfo(i, name, &itemId);
        CString column;
        column.Format(" (%d)", itemId);
        shape += column + name;
    }
    return shape;
}

// Brings the grid back to a single header cell. The binding is renewed before the counts are set,
// so that measuring the cells already asks the current document.
void CDataGridView::ResetGrid()
{
    m_grid.DeleteAllItems();
    CDataGridCells::Bind(m_grid, GetDocument());
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.EnableDragAndDrop(TRUE);
    m_grid.EnableSelection(TRUE);
    m_grid.AutoSize();
    // Applies the current edit mode again, so a rebuilt grid keeps what the user toggled.
    m_grid.SetEditable(m_bEditable);
}

void CDataGridView::FillGrid()
{
    ResetGrid();
    m_filledShape = TableShape();
    CVellaryDoc* doc = GetDocument();
    int columns = doc != nullptr ? doc->GetDataColumnCount() : 0;
    if (columns == 0)
        return;
    // The grid reads every cell from the document by position when it shows
    // it, on its row's colour; only the counts are set here.
    m_grid.SetColumnCount(columns + 1);
    m_grid.SetRowCount(doc->GetRecordCount() + 1);
    m_grid.AutoSize();
}

int CDataGridView::ColumnItemId(int col) const
{
    return CDataGridCells::ItemIdOf(m_grid.GetItemText(0, col));
}

CString CDataGridView::ColumnName(int col) const
{
    CString header = m_grid.GetItemText(0, col);
    // The first ")" ends the id, so a name may contain that character itself: "(12)A)B" gives
    // "A)B". A header without one gives an empty name.
    int close = header.Find(')');
    return close >= 0 ? header.Mid(close + 1) : CString();
}

int CDataGridView::RowKey(int row) const
{
    return CDataGridCells::KeyOf(m_grid.GetItemText(row, 0));
}

void CDataGridView::OnGridEndEdit(NMHDR* nmhdr, LRESULT* result)
{
    // An in-place edit, a paste, a cut or a drop changed one cell.
    const NM_GRIDVIEW* nm = reinterpret_cast<const NM_GRIDVIEW*>(nmhdr);
    *result = 0;
    CVellaryDoc* doc = GetDocument();
    // Row 0 and column 0 hold headers, which are not data and must not be written back.
    if (doc == nullptr || nm->iRow < 1 || nm->iColumn < 1)
        return;
    // The document is addressed by id and key, not by position: an edit under "(12)Name" in the
    // row headed 7 goes to item 12, record 7.
    doc->SetDataCell(ColumnItemId(nm->iColumn), RowKey(nm->iRow), m_grid.GetItemText(nm->iRow, nm->iColumn));
    // Only this cell's text is measured again: the column widens when it needs to.
    m_grid.AutoSizeCell(nm->iRow, nm->iColumn);
    doc->SetModifiedFlag();
}

void CDataGridView::OnGridIgnored(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void CDataGridView::OnPropertyChanged(NMHDR*, LRESULT* result)
{
    *result = 0;   // the data view's page has no rows
}

void CDataGridView::ShowProperties()
{
    CWaitCursor wait;
    CViewHost* host = CViewHost::Get();
    CPropertyBar* bar = host != nullptr ? host->GetPropertyBar() : nullptr;
    if (bar == nullptr)
        return;
    COptionTree* tree = bar->GetPage(this);
    if (tree == nullptr || tree->m_hWnd == NULL)
        return;
    tree->LockWindowUpdate();
    tree->SetNotifyTarget(TRUE, this);
    tree->ClearRows();
    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CDataGridView::RedrawNow()
{
    m_grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
