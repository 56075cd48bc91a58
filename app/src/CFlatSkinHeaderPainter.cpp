// The header painter: flat item buttons, the one under the mouse raised; the
// list view the header belongs to lights with it.
#include "CFlatSkinItemPainters.h"
#include "CFlatSkin.h"

// Draws the header's items as flat boxes straight on its client area and finds the hot one from
// the cursor's position at that moment. DrawFrame stores that item in m_hotItem and passes the hot
// state on to the parent's painter, if there is one. It compares the old m_hotItem with the new,
// so the message path here goes past CFlatItemPainter, whose handler would reset the value at each
// paint.
LRESULT CFlatHeaderPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A header keeps its hot item through its own painting.
    return CFlatSkinPainter::WindowProc(message, wParam, lParam);
}

int CFlatHeaderPainter::ItemAt(POINT client)
{
    RECT area;
    ::GetClientRect(m_hWnd, &area);
    if (client.y < area.top || client.y >= area.bottom)
        return -1;
    int count = (int)::SendMessageW(m_hWnd, HDM_GETITEMCOUNT, 0, 0);
    int left = area.left;
    for (int i = 0; i < count; ++i) {
        HDITEMW item = {};
        item.mask = HDI_WIDTH;
        ::SendMessageW(m_hWnd, HDM_GETITEMW, i, (LPARAM)&item);
        // Each item covers its left edge but not its right: with widths 50 and 80, x = 49 gives
        // item 0 and x = 50 gives item 1.
        if (client.x >= left && client.x < left + item.cxy)
            return i;
        left += item.cxy;
    }
    return -1;
}

void CFlatHeaderPainter::DrawFrame(CDC&, const CRect&)
{
    // Item rectangles are in client coordinates, so the frame context and rectangle passed in are
    // not used.
    CScopedDC client(m_hWnd, ::GetDC(m_hWnd));
    if (client.dc.m_hDC == NULL)
        return;
    int previous = m_hotItem;
    m_hotItem = -1;
    HWND parent = ::GetParent(m_hWnd);
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    POINT inParent = cursor;
    RECT parentArea = {};
    ::ScreenToClient(parent, &inParent);
    ::GetClientRect(parent, &parentArea);
    // The cursor must also be inside the parent's client area, because a header can be wider than
    // its list view and reach out of sight.
    bool inside = ::PtInRect(&parentArea, inParent) != FALSE;
    POINT at = cursor;
    ::ScreenToClient(m_hWnd, &at);

    RECT area;
    ::GetClientRect(m_hWnd, &area);
    int itemsRight = area.left;
    int count = (int)::SendMessageW(m_hWnd, HDM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        HDITEMW item = {};
        item.mask = HDI_ORDER;
        ::SendMessageW(m_hWnd, HDM_GETITEMW, i, (LPARAM)&item);
        int order = item.iOrder;
        RECT rect = {};
        ::SendMessageW(m_hWnd, HDM_GETITEMRECT, order, (LPARAM)&rect);
        bool hot = inside && ::PtInRect(&rect, at);
        if (hot)
            m_hotItem = order;
        DrawItemBox(client.dc, rect, hot);
        // Keeping the largest right edge makes the result independent of the order in which the
        // items are visited.
        if (rect.right > itemsRight)
            itemsRight = rect.right;
    }
    // The empty rest of the header to the right of its items.
    RECT rest = {itemsRight, area.top, area.right, area.bottom};
    if (rest.right > rest.left)
        DrawItemBox(client.dc, rest, false);

    // The list view is unlit only when an item was hot before: going from 2 to -1 turns it off,
    // while -1 followed by -1 leaves its state alone.
    if (CFlatSkinPainter* list = CFlatSkin::FindPainter(parent)) {
        if (m_hotItem >= 0) {
            list->SetHot(TRUE);
            list->Repaint();
        } else if (previous >= 0) {
            list->SetHot(FALSE);
            list->Repaint();
        }
    }
}
