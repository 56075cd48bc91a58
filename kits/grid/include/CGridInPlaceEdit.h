// CGridInPlaceEdit: the editor that the grid opens over one cell. Begin shows
// it with the cell's text (or the typed character); Enter, Tab, the arrows
// that leave the text and the focus leaving commit it; Escape restores the
// cell. Either way the grid closes it through CGridCtrl::EndEditing.
#pragma once

#include "CEdit.h"
#include "CGridCellRange.h"

class CGridCtrl;

class CGridInPlaceEdit : public CEdit {
public:
    CGridInPlaceEdit(CGridCtrl* grid, const CCellID& cell);

    BOOL Begin(const RECT& rect, const CString& text, UINT firstChar);
    const CCellID& GetCell() const { return m_cell; }
    const CString& GetOriginalText() const { return m_original; }

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    // Closes the editor (committing unless cancel), then moves the grid's
    // focus cell by (dRow, dCol).
    void Finish(BOOL cancel, int dRow, int dCol);

    CGridCtrl* m_grid;
    CCellID m_cell;
    CString m_original;
    BOOL m_finishing;
};
