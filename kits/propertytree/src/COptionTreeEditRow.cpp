// The edit row of the property tree.
#include "COptionTreeEditRow.h"
#include "COptionTree.h"
#include "CDC.h"

#include <climits>
#include <cstring>

// Keeps a value as the text of a hidden edit window, draws that text while the row is idle and
// shows the window over the value cell while the user types. Activate remembers the old text and
// sets m_editing; Enter, Tab or loss of focus goes through Finish with a commit, Escape through
// Finish without one. CancelEditing closes the editor without reporting anything. m_editing is the
// state they share: it is cleared before the focus is moved, so that one edit ends only once.
// CreateEditRow must succeed before there is a text to draw or edit.
BEGIN_MESSAGE_MAP(COptionTreeEditRow, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()

COptionTreeEditRow::COptionTreeEditRow()
    : COptionTreeRow(OT_ROW_EDIT), m_options(0), m_editing(FALSE)
{
}

COptionTreeEditRow::~COptionTreeEditRow()
{
    // Destroying a focused window sends it a kill-focus message; with m_editing still set,
    // OnKillFocus would commit from a row that is being destroyed.
    m_editing = FALSE;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL COptionTreeEditRow::CreateEditRow(DWORD options, DWORD extraStyle)
{
    CWnd* area = GetRowArea();
    if (area == NULL || area->m_hWnd == NULL || m_hWnd != NULL)
        return FALSE;
    DWORD style = WS_CHILD | ES_LEFT | extraStyle;
    // The caller's extra style may not show the window: it appears only through Activate.
    style &= ~WS_VISIBLE;
    if (options & OT_EDIT_NUMERIC)
        style |= ES_NUMBER;
    if (options & OT_EDIT_MULTILINE)
        style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    else
        style |= ES_AUTOHSCROLL;
    // A multi-line edit control does not support the password style, so there only DrawValue hides
    // the text.
    if ((options & OT_EDIT_PASSWORD) && !(options & OT_EDIT_MULTILINE))
        style |= ES_PASSWORD;
    if (!CEdit::Create(style, CRect(0, 0, 10, 10), area, 0))
        return FALSE;
    m_options = options;
    SetFont(GetTreeFont(), FALSE);
    if (options & OT_EDIT_MULTILINE) {
        COptionTree* tree = GetOptionTree();
        // Room for three text lines and a margin: a text height of 13 gives a row of 47 pixels.
        SetRowHeight(tree->GetTextHeight() * 3 + 8);
    }
    // SetReadOnly may have been called before the window existed, when only the row's own flag
    // could be set.
    if (IsReadOnly())
        CEdit::SetReadOnly(TRUE);
    return TRUE;
}

// Accepts a text with at least one digit and no rejected character, then reads the digits at its
// start. "12.50" gives 12, because the point is not rejected; "-5" and "1e5" fail and give 0.
BOOL COptionTreeEditRow::ParseNumber(const char* text, int* value)
{
    static const char kRejected[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`~[]{}-_=+\\|'/?>,<";
    int result = 0;
    BOOL ok = FALSE;
    if (text != NULL) {
        bool digit = false;
        bool rejected = false;
        for (const char* p = text; *p != '\0'; ++p) {
            if (*p >= '0' && *p <= '9')
                digit = true;
            else if (std::strchr(kRejected, *p) != NULL)
                rejected = true;
        }
        if (digit && !rejected) {
            ok = TRUE;
            // The leading decimal integer: blanks, then digits (no sign can
            // be there: the minus is a rejected sign); stops at INT_MAX.
            const char* p = text;
            while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f')
                ++p;
            // The wide type holds the step past INT_MAX: "2147483648" is caught here and becomes
            // 2147483647 instead of overflowing an int.
            long long n = 0;
            for (; *p >= '0' && *p <= '9'; ++p) {
                n = n * 10 + (*p - '0');
                if (n > INT_MAX) {
                    n = INT_MAX;
                    break;
                }
            }
            result = static_cast<int>(n);
        }
    }
    // The result is written on failure too, as 0; a caller that needs only the verdict may pass
    // NULL.
    if (value != NULL)
        *value = result;
    return ok;
}

BOOL COptionTreeEditRow::GetNumber(int* value) const
{
    CString text;
    // Without a window the text stays empty, so the answer is FALSE with 0.
    if (m_hWnd != NULL)
        GetWindowText(text);
    return ParseNumber(text, value);
}

void COptionTreeEditRow::SetNumber(int value)
{
    CString text;
    text.Format("%d", value);
    if (m_hWnd != NULL)
        SetWindowText(text);
    InvalidateRow();
}

void COptionTreeEditRow::SetReadOnly(BOOL readOnly)
{
    COptionTreeRow::SetReadOnly(readOnly);
    if (m_hWnd != NULL)
        CEdit::SetReadOnly(readOnly);
}

void COptionTreeEditRow::DrawValue(CDC* dc, RECT valueCell)
{
    if (m_hWnd == NULL)
        return;
    CString text;
    GetWindowText(text);
    if (m_options & OT_EDIT_PASSWORD) {
        // Counted in wide units, not bytes, so a character stored as three bytes shows one star.
        int characters = static_cast<int>(text.ToWide().size());
        text = CString('*', characters);
    }
    dc->SetTextColor(GetValueTextColor());
    CRect rect(valueCell.left + 3, valueCell.top, valueCell.right - 2, valueCell.bottom);
    UINT format = DT_LEFT | DT_NOPREFIX;
    if (m_options & OT_EDIT_MULTILINE) {
        rect.top += 3;
        format |= DT_TOP | DT_EDITCONTROL | DT_WORDBREAK;
    } else {
        format |= DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    }
    dc->DrawText(text, &rect, format);
}

void COptionTreeEditRow::PlaceEditor(const RECT& valueCell)
{
    if (m_hWnd == NULL)
        return;
    COptionTree* tree = GetOptionTree();
    int textHeight = tree != NULL ? tree->GetTextHeight() : 13;
    CRect rect(valueCell.left + 1, valueCell.top + 1, valueCell.right - 1, valueCell.bottom);
    if (!(m_options & OT_EDIT_MULTILINE)) {
        // One text line, at the height where the value is drawn.
        int top = valueCell.top + (valueCell.bottom - valueCell.top - textHeight) / 2;
        // A cell from 100 to 120 with a text height of 13 puts the editor at 103 to 117, so the
        // text hardly shifts when editing starts.
        rect.SetRect(valueCell.left + 1, top, valueCell.right - 1, top + textHeight + 1);
    } else {
        rect.top += 2;
    }
    MoveWindow(&rect, TRUE);
}

void COptionTreeEditRow::Activate()
{
    if (m_hWnd == NULL || IsReadOnly() || GetOptionTree() == NULL)
        return;
    RECT cell;
    if (!GetValueCell(&cell))
        return;
    // Escape puts this text back, so it must be read before the user can type.
    GetWindowText(m_textBefore);
    BeginEditing();
    m_editing = TRUE;
    SetMargins(2, 2);
    PlaceEditor(cell);
    ShowWindow(SW_SHOW);
    SetFocus();
    // Moving the focus lets other windows' handlers run, and these may end this edit or take the
    // row out of the tree.
    if (GetOptionTree() != NULL && m_editing)
        SetSel(0, -1);
}

void COptionTreeEditRow::CancelEditing()
{
    if (!m_editing)
        return;
    // Cleared before the focus moves, or OnKillFocus would commit the edit that is being
    // cancelled.
    m_editing = FALSE;
    if (::GetFocus() == m_hWnd)
        FocusRowArea();
    ShowWindow(SW_HIDE);
    EndEditing();
}

// Closes the editor before it reports the commit, so the handler finds the row idle. FALSE tells
// the caller to leave the row alone afterwards, as the Tab key does.
BOOL COptionTreeEditRow::Finish(BOOL commit)
{
    if (!m_editing)
        return GetOptionTree() != NULL;
    m_editing = FALSE;
    if (::GetFocus() == m_hWnd)
        FocusRowArea();
    ShowWindow(SW_HIDE);
    EndEditing();
    return commit ? NotifyCommitted() : TRUE;
}

void COptionTreeEditRow::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (m_editing && key == VK_RETURN) {
        bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        // Ctrl+Enter in a multi-line row goes on to the edit control and comes back to OnChar as a
        // line feed.
        if (!((m_options & OT_EDIT_MULTILINE) && ctrl)) {
            Finish(TRUE);
            return;
        }
    }
    if (m_editing && key == VK_ESCAPE) {
        SetWindowText(m_textBefore);
        Finish(FALSE);
        return;
    }
    if (m_editing && key == VK_TAB) {
        // Shift is read before the commit handler runs, so the direction is the one meant at the
        // key press.
        BOOL backward = IsShiftDown();
        if (Finish(TRUE))
            MoveToNeighbourRow(backward);
        return;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void COptionTreeEditRow::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // Enter, Escape and Tab were handled as keys; a single-line edit would beep.
    if (ch == '\r' || ch == 0x1B || ch == '\t')
        return;
    if (ch == '\n' && !(m_options & OT_EDIT_MULTILINE))
        return;
    if (ch == '\n') {
        // Ctrl+Enter in a multi-line row: a new line.
        ReplaceSel("\r\n", TRUE);
        return;
    }
    CEdit::OnChar(ch, repeat, flags);
}

void COptionTreeEditRow::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    // Wherever the focus goes (another row, the label, another window), the
    // typed value is committed: it is never left showing in a closed tree
    // while the item keeps the old one.
    if (m_editing)
        Finish(TRUE);
}

LRESULT COptionTreeEditRow::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    LRESULT code = Default();
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // In a dialog these keys would press the default button, cancel or move on; claiming them
    // brings them to OnKeyDown. A query without a message has a null lParam.
    if (m_editing && msg != NULL && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB))
        code |= DLGC_WANTMESSAGE;
    return code;
}
