// CGridInPlaceEdit: the grid's cell editor.
#include "CGridInPlaceEdit.h"
#include "CGridCtrl.h"

BEGIN_MESSAGE_MAP(CGridInPlaceEdit, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {
const UINT kEditorId = 1;
}

CGridInPlaceEdit::CGridInPlaceEdit(CGridCtrl* grid, const CCellID& cell)
    : m_grid(grid), m_cell(cell), m_finishing(FALSE)
{
}

BOOL CGridInPlaceEdit::Begin(const RECT& rect, const CString& text, UINT firstChar)
{
    m_original = text;
    RECT inner = { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 };
    if (!Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_LEFT, inner, m_grid, kEditorId))
        return FALSE;
    ::SendMessageW(m_hWnd, WM_SETFONT, ::SendMessageW(m_grid->m_hWnd, WM_GETFONT, 0, 0), FALSE);
    if (firstChar != 0) {
        wchar_t typed[2] = { static_cast<wchar_t>(firstChar), 0 };
        SetWindowText(CString::FromWide(typed, 1));
        SetSel(-1, -1);
        SetSel(GetWindowTextLength(), GetWindowTextLength());
    } else {
        SetWindowText(text);
        SetSel(0, -1);
    }
    SetFocus();
    return TRUE;
}

void CGridInPlaceEdit::Finish(BOOL cancel, int dRow, int dCol)
{
    if (m_finishing)
        return;
    m_finishing = TRUE;
    CGridCtrl* grid = m_grid;
    CCellID cell = m_cell;
    grid->EndEditing(cancel);   // this editor's window is gone after it
    if (dRow != 0 || dCol != 0)
        grid->MoveFocus(cell.row + dRow, cell.col + dCol, FALSE);
}

void CGridInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    int start = 0, end = 0;
    switch (key) {
    case VK_RETURN: Finish(FALSE, 0, 0); return;
    case VK_ESCAPE: Finish(TRUE, 0, 0); return;
    case VK_TAB: Finish(FALSE, 0, shift ? -1 : 1); return;
    case VK_UP: Finish(FALSE, -1, 0); return;
    case VK_DOWN: Finish(FALSE, 1, 0); return;
    case VK_LEFT:
    case VK_RIGHT:
        // Left and right move the caret inside the text and leave the cell
        // only from its ends.
        GetSel(start, end);
        if (start == end && !shift) {
            if (key == VK_LEFT && start == 0) {
                Finish(FALSE, 0, -1);
                return;
            }
            if (key == VK_RIGHT && end >= GetWindowTextLength()) {
                Finish(FALSE, 0, 1);
                return;
            }
        }
        break;
    default: break;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CGridInPlaceEdit::OnChar(UINT ch, UINT repeat, UINT flags)
{
    if (ch == VK_RETURN || ch == VK_ESCAPE || ch == VK_TAB)
        return;   // handled on the key itself; the edit would only beep
    CEdit::OnChar(ch, repeat, flags);
}

void CGridInPlaceEdit::OnKillFocus(CWnd* next)
{
    CEdit::OnKillFocus(next);
    Finish(FALSE, 0, 0);
}

UINT CGridInPlaceEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}
