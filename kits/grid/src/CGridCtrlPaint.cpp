// CGridCtrl: geometry, scrolling and painting of the visible cells.
#include "CGridCtrl.h"
#include "CGridInPlaceEdit.h"
#include "CPaintDC.h"

#include <algorithm>

namespace {
const COLORREF kGridLine = RGB(192, 192, 192);
}

// --- Geometry ---------------------------------------------------------------------

int CGridCtrl::FixedHeight() const
{
    return m_fixedRows * m_rowHeight;
}

int CGridCtrl::FixedWidth() const
{
    int width = 0;
    for (int c = 0; c < m_fixedCols && c < GetColumnCount(); ++c)
        width += m_colWidths[c];
    return width;
}

int CGridCtrl::TotalWidth() const
{
    int width = 0;
    for (int w : m_colWidths)
        width += w;
    return width;
}

int CGridCtrl::ColumnLeft(int col) const
{
    // The left edge in window coordinates, so a scrolling column can come out negative or beneath
    // the fixed ones. With widths 50, 80, 80, one fixed column and m_scrollX 30, column 2 starts
    // at 50 + 80 - 30 = 100. Passing the column count gives the right edge of the last column, as
    // OnPaint does.
    int x = 0;
    for (int c = 0; c < col && c < GetColumnCount(); ++c)
        x += m_colWidths[c];
    if (col >= m_fixedCols)
        x -= m_scrollX;
    return x;
}

int CGridCtrl::GetVisibleRowCount() const
{
    RECT client = {};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    // A row cut by the bottom edge is not counted: a client height of 415 with 20 fixed and rows
    // of 20 gives 395 / 20 = 19. The inner maximum avoids a division by zero; the outer one keeps
    // a page at one row or more, also without a window, when the height is 0.
    int rows = (client.bottom - FixedHeight()) / std::max(m_rowHeight, 1);
    return std::max(rows, 1);
}

int CGridCtrl::MaxScrollRow() const
{
    // m_scrollRow counts scrolling rows, not grid rows, so the fixed ones come off first. With 101
    // rows, one fixed and 20 visible, the last position is 80.
    int scrolling = m_rowCount - m_fixedRows;
    return std::max(0, scrolling - GetVisibleRowCount());
}

BOOL CGridCtrl::GetCellRect(int row, int col, LPRECT rect) const
{
    if (!IsValid(row, col) || rect == nullptr)
        return FALSE;
    int top;
    if (row < m_fixedRows)
        top = row * m_rowHeight;
    else {
        // With one fixed row and m_scrollRow 10, row 11 is the first one shown and gives 0; row 10
        // gives -1 and has no place in the window.
        int shown = row - m_fixedRows - m_scrollRow;
        if (shown < 0)
            return FALSE;
        top = FixedHeight() + shown * m_rowHeight;
    }
    int left = ColumnLeft(col);
    rect->left = left;
    rect->top = top;
    rect->right = left + m_colWidths[col];
    rect->bottom = top + m_rowHeight;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    // A scrolling column is hidden once its right edge reaches the fixed columns, a fixed one at
    // the window's left edge. A cell partly in view counts as visible, and its rectangle is not
    // trimmed.
    if (top >= client.bottom || rect->right <= (col >= m_fixedCols ? FixedWidth() : 0) || left >= client.right)
        return FALSE;
    return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(POINT pt) const
{
    if (pt.x < 0 || pt.y < 0)
        return CCellID();
    int row;
    // The inverse of the row part of GetCellRect. With one fixed row of 20 pixels and m_scrollRow
    // 10, y = 45 gives 1 + 10 + 25 / 20 = 12.
    if (pt.y < FixedHeight())
        row = pt.y / m_rowHeight;
    else
        row = m_fixedRows + m_scrollRow + (pt.y - FixedHeight()) / m_rowHeight;
    if (row >= m_rowCount)
        return CCellID();
    int col = -1;
    // x adds up the unscrolled widths, and left is where the column really stands. Fixed columns
    // are tested first, so they win where a half-hidden scrolling column lies beneath them.
    int x = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        int left = c < m_fixedCols ? x : x - m_scrollX;
        if (c >= m_fixedCols && left + m_colWidths[c] <= FixedWidth()) {
            x += m_colWidths[c];
            continue;   // scrolled under the fixed columns
        }
        if (pt.x >= left && pt.x < left + m_colWidths[c]) {
            col = c;
            break;
        }
        x += m_colWidths[c];
    }
    return col >= 0 ? CCellID(row, col) : CCellID();
}

void CGridCtrl::EnsureVisible(int row, int col)
{
    if (!IsValid(row, col) || m_hWnd == NULL)
        return;
    // Fixed rows and columns need no scrolling. A row above the view becomes the top one, a row
    // below it the last whole one: with 20 visible rows at position 0, shown = 25 scrolls to 6,
    // which displays 6 to 25.
    if (row >= m_fixedRows) {
        int shown = row - m_fixedRows;
        if (shown < m_scrollRow)
            ScrollToRow(shown);
        else if (shown >= m_scrollRow + GetVisibleRowCount())
            ScrollToRow(shown - GetVisibleRowCount() + 1);
    }
    if (col >= m_fixedCols) {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        int left = ColumnLeft(col) + m_scrollX - FixedWidth();   // offset in the scrolling part
        int width = client.right - FixedWidth();
        // In a 300 pixel view at position 0, a column at offset 400 that is 100 wide scrolls to
        // min(400, 500 - 300) = 200, which brings its right edge in. For a column wider than the
        // view the minimum is its left edge, so its start stays visible.
        if (left < m_scrollX)
            ScrollToX(left);
        else if (left + m_colWidths[col] > m_scrollX + width)
            ScrollToX(std::min(left, left + m_colWidths[col] - width));
    }
}

void CGridCtrl::InvalidateCell(int row, int col)
{
    RECT rect;
    if (m_hWnd != NULL && GetCellRect(row, col, &rect))
        ::InvalidateRect(m_hWnd, &rect, FALSE);
}

// --- Scrolling ----------------------------------------------------------------------

void CGridCtrl::UpdateScrollBars()
{
    if (m_hWnd == NULL)
        return;
    // The positions are kept in range at once; the bars themselves follow
    // once the current change is over (a batch of inserted rows would
    // otherwise redraw them at every row).
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_scrollRow = std::max(0, std::min(m_scrollRow, MaxScrollRow()));
    int view = std::max(1, static_cast<int>(client.right) - FixedWidth());
    // With 900 pixels of columns, 100 of them fixed, and a client width of 500, the view is 400
    // and the last position 900 - 100 - 400 = 400. When all columns fit, the outer maximum yields
    // 0.
    m_scrollX = std::max(0, std::min(m_scrollX, TotalWidth() - FixedWidth() - view));
    // One posted message serves the changes made until it is handled. If a paint comes first,
    // OnPaint applies the bars and clears the flag.
    if (!m_scrollBarsPending) {
        m_scrollBarsPending = TRUE;
        ::PostMessageW(m_hWnd, WM_GRID_SCROLLBARS, 0, 0);
    }
}

LRESULT CGridCtrl::OnApplyScrollBars(WPARAM, LPARAM)
{
    ApplyScrollBars();
    return 0;
}

void CGridCtrl::ApplyScrollBars()
{
    // Cleared first, so that an UpdateScrollBars reached while the bars are being set can post a
    // new message.
    m_scrollBarsPending = FALSE;
    if (m_hWnd == NULL)
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // Windows lets the thumb go as far as nMax - nPage + 1, so nMax is the last index, not the
    // last position: 100 scrolling rows with a page of 20 give 99 - 20 + 1 = 80, the same as
    // MaxScrollRow.
    si.nMax = std::max(0, m_rowCount - m_fixedRows - 1);
    si.nPage = static_cast<UINT>(GetVisibleRowCount());
    si.nPos = m_scrollRow;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);

    int view = std::max(1, static_cast<int>(client.right) - FixedWidth());
    si.nMax = std::max(0, TotalWidth() - FixedWidth() - 1);
    si.nPage = static_cast<UINT>(view);
    si.nPos = m_scrollX;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
}

void CGridCtrl::ScrollToRow(int scrollRow)
{
    scrollRow = std::max(0, std::min(scrollRow, MaxScrollRow()));
    if (scrollRow == m_scrollRow)
        return;
    // Editing is ended before m_scrollRow changes, while the edited cell is still at its old
    // place.
    if (m_editor)
        EndEditing();
    m_scrollRow = scrollRow;
    ::SetScrollPos(m_hWnd, SB_VERT, m_scrollRow, TRUE);
    Refresh();
}

void CGridCtrl::ScrollToX(int x)
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    int limit = std::max(0, TotalWidth() - FixedWidth() - (static_cast<int>(client.right) - FixedWidth()));
    x = std::max(0, std::min(x, limit));
    if (x == m_scrollX)
        return;
    if (m_editor)
        EndEditing();
    m_scrollX = x;
    ::SetScrollPos(m_hWnd, SB_HORZ, m_scrollX, TRUE);
    Refresh();
}

void CGridCtrl::OnVScroll(UINT code, UINT, CScrollBar*)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, SB_VERT, &si);
    int page = GetVisibleRowCount();
    switch (code) {
    case SB_LINEUP: ScrollToRow(m_scrollRow - 1); break;
    case SB_LINEDOWN: ScrollToRow(m_scrollRow + 1); break;
    case SB_PAGEUP: ScrollToRow(m_scrollRow - page); break;
    case SB_PAGEDOWN: ScrollToRow(m_scrollRow + page); break;
    case SB_TOP: ScrollToRow(0); break;
    case SB_BOTTOM: ScrollToRow(MaxScrollRow()); break;
    // The 32-bit track position: the message's own is 16 bits.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollToRow(si.nTrackPos); break;
    default: break;
    }
}

void CGridCtrl::OnHScroll(UINT code, UINT, CScrollBar*)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, SB_HORZ, &si);
    switch (code) {
    case SB_LINELEFT: ScrollToX(m_scrollX - 16); break;
    case SB_LINERIGHT: ScrollToX(m_scrollX + 16); break;
    case SB_PAGELEFT: ScrollToX(m_scrollX - static_cast<int>(si.nPage)); break;
    case SB_PAGERIGHT: ScrollToX(m_scrollX + static_cast<int>(si.nPage)); break;
    case SB_LEFT: ScrollToX(0); break;
    case SB_RIGHT: ScrollToX(TotalWidth()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollToX(si.nTrackPos); break;
    default: break;
    }
}

BOOL CGridCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    // Turning the wheel away from the user gives a positive delta and moves up: one notch of
    // WHEEL_DELTA takes three rows off the position.
    ScrollToRow(m_scrollRow - delta / WHEEL_DELTA * 3);
    return TRUE;
}

void CGridCtrl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    UpdateScrollBars();
    Refresh();
}

BOOL CGridCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;   // the paint covers the whole client area
}

// --- Painting --------------------------------------------------------------------

void CGridCtrl::DrawCell(CDC* dc, int row, int col, const RECT& rect) const
{
    // Fetch answers for stored and virtual cells alike. CLR_DEFAULT in one of its colours means
    // that the system colour applies.
    GRIDCELLREQUEST cell = Fetch(row, col);
    bool fixed = IsFixed(row, col);
    bool selected = !fixed && IsCellSelected(row, col);
    bool focus = !fixed && m_focus == CCellID(row, col);
    COLORREF bk, fg;
    if (fixed) {
        bk = cell.bkColor != CLR_DEFAULT ? cell.bkColor : ::GetSysColor(COLOR_BTNFACE);
        fg = cell.fgColor != CLR_DEFAULT ? cell.fgColor : ::GetSysColor(COLOR_BTNTEXT);
    } else if (selected && !focus) {
        // The focus cell keeps its own colours even inside the selection; its frame marks it
        // instead.
        bk = ::GetSysColor(COLOR_HIGHLIGHT);
        fg = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        bk = cell.bkColor != CLR_DEFAULT ? cell.bkColor : ::GetSysColor(COLOR_WINDOW);
        fg = cell.fgColor != CLR_DEFAULT ? cell.fgColor : ::GetSysColor(COLOR_WINDOWTEXT);
    }
    HDC hdc = dc->GetSafeHdc();
    // The grid lines (right and bottom edge of every scrolling cell) are drawn
    // once per row and column by OnPaint; a cell paints its inside.
    RECT inside = rect;
    if (!fixed) {
        inside.right -= 1;
        inside.bottom -= 1;
    }
    RECT textRect = { rect.left + 3, rect.top + 1, rect.right - 3, rect.bottom - 1 };
    // DT_LEFT is 0, so left alignment shows as the absence of DT_CENTER and DT_RIGHT. DT_VCENTER
    // is not tested because the one-line branch works out its own y.
    bool oneLine = (cell.format & (DT_SINGLELINE | DT_CENTER | DT_RIGHT)) == DT_SINGLELINE;
    std::wstring wide = cell.text.ToWide();
    int length = static_cast<int>(wide.size());
    ::SetTextColor(hdc, fg);
    // A text wider than its cell is drawn cut, with "...".
    if (!fixed && oneLine && length > 0) {
        SIZE extent = {};
        ::GetTextExtentPoint32W(hdc, wide.c_str(), length, &extent);
        // ExtTextOutW can clip but not shorten, so clearing oneLine sends a text that is too wide
        // to DrawTextW with DT_END_ELLIPSIS.
        oneLine = extent.cx <= textRect.right - textRect.left;
    }
    if (!fixed && oneLine) {
        // The common cell, left-aligned on one line: background and text in
        // one clipped call, much cheaper than laying the text out.
        int y = (cell.format & DT_VCENTER) ? (textRect.top + textRect.bottom - m_textHeight) / 2 : textRect.top;
        ::SetBkColor(hdc, bk);
        ::IntersectRect(&textRect, &textRect, &inside);
        ::ExtTextOutW(hdc, textRect.left, y, ETO_OPAQUE | ETO_CLIPPED, &inside, wide.c_str(), length, NULL);
    } else {
        dc->FillSolidRect(&inside, bk);
        if (fixed) {
            RECT edge = rect;
            ::DrawEdge(hdc, &edge, BDR_RAISEDINNER, BF_RECT);
        }
        if (length > 0) {
            ::SetBkMode(hdc, TRANSPARENT);
            ::DrawTextW(hdc, wide.c_str(), length, &textRect, cell.format | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    if (focus) {
        // Two nested one-pixel frames make a line two pixels thick, black while the grid has the
        // keyboard focus and grey otherwise. The last pixel on the right and bottom is left to the
        // grid lines.
        RECT frame = { rect.left, rect.top, rect.right - 1, rect.bottom - 1 };
        HBRUSH brush = ::CreateSolidBrush(::GetFocus() == m_hWnd ? RGB(0, 0, 0) : RGB(128, 128, 128));
        ::FrameRect(hdc, &frame, brush);
        ::InflateRect(&frame, -1, -1);
        ::FrameRect(hdc, &frame, brush);
        ::DeleteObject(brush);
    }
}

void CGridCtrl::OnPaint()
{
    // Setting the bars may change the client area or ask for more painting, so it comes before the
    // paint begins.
    if (m_scrollBarsPending)
        ApplyScrollBars();
    m_repaintPending = FALSE;
    // Created before the early return, because beginning and ending the paint is what validates
    // the window; without that Windows would keep sending WM_PAINT.
    CPaintDC paint(this);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    // Drawn into a bitmap first, so scrolling does not flicker.
    HDC memory = ::CreateCompatibleDC(paint.GetSafeHdc());
    HBITMAP bitmap = ::CreateCompatibleBitmap(paint.GetSafeHdc(), client.right, client.bottom);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    HGDIOBJ oldFont = ::SelectObject(memory, m_hFont);
    CDC* dc = CDC::FromHandle(memory);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));

    int fixedWidth = FixedWidth();
    int fixedHeight = FixedHeight();
    int cols = GetColumnCount();
    // The visible rows: the fixed ones, then from the scroll position down to
    // the bottom edge.
    int lastShown = std::min(m_rowCount - 1, m_fixedRows + m_scrollRow + GetVisibleRowCount());
    // One row's cells of the scrolling columns (scrolling) or of the fixed ones.
    auto drawRow = [&](int row, int top, bool scrolling) {
        int x = 0;
        for (int c = 0; c < cols; ++c) {
            int width = m_colWidths[c];
            int left = c < m_fixedCols ? x : x - m_scrollX;
            x += width;
            // Each column belongs to one of the two passes. x has already moved on, so skipped
            // columns still count in the positions.
            if ((c >= m_fixedCols) != scrolling || width <= 0)
                continue;
            if (left >= client.right)
                break;
            if (left + width <= (scrolling ? fixedWidth : 0))
                continue;
            RECT rect = { left, top, left + width, top + m_rowHeight };
            DrawCell(dc, row, c, rect);
        }
    };
    // Only the rows that meet the area to paint; the scrolling cells first,
    // clipped so that they never paint over the fixed columns.
    const RECT& dirty = paint.m_ps.rcPaint;
    auto drawRows = [&](bool scrolling) {
        // GetVisibleRowCount leaves out a row cut by the bottom edge, so lastShown goes one row
        // further: with one fixed row, position 10 and 20 visible, rows 11 to 31 are drawn, the
        // last of them perhaps in part.
        for (int r = m_fixedRows + m_scrollRow, top = fixedHeight; r <= lastShown; ++r, top += m_rowHeight)
            if (top < dirty.bottom && top + m_rowHeight > dirty.top)
                drawRow(r, top, scrolling);
        for (int r = 0; r < m_fixedRows; ++r)
            if (r * m_rowHeight < dirty.bottom && (r + 1) * m_rowHeight > dirty.top)
                drawRow(r, r * m_rowHeight, scrolling);
    };
    // SelectClipRgn works on a copy, so the region can be deleted at once. The clip leaves out the
    // fixed columns but takes in the fixed rows, whose cells in scrolling columns belong to this
    // pass.
    HRGN clip = ::CreateRectRgn(fixedWidth, 0, client.right, client.bottom);
    ::SelectClipRgn(memory, clip);
    ::DeleteObject(clip);
    drawRows(true);
    // The grid lines of the scrolling cells: one per row and one per column.
    int right = std::min(static_cast<int>(client.right), ColumnLeft(cols));
    // bottom moves down a row at a time and ends at the lower edge of the last row, where the
    // vertical lines then stop instead of running on into the empty area.
    int bottom = fixedHeight;
    for (int r = m_fixedRows + m_scrollRow; r <= lastShown && bottom < client.bottom; ++r) {
        bottom += m_rowHeight;
        dc->FillSolidRect(fixedWidth, bottom - 1, right - fixedWidth, 1, kGridLine);
    }
    bottom = std::min(bottom, static_cast<int>(client.bottom));
    for (int c = m_fixedCols; c < cols; ++c) {
        int x = ColumnLeft(c) + m_colWidths[c] - 1;
        if (x >= client.right)
            break;
        if (x >= fixedWidth && m_colWidths[c] > 0)
            dc->FillSolidRect(x, fixedHeight, 1, bottom - fixedHeight, kGridLine);
    }
    ::SelectClipRgn(memory, NULL);
    drawRows(false);

    // The outline shows where the dragged block would land. It has the size of the selection's
    // bounding range and starts at m_dropTarget; if that cell is scrolled out of view, GetCellRect
    // fails and nothing is drawn.
    if (m_mode == kDraggingCells && m_dropTarget.IsValid()) {
        CCellRange block = GetSelectedCellRange();
        RECT first;
        if (block.IsValid() && GetCellRect(m_dropTarget.row, m_dropTarget.col, &first)) {
            int width = 0;
            for (int c = m_dropTarget.col; c < m_dropTarget.col + block.GetColSpan() && c < cols; ++c)
                width += m_colWidths[c];
            RECT target = { first.left, first.top, first.left + width,
                            first.top + block.GetRowSpan() * m_rowHeight };
            HBRUSH brush = ::CreateSolidBrush(RGB(0, 0, 255));
            ::FrameRect(memory, &target, brush);
            ::InflateRect(&target, -1, -1);
            ::FrameRect(memory, &target, brush);
            ::DeleteObject(brush);
        }
    }

    ::BitBlt(paint.GetSafeHdc(), dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, memory,
             dirty.left, dirty.top, SRCCOPY);
    ::SelectObject(memory, oldFont);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}
