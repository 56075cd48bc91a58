// CWaitCursor: the hour-glass while a lengthy operation runs.
#include "CWaitCursor.h"

namespace {
LONG g_waitCount = 0;
}

CWaitCursor::CWaitCursor()
{
    InterlockedIncrement(&g_waitCount);
    m_hOldCursor = ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
}

CWaitCursor::~CWaitCursor()
{
    if (InterlockedDecrement(&g_waitCount) == 0) {
        // Let the window under the mouse choose its cursor again; without
        // one of our windows there, put back the cursor we replaced.
        POINT pt;
        HWND hWnd = ::GetCursorPos(&pt) ? ::WindowFromPoint(pt) : NULL;
        if (hWnd != NULL && ::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId()) {
            LRESULT hit = ::SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
            ::SetCursor(m_hOldCursor);
            ::SendMessageW(hWnd, WM_SETCURSOR, (WPARAM)hWnd, MAKELPARAM(hit, WM_MOUSEMOVE));
        } else {
            ::SetCursor(m_hOldCursor);
        }
    }
}

void CWaitCursor::Restore()
{
    ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
}

BOOL CWaitCursor::IsWaiting()
{
    return InterlockedCompareExchange(&g_waitCount, 0, 0) > 0;
}
