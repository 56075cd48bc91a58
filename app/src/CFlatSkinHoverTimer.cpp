// CFlatSkin's hover timer: every 100 ms it lights the skinned control under
// the mouse and unlights the one before. While nothing is lit and the mouse
// has not moved a tick costs two calls; otherwise one window-from-point query
// and a few lookups. It repaints only when the hot control or item changes.
// Its ticks are not the user's doing: the application's loop does not take
// them for the end of an idle period (IsHoverTick).
#include "CFlatSkin.h"
#include "CFlatSkinPainter.h"
#include "CFlatSkinRegistry.h"

#include <climits>

void CFlatSkin::StartTimer()
{
    if (m_timerId == 0)
        m_timerId = ::SetTimer(NULL, 0, 100, &TimerProc);
}

void CFlatSkin::StopTimer()
{
    if (m_timerId != 0)
        ::KillTimer(NULL, m_timerId);
    m_timerId = 0;
}

BOOL CFlatSkin::IsHoverTick(const MSG* msg) const
{
    return msg != nullptr && msg->message == WM_TIMER && msg->hwnd == NULL && m_timerId != 0 &&
           msg->wParam == m_timerId;
}

void CALLBACK CFlatSkin::TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    GetInstance()->OnHoverTimer();
}

void CFlatSkin::OnHoverTimer()
{
    if (g_skinPainters.empty())
        return;
    POINT cursor;
    if (!::GetCursorPos(&cursor))
        return;
    // A mouse at rest over nothing lit changes nothing (checked first: it is
    // every tick of an untouched program).
    static POINT last = {LONG_MIN, LONG_MIN};
    bool moved = cursor.x != last.x || cursor.y != last.y;
    last = cursor;
    if (!moved && g_skinHotWindow == NULL)
        return;
    // Nothing changes while a button is held or a drag runs.
    if (::GetCapture() != NULL)
        return;
    HWND window = ::WindowFromPoint(cursor);
    CFlatSkinPainter* painter = FindPainter(window);
    if (painter == NULL && window != NULL) {
        // The edit inside a combo box lights the combo box.
        window = ::GetParent(window);
        painter = FindPainter(window);
    }
    CFlatSkinPainter* hot = FindPainter(g_skinHotWindow);
    if (painter != NULL) {
        if (!painter->IsNotHot(cursor))
            return;
        if (hot != NULL) {
            hot->SetHot(FALSE);
            hot->Repaint();
            g_skinHotWindow = NULL;
        }
        painter->SetHot(TRUE);
        painter->Repaint();
        g_skinHotWindow = window;
    } else if (hot != NULL) {
        hot->SetHot(FALSE);
        hot->Repaint();
        g_skinHotWindow = NULL;
    }
}
