// CFlatSkin's hover timer: every 100 ms it lights the skinned control under
// the mouse and unlights the one before. One window-from-point query and a
// few lookups per tick; it repaints only when the hot control or item changes.
#include "CFlatSkin.h"
#include "CFlatSkinPainter.h"
#include "CFlatSkinRegistry.h"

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

void CALLBACK CFlatSkin::TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    GetInstance()->OnHoverTimer();
}

void CFlatSkin::OnHoverTimer()
{
    // Nothing changes while a button is held or a drag runs.
    if (g_skinPainters.empty() || ::GetCapture() != NULL)
        return;
    POINT cursor;
    if (!::GetCursorPos(&cursor))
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
