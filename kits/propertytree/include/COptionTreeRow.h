// COptionTreeRow: one row of a property tree (COptionTree), and the category
// row itself: a row with a label, a description (shown in the tree's info
// pane while the row is selected), a read-only flag and an optional label-
// and value-cell colour. Rows form a forest; the tree owns them from
// AppendRow on and deletes them on ClearRows and with the tree.
//
// The row kinds derive from this class. A kind with its own editing window
// (edit, check box, drop-down list, link) is one object holding both the
// window and the row: the window is a child of the tree's row area, hidden
// except while the row is being edited.
#pragma once

#include "CString.h"
#include "CRect.h"

class CDC;
class CFont;
class CWnd;
class COptionTree;

// Row-type codes (GetRowType).
enum {
    OT_ROW_CATEGORY = 0,
    OT_ROW_STATIC = 1,
    OT_ROW_EDIT = 2,
    OT_ROW_CHECK = 3,
    OT_ROW_COMBO = 4,
    OT_ROW_FONT = 5,
    OT_ROW_LINK = 6,
    OT_ROW_FILE = 11
};

class COptionTreeRow {
public:
    COptionTreeRow();
    virtual ~COptionTreeRow();

    COptionTreeRow(const COptionTreeRow&) = delete;
    COptionTreeRow& operator=(const COptionTreeRow&) = delete;

    // Label and description: code page 936 texts. Handlers identify a
    // committed row by its label.
    void SetLabel(const CString& label);
    CString GetLabel() const { return m_label; }
    void SetDescription(const CString& description);
    CString GetDescription() const { return m_description; }

    // A read-only row is drawn grey and never opens its editor.
    void SetReadOnly(BOOL readOnly = TRUE);
    BOOL IsReadOnly() const { return m_readOnly; }

    // Background of the label cell (of the whole row for a category) and of
    // the value cell; CLR_NONE gives the tree's default.
    void SetLabelCellColor(COLORREF color);
    COLORREF GetLabelCellColor() const { return m_labelCellColor; }
    void SetValueCellColor(COLORREF color);
    COLORREF GetValueCellColor() const { return m_valueCellColor; }

    int GetRowType() const { return m_rowType; }
    BOOL IsCategory() const { return m_rowType == OT_ROW_CATEGORY; }

    // Place in the tree. NULL tree while the row is not appended.
    COptionTree* GetOptionTree() const { return m_tree; }
    COptionTreeRow* GetParentRow() const { return m_parent; }
    COptionTreeRow* GetFirstChildRow() const { return m_firstChild; }
    COptionTreeRow* GetNextSiblingRow() const { return m_nextSibling; }
    int GetRowNumber() const { return m_number; }   // the tree's running number, from 1
    int GetDepth() const;                           // 0 at the root level
    BOOL IsExpanded() const { return m_expanded; }

    // Height of the row in pixels (the tree gives every row its default
    // height when it is appended).
    int GetRowHeight() const { return m_height; }
    void SetRowHeight(int height);

    // --- What the kinds provide --------------------------------------------

    // Draws the value into the value cell (the tree has painted the cell's
    // background). The base draws nothing.
    virtual void DrawValue(CDC* dc, RECT valueCell);
    // TRUE when the row has an editor (a window, a dialog, a link).
    virtual BOOL CanActivate() const { return FALSE; }
    // Opens the row's editor: the editing window over the value cell, the
    // row's dialog, or the link's action. Does nothing on a read-only row.
    virtual void Activate() {}
    // A click at pt (row-area coordinates) inside the value cell. The base
    // opens the editor.
    virtual void OnValueClick(CPoint pt, const RECT& valueCell);
    // The cursor over pt inside the value cell; NULL for the arrow.
    virtual HCURSOR GetValueCursor(CPoint pt, const RECT& valueCell) const { return NULL; }
    // Closes an open editing window without committing (the tree calls this
    // before it clears its rows).
    virtual void CancelEditing() {}
    // Moves the open editing window to the row's value cell.
    virtual void PlaceEditor(const RECT& valueCell) {}
    // TRUE when the row's editor is a window over its value cell (edit,
    // check box, drop-down list), which Tab opens; rows whose editor is a
    // dialog or an action are only selected by Tab.
    virtual BOOL EditsInPlace() const { return FALSE; }

protected:
    explicit COptionTreeRow(int rowType);

    // Sends the value-committed notification for this row. FALSE when the
    // row has left its tree during the notification (the page was rebuilt):
    // the caller must then touch nothing of the tree.
    BOOL NotifyCommitted();
    // The colour of value texts: grey for a read-only row or a disabled
    // tree, else the window-text colour.
    COLORREF GetValueTextColor() const;
    // The tree's font (NULL before the row is appended).
    CFont* GetTreeFont() const;
    // The window that holds the row area: the parent of editing windows.
    CWnd* GetRowArea() const;
    // The tree tells it that the editor of this row opens or closes.
    void BeginEditing();
    void EndEditing();
    // Tab (Shift+Tab) in an open editor, after the editor was closed and its
    // value committed: selects the next (previous) editable row and opens
    // its editor when it edits in place.
    void MoveToNeighbourRow(BOOL backward);
    // Whether Shift is held with the key being handled.
    static BOOL IsShiftDown();
    // Gives the keyboard focus back to the row area.
    void FocusRowArea() const;
    // Asks the tree to repaint this row.
    void InvalidateRow() const;
    // The value cell of the row in row-area coordinates; FALSE when the row
    // is not shown (collapsed or outside the tree).
    BOOL GetValueCell(RECT* cell) const;
    // Around a modal dialog of the row: the tree keeps the rows that a page
    // rebuilt meanwhile would delete until the dialog is over. EnterModal
    // gives the tree to hand to LeaveModal, which answers whether the row is
    // still in its tree.
    COptionTree* EnterModal();
    BOOL LeaveModal(COptionTree* tree);

private:
    friend class COptionTree;

    int m_rowType;
    CString m_label;
    CString m_description;
    BOOL m_readOnly;
    COLORREF m_labelCellColor;
    COLORREF m_valueCellColor;
    BOOL m_expanded;
    int m_height;
    int m_number;

    COptionTree* m_tree;
    COptionTreeRow* m_parent;
    COptionTreeRow* m_firstChild;
    COptionTreeRow* m_lastChild;
    COptionTreeRow* m_nextSibling;
};
