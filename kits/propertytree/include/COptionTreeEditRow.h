// COptionTreeEditRow: a property row edited in a single- or multi-line edit
// control. The row is the edit window: its window text is the row's value
// (SetWindowText/GetWindowText, or SetNumber/GetNumber for numbers).
//
// The value is committed (OT_NOTIFY_VALUE_COMMITTED) when Enter is pressed in
// the edit window, or when the focus moves from it to any other window; Tab
// and Shift+Tab commit and move to the next or previous editable row. Escape closes the edit window and gives the text back its value
// from before the editing. In a multi-line row Ctrl+Enter starts a new line.
#pragma once

#include "CEdit.h"
#include "COptionTreeRow.h"

// Options of CreateEditRow.
enum {
    OT_EDIT_NUMERIC = 0x200,        // only digits can be typed
    OT_EDIT_PASSWORD = 0x400,       // the text is shown as asterisks
    OT_EDIT_MULTILINE = 0x40000     // several lines; the row is three lines high
};

class COptionTreeEditRow : public CEdit, public COptionTreeRow {
public:
    COptionTreeEditRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeEditRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_EDIT ? static_cast<COptionTreeEditRow*>(row) : NULL;
    }
    ~COptionTreeEditRow() override;

    // Creates the (hidden) edit window in the row's tree, with extraStyle
    // added to the edit's style. 1 on success; 0 when the row is not in a
    // tree yet or its window exists already.
    BOOL CreateEditRow(DWORD options, DWORD extraStyle);
    DWORD GetEditOptions() const { return m_options; }

    // The value as a number: TRUE and the leading decimal integer when the
    // text holds a digit and none of the letters a-z, A-Z and the signs
    // `~[]{}-_=+\|'/?>,<; otherwise FALSE and 0.
    BOOL GetNumber(int* value) const;
    // Sets the text to the number written as "%d".
    void SetNumber(int value);
    // The rule of GetNumber, for any text.
    static BOOL ParseNumber(const char* text, int* value);

    // Read-only for the row (grey, no editor) and for the edit window.
    void SetReadOnly(BOOL readOnly = TRUE);

    void DrawValue(CDC* dc, RECT valueCell) override;
    BOOL CanActivate() const override { return m_hWnd != NULL; }
    void Activate() override;
    void CancelEditing() override;
    void PlaceEditor(const RECT& valueCell) override;
    BOOL EditsInPlace() const override { return TRUE; }

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Closes the editor (committing when commit); FALSE when the row has left
    // its tree meanwhile (the commit rebuilt the page).
    BOOL Finish(BOOL commit);

    DWORD m_options;
    BOOL m_editing;
    CString m_textBefore;    // the text when the editor opened (for Escape)
};
