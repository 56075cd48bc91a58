// CDataGridView: the data tool bar's commands (add, batch add, delete, edit
// mode) and the clipboard commands, with their update handlers.
#include "CDataGridView.h"
#include "CDataGridCells.h"
#include "CDataRuleDlg.h"
#include "CVellaryDoc.h"
#include "CCmdUI.h"
#include "AfxMessageBox.h"

#include <vector>

namespace {
const char* const kConfirmCaption = "请确认";
const char* const kConfirmDelete = "确实要将选中的行删除吗?";
}

// Adds a grid row only; the caller must append the record under the returned key. If the last
// row's key is 7 the new one is 8, whatever gaps lie above. The key pointer may be null.
int CDataGridView::AddRow(int* key)
{
    // Keys follow the last row: an empty table's "#" reads as 0.
    int next = RowKey(m_grid.GetRowCount() - 1) + 1;
    CString header;
    header.Format("%d", next);
    int row = m_grid.InsertRow(header);
    if (key != nullptr)
        *key = next;
    return row;
}

// Stores one cell per data column, all under the same key. The grid reads cells by position within
// each column, so skipping a column would put its later records out of line with the others.
// Callers check the document first.
template <class TextOf>
void CDataGridView::AppendRecord(int key, TextOf textOf)
{
    CVellaryDoc* doc = GetDocument();
    for (int c = 1; c <= m_columnCount; ++c)
        doc->AppendDataCell(ColumnName(c), ColumnItemId(c), textOf(c), key);
}

void CDataGridView::OnAddRow()
{
    CVellaryDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    int key = 0;
    AddRow(&key);
    // Even blank cells are stored, because the row's header and texts are read from the document.
    AppendRecord(key, [](int) { return CString(); });
    RedrawNow();
    doc->SetModifiedFlag();   // a new record is a change to save
}

void CDataGridView::OnBatchAdd()
{
    CVellaryDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    CDataRuleDlg dlg;
    std::vector<int> itemIds;   // the listed items, in the dialog's order
    for (POSITION pos = doc->m_items.GetHeadPosition(); pos != NULL;) {
        CDrawItem* item = doc->m_items.GetNext(pos);
        if (item->m_dataSource == 1) {
            // Dialog entry and id are added together, so an index into itemIds is also the
            // dialog's index for that item.
            dlg.AddItem(item->m_name, item->m_kind == 4 ? 2 : 0);
            itemIds.push_back(item->m_id);
        }
    }
    if (dlg.DoModal() != IDOK)
        return;
    // Each grid column takes the rule of its own item; a column whose item
    // was not listed gets empty texts, so every column keeps every record.
    std::vector<int> ruleOf(m_columnCount + 1, -1);
    for (int c = 1; c <= m_columnCount; ++c) {
        int id = ColumnItemId(c);
        for (size_t i = 0; i < itemIds.size(); ++i)
            if (itemIds[i] == id) {
                ruleOf[c] = static_cast<int>(i);
                break;
            }
    }
    int count = dlg.GetRecordCount();
    for (int k = 0; k < count; ++k) {
        int key = 0;
        // AddRow takes the next key from the last row's header, which comes from the document.
        // Each record must therefore be appended before the next pass adds its row.
        AddRow(&key);
        AppendRecord(key, [&](int c) {
            CString value;
            if (ruleOf[c] >= 0)
                dlg.GetValue(k, ruleOf[c], &value);
            return value;
        });
    }
    RedrawNow();
    if (count > 0)
        doc->SetModifiedFlag();
}

void CDataGridView::OnDeleteRow()
{
    CVellaryDoc* doc = GetDocument();
    CCellRange range = m_grid.GetSelectedCellRange();
    if (doc == nullptr)
        return;
    // A negative last row means that nothing is selected.
    if (range.GetMaxRow() < 0) {
        AfxMessageBox("请先选择需要删除的行", MB_OK);
        return;
    }
    if (MessageBox(kConfirmDelete, kConfirmCaption, MB_YESNO) != IDYES)
        return;
    int n = range.GetMaxRow() - range.GetMinRow() + 1;
    // The rows below move up after each deletion, so the same index is deleted n times: for rows 3
    // to 5, row 3 goes three times. The key is read before the row and its record are removed,
    // since the header could no longer supply it afterwards.
    for (int i = 0; i < n && range.GetMinRow() < m_grid.GetRowCount(); ++i) {
        int key = RowKey(range.GetMinRow());
        m_grid.DeleteRow(range.GetMinRow());
        doc->DeleteRecord(key);
    }
    RedrawNow();
    doc->SetModifiedFlag();
}

void CDataGridView::OnDeleteSelectedRows()
{
    CVellaryDoc* doc = GetDocument();
    if (doc == nullptr || MessageBox(kConfirmDelete, kConfirmCaption, MB_YESNO) != IDYES)
        return;
    std::vector<int> rows = m_grid.GetSelectedRows();
    // When the selection covers every row below the header, the table is emptied in one step and
    // the grid rebuilt, instead of deleting record by record.
    if (static_cast<int>(rows.size()) == m_grid.GetRowCount() - 1) {
        m_grid.DeleteAllItems();
        doc->ClearAllRecords();
        FillGrid();
        doc->SetModifiedFlag();
        return;
    }
    // The keys first (the rows' headers), then one pass over the grid's rows,
    // then the records by key.
    std::vector<int> keys;
    keys.reserve(rows.size());
    for (int row : rows)
        keys.push_back(RowKey(row));
    m_grid.DeleteRows(rows);
    for (int key : keys)
        doc->DeleteRecord(key);
    RedrawNow();
    doc->SetModifiedFlag();
}

void CDataGridView::OnToggleReadOnly()
{
    // The flag lives in the view, so ResetGrid can restore the mode and paste can depend on it.
    m_bEditable = !m_bEditable;
    m_grid.SetEditable(m_bEditable);
}

void CDataGridView::OnEditCut() { m_grid.OnEditCut(); }

void CDataGridView::OnEditCopy() { m_grid.OnEditCopy(); }

void CDataGridView::OnEditPaste() { m_grid.OnEditPaste(); }

void CDataGridView::OnUpdateNeedColumns(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_columnCount != 0);
}

void CDataGridView::OnUpdateDeleteRow(CCmdUI* cmdUI)
{
    CCellRange range = m_grid.GetSelectedCellRange();
    // Exactly one row must be selected; the test above 0 rules out the header row and an empty
    // selection.
    cmdUI->Enable(range.GetMaxRow() == range.GetMinRow() && range.GetMinRow() > 0);
}

void CDataGridView::OnUpdateDeleteSelectedRows(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_grid.GetSelectedCellRange().GetMaxRow() > 0);
}

void CDataGridView::OnUpdateToggleReadOnly(CCmdUI* cmdUI)
{
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(m_bEditable ? 1 : 0);
}

void CDataGridView::OnUpdateEditCutCopy(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_grid.GetSelectedCellRange().IsValid());
}

void CDataGridView::OnUpdateEditCut(CCmdUI* cmdUI)
{
    // A read-only grid cuts nothing: the command is off rather than silent.
    cmdUI->Enable(m_bEditable && m_grid.GetSelectedCellRange().IsValid());
}

void CDataGridView::OnUpdateEditPaste(CCmdUI* cmdUI)
{
    // Paste needs edit mode, text on the clipboard and at least one data column to receive it.
    cmdUI->Enable(m_bEditable && ::IsClipboardFormatAvailable(CF_TEXT) && m_columnCount != 0);
}
