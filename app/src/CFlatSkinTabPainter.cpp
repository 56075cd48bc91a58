// The tab painter: a flat page frame and flat tabs, the one under the mouse
// lit, the selected one drawn last and larger.
#include "CFlatSkinItemPainters.h"

namespace {

// One edge of a tab: two lines, an outer one on the rectangle's edge and an
// inner one a pixel inside, from..to (inclusive) along a row or a column.
struct TabEdge {
    bool row;           // a row (horizontal line) or a column
    int outer, inner;   // the row or column of each line
    int from, to;
    bool topOrLeft;     // the tab's top or left side (light) or bottom or right (dark)
};

void DrawLine(CDC& dc, bool row, int at, int from, int to, int colour)
{
    if (to < from)
        return;
    if (row)
        CFlatSkinPainter::FillSolidRect(dc, from, at, to - from + 1, 1, colour);
    else
        CFlatSkinPainter::FillSolidRect(dc, at, from, 1, to - from + 1, colour);
}

} // namespace

CFlatTabPainter::Orientation CFlatTabPainter::GetOrientation() const
{
    DWORD style = Style();
    if (!(style & TCS_BOTTOM))
        return (style & TCS_VERTICAL) ? kLeft : kTop;
    return (style & TCS_VERTICAL) ? kRight : kBottom;
}

int CFlatTabPainter::ItemAt(POINT client)
{
    TCHITTESTINFO hit = {};
    hit.pt = client;
    return (int)::SendMessageW(m_hWnd, TCM_HITTEST, 0, (LPARAM)&hit);
}

void CFlatTabPainter::DrawFrame(CDC&, const CRect& window)
{
    if (Style() & TCS_BUTTONS)
        return;
    CScopedDC client(m_hWnd, ::GetDC(m_hWnd));
    if (client.dc.m_hDC == NULL)
        return;
    CDC& dc = client.dc;
    Orientation orientation = GetOrientation();
    CRect page(window);
    ::SendMessageW(m_hWnd, TCM_ADJUSTRECT, FALSE, (LPARAM)&page);
    page.InflateRect(4, 4);
    int selected = (int)::SendMessageW(m_hWnd, TCM_GETCURSEL, 0, 0);
    CRect sel;
    if (selected >= 0)
        ::SendMessageW(m_hWnd, TCM_GETITEMRECT, selected, (LPARAM)&sel);

    // The page's shadow lines; the selected tab opens the side it sits on.
    switch (orientation) {
    case kTop: page.top += 2; break;
    case kBottom: page.bottom -= 2; break;
    case kLeft: page.left += 2; break;
    case kRight: page.right -= 2; break;
    }
    int lastRow = page.bottom - 1, lastColumn = page.right - 1;
    if (orientation == kBottom && selected >= 0) {
        DrawLine(dc, true, lastRow, page.left, sel.left - 1, kShadow);
        DrawLine(dc, true, lastRow, sel.right, page.right - 1, kShadow);
    } else {
        DrawLine(dc, true, lastRow, page.left, page.right - 1, kShadow);
    }
    if (orientation == kRight && selected >= 0) {
        DrawLine(dc, false, lastColumn, page.top, sel.top - 1, kShadow);
        DrawLine(dc, false, lastColumn, sel.bottom, page.bottom - 1, kShadow);
    } else {
        DrawLine(dc, false, lastColumn, page.top, page.bottom - 1, kShadow);
    }
    CRect inner(page);
    inner.DeflateRect(1, 1);
    Draw3dRect(dc, inner, kFace, kFace);

    POINT at = ClientCursor();
    m_hotItem = -1;
    int count = (int)::SendMessageW(m_hWnd, TCM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        if (i == selected)
            continue;
        CRect rect;
        ::SendMessageW(m_hWnd, TCM_GETITEMRECT, i, (LPARAM)&rect);
        bool hot = rect.PtInRect(at) != FALSE;
        if (hot)
            m_hotItem = i;
        DrawTab(dc, rect, i, selected, false, hot);
    }
    if (selected >= 0) {
        bool hot = sel.PtInRect(at) != FALSE;
        if (hot)
            m_hotItem = selected;
        DrawTab(dc, sel, selected, selected, true, hot);
    }
    if (selected > 0) {
        if (orientation == kTop)
            FillSolidRect(dc, window.left, window.top, 2, sel.Height() + 2, kFace);
        else if (orientation == kBottom)
            FillSolidRect(dc, window.left, window.bottom, 2, -(sel.Height() + 2), kFace);
    }
}

void CFlatTabPainter::DrawTab(CDC& dc, CRect rect, int index, int selected, bool isSelected, bool hot)
{
    Orientation orientation = GetOrientation();
    if (isSelected) {
        // Two pixels larger outward and along the row, one toward the page.
        switch (orientation) {
        case kTop: rect.InflateRect(2, 2, 2, 1); break;
        case kBottom: rect.InflateRect(2, 1, 2, 2); break;
        case kLeft: rect.InflateRect(2, 2, 1, 2); break;
        case kRight: rect.InflateRect(1, 2, 2, 2); break;
        }
    }
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    TabEdge leading{}, outer{}, trailing{};
    POINT leadingCorner{}, trailingCorner{};
    switch (orientation) {
    case kTop:
        leading = {false, L, L + 1, T + 2, B - 1, true};
        outer = {true, T, T + 1, L + 2, R - 3, true};
        trailing = {false, R - 1, R - 2, T + 2, B - 1, false};
        leadingCorner = {L + 1, T + 1};
        trailingCorner = {R - 2, T + 1};
        break;
    case kBottom:
        leading = {false, L, L + 1, T, B - 3, true};
        outer = {true, B - 1, B - 2, L + 2, R - 3, false};
        trailing = {false, R - 1, R - 2, T, B - 3, false};
        leadingCorner = {L + 1, B - 2};
        trailingCorner = {R - 2, B - 2};
        break;
    case kLeft:
        leading = {true, T, T + 1, L + 2, R - 1, true};
        outer = {false, L, L + 1, T + 2, B - 3, true};
        trailing = {true, B - 1, B - 2, L + 2, R - 1, false};
        leadingCorner = {L + 1, T + 1};
        trailingCorner = {L + 1, B - 2};
        break;
    case kRight:
        leading = {true, T, T + 1, L, R - 3, true};
        outer = {false, R - 1, R - 2, T + 2, B - 3, false};
        trailing = {true, B - 1, B - 2, L, R - 3, false};
        leadingCorner = {R - 2, T + 1};
        trailingCorner = {R - 2, B - 2};
        break;
    }
    const int darkOuter = hot ? kDarkShadow : kShadow;
    auto drawEdge = [&](const TabEdge& edge) {
        DrawLine(dc, edge.row, edge.outer, edge.from, edge.to, edge.topOrLeft ? kHighlight : darkOuter);
        DrawLine(dc, edge.row, edge.inner, edge.from, edge.to,
                 edge.topOrLeft ? (hot ? kLight : kFace) : (hot ? kShadow : kFace));
    };
    // A neighbour that is the selected tab covers the edge between them.
    bool leadingShown = !(selected >= 0 && index - 1 == selected);
    bool trailingShown = !(selected >= 0 && index + 1 == selected);
    if (leadingShown) {
        drawEdge(leading);
        FillSolidRect(dc, leadingCorner.x, leadingCorner.y, 1, 1, kHighlight);
    }
    drawEdge(outer);
    if (trailingShown) {
        drawEdge(trailing);
        FillSolidRect(dc, trailingCorner.x, trailingCorner.y, 1, 1, darkOuter);
    }
}
