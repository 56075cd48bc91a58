// CFlatItemPainter: the hot item that the header, tool-bar and tab painters track.
#include "CFlatSkinItemPainters.h"
#include "CFlatSkin.h"

// Tracks which item is hot for painters that supply ItemAt: a paint message resets it to -1, and
// IsNotHot asks for a new drawing when the hot window or the item under the cursor differs.
LRESULT CFlatItemPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT || message == WM_NCPAINT)
        m_hotItem = -1;
    return CFlatSkinPainter::WindowProc(message, wParam, lParam);
}

BOOL CFlatItemPainter::IsNotHot(POINT cursor)
{
    ::ScreenToClient(m_hWnd, &cursor);
    return !(m_hWnd == CFlatSkin::GetHotWindow() && ItemAt(cursor) == m_hotItem);
}

POINT CFlatItemPainter::ClientCursor() const
{
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    return cursor;
}
