// COptionTreeComboRow: a property row whose value is chosen from a drop-down
// list (no free text). The row is the combo box: entries are added and
// selected with AddString and SetCurSel, and the value is the list's window
// text (GetWindowText).
//
// The value is committed (OT_NOTIFY_VALUE_COMMITTED) when the focus moves
// from the list to any other window. Enter leaves the list (and so commits);
// Tab and Shift+Tab commit and move to the next or previous editable row;
// Escape leaves it and restores the selection from before
// the editing.
#pragma once

#include "CComboBox.h"
#include "COptionTreeRow.h"

class COptionTreeComboRow : public CComboBox, public COptionTreeRow {
public:
    COptionTreeComboRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeComboRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_COMBO ? static_cast<COptionTreeComboRow*>(row) : NULL;
    }
    ~COptionTreeComboRow() override;

    // Creates the (hidden) drop-down list in the row's tree, with extraStyle
    // added to its style. 1 on success; 0 when the row is not in a tree yet
    // or its window exists already.
    BOOL CreateComboRow(DWORD extraStyle);

    void DrawValue(CDC* dc, RECT valueCell) override;
    BOOL CanActivate() const override { return m_hWnd != NULL; }
    void Activate() override;
    void OnValueClick(CPoint pt, const RECT& valueCell) override;
    void CancelEditing() override;
    void PlaceEditor(const RECT& valueCell) override;
    BOOL EditsInPlace() const override { return TRUE; }

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Closes the list (committing when commit); FALSE when the row has left
    // its tree meanwhile.
    BOOL Finish(BOOL commit);

    BOOL m_editing;
    int m_selectionBefore;
};
