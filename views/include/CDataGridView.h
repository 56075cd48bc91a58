// CDataGridView: the data view, a grid of the document's data table: one grid
// column per table column, one grid row per record (CDataGridCells says what
// each cell shows). The user edits cells in place, adds a blank record, adds
// records by rules (the data rule dialog), deletes records, switches the grid
// between read-only and editable, and cuts, copies and pastes cell texts.
// Every change of a cell reaches the document's table cell by cell; the fixed
// cells, from which the item IDs and keys are read, are never written.
#pragma once

#include "CView.h"
#include "CGridCtrl.h"

#include <vector>

class CVellaryDoc;
class CCmdUI;

class CDataGridView : public CView {
    DECLARE_DYNCREATE(CDataGridView)
public:
    CDataGridView();
    ~CDataGridView() override;

    CVellaryDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // Appends a grid row for a new record: its key is the last row's key + 1
    // (1 for an empty table), stored through key; answers the row's index.
    // The caller then appends the record's cells, one per grid column, to the
    // document (CVellaryDoc::AppendDataCell with the column's item ID): the
    // grid reads its cells from there.
    int AddRow(int* key);
    // Rebuilds the grid from the document.
    void FillGrid();
    void ResetGrid();
    // The table's columns (item IDs and names) and record count, as text.
    CString TableShape() const;
    int RecordCount() const;
    // Empties the property tree: the data view has no page of its own.
    void ShowProperties();

    // A grid column's item ID and name (from its header "(%d)%s"), a grid
    // row's record key (from its row header).
    int ColumnItemId(int col) const;
    CString ColumnName(int col) const;
    int RowKey(int row) const;

    int m_columnCount;   // table columns at the last initial update
    CString m_filledShape;   // TableShape() at the last FillGrid
    BOOL m_bEditable;    // the grid's edit mode; survives view switches
    CGridCtrl m_grid;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnGridEndEdit(NMHDR* nmhdr, LRESULT* result);
    afx_msg void OnGridIgnored(NMHDR* nmhdr, LRESULT* result);
    afx_msg void OnPropertyChanged(NMHDR* nmhdr, LRESULT* result);

    // Commands (CDataGridViewCommands.cpp)
    afx_msg void OnAddRow();
    afx_msg void OnBatchAdd();
    afx_msg void OnDeleteRow();
    afx_msg void OnDeleteSelectedRows();
    afx_msg void OnToggleReadOnly();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateNeedColumns(CCmdUI* cmdUI);
    afx_msg void OnUpdateDeleteRow(CCmdUI* cmdUI);
    afx_msg void OnUpdateDeleteSelectedRows(CCmdUI* cmdUI);
    afx_msg void OnUpdateToggleReadOnly(CCmdUI* cmdUI);
    afx_msg void OnUpdateEditCutCopy(CCmdUI* cmdUI);
    afx_msg void OnUpdateEditCut(CCmdUI* cmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* cmdUI);
    // Import commands (CDataGridViewImport.cpp)
    afx_msg void OnReadFromFile();
    afx_msg void OnReadFromDatabase();
    void ImportFrom(const char* file, const char* importEntry, const char* freeEntry, BOOL freeAfterCancel);
    // Appends the block's count records to the table; answers how many.
    int AppendImported(const char* block, int count, const std::vector<int>& ids);
    DECLARE_MESSAGE_MAP()

private:
    // Appends one record to the document, a cell per grid column from
    // textOf(column), and marks nothing.
    template <class TextOf>
    void AppendRecord(int key, TextOf textOf);
    void RedrawNow();
};
