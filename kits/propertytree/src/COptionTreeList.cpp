// The row area of the property tree: layout, painting, mouse and keys.
#include "COptionTreeList.h"
#include "CClientDC.h"
#include "COptionTree.h"
#include "CPaintDC.h"
#include "CBitmap.h"

#include <algorithm>

namespace {

// Share of the width right of the expand column that the labels get: of 200 such pixels, 90.
const double kDefaultSplit = 0.45;
// Least width in pixels of the label cell and of the value cell.
const int kMinCell = 24;
// Indent per depth level of a category; other rows get half, so at depth 2 it is 16 against 8
// pixels.
const int kCategoryIndent = 8;

// Averages each channel on its own: 240 and 160 give 200.
COLORREF Blend(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

BEGIN_MESSAGE_MAP(COptionTreeList, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

COptionTreeList::COptionTreeList(COptionTree* tree)
    : m_tree(tree), m_layoutValid(false), m_contentHeight(0), m_scrollY(0), m_splitRatio(kDefaultSplit),
      m_draggingSplit(false)
{
}

COptionTreeList::~COptionTreeList() {}

BOOL COptionTreeList::Create(const RECT& rect, CWnd* parent, UINT id)
{
    // Without CS_DBLCLKS no double-click messages would arrive. There is no background brush
    // because OnPaint fills the whole client area.
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), NULL);
    // WS_CLIPCHILDREN keeps the painted rows from covering an editor that is open as a child
    // window.
    return CreateEx(0, cls, NULL, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPCHILDREN | WS_TABSTOP, rect,
                    parent, id);
}

// --- Layout ------------------------------------------------------------------

void COptionTreeList::InvalidateLayout()
{
    // Only marks the layout; the next Layout call rebuilds it, so many changes in a row cost one
    // rebuild. m_shown holds plain row pointers, so a change to the rows, their heights or their
    // expansion has to come through here before the lists are used again.
    m_layoutValid = false;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

// Walks the tree parent first: into an expanded row's children, else to the next sibling of the
// row or of its nearest ancestor that has one. With A holding B and C, followed by D, the order is
// A, B, C, D, or A, D when A is collapsed.
COptionTreeRow* COptionTreeList::NextShown(COptionTreeRow* row) const
{
    if (row->IsExpanded() && row->GetFirstChildRow() != NULL)
        return row->GetFirstChildRow();
    for (COptionTreeRow* r = row; r != NULL; r = r->GetParentRow()) {
        if (r->GetNextSiblingRow() != NULL)
            return r->GetNextSiblingRow();
    }
    return NULL;
}

// Rebuilds the shown rows, their tops and the row-to-index map together; they must always match
// entry for entry. Tops are content coordinates, not yet scrolled, and ascend, which the binary
// searches in HitTest and OnPaint need.
void COptionTreeList::Layout()
{
    if (m_layoutValid)
        return;
    // Set before the work: placing the editor below comes back here through IndexOf, and would
    // recurse without end if the layout still counted as invalid.
    m_layoutValid = true;
    m_shown.clear();
    m_top.clear();
    m_index.clear();
    int y = 0;
    for (COptionTreeRow* row = m_tree->GetFirstRootRow(); row != NULL; row = NextShown(row)) {
        m_index[row] = static_cast<int>(m_shown.size());
        m_shown.push_back(row);
        // Heights of 20, 20 and 47 give tops of 0, 20 and 40 and a content height of 87.
        m_top.push_back(y);
        y += row->GetRowHeight();
    }
    m_contentHeight = y;
    if (m_hWnd != NULL) {
        UpdateScrollBar();
        // Scrolling to the present position clamps it, which matters when collapsing rows has made
        // the content shorter.
        ScrollTo(m_scrollY);
        // ScrollTo returns early when the position is unchanged, yet the edited row may have moved
        // in the new layout.
        PlaceActiveEditor();
    }
}

void COptionTreeList::UpdateScrollBar()
{
    CRect client;
    GetClientRect(&client);
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // The maximum is inclusive. Content of 300 in a window of 100 gives 299, and Windows then lets
    // the thumb reach 299 - 100 + 1 = 200, the same limit that ScrollTo computes.
    si.nMax = m_contentHeight > 0 ? m_contentHeight - 1 : 0;
    si.nPage = static_cast<UINT>(client.Height() > 0 ? client.Height() : 0);
    si.nPos = m_scrollY;
    SetScrollInfo(SB_VERT, &si, TRUE);
}

void COptionTreeList::ScrollTo(int y)
{
    CRect client;
    GetClientRect(&client);
    int maxY = m_contentHeight - client.Height();
    if (y > maxY)
        y = maxY;
    // Must follow the upper limit: content of 80 in a window of 100 makes that limit -20, and the
    // position has to end at 0.
    if (y < 0)
        y = 0;
    if (y == m_scrollY)
        return;
    m_scrollY = y;
    SetScrollPos(SB_VERT, y, TRUE);
    Invalidate(FALSE);
    PlaceActiveEditor();
}

// Keeps the open editor over its value cell. Whatever moves rows, the split or the client edge has
// to call this afterwards, since the editor is a separate window that does not follow the
// painting.
void COptionTreeList::PlaceActiveEditor()
{
    COptionTreeRow* active = m_tree->GetActiveRow();
    if (active == NULL)
        return;
    RECT value;
    if (GetRowCells(active, NULL, NULL, &value))
        active->PlaceEditor(value);
    else
        active->CancelEditing();    // its row was collapsed away
}

// Turns the stored ratio into a pixel column, so the split keeps its proportion when the window is
// resized. The label's minimum is applied last and therefore wins when the width is too small for
// both cells.
int COptionTreeList::SplitX(int width) const
{
    int x = kExpandColumn + static_cast<int>((width - kExpandColumn) * m_splitRatio);
    if (x > width - kMinCell)
        x = width - kMinCell;
    if (x < kExpandColumn + kMinCell)
        x = kExpandColumn + kMinCell;
    return x;
}

void COptionTreeList::FitLabels(int minValue)
{
    CRect client;
    GetClientRect(&client);
    int usable = client.Width() - kExpandColumn;
    // Too narrow to give both cells their minimum, so the ratio is kept for when the window grows.
    if (usable <= 2 * kMinCell)
        return;
    if (!m_layoutValid)
        Layout();
    // The label cell starts after the expand column; its text as PaintRow
    // places it: 4 pixels and the depth's indent in, 2 pixels before the split.
    CClientDC dc(this);
    int split = 0;
    CFont* old = dc.SelectObject(m_tree->GetTreeFont());
    for (COptionTreeRow* row : m_shown) {
        if (row->IsCategory())
            continue;   // a category's label has the whole row
        int indent = row->GetDepth() * kCategoryIndent / 2;
        // The offsets repeat those in PaintRow; if one side changes, labels are cut off or get too
        // much room.
        split = std::max<int>(split, kExpandColumn + 4 + indent + dc.GetTextExtent(row->GetLabel()).cx + 2);
    }
    dc.SelectObject(old);
    // The split only moves right, and only as far as the value cell keeps its minimum. At a width
    // of 300, with the split at 140 and labels needing 180, a minValue of 100 gives 180 and one of
    // 150 gives 150.
    int x = std::max(SplitX(client.Width()), std::min<int>(split, client.Width() - std::max(minValue, kMinCell)));
    m_splitRatio = static_cast<double>(x - kExpandColumn) / usable;
    Invalidate(FALSE);
    PlaceActiveEditor();
}

// Gives -1 for a row that is not shown, such as one under a collapsed parent. The pointer serves
// only as a key here and is not followed.
int COptionTreeList::IndexOf(const COptionTreeRow* row)
{
    Layout();
    auto it = m_index.find(row);
    return it != m_index.end() ? it->second : -1;
}

// Gives the cells in client coordinates, so a row scrolled out of view has a top that is negative
// or beyond the window. On FALSE the outputs are left untouched; outputs that are not wanted may
// be NULL.
BOOL COptionTreeList::GetRowCells(const COptionTreeRow* row, RECT* rowRect, RECT* labelCell, RECT* valueCell)
{
    if (m_hWnd == NULL)
        return FALSE;
    int index = IndexOf(row);
    if (index < 0)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    int width = client.Width();
    int top = m_top[index] - m_scrollY;
    int bottom = top + row->GetRowHeight();
    CRect rect(0, top, width, bottom);
    CRect label, value;
    if (row->IsCategory()) {
        label.SetRect(kExpandColumn, top, width, bottom);
        // A category has no value: its value cell is an empty strip at the right edge.
        value.SetRect(width, top, width, bottom);
    } else {
        int split = SplitX(width);
        label.SetRect(kExpandColumn, top, split, bottom);
        // Leaves out the column at the split and the bottom pixel, where PaintRow draws the grid
        // lines.
        value.SetRect(split + 1, top, width, bottom - 1);
    }
    if (rowRect != NULL)
        *rowRect = rect;
    if (labelCell != NULL)
        *labelCell = label;
    if (valueCell != NULL)
        *valueCell = value;
    return TRUE;
}

void COptionTreeList::InvalidateRowArea(const COptionTreeRow* row)
{
    // With an invalid layout the whole window is already due for repainting, and asking for the
    // cells would force a rebuild in the middle of a change.
    if (!m_layoutValid || m_hWnd == NULL)
        return;
    CRect rect;
    if (GetRowCells(row, &rect, NULL, NULL))
        InvalidateRect(&rect, FALSE);
}

COptionTreeRow* COptionTreeList::HitTest(CPoint pt, int* part)
{
    int dummy;
    int& where = part != NULL ? *part : dummy;
    where = OT_HIT_NOWHERE;
    Layout();
    CRect client;
    GetClientRect(&client);
    // While the mouse is captured, points outside the window arrive as well.
    if (pt.x < 0 || pt.x >= client.right || pt.y < 0 || pt.y >= client.bottom)
        return NULL;
    int y = pt.y + m_scrollY;
    // Finds the first top beyond y; the row before it holds the point. With tops 0, 20 and 40, y =
    // 20 finds 40 and so row 1.
    auto it = std::upper_bound(m_top.begin(), m_top.end(), y);
    if (it == m_top.begin())
        return NULL;
    int index = static_cast<int>(it - m_top.begin()) - 1;
    COptionTreeRow* row = m_shown[index];
    // Only the last row can fail this test, when the point lies in the empty space below it.
    if (y >= m_top[index] + row->GetRowHeight())
        return NULL;
    if (pt.x < kExpandColumn) {
        where = row->GetFirstChildRow() != NULL ? OT_HIT_EXPAND : OT_HIT_LABEL;
    } else if (row->IsCategory()) {
        where = OT_HIT_LABEL;
    } else {
        int split = SplitX(client.Width());
        // Five pixels around the line take precedence over both cells, so that the thin line can
        // be grabbed.
        if (pt.x >= split - 2 && pt.x <= split + 2)
            where = OT_HIT_SPLIT;
        else
            where = pt.x < split ? OT_HIT_LABEL : OT_HIT_VALUE;
    }
    return row;
}

void COptionTreeList::EnsureVisible(const COptionTreeRow* row)
{
    int index = IndexOf(row);
    if (index < 0)
        return;
    CRect client;
    GetClientRect(&client);
    int top = m_top[index];
    int bottom = top + row->GetRowHeight();
    if (top < m_scrollY)
        ScrollTo(top);
    else if (bottom > m_scrollY + client.Height())
        ScrollTo(bottom - client.Height());
}

// --- Painting ------------------------------------------------------------------

BOOL COptionTreeList::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, because OnPaint covers it all; erasing first would
    // flicker.
    return TRUE;
}

void COptionTreeList::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    Layout();
    // Layout does nothing while it is valid, so the page size, the scroll limit and the editor's
    // place are brought up to date here for the new size.
    UpdateScrollBar();
    ScrollTo(m_scrollY);
    PlaceActiveEditor();
    Invalidate(FALSE);
}

void COptionTreeList::OnPaint()
{
    // Comes before the early return: it marks the area as painted, without which Windows would
    // keep sending paint messages.
    CPaintDC paint(this);
    Layout();
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;

    // Painted off screen and copied, so that the rows do not flicker.
    CDC dc;
    dc.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height());
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);

    dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    if (m_tree->GetOptions() & OT_OPTION_SHADE_EXPAND_COLUMN)
        dc.FillSolidRect(0, 0, kExpandColumn, client.Height(), ::GetSysColor(COLOR_BTNFACE));

    CFont* oldFont = dc.SelectObject(m_tree->GetTreeFont());
    dc.SetBkMode(TRANSPARENT);
    auto first = std::upper_bound(m_top.begin(), m_top.end(), m_scrollY);
    // Starts with the row that crosses the top edge: with tops 0, 20 and 40 and a scroll position
    // of 30 that is row 1, painted at -10.
    size_t index = first == m_top.begin() ? 0 : static_cast<size_t>(first - m_top.begin()) - 1;
    for (; index < m_shown.size(); ++index) {
        int top = m_top[index] - m_scrollY;
        if (top >= client.bottom)
            break;
        COptionTreeRow* row = m_shown[index];
        CRect rowRect(0, top, client.right, top + row->GetRowHeight());
        PaintRow(&dc, row, rowRect, client.Width());
    }
    dc.SelectObject(oldFont);

    paint.BitBlt(0, 0, client.Width(), client.Height(), &dc, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the device context, as it was declared later, and must not be
    // selected in it by then.
    dc.SelectObject(oldBitmap);
}

void COptionTreeList::PaintRow(CDC* dc, COptionTreeRow* row, const RECT& rowRect, int width)
{
    const DWORD options = m_tree->GetOptions();
    const BOOL enabled = m_tree->IsWindowEnabled();
    const BOOL selected = row == m_tree->GetSelectedRow();
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF grid = Blend(face, ::GetSysColor(COLOR_BTNSHADOW));
    const int top = rowRect.top;
    const int bottom = rowRect.bottom;
    RECT label, value;
    GetRowCells(row, NULL, &label, &value);

    COLORREF labelText = ::GetSysColor(COLOR_WINDOWTEXT);
    if (row->IsReadOnly() || !enabled)
        labelText = ::GetSysColor(COLOR_GRAYTEXT);

    if (row->IsCategory()) {
        // The row's own colour comes first, then the shading option, then the plain window colour.
        COLORREF back = row->GetLabelCellColor() != CLR_NONE ? row->GetLabelCellColor()
                        : (options & OT_OPTION_SHADE_CATEGORIES) ? face : window;
        dc->FillSolidRect(&label, back);
        CFont* old = dc->SelectObject(m_tree->GetBoldFont());
        CRect text(label.left + 4 + row->GetDepth() * kCategoryIndent, top, label.right - 2, bottom);
        if (selected) {
            CSize extent = dc->GetTextExtent(row->GetLabel());
            // A selected category is marked only around its text, whereas other rows have the
            // whole label cell highlighted.
            CRect mark(text.left - 2, top + 1, std::min<int>(text.left + extent.cx + 2, label.right), bottom - 1);
            dc->FillSolidRect(&mark, ::GetSysColor(COLOR_HIGHLIGHT));
            labelText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        dc->SetTextColor(labelText);
        dc->DrawText(row->GetLabel(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        dc->SelectObject(old);
    } else {
        COLORREF labelBack = row->GetLabelCellColor() != CLR_NONE ? row->GetLabelCellColor() : window;
        if (selected) {
            labelBack = ::GetSysColor(COLOR_HIGHLIGHT);
            labelText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        dc->FillSolidRect(&label, labelBack);
        CRect text(label.left + 4 + row->GetDepth() * kCategoryIndent / 2, top, label.right - 2, bottom);
        dc->SetTextColor(labelText);
        dc->DrawText(row->GetLabel(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

        // Reaches down to the row's bottom, one pixel further than the value cell, so no unpainted
        // strip is left there.
        CRect valueBack(value.left, top, value.right, bottom);
        dc->FillSolidRect(&valueBack, row->GetValueCellColor() != CLR_NONE ? row->GetValueCellColor() : window);
        // Undoes the clipping and whatever colour or font the row's DrawValue leaves behind, so
        // nothing carries over to the next row.
        int saved = dc->SaveDC();
        dc->IntersectClipRect(&value);
        dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        row->DrawValue(dc, value);
        dc->RestoreDC(saved);

        dc->FillSolidRect(label.right, top, 1, bottom - top, grid);
    }
    // Drawn after the cells, whose fills would otherwise cover it.
    dc->FillSolidRect(kExpandColumn, bottom - 1, width - kExpandColumn, 1, grid);

    if (row->GetFirstChildRow() != NULL) {
        // The expand button: a small box with a minus (expanded) or a plus.
        int cx = kExpandColumn / 2;
        int cy = (top + bottom) / 2;
        // Right and bottom are exclusive, so the box is 9 by 9 with cx, cy at its centre, and the
        // strokes of 5 leave an even border.
        CRect box(cx - 4, cy - 4, cx + 5, cy + 5);
        dc->FillSolidRect(&box, window);
        CBrush frame;
        frame.CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW));
        dc->FrameRect(&box, &frame);
        COLORREF mark = ::GetSysColor(COLOR_WINDOWTEXT);
        dc->FillSolidRect(cx - 2, cy, 5, 1, mark);
        if (!row->IsExpanded())
            dc->FillSolidRect(cx, cy - 2, 1, 5, mark);
    }
}

// --- Mouse ---------------------------------------------------------------------

void COptionTreeList::Click(CPoint point, BOOL doubleClick)
{
    // Taking the focus first closes an open editor (which commits it); the
    // rows may have been rebuilt by the time the click is looked at.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    if (!m_tree->IsWindowEnabled())
        return;
    int part;
    COptionTreeRow* row = HitTest(point, &part);
    if (part == OT_HIT_SPLIT) {
        m_draggingSplit = true;
        // With the capture, the drag goes on when the pointer leaves the window.
        SetCapture();
        return;
    }
    if (row == NULL)
        return;
    if (part == OT_HIT_EXPAND) {
        // The button expands or collapses without changing the selection.
        m_tree->Expand(row, !row->IsExpanded());
        return;
    }
    m_tree->SelectRow(row);
    if (row->IsCategory()) {
        // The first press of the pair has already selected the category; the second one toggles
        // it.
        if (doubleClick && row->GetFirstChildRow() != NULL)
            m_tree->Expand(row, !row->IsExpanded());
        return;
    }
    if (part == OT_HIT_VALUE && !row->IsReadOnly() && row->CanActivate()) {
        RECT value;
        // The cells are fetched after SelectRow, which may have changed the layout or the scroll
        // position.
        if (GetRowCells(row, NULL, NULL, &value))
            row->OnValueClick(point, value);
    }
}

void COptionTreeList::OnLButtonDown(UINT, CPoint point)
{
    Click(point, FALSE);
}

// Windows sends this in place of the second button press, so it has to act as a full click;
// otherwise every second quick click on an expand button would be lost.
void COptionTreeList::OnLButtonDblClk(UINT, CPoint point)
{
    Click(point, TRUE);
}

void COptionTreeList::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_draggingSplit) {
        // Cleared first, since ReleaseCapture calls OnCaptureChanged before it returns.
        m_draggingSplit = false;
        ReleaseCapture();
    }
    CWnd::OnLButtonUp(flags, point);
}

void COptionTreeList::OnMouseMove(UINT flags, CPoint point)
{
    if (m_draggingSplit) {
        CRect client;
        GetClientRect(&client);
        int usable = client.Width() - kExpandColumn;
        if (usable > 2 * kMinCell) {
            // Applies the same limits as SplitX, so the stored ratio does not run on while the
            // pointer is beyond them.
            int x = std::max(kExpandColumn + kMinCell, std::min<int>(point.x, client.Width() - kMinCell));
            m_splitRatio = static_cast<double>(x - kExpandColumn) / usable;
            Invalidate(FALSE);
            PlaceActiveEditor();
        }
        return;
    }
    CWnd::OnMouseMove(flags, point);
}

void COptionTreeList::OnCaptureChanged(CWnd* wnd)
{
    // Also ends a drag when another window takes the capture and no button release arrives; the
    // split would otherwise follow a mouse with no button down.
    m_draggingSplit = false;
    CWnd::OnCaptureChanged(wnd);
}

BOOL COptionTreeList::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (hitTest == HTCLIENT) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        int part;
        COptionTreeRow* row = HitTest(pt, &part);
        HCURSOR cursor = NULL;
        if (part == OT_HIT_SPLIT || m_draggingSplit) {
            cursor = ::LoadCursorW(NULL, IDC_SIZEWE);
        } else if (part == OT_HIT_VALUE && row != NULL && !row->IsReadOnly()) {
            RECT value;
            if (GetRowCells(row, NULL, NULL, &value))
                cursor = row->GetValueCursor(pt, value);
        }
        // When no cursor was chosen, the base class sets the default one.
        if (cursor != NULL) {
            ::SetCursor(cursor);
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

// --- Keys and scrolling ----------------------------------------------------------

void COptionTreeList::SelectIndex(int index)
{
    Layout();
    if (m_shown.empty())
        return;
    // Clamping here lets the key handler pass a plain index - 1 or index + page without checking
    // the ends.
    if (index < 0)
        index = 0;
    if (index >= static_cast<int>(m_shown.size()))
        index = static_cast<int>(m_shown.size()) - 1;
    m_tree->SelectRow(m_shown[index]);
    EnsureVisible(m_shown[index]);
}

// Looks from the given row in one direction for the next row that can be activated and stops at
// the end without wrapping round. Categories and read-only rows are passed over.
void COptionTreeList::MoveToEditableRow(const COptionTreeRow* from, BOOL backward)
{
    Layout();
    const int count = static_cast<int>(m_shown.size());
    const int step = backward ? -1 : 1;
    int index = from != NULL ? IndexOf(from) : -1;
    // Starts just outside the list, as the loop steps first: with 5 rows, going backward begins at
    // 5 and looks at 4.
    if (index < 0)
        index = backward ? count : -1;
    for (index += step; index >= 0 && index < count; index += step) {
        COptionTreeRow* row = m_shown[index];
        if (row->IsCategory() || row->IsReadOnly() || !row->CanActivate())
            continue;
        m_tree->SelectRow(row);
        EnsureVisible(row);
        if (::GetFocus() != m_hWnd)
            SetFocus();
        // A row that does not edit in place is only selected, and waits for Enter, F2 or a click.
        if (row->EditsInPlace() && m_tree->IsWindowEnabled())
            row->Activate();
        return;
    }
}

void COptionTreeList::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    Layout();
    COptionTreeRow* selected = m_tree->GetSelectedRow();
    int index = selected != NULL ? IndexOf(selected) : -1;
    CRect client;
    GetClientRect(&client);
    // One row less than fits, so a row of the old page stays in view: 200 pixels with rows of 20
    // give 9. The inner limit prevents a division by zero, the outer one a page of no rows.
    int page = std::max(1, client.Height() / std::max(1, m_tree->GetDefaultRowHeight()) - 1);
    switch (key) {
    case VK_UP:
        SelectIndex(index < 0 ? 0 : index - 1);
        return;
    case VK_DOWN:
        // Without a selection the index is -1, so this selects the first row.
        SelectIndex(index + 1);
        return;
    case VK_HOME:
        SelectIndex(0);
        return;
    case VK_END:
        SelectIndex(static_cast<int>(m_shown.size()) - 1);
        return;
    case VK_PRIOR:
        SelectIndex(index < 0 ? 0 : index - page);
        return;
    case VK_NEXT:
        SelectIndex(index + page);
        return;
    case VK_LEFT:
        if (selected == NULL)
            return;
        // The first press collapses an open row, the next one goes up to its parent; the right
        // arrow mirrors this by expanding first and then entering.
        if (selected->GetFirstChildRow() != NULL && selected->IsExpanded())
            m_tree->Expand(selected, FALSE);
        else if (selected->GetParentRow() != NULL)
            m_tree->SelectRow(selected->GetParentRow());
        return;
    case VK_RIGHT:
        if (selected == NULL || selected->GetFirstChildRow() == NULL)
            return;
        if (!selected->IsExpanded())
            m_tree->Expand(selected, TRUE);
        else
            m_tree->SelectRow(selected->GetFirstChildRow());
        return;
    case VK_TAB:
        MoveToEditableRow(selected, (::GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return;
    case VK_RETURN:
    case VK_F2:
        if (selected == NULL || !m_tree->IsWindowEnabled())
            return;
        if (selected->IsCategory()) {
            // Enter toggles a category, while F2 does nothing on one.
            if (key == VK_RETURN && selected->GetFirstChildRow() != NULL)
                m_tree->Expand(selected, !selected->IsExpanded());
        } else if (!selected->IsReadOnly() && selected->CanActivate()) {
            // Scrolled into view first, so that an editor opens over a visible cell.
            EnsureVisible(selected);
            selected->Activate();
        }
        return;
    default:
        break;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

LRESULT COptionTreeList::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    // Inside a dialog, the arrows and Enter/F2 belong to the tree.
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // Tab is not claimed here, so a dialog uses it for its own navigation while the tree itself
    // has the focus.
    if (msg != NULL && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_F2))
        code |= DLGC_WANTMESSAGE;
    return code;
}

void COptionTreeList::OnVScroll(UINT code, UINT, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    int line = m_tree->GetDefaultRowHeight();
    int y = m_scrollY;
    switch (code) {
    case SB_LINEUP: y -= line; break;
    case SB_LINEDOWN: y += line; break;
    case SB_PAGEUP: y -= client.Height(); break;
    case SB_PAGEDOWN: y += client.Height(); break;
    case SB_TOP: y = 0; break;
    // Beyond the last valid position on purpose: ScrollTo brings it back to the limit.
    case SB_BOTTOM: y = m_contentHeight; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        // The scroll message carries only 16 bits of the position; asking for the track position
        // gives all 32, which content taller than 65535 pixels needs.
        GetScrollInfo(SB_VERT, &si, SIF_TRACKPOS);
        y = si.nTrackPos;
        break;
    }
    default:
        return;
    }
    ScrollTo(y);
}

BOOL COptionTreeList::OnMouseWheel(UINT, short delta, CPoint)
{
    // Three default rows per notch, upward for a positive delta. Multiplying before dividing keeps
    // the small steps of fine wheels: with rows of 20, a delta of 120 moves 60 pixels and one of
    // 30 moves 15.
    ScrollTo(m_scrollY - delta * 3 * m_tree->GetDefaultRowHeight() / WHEEL_DELTA);
    return TRUE;
}
