// CGridCtrl: cut, copy and paste as tab-separated text, and the drop of
// dragged cells.
#include "CGridCtrl.h"
#include "CGridInPlaceEdit.h"

#include <algorithm>
#include <cstring>

namespace {

// Puts text on the clipboard as UTF-16 and as code page 936 bytes.
void PutOnClipboard(HWND owner, const CString& text)
{
    // When another window holds the clipboard open, nothing is copied and its old content stays.
    if (!::OpenClipboard(owner))
        return;
    ::EmptyClipboard();
    std::wstring wide = text.ToWide();
    // SetClipboardData requires movable memory; the extra character is the terminating zero.
    HGLOBAL unicode = ::GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    if (unicode != NULL) {
        std::memcpy(::GlobalLock(unicode), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        ::GlobalUnlock(unicode);
        // Once accepted, the memory belongs to the system and must not be freed here; only a
        // refused block is still ours.
        if (::SetClipboardData(CF_UNICODETEXT, unicode) == NULL)
            ::GlobalFree(unicode);
    }
    HGLOBAL bytes = ::GlobalAlloc(GMEM_MOVEABLE, text.GetLength() + 1);
    if (bytes != NULL) {
        std::memcpy(::GlobalLock(bytes), text.GetString(), text.GetLength() + 1);
        ::GlobalUnlock(bytes);
        if (::SetClipboardData(CF_TEXT, bytes) == NULL)
            ::GlobalFree(bytes);
    }
    ::CloseClipboard();
}

// The clipboard's text (code page 936); FALSE when it holds none.
BOOL TakeFromClipboard(HWND owner, CString& text)
{
    if (!::OpenClipboard(owner))
        return FALSE;
    BOOL found = FALSE;
    // UTF-16 comes first because code page 936 bytes are only needed when no Unicode text is
    // offered. Either handle stays the clipboard's property: it is unlocked after reading, never
    // freed.
    if (HANDLE unicode = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* data = static_cast<const wchar_t*>(::GlobalLock(unicode))) {
            text = CString::FromWide(data);
            found = TRUE;
            ::GlobalUnlock(unicode);
        }
    } else if (HANDLE bytes = ::GetClipboardData(CF_TEXT)) {
        if (const char* data = static_cast<const char*>(::GlobalLock(bytes))) {
            text = data;
            found = TRUE;
            ::GlobalUnlock(bytes);
        }
    }
    ::CloseClipboard();
    return found;
}

// Splits at '\n' (a '\r' before it goes too); a last empty line is dropped.
std::vector<CString> SplitLines(const CString& text)
{
    // "a\r\nb\r\n" gives "a" and "b": after the second break start equals length and the loop
    // ends. Empty lines in the middle are kept, and an empty text gives no lines.
    std::vector<CString> lines;
    int start = 0, length = text.GetLength();
    while (start < length) {
        int end = text.Find('\n', start);
        if (end < 0)
            end = length;
        int stop = end;
        // The test against start keeps an empty line from looking at the character before it.
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.push_back(text.Mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

// A line with n tabs gives n + 1 cells, empty ones included: "a\t\tb" gives "a", "" and "b". An
// empty line gives one empty cell, so pasting it empties a cell.
std::vector<CString> SplitTabs(const CString& line)
{
    std::vector<CString> cells;
    int start = 0;
    for (;;) {
        int tab = line.Find('\t', start);
        if (tab < 0) {
            cells.push_back(line.Mid(start));
            return cells;
        }
        cells.push_back(line.Mid(start, tab - start));
        start = tab + 1;
    }
}

} // namespace

// With only (2,1) = "a" and (3,2) = "b" selected, the range covers both rows and columns and the
// text is "a\t\r\n\tb\r\n". The break after the last row adds no row when pasted, since SplitLines
// drops it.
CString CGridCtrl::CopyTextFromGrid() const
{
    CCellRange range = GetSelectedCellRange();
    CString text;
    if (!range.IsValid())
        return text;
    for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r) {
        for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c) {
            if (c > range.GetMinCol())
                text += '\t';
            if (IsCellSelected(r, c))
                text += GetItemText(r, c);
        }
        text += "\r\n";
    }
    return text;
}

// Answers a range of one cell. The focus cell goes before the selection, and an invalid range
// means there is nowhere to paste.
CCellRange CGridCtrl::PasteOrigin() const
{
    if (m_focus.IsValid() && !IsFixed(m_focus.row, m_focus.col))
        return CCellRange(m_focus.row, m_focus.col, m_focus.row, m_focus.col);
    CCellRange range = GetSelectedCellRange();
    if (range.IsValid())
        return CCellRange(range.GetMinRow(), range.GetMinCol(), range.GetMinRow(), range.GetMinCol());
    return CCellRange();
}

BOOL CGridCtrl::PasteTextToGrid(const CString& text)
{
    CCellRange origin = PasteOrigin();
    if (!m_editable || !origin.IsValid())
        return FALSE;
    // An editor left open could later commit its text over a pasted cell.
    EndEditing();
    std::vector<CString> lines = SplitLines(text);
    int lastRow = origin.GetMinRow(), lastCol = origin.GetMinCol();
    for (size_t i = 0; i < lines.size(); ++i) {
        int row = origin.GetMinRow() + static_cast<int>(i);
        // Lines past the last row are dropped: four lines pasted at row 8 of a 10-row grid fill
        // rows 8 and 9.
        if (row >= m_rowCount)
            break;
        std::vector<CString> cells = SplitTabs(lines[i]);
        for (size_t j = 0; j < cells.size(); ++j) {
            int col = origin.GetMinCol() + static_cast<int>(j);
            if (col >= GetColumnCount())
                break;
            ChangeCellByUser(row, col, cells[j]);
            lastRow = std::max(lastRow, row);
            lastCol = std::max(lastCol, col);
        }
    }
    // Selects the rectangle up to the furthest row and column written. Lines may differ in length,
    // so it can include cells the paste did not touch; an empty text selects just the origin.
    SetSelectedRange(origin.GetMinRow(), origin.GetMinCol(), lastRow, lastCol);
    m_anchor = CCellID(origin.GetMinRow(), origin.GetMinCol());
    NotifySelectionChanged();
    return TRUE;
}

void CGridCtrl::OnEditCopy()
{
    if (m_selection.empty())
        return;
    PutOnClipboard(m_hWnd, CopyTextFromGrid());
}

void CGridCtrl::OnEditCut()
{
    if (m_selection.empty())
        return;
    // Copies before anything is emptied; a read-only grid stops after this.
    OnEditCopy();
    if (!m_editable)
        return;
    EndEditing();
    CCellRange range = GetSelectedCellRange();
    // Cells that are already empty are passed over, so the parent is not notified of them.
    for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
        for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c)
            if (IsCellSelected(r, c) && !GetItemText(r, c).IsEmpty())
                ChangeCellByUser(r, c, CString());
}

void CGridCtrl::OnEditPaste()
{
    CString text;
    // The flag is tested first, so a read-only grid does not even open the clipboard.
    if (m_editable && TakeFromClipboard(m_hWnd, text))
        PasteTextToGrid(text);
}

BOOL CGridCtrl::BlockFitsAt(const CCellRange& block, const CCellID& origin) const
{
    if (!block.IsValid() || origin.row < m_fixedRows || origin.col < m_fixedCols)
        return FALSE;
    // The sums are one past the block's last row and column, hence <=: three rows at row 7 of 10
    // give 10 and fit, at row 8 they give 11 and do not.
    return origin.row + block.GetRowSpan() <= m_rowCount && origin.col + block.GetColSpan() <= GetColumnCount();
}

CCellID CGridCtrl::DropOrigin(const CCellID& underMouse) const
{
    CCellRange block = GetSelectedCellRange();
    if (!block.IsValid() || !underMouse.IsValid() || !m_dragGrab.IsValid())
        return CCellID();
    // A block starting at row 4 and grabbed at row 6 lands at row 10 - (6 - 4) = 8 when the mouse
    // is over row 10.
    CCellID origin(underMouse.row - (m_dragGrab.row - block.GetMinRow()),
                   underMouse.col - (m_dragGrab.col - block.GetMinCol()));
    return BlockFitsAt(block, origin) ? origin : CCellID();
}

void CGridCtrl::DropCells(const CCellID& target, BOOL copy)
{
    CCellRange block = GetSelectedCellRange();
    if (!m_editable || !block.IsValid() || target == CCellID(block.GetMinRow(), block.GetMinCol()))
        return;
    // A block that does not fit whole would empty cells it cannot write.
    if (!BlockFitsAt(block, target))
        return;
    // Comes before the texts are gathered, so a just committed edit moves along with the block.
    EndEditing();
    int dRow = target.row - block.GetMinRow(), dCol = target.col - block.GetMinCol();
    struct Moved {
        int row, col;
        CString text;
    };
    // All texts are read before the first write, because source and landing may overlap. Moving
    // rows 2 to 4 down by one would otherwise overwrite row 3 before it was read.
    std::vector<Moved> moved;
    for (int r = block.GetMinRow(); r <= block.GetMaxRow(); ++r)
        for (int c = block.GetMinCol(); c <= block.GetMaxCol(); ++c)
            if (IsCellSelected(r, c))
                moved.push_back({ r, c, GetItemText(r, c) });
    // Asks for the counts at the time of each write, after the parent has been notified of earlier
    // changes.
    auto landsInside = [&](int r, int c) {
        return r < m_rowCount && c < GetColumnCount() && !IsFixed(r, c);
    };
    CCellRange landing(target.row, target.col, std::min(block.GetMaxRow() + dRow, m_rowCount - 1),
                       std::min(block.GetMaxCol() + dCol, GetColumnCount() - 1));
    // A copy leaves its source cells alone; a move empties those outside the landing before the
    // texts are written.
    if (!copy)
        for (const Moved& m : moved)
            if (!landing.InRange(m.row, m.col) && !m.text.IsEmpty())
                ChangeCellByUser(m.row, m.col, CString());
    for (const Moved& m : moved)
        if (landsInside(m.row + dRow, m.col + dCol))
            ChangeCellByUser(m.row + dRow, m.col + dCol, m.text);
    SetSelectedRange(landing.GetMinRow(), landing.GetMinCol(), landing.GetMaxRow(), landing.GetMaxCol());
    m_anchor = target;
    SetFocusCell(target.row, target.col);
    // Sent once, after texts, selection, anchor and focus are all in their new state.
    NotifySelectionChanged();
}
