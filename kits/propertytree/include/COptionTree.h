// COptionTree: the property tree control. A child window that shows a forest
// of property rows (COptionTreeRow and its kinds) with a label cell and a
// value cell each, a 16-pixel expand column at the left and, with option
// OT_OPTION_INFO_PANE, an info pane at the bottom with the description of the
// selected row.
//
// Page protocol of the callers: lock window updates of the tree, ClearRows,
// append a category row at the root, append value rows under it (new row,
// AppendRow, SetLabel, SetDescription, the kind's Create..Row, and the initial
// value when that gave 1), ExpandAll, unlock and update the window.
//
// When a row's value is committed (Enter or Tab in an edit, the focus leaving
// an edit for any other window, a confirmed dialog, a click on a notifying
// link), the tree sends WM_NOTIFY (wParam = its control id,
// lParam = NMOPTIONTREE*) with code OT_NOTIFY_VALUE_COMMITTED to its notify
// target, synchronously, once per commit; only while notifications are on
// (OT_OPTION_NOTIFY, switched by SetNotifyTarget) and the target is a window.
#pragma once

#include "CWnd.h"
#include "CFont.h"
#include "COptionTreeRow.h"
#include "COptionTreeList.h"

#include <vector>

// Options given to Create.
enum {
    OT_OPTION_INFO_PANE = 0x1,             // info pane with the selected row's description
    OT_OPTION_NOTIFY = 0x2,                // notifications on (SetNotifyTarget switches it)
    OT_OPTION_SHADE_EXPAND_COLUMN = 0x8,   // the expand column in the button-face colour
    OT_OPTION_SHADE_CATEGORIES = 0x10      // category rows in the button-face colour
};

// Notification codes (NMHDR::code, as int).
enum {
    OT_NOTIFY_ROW_APPENDED = -1101,
    OT_NOTIFY_ROWS_CLEARED = -1102,
    OT_NOTIFY_VALUE_COMMITTED = -1105
};

// The notification record.
struct NMOPTIONTREE {
    NMHDR hdr;              // hwndFrom: the tree; idFrom: its control id; code: OT_NOTIFY_*
    COptionTreeRow* row;    // the row concerned (NULL for OT_NOTIFY_ROWS_CLEARED)
};

class COptionTree : public CWnd {
public:
    COptionTree();
    ~COptionTree() override;

    // Creates the tree as a child window of parent (WS_CHILD, WS_CLIPSIBLINGS
    // and WS_CLIPCHILDREN are always added to style). options: OT_OPTION_*.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, DWORD options, UINT id);

    DWORD GetOptions() const { return m_options; }

    // The target becomes target (NULL: none); notifications are on exactly
    // when enable is 1. Lays the tree out and repaints.
    void SetNotifyTarget(BOOL enable, CWnd* target);
    HWND GetNotifyTarget() const { return m_notifyTarget; }

    // Deletes every row (closing an open editor without committing), sends
    // OT_NOTIFY_ROWS_CLEARED, repaints.
    void ClearRows();
    // Appends row as the last child of parent (NULL: the root level); the row
    // receives the tree's next running number. Sends OT_NOTIFY_ROW_APPENDED and
    // repaints. Returns the row, or NULL (the tree then does not own it) for a
    // NULL row, a row already in a tree, or a parent that is not in this tree.
    COptionTreeRow* AppendRow(COptionTreeRow* row, COptionTreeRow* parent = NULL);
    // The page builders' step for one row: a new row of the kind, appended
    // under parent, with its label and description. The caller then creates
    // the row's control (Create..Row) and, when that gave 1, sets its initial
    // value. NULL (and nothing appended) only when the tree refuses the row.
    template <class Row>
    Row* AppendNewRow(COptionTreeRow* parent, const CString& label, const CString& description)
    {
        Row* row = new Row;
        if (AppendRow(row, parent) == NULL) {
            delete row;
            return NULL;
        }
        row->SetLabel(label);
        row->SetDescription(description);
        return row;
    }
    // Expands every row, or one row, and repaints.
    void ExpandAll();
    void Expand(COptionTreeRow* row, BOOL expand = TRUE);

    // Rows, in tree order.
    COptionTreeRow* GetFirstRootRow() const { return m_firstRoot; }
    int GetRowCount() const { return m_rowCount; }
    // The row after row in a walk of the whole forest (parents before their
    // children); NULL after the last.
    COptionTreeRow* GetNextRow(const COptionTreeRow* row) const;
    // The first row with this label (byte for byte), or NULL.
    COptionTreeRow* FindRow(const char* label) const;

    // Selection (its description shows in the info pane) and editing.
    COptionTreeRow* GetSelectedRow() const { return m_selected; }
    void SelectRow(COptionTreeRow* row);
    COptionTreeRow* GetActiveRow() const { return m_activeRow; }   // its editor is open

    // The child window that shows the rows (the parent of editing windows),
    // and a row's cells in its client coordinates (FALSE when the row is not
    // shown: collapsed, or the tree has no window).
    COptionTreeList* GetRowArea() { return &m_list; }
    BOOL GetRowCells(const COptionTreeRow* row, RECT* rowRect, RECT* labelCell, RECT* valueCell);
    // The info pane in the tree's client coordinates (empty without the option).
    CRect GetInfoPaneRect() const;

    // Fonts of the rows: normal, bold (categories, info pane title), underlined (links).
    CFont* GetTreeFont() { return &m_font; }
    CFont* GetBoldFont() { return &m_boldFont; }
    CFont* GetLinkFont() { return &m_linkFont; }
    int GetDefaultRowHeight() const { return m_defaultRowHeight; }
    int GetTextHeight() const { return m_textHeight; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeletePending(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class COptionTreeRow;
    friend class COptionTreeList;

    // Sends a notification; TRUE when it was sent.
    BOOL SendNotify(int code, COptionTreeRow* row);
    void LeaveBusy();
    void RowHeightChanged(COptionTreeRow* row);
    void BeginEditing(COptionTreeRow* row);
    void EndEditing(COptionTreeRow* row);
    void Layout();
    void DetachRows(COptionTreeRow* first);
    void DeleteRows(COptionTreeRow* first);
    void DeletePendingRows();

    COptionTreeList m_list;
    DWORD m_options;
    HWND m_notifyTarget;
    CFont m_font;
    CFont m_boldFont;
    CFont m_linkFont;
    int m_textHeight;
    int m_defaultRowHeight;

    COptionTreeRow* m_firstRoot;
    COptionTreeRow* m_lastRoot;
    int m_rowCount;
    int m_nextNumber;
    COptionTreeRow* m_selected;
    COptionTreeRow* m_activeRow;

    // Rows cleared while a notification or a dialog of a row was running:
    // deleted once nothing of theirs is on the stack any more.
    int m_busy;
    std::vector<COptionTreeRow*> m_pending;
};
