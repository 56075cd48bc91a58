// COptionTreeCheckRow: a property row with a check box and, optionally, a
// text for each state ("是"/"否"). The row is the small window that shows the
// box while the row is edited: a click inside the box (or Space) toggles it.
//
// The value is committed (OT_NOTIFY_VALUE_COMMITTED) when the box was toggled
// and the focus then moves to any other window. Enter leaves the editor (and
// so commits a toggled box); Tab and Shift+Tab do too and move to the next or
// previous editable row; Escape leaves it and restores the
// state from before the editing.
#pragma once

#include "CWnd.h"
#include "COptionTreeRow.h"

// Options of CreateCheckRow.
enum {
    OT_CHECK_SHOW_BOX = 0x400,       // draw the box
    OT_CHECK_SHOW_TEXT = 0x40000     // draw the state's text beside it
};

class COptionTreeCheckRow : public CWnd, public COptionTreeRow {
public:
    COptionTreeCheckRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeCheckRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_CHECK ? static_cast<COptionTreeCheckRow*>(row) : NULL;
    }
    ~COptionTreeCheckRow() override;

    // Creates the (hidden) check window in the row's tree. 1 on success; 0
    // when the row is not in a tree yet or its window exists already.
    BOOL CreateCheckRow(BOOL checked, DWORD options);
    void SetCheckTexts(const CString& checkedText, const CString& uncheckedText);
    void SetChecked(BOOL checked);
    BOOL IsChecked() const { return m_checked; }
    // The text shown for a state, and the options given to CreateCheckRow.
    CString GetCheckText(BOOL checked) const { return checked ? m_checkedText : m_uncheckedText; }
    DWORD GetCheckOptions() const { return m_options; }

    void DrawValue(CDC* dc, RECT valueCell) override;
    BOOL CanActivate() const override { return m_hWnd != NULL; }
    void Activate() override;
    void OnValueClick(CPoint pt, const RECT& valueCell) override;
    void CancelEditing() override;
    void PlaceEditor(const RECT& valueCell) override;
    BOOL EditsInPlace() const override { return TRUE; }

    // The box inside a value cell (also where a click toggles it).
    CRect GetBoxRect(const RECT& valueCell) const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Toggle();
    // Closes the editor (committing a toggled box when commit); FALSE when
    // the row has left its tree meanwhile.
    BOOL Finish(BOOL commit);
    void Draw(CDC* dc, const RECT& cell, BOOL focused);

    DWORD m_options;
    BOOL m_checked;
    CString m_checkedText;
    CString m_uncheckedText;
    BOOL m_editing;
    BOOL m_toggled;          // toggled since the editor opened
    BOOL m_checkedBefore;
};
