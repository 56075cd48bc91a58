// CGridCtrl: opening and closing the in-place editor.
#include "CGridCtrl.h"
#include "CGridInPlaceEdit.h"

// Opens an editor over one cell and closes it again, with at most one open at a time. EditCell
// commits any earlier edit, then scrolls the cell into view, because a cell out of view has no
// rectangle to place the editor on. EndEditing takes the text back and reports it as a user change
// only if it differs from the original.
BOOL CGridCtrl::EditCell(int row, int col, UINT firstChar)
{
    if (!m_editable || !IsValid(row, col) || IsFixed(row, col) || m_hWnd == NULL)
        return FALSE;
    EndEditing();
    EnsureVisible(row, col);
    SetFocusCell(row, col);
    RECT rect;
    if (!GetCellRect(row, col, &rect))
        return FALSE;
    ::UpdateWindow(m_hWnd);
    m_editor.reset(new CGridInPlaceEdit(this, CCellID(row, col)));
    if (!m_editor->Begin(rect, GetItemText(row, col), firstChar)) {
        m_editor.reset();
        return FALSE;
    }
    return TRUE;
}

void CGridCtrl::EndEditing(BOOL cancel)
{
    if (!m_editor)
        return;
    // Emptying m_editor first makes a nested call return at once: moving the focus below can
    // trigger the editor's own focus-loss handler, which also ends the edit.
    std::unique_ptr<CGridInPlaceEdit> editor = std::move(m_editor);
    CCellID cell = editor->GetCell();
    CString text;
    // Must be read before the window is destroyed.
    editor->GetWindowText(text);
    bool hadFocus = ::GetFocus() == editor->m_hWnd;
    if (hadFocus)
        ::SetFocus(m_hWnd);   // before the editor goes, so the focus has a home
    editor->DestroyWindow();
    m_retiredEditor = std::move(editor);
    if (!cancel && text.Compare(m_retiredEditor->GetOriginalText()) != 0)
        ChangeCellByUser(cell.row, cell.col, text);
    InvalidateCell(cell.row, cell.col);
}

CWnd* CGridCtrl::GetInPlaceEdit() const
{
    return m_editor.get();
}
