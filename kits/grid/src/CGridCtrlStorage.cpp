// CGridCtrl: counts, rows and columns, cell contents, virtual mode and sizes.
#include "CGridCtrl.h"
#include "CGridInPlaceEdit.h"
#include "CDC.h"

#include <algorithm>

namespace {
const UINT kColumnFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
}

// --- Counts -------------------------------------------------------------------

BOOL CGridCtrl::SetRowCount(int rows)
{
    if (rows < 0)
        return FALSE;
    // Editing ends while the edited cell still exists, before any count or container changes; the
    // other methods that add or remove rows and columns keep this order too.
    EndEditing(TRUE);
    if (rows < m_fixedRows)
        m_fixedRows = rows;
    m_rowCount = rows;
    // A virtual grid keeps just the count and stores no cells.
    if (!m_virtual)
        m_rows.resize(rows, std::vector<Cell>(m_colWidths.size()));
    ResetSelectedRange();
    if (m_focus.row >= rows)
        m_focus = CCellID();
    UpdateScrollBars();
    Refresh();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int cols)
{
    if (cols < 0)
        return FALSE;
    EndEditing(TRUE);
    if (cols < m_fixedCols)
        m_fixedCols = cols;
    // m_colWidths, m_colFormats and each stored row have one entry per column and must change
    // together, since they are indexed by the same column number. In virtual mode m_rows is empty
    // and the loop does nothing.
    m_colWidths.resize(cols, m_defaultColWidth);
    m_colFormats.resize(cols, kColumnFormat);
    for (auto& row : m_rows)
        row.resize(cols);
    ResetSelectedRange();
    if (m_focus.col >= cols)
        m_focus = CCellID();
    UpdateScrollBars();
    Refresh();
    return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int rows)
{
    if (rows < 0)
        return FALSE;
    // The grid grows to hold the fixed rows, so m_fixedRows stays within m_rowCount.
    if (rows > m_rowCount)
        SetRowCount(rows);
    m_fixedRows = rows;
    ResetSelectedRange();
    UpdateScrollBars();
    Refresh();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int cols)
{
    if (cols < 0)
        return FALSE;
    if (cols > GetColumnCount())
        SetColumnCount(cols);
    m_fixedCols = cols;
    ResetSelectedRange();
    UpdateScrollBars();
    Refresh();
    return TRUE;
}

int CGridCtrl::InsertRow(const char* heading, int before)
{
    if (before < 0 || before > m_rowCount)
        before = m_rowCount;
    EndEditing(TRUE);
    if (!m_virtual) {
        m_rows.insert(m_rows.begin() + before, std::vector<Cell>(m_colWidths.size()));
        if (!m_colWidths.empty() && heading != NULL)
            m_rows[before][0].text = heading;
    }
    ++m_rowCount;
    // A row inserted at or above the focus cell pushes it down, and the focus follows its content:
    // focus row 4 with before 4 becomes 5.
    if (m_focus.row >= before && m_focus.row >= 0)
        ++m_focus.row;
    UpdateScrollBars();
    Refresh();
    return before;
}

int CGridCtrl::InsertColumn(const char* heading, UINT format, int before)
{
    int cols = GetColumnCount();
    if (before < 0 || before > cols)
        before = cols;
    EndEditing(TRUE);
    m_colWidths.insert(m_colWidths.begin() + before, m_defaultColWidth);
    m_colFormats.insert(m_colFormats.begin() + before, format);
    for (auto& row : m_rows)
        row.insert(row.begin() + before, Cell());
    // The heading goes into the top row, while InsertRow puts its heading into column 0.
    if (!m_virtual && m_rowCount > 0 && heading != NULL)
        m_rows[0][before].text = heading;
    ResetSelectedRange();
    UpdateScrollBars();
    Refresh();
    return before;
}

BOOL CGridCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= m_rowCount)
        return FALSE;
    DeleteRows(std::vector<int>(1, row));
    return TRUE;
}

void CGridCtrl::DeleteRows(const std::vector<int>& rows)
{
    // The marks drop indexes that are out of range or given twice, so count is what really goes:
    // 2, 5, 5 and -1 in a grid of ten rows count as 2. The later steps read the marks too.
    std::vector<char> doomed(m_rowCount, 0);
    int count = 0;
    for (int r : rows)
        if (r >= 0 && r < m_rowCount && !doomed[r]) {
            doomed[r] = 1;
            ++count;
        }
    if (count == 0)
        return;
    EndEditing(TRUE);
    int fixedGone = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        fixedGone += doomed[r];
    if (!m_virtual) {
        // One pass: the kept rows move down over the deleted ones.
        size_t out = 0;
        for (size_t r = 0; r < m_rows.size(); ++r)
            if (!doomed[r]) {
                // The test avoids moving a row onto itself. Deleting 1 and 3 of six rows moves 2
                // to 1, 4 to 2 and 5 to 3, then cuts the list to four; erasing one by one would
                // shift the tail each time.
                if (out != r)
                    m_rows[out] = std::move(m_rows[r]);
                ++out;
            }
        m_rows.resize(out);
    }
    // The focus moves up by the number of deleted rows above it: from row 5, with 2 and 4 deleted,
    // to row 3. The marks use the old numbering, so this precedes the change of m_rowCount.
    int focusShift = 0;
    if (m_focus.row >= 0)
        for (int r = 0; r < m_focus.row && r < m_rowCount; ++r)
            focusShift += doomed[r];
    bool focusGone = m_focus.row >= 0 && m_focus.row < m_rowCount && doomed[m_focus.row];
    m_rowCount -= count;
    m_fixedRows -= fixedGone;
    if (focusGone)
        m_focus = CCellID();
    else if (m_focus.row >= 0)
        m_focus.row -= focusShift;
    ResetSelectedRange();
    // UpdateScrollBars returns early without a window, so the position is clamped here as well.
    m_scrollRow = std::min(m_scrollRow, MaxScrollRow());
    UpdateScrollBars();
    Refresh();
}

BOOL CGridCtrl::DeleteColumn(int col)
{
    if (col < 0 || col >= GetColumnCount())
        return FALSE;
    EndEditing(TRUE);
    m_colWidths.erase(m_colWidths.begin() + col);
    m_colFormats.erase(m_colFormats.begin() + col);
    for (auto& row : m_rows)
        row.erase(row.begin() + col);
    if (col < m_fixedCols)
        --m_fixedCols;
    if (m_focus.col == col)
        m_focus = CCellID();
    else if (m_focus.col > col)
        --m_focus.col;
    ResetSelectedRange();
    UpdateScrollBars();
    Refresh();
    return TRUE;
}

void CGridCtrl::DeleteAllItems()
{
    EndEditing(TRUE);
    m_rows.clear();
    m_colWidths.clear();
    m_colFormats.clear();
    m_rowCount = m_fixedRows = m_fixedCols = 0;
    m_focus = m_anchor = CCellID();
    m_selection.clear();
    m_scrollRow = m_scrollX = 0;
    UpdateScrollBars();
    Refresh();
}

// --- Cells ----------------------------------------------------------------------

CGridCtrl::Cell* CGridCtrl::CellAt(int row, int col)
{
    if (m_virtual || !IsValid(row, col))
        return nullptr;
    // The pointer leads into the vectors, so it must not be kept across a change of the rows or
    // columns.
    return &m_rows[row][col];
}

const CGridCtrl::Cell* CGridCtrl::CellAt(int row, int col) const
{
    if (m_virtual || !IsValid(row, col))
        return nullptr;
    return &m_rows[row][col];
}

GRIDCELLREQUEST CGridCtrl::Fetch(int row, int col) const
{
    GRIDCELLREQUEST request;
    request.row = row;
    request.col = col;
    request.bkColor = CLR_DEFAULT;
    request.fgColor = CLR_DEFAULT;
    request.format = IsValid(row, col) ? m_colFormats[col] : kColumnFormat;
    if (!IsValid(row, col))
        return request;
    // The column's format is already in the request as a starting value, which the callback may
    // replace, as a stored cell's own format does below. For an invalid cell the callback is not
    // asked.
    if (m_virtual) {
        if (m_callback != nullptr)
            m_callback(&request, m_callbackData);
        // During a user's change the new text covers what the callback gives; see
        // ChangeCellByUser.
        if (m_pendingCell == CCellID(row, col))
            request.text = m_pendingText;
        return request;
    }
    const Cell& cell = m_rows[row][col];
    request.text = cell.text;
    request.bkColor = cell.bk;
    request.fgColor = cell.fg;
    if (cell.format != kDefaultFormat)
        request.format = cell.format;
    return request;
}

// Sets one member of a stored cell; FALSE for no such cell (and always in
// virtual mode, where the callback answers).
template <class Value>
static BOOL SetMember(CGridCtrl::Cell* cell, Value CGridCtrl::Cell::*member, const Value& value)
{
    if (cell == nullptr)
        return FALSE;
    cell->*member = value;
    return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, const char* text)
{
    // The setters do not ask for a repaint; the new value shows when the cell is next drawn.
    return SetMember(CellAt(row, col), &Cell::text, CString(text));
}

CString CGridCtrl::GetItemText(int row, int col) const
{
    if (m_virtual)
        return Fetch(row, col).text;
    const Cell* cell = CellAt(row, col);
    return cell != nullptr ? cell->text : CString();
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF color)
{
    return SetMember(CellAt(row, col), &Cell::bk, color);
}

COLORREF CGridCtrl::GetItemBkColour(int row, int col) const { return Fetch(row, col).bkColor; }

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF color)
{
    return SetMember(CellAt(row, col), &Cell::fg, color);
}

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const { return Fetch(row, col).fgColor; }

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format)
{
    return SetMember(CellAt(row, col), &Cell::format, format);
}

UINT CGridCtrl::GetItemFormat(int row, int col) const { return Fetch(row, col).format; }

void CGridCtrl::ChangeCellByUser(int row, int col, const CString& text)
{
    if (!IsValid(row, col) || IsFixed(row, col))
        return;
    if (m_virtual) {
        // A virtual grid has nowhere to store the text. It is held as pending while the
        // notification is sent, so a handler that reads the cell with GetItemText gets the new
        // text and can take it over; afterwards the callback answers again.
        m_pendingCell = CCellID(row, col);
        m_pendingText = text;
        SendNotify(GVN_ENDLABELEDIT, row, col);
        m_pendingCell = CCellID();
        m_pendingText.Empty();
    } else {
        // Stored first, so the handler finds the new text in the cell.
        m_rows[row][col].text = text;
        SendNotify(GVN_ENDLABELEDIT, row, col);
    }
    InvalidateCell(row, col);
}

void CGridCtrl::SetVirtualMode(BOOL virtualMode)
{
    EndEditing(TRUE);
    m_virtual = virtualMode;
    // Turning the mode on throws the stored cells away; turning it off starts with blank ones for
    // the current counts.
    if (m_virtual)
        m_rows.clear();
    else
        m_rows.assign(m_rowCount, std::vector<Cell>(m_colWidths.size()));
    Refresh();
}

void CGridCtrl::SetCallbackFunc(GRIDCELLCALLBACK callback, LPARAM data)
{
    m_callback = callback;
    m_callbackData = data;
    Refresh();
}

// --- Sizes ------------------------------------------------------------------------

int CGridCtrl::GetColumnWidth(int col) const
{
    return col >= 0 && col < GetColumnCount() ? m_colWidths[col] : 0;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= GetColumnCount() || width < 0)
        return FALSE;
    m_colWidths[col] = width;
    UpdateScrollBars();
    Refresh();
    return TRUE;
}

int CGridCtrl::MeasureText(CDC* dc, const CString& text) const
{
    if (text.IsEmpty())
        return 0;
    std::wstring wide = text.ToWide();
    SIZE size = {};
    ::GetTextExtentPoint32W(dc->GetSafeHdc(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

int CGridCtrl::CappedWidth(int width) const
{
    RECT client = {};
    if (m_hWnd != NULL)
        ::GetClientRect(m_hWnd, &client);
    // A fitted column is not made wider than the window: 900 in a client of 640 becomes 640. A
    // client of 16 pixels or less, or no window, sets no limit.
    return client.right > 16 ? std::min(width, static_cast<int>(client.right)) : width;
}

void CGridCtrl::SetWidestTextsFunc(GRIDWIDESTCALLBACK callback, LPARAM data)
{
    m_widestCallback = callback;
    m_widestData = data;
}

void CGridCtrl::AutoSize()
{
    EnsureFont();
    HDC screen = ::GetDC(m_hWnd);
    CDC* dc = CDC::FromHandle(screen);
    // MeasureText uses the font selected into the DC, so the grid's own font goes in first; the
    // old one goes back before the DC is released.
    HGDIOBJ old = ::SelectObject(screen, m_hFont);
    const int margin = 8;
    // A virtual grid's cells are read from elsewhere, and a table may hold
    // millions of them: it measures its fixed rows and the texts that the
    // widest-texts callback names, or without one a screenful from the top
    // row (at least kVirtualMeasureRows, as it may not be sized yet).
    const int kVirtualMeasureRows = 60;
    int lastRow = m_rowCount - 1;
    if (m_virtual)
        lastRow = m_widestCallback != nullptr
                      ? std::min(lastRow, m_fixedRows - 1)
                      : std::min(lastRow, GetTopRow() + std::max(GetVisibleRowCount(), kVirtualMeasureRows));
    std::vector<CString> widest;
    for (int c = 0; c < GetColumnCount(); ++c) {
        int width = 0;
        for (int r = 0; r < m_fixedRows && r <= lastRow; ++r)
            width = std::max(width, MeasureText(dc, GetItemText(r, c)));
        // With a widest-texts callback lastRow ends at the fixed rows, so this loop runs empty and
        // the callback's texts take its place.
        for (int r = m_virtual ? std::max(GetTopRow(), m_fixedRows) : m_fixedRows; r <= lastRow; ++r)
            width = std::max(width, MeasureText(dc, GetItemText(r, c)));
        if (m_virtual && m_widestCallback != nullptr && m_rowCount > m_fixedRows) {
            widest.clear();
            m_widestCallback(c, widest, m_widestData);
            for (const CString& text : widest)
                width = std::max(width, MeasureText(dc, text));
        }
        // The margin covers the three pixels that DrawCell keeps free on either side, with two to
        // spare: a text of 50 gives 58, an empty column 16. The width is set directly, so the bars
        // are updated once at the end and not per column.
        m_colWidths[c] = CappedWidth(std::max(width + margin, 16));
    }
    ::SelectObject(screen, old);
    ::ReleaseDC(m_hWnd, screen);
    UpdateScrollBars();
    Refresh();
}

void CGridCtrl::AutoSizeCell(int row, int col)
{
    if (!IsValid(row, col))
        return;
    HDC screen = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(screen, m_hFont);
    int width = MeasureText(CDC::FromHandle(screen), GetItemText(row, col)) + 8;
    ::SelectObject(screen, old);
    ::ReleaseDC(m_hWnd, screen);
    width = CappedWidth(width);
    // The column is widened when needed but not narrowed, since other cells may need the width.
    if (width > m_colWidths[col])
        SetColumnWidth(col, width);
}
