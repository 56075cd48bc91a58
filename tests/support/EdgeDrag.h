// Drags a window's sizing edge as the mouse does: a press on the edge (a
// screen point), a move by (dx, dy) with the button down, the release.
#pragma once

#include <windows.h>

inline void DragSizingEdge(HWND hWnd, UINT hitTest, POINT edge, int dx, int dy)
{
    ::SendMessageW(hWnd, WM_NCLBUTTONDOWN, hitTest, MAKELPARAM(edge.x, edge.y));
    POINT moved = { edge.x + dx, edge.y + dy };
    ::ScreenToClient(hWnd, &moved);
    ::SendMessageW(hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(moved.x, moved.y));
    ::SendMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(moved.x, moved.y));
}
