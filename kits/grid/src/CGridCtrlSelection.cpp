// CGridCtrl: the selection, and the mouse and keyboard that change it.
#include "CGridCtrl.h"
#include "CGridInPlaceEdit.h"

#include <algorithm>
#include <cstdlib>

namespace {
const UINT_PTR kAutoScrollTimer = 1;
const UINT kAutoScrollMs = 50;
const int kBorderSlack = 3;   // pixels either side of a column border that grab it

bool KeyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }
}

// --- Selection ------------------------------------------------------------------

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // The bounding range of the whole selection; with several ranges it can take in cells that are
    // not selected. IsCellSelected gives the exact answer.
    CCellRange all;
    for (const CCellRange& range : m_selection)
        all = all.Union(range);
    return all;
}

BOOL CGridCtrl::IsCellSelected(int row, int col) const
{
    for (const CCellRange& range : m_selection)
        if (range.InRange(row, col))
            return TRUE;
    return FALSE;
}

int CGridCtrl::GetSelectedCount() const
{
    if (m_selection.size() == 1)
        return m_selection[0].GetRowSpan() * m_selection[0].GetColSpan();
    // Overlapping ranges count their shared cells once: per row, the merged
    // column intervals of the ranges that cover it.
    CCellRange all = GetSelectedCellRange();
    int count = 0;
    std::vector<std::pair<int, int>> spans;
    for (int r = all.GetMinRow(); all.IsValid() && r <= all.GetMaxRow(); ++r) {
        spans.clear();
        for (const CCellRange& range : m_selection)
            if (r >= range.GetMinRow() && r <= range.GetMaxRow())
                spans.emplace_back(range.GetMinCol(), range.GetMaxCol());
        std::sort(spans.begin(), spans.end());
        // The sorted spans are walked with end as the last column already counted. For 1 to 3 and
        // 2 to 5, the first adds 3, the second starts at 4 and adds 2, which makes 5 cells.
        int end = -1;
        for (const auto& span : spans) {
            int from = std::max(span.first, end + 1);
            if (span.second >= from)
                count += span.second - from + 1;
            end = std::max(end, span.second);
        }
    }
    return count;
}

std::vector<int> CGridCtrl::GetSelectedRows() const
{
    // Marks per row give each selected row once and in rising order, however the ranges overlap or
    // were added. Fixed rows are left out.
    std::vector<char> marked(m_rowCount, 0);
    for (const CCellRange& range : m_selection)
        for (int r = std::max(range.GetMinRow(), m_fixedRows); r <= range.GetMaxRow() && r < m_rowCount; ++r)
            marked[r] = 1;
    std::vector<int> rows;
    for (int r = m_fixedRows; r < m_rowCount; ++r)
        if (marked[r])
            rows.push_back(r);
    return rows;
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL add)
{
    if (!m_selectable)
        return;
    // The bounds are cut to the scrolling cells, so a range that lies outside them comes out
    // invalid and is not added; without add the old selection is gone even then. No notification
    // is sent from here.
    CCellRange range(std::max(minRow, m_fixedRows), std::max(minCol, m_fixedCols), std::min(maxRow, m_rowCount - 1),
                     std::min(maxCol, GetColumnCount() - 1));
    if (!add)
        m_selection.clear();
    if (range.IsValid())
        m_selection.push_back(range);
    Refresh();
}

void CGridCtrl::ResetSelectedRange()
{
    if (m_selection.empty())
        return;
    // The anchor and the focus cell stay as they are.
    m_selection.clear();
    Refresh();
}

void CGridCtrl::SelectAllCells()
{
    SetSelectedRange(m_fixedRows, m_fixedCols, m_rowCount - 1, GetColumnCount() - 1);
}

void CGridCtrl::SetFocusCell(int row, int col)
{
    // The old cell is invalidated to remove its frame and the new one to draw it, so the first
    // call has to come before m_focus changes. A position outside the grid leaves no focus cell.
    InvalidateCell(m_focus.row, m_focus.col);
    m_focus = IsValid(row, col) ? CCellID(row, col) : CCellID();
    InvalidateCell(m_focus.row, m_focus.col);
}

void CGridCtrl::NotifySelectionChanged()
{
    Refresh();
    SendNotify(GVN_SELCHANGED, m_focus.row, m_focus.col);
}

// The range a click or drag from the anchor to cell covers: whole rows from a
// fixed column, whole columns from a fixed row.
void CGridCtrl::ExtendSelectionTo(const CCellID& cell)
{
    if (!m_selectable || !m_anchor.IsValid())
        return;
    int lastRow = m_rowCount - 1, lastCol = GetColumnCount() - 1;
    // Both ends are brought into the scrolling cells, since a click on a heading leaves the anchor
    // in a fixed row or column. With one fixed row, an anchor at row 0 counts as row 1.
    int row = std::max(m_fixedRows, std::min(cell.row, lastRow));
    int col = std::max(m_fixedCols, std::min(cell.col, lastCol));
    int anchorRow = std::max(m_fixedRows, m_anchor.row);
    int anchorCol = std::max(m_fixedCols, m_anchor.col);
    CCellRange range = CCellRange::Spanning(CCellID(anchorRow, anchorCol), CCellID(row, col));
    if (m_selectWholeRows)
        range = CCellRange(range.GetMinRow(), m_fixedCols, range.GetMaxRow(), lastCol);
    if (m_selectWholeCols)
        range = CCellRange(m_fixedRows, range.GetMinCol(), lastRow, range.GetMaxCol());
    // A drag or a Shift click reshapes the last range; ranges added before it with Ctrl stay
    // untouched.
    if (m_selection.empty())
        m_selection.push_back(range);
    else
        m_selection.back() = range;
    Refresh();
}

void CGridCtrl::SelectFromClick(const CCellID& cell, UINT flags)
{
    bool shift = (flags & MK_SHIFT) != 0;
    bool ctrl = (flags & MK_CONTROL) != 0;
    bool fixedRow = cell.row < m_fixedRows;
    bool fixedCol = cell.col < m_fixedCols;
    // A click without Shift, or with no anchor to extend from, starts a new range and settles
    // whether whole rows or columns are taken. A Shift click keeps the anchor and that choice.
    if (!shift || !m_anchor.IsValid()) {
        m_selectWholeRows = fixedCol && !fixedRow;
        m_selectWholeCols = fixedRow && !fixedCol;
        if (fixedRow && fixedCol) {
            // The corner: everything.
            SelectAllCells();
            // With no anchor, ExtendSelectionTo returns at once, so a drag that starts on the
            // corner leaves everything selected.
            m_anchor = CCellID();
            SetFocusCell(m_fixedRows, m_fixedCols);
            return;
        }
        m_anchor = cell;
        if (!ctrl)
            m_selection.clear();
        // A placeholder for ExtendSelectionTo to overwrite; without it a Ctrl click would replace
        // the range added before.
        m_selection.push_back(CCellRange());
    } else if (!ctrl && m_selection.size() > 1) {
        m_selection.erase(m_selection.begin(), m_selection.end() - 1);
    }
    ExtendSelectionTo(cell);
    SetFocusCell(std::max(cell.row, m_fixedRows), std::max(cell.col, m_fixedCols));
}

void CGridCtrl::MoveFocus(int row, int col, BOOL extend)
{
    if (m_rowCount <= m_fixedRows || GetColumnCount() <= m_fixedCols)
        return;
    row = std::max(m_fixedRows, std::min(row, m_rowCount - 1));
    col = std::max(m_fixedCols, std::min(col, GetColumnCount() - 1));
    SetFocusCell(row, col);
    if (m_selectable) {
        if (extend && m_anchor.IsValid()) {
            ExtendSelectionTo(m_focus);
        } else {
            // A plain move puts the anchor on the focus cell and leaves a single selected cell, so
            // the next Shift move extends from here.
            m_selectWholeRows = m_selectWholeCols = FALSE;
            m_anchor = m_focus;
            m_selection.assign(1, CCellRange(row, col, row, col));
        }
    }
    EnsureVisible(row, col);
    NotifySelectionChanged();
}

// --- Mouse ------------------------------------------------------------------------

int CGridCtrl::ColumnBorderAt(POINT pt) const
{
    if (pt.y < 0 || pt.y >= FixedHeight())
        return -1;
    for (int c = 0; c < GetColumnCount(); ++c) {
        int right = ColumnLeft(c) + m_colWidths[c];
        if (c >= m_fixedCols && right <= FixedWidth())
            continue;
        if (pt.x >= right - kBorderSlack && pt.x <= right + kBorderSlack)
            return c;
    }
    return -1;
}

void CGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    if (::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);   // commits an open editor
    m_downPoint = m_lastMouse = point;
    // Borders are tested before cells, because a point near one also lies in a heading cell and
    // would select the column.
    int border = ColumnBorderAt(point);
    if (border >= 0) {
        m_mode = kSizingColumn;
        m_sizingCol = border;
        m_sizingStartX = point.x;
        m_sizingStartWidth = m_colWidths[border];
        ::SetCapture(m_hWnd);
        return;
    }
    CCellID cell = GetCellFromPt(point);
    if (!cell.IsValid())
        return;
    bool plain = (flags & (MK_SHIFT | MK_CONTROL)) == 0;
    // A press on a selected cell may begin a drag or be a plain click. The selection is left alone
    // until the mouse moves far enough or the button comes up; selecting here would lose the block
    // to drag.
    if (m_dragAndDrop && plain && !IsFixed(cell.row, cell.col) && IsCellSelected(cell.row, cell.col)) {
        m_mode = kPendingDrag;
        m_dropTarget = CCellID();
        m_dragGrab = cell;
        ::SetCapture(m_hWnd);
        return;
    }
    if (!m_selectable)
        return;
    SelectFromClick(cell, flags);
    m_mode = kSelecting;
    ::SetCapture(m_hWnd);
    ::SetTimer(m_hWnd, kAutoScrollTimer, kAutoScrollMs, NULL);
    NotifySelectionChanged();
}

void CGridCtrl::OnMouseMove(UINT flags, CPoint point)
{
    MSG relay = {m_hWnd, WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y), ::GetMessageTime(), {}};
    UpdateCellTip(point, &relay);
    m_lastMouse = point;
    switch (m_mode) {
    case kSizingColumn:
        // The width is worked out from the start of the drag, so it does not drift when the
        // pointer goes past zero and back. From width 80 at x = 200, x = 230 gives 110 and x = 100
        // gives max(0, -20) = 0.
        SetColumnWidth(m_sizingCol, std::max(0, m_sizingStartWidth + static_cast<int>(point.x) - m_sizingStartX));
        break;
    case kPendingDrag:
        // Within the system's drag distance the mode stays kPendingDrag, and OnLButtonUp treats
        // the press as a click.
        if (std::abs(point.x - m_downPoint.x) > ::GetSystemMetrics(SM_CXDRAG) ||
            std::abs(point.y - m_downPoint.y) > ::GetSystemMetrics(SM_CYDRAG)) {
            m_mode = kDraggingCells;
            ::SetTimer(m_hWnd, kAutoScrollTimer, kAutoScrollMs, NULL);
        }
        break;
    case kDraggingCells: {
        CCellID cell = GetCellFromPt(point);
        m_dropTarget = cell.IsValid() && !IsFixed(cell.row, cell.col) ? DropOrigin(cell) : CCellID();
        Refresh();
        break;
    }
    case kSelecting: {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        // A pointer outside the window still selects: it is moved to the nearest point of the area
        // below the fixed rows, while the timer does the scrolling.
        POINT inside = { std::max(0L, std::min(static_cast<LONG>(point.x), client.right - 1)),
                         std::max(static_cast<LONG>(FixedHeight()),
                                  std::min(static_cast<LONG>(point.y), client.bottom - 1)) };
        // While whole columns are selected the pointer's height does not matter, so the first
        // scrolling row stands in.
        if (m_selectWholeCols)
            inside.y = FixedHeight();
        CCellID cell = GetCellFromPt(inside);
        if (!cell.IsValid())
            cell = CCellID(point.y >= FixedHeight() ? m_rowCount - 1 : m_fixedRows,
                           inside.x >= FixedWidth() ? GetColumnCount() - 1 : m_fixedCols);
        ExtendSelectionTo(cell);
        if (!m_selectWholeRows && !m_selectWholeCols)
            SetFocusCell(std::max(cell.row, m_fixedRows), std::max(cell.col, m_fixedCols));
        break;
    }
    default: break;
    }
}

void CGridCtrl::AutoScrollStep()
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const POINT& pt = m_lastMouse;
    // Whole columns are dragged with the pointer in the headings, and whole rows with it in the
    // fixed columns, so being there does not scroll back in those modes.
    if (pt.y >= client.bottom)
        ScrollToRow(m_scrollRow + 1);
    else if (pt.y < FixedHeight() && m_scrollRow > 0 && !m_selectWholeCols)
        ScrollToRow(m_scrollRow - 1);
    if (pt.x >= client.right)
        ScrollToX(m_scrollX + 16);
    else if (pt.x < FixedWidth() && !m_selectWholeRows)
        ScrollToX(m_scrollX - 16);
    // With the pointer at rest no mouse message comes, so the last position is replayed to extend
    // the selection or move the drop target to the cell now beneath it.
    OnMouseMove(0, CPoint(pt.x, pt.y));
}

void CGridCtrl::OnTimer(UINT_PTR id)
{
    if (id != kAutoScrollTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // The timer ends itself at the first tick after the gesture is over.
    if (m_mode == kSelecting || m_mode == kDraggingCells)
        AutoScrollStep();
    else
        ::KillTimer(m_hWnd, kAutoScrollTimer);
}

void CGridCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    Mode mode = m_mode;
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns. With the mode already idle
    // OnCaptureChanged does nothing; otherwise it would clear m_dropTarget before the drop below
    // reads it.
    m_mode = kIdle;
    ::KillTimer(m_hWnd, kAutoScrollTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (mode == kPendingDrag) {
        // A click on the selection without a drag selects the cell.
        CCellID cell = GetCellFromPt(point);
        if (cell.IsValid() && m_selectable) {
            SelectFromClick(cell, flags);
            NotifySelectionChanged();
        }
    } else if (mode == kDraggingCells) {
        CCellID target = m_dropTarget;
        m_dropTarget = CCellID();
        if (target.IsValid())
            DropCells(target, (flags & MK_CONTROL) != 0);
        Refresh();
    } else if (mode == kSelecting) {
        NotifySelectionChanged();
    }
}

void CGridCtrl::OnCaptureChanged(CWnd*)
{
    // The capture was lost in mid-gesture, so the button-up may go to another window. A drag of
    // cells ends here without a drop.
    if (m_mode != kIdle && ::GetCapture() != m_hWnd) {
        m_mode = kIdle;
        m_dropTarget = CCellID();
        ::KillTimer(m_hWnd, kAutoScrollTimer);
        Refresh();
    }
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    CCellID cell = GetCellFromPt(point);
    if (!cell.IsValid())
        return;
    SendNotify(GVN_DBLCLK, cell.row, cell.col);
    if (!IsFixed(cell.row, cell.col))
        EditCell(cell.row, cell.col);
}

BOOL CGridCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (hitTest == HTCLIENT) {
        POINT pt;
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_hWnd, &pt);
        // While a column is being sized the pointer may run off the border, so the mode is tested
        // too. TRUE stops the default handling from setting another cursor.
        if (m_mode == kSizingColumn || ColumnBorderAt(pt) >= 0) {
            ::SetCursor(::LoadCursorW(NULL, IDC_SIZEWE));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

// --- Keyboard --------------------------------------------------------------------------

void CGridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    bool shift = KeyDown(VK_SHIFT);
    bool ctrl = KeyDown(VK_CONTROL);
    // With no focus cell the keys start from the first scrolling cell: Down and Right land on it
    // instead of stepping past it.
    CCellID at = m_focus.IsValid() ? m_focus : CCellID(m_fixedRows, m_fixedCols);
    int page = GetVisibleRowCount();
    switch (key) {
    case VK_UP: MoveFocus(at.row - 1, at.col, shift); break;
    case VK_DOWN: MoveFocus(m_focus.IsValid() ? at.row + 1 : at.row, at.col, shift); break;
    case VK_LEFT: MoveFocus(at.row, at.col - 1, shift); break;
    case VK_RIGHT: MoveFocus(at.row, m_focus.IsValid() ? at.col + 1 : at.col, shift); break;
    case VK_PRIOR: MoveFocus(at.row - page, at.col, shift); break;
    case VK_NEXT: MoveFocus(at.row + page, at.col, shift); break;
    case VK_HOME: MoveFocus(ctrl ? m_fixedRows : at.row, m_fixedCols, shift); break;
    case VK_END: MoveFocus(ctrl ? m_rowCount - 1 : at.row, GetColumnCount() - 1, shift); break;
    // Shift means backwards here, so FALSE is passed and Tab does not extend the selection.
    // MoveFocus stops at the ends of the row.
    case VK_TAB: MoveFocus(at.row, shift ? at.col - 1 : at.col + 1, FALSE); break;
    case VK_F2:
        if (m_focus.IsValid())
            EditCell(m_focus.row, m_focus.col);
        break;
    case 'C':
        if (ctrl)
            OnEditCopy();
        break;
    case 'X':
        if (ctrl)
            OnEditCut();
        break;
    case 'V':
        if (ctrl)
            OnEditPaste();
        break;
    case 'A':
        if (ctrl) {
            // SelectAllCells sends no notification of its own.
            SelectAllCells();
            NotifySelectionChanged();
        }
        break;
    case VK_INSERT:
        if (ctrl)
            OnEditCopy();
        else if (shift)
            OnEditPaste();
        break;
    case VK_DELETE:
        if (shift)
            OnEditCut();
        break;
    default: CWnd::OnKeyDown(key, repeat, flags); break;
    }
}

void CGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // A typed character opens the editor with it (control characters do not).
    if (ch >= 32 && !KeyDown(VK_CONTROL) && m_focus.IsValid()) {
        EditCell(m_focus.row, m_focus.col, ch);
        return;
    }
    CWnd::OnChar(ch, repeat, flags);
}
