// Watching the tool tip that shows a cut text whole (CCutTextTip): where it
// is, what it says, and the real mouse moved over a control's text.
#pragma once

#include "CCutTextTip.h"
#include "CString.h"
#include "RealMouse.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace cut_text_tip {

inline void PumpAll()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The grid's tool tip window (the only one of its top-level window), if it has made one.
inline HWND TipOf(HWND grid)
{
    struct Search {
        HWND grid;
        HWND tip;
    } search = {::GetAncestor(grid, GA_ROOT), NULL};   // a popup's owner is its parent's top-level window
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM data) -> BOOL {
            Search* s = reinterpret_cast<Search*>(data);
            wchar_t cls[32] = {};
            ::GetClassNameW(hWnd, cls, 32);
            if (lstrcmpiW(cls, TOOLTIPS_CLASSW) == 0 && ::GetWindow(hWnd, GW_OWNER) == s->grid) {
                s->tip = hWnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.tip;
}

// Moves the real mouse to a client point of the window, and posts the move
// that the window sees (Xvfb may deliver the real one late or not at all).
inline void MoveMouseTo(HWND window, POINT client)
{
    ::PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    ::ClientToScreen(window, &client);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = (client.x * 65535 + ::GetSystemMetrics(SM_CXSCREEN) / 2) / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = (client.y * 65535 + ::GetSystemMetrics(SM_CYSCREEN) / 2) / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof(input));
}

// Pumps until the tip is up (or down), for a few seconds at most.
inline bool WaitForTip(HWND grid, bool shown)
{
    for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 5000;) {
        PumpAll();
        HWND tip = TipOf(grid);
        if ((tip != NULL && ::IsWindowVisible(tip)) == shown)
            return true;
        ::Sleep(20);
    }
    return false;
}

// The text the tip holds for the control.
inline CString TipText(HWND tip, HWND control)
{
    wchar_t text[1024] = {};
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = control;
    tool.uId = CCutTextTip::kTool;
    tool.lpszText = text;
    ::SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return CString::FromWide(text);
}

} // namespace cut_text_tip
