// What the flat-skin window tests share: the skin installed on the test's
// thread, modeless dialogs built from templates in memory, a pump that lets
// the hover timer tick, the mouse moved for real, and pixels read from a
// control's window device context.
#pragma once

#include "CFlatSkin.h"
#include "CFlatSkinPainter.h"
#include "DialogTemplate.h"
#include "PropertyTreeHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class FlatSkinFixture : public ::testing::Test {
public:
    // The dialog procedure's notification handler: (dialog, message, wParam, lParam).
    using Handler = std::function<void(HWND, UINT, WPARAM, LPARAM)>;

protected:
    void SetUp() override
    {
        // Real windows on a window station of their own, so that no other
        // program's window takes the focus or the mouse from them.
        CPropertyTreeHost::UsePrivateDesktop();
        ::InitCommonControls();
        CFlatSkin::GetInstance()->Install((DWORD)-1, 1);
    }

    void TearDown() override
    {
        // The display's pointer is shared with the tests that come after.
        ParkMouse();
        for (HWND dialog : m_dialogs)
            if (::IsWindow(dialog))
                ::DestroyWindow(dialog);
        Pump();
        CFlatSkin::GetInstance()->Uninstall((DWORD)-1);
    }

    static CFlatSkin& Skin() { return *CFlatSkin::GetInstance(); }
    static CFlatSkinPainter* PainterOf(HWND hWnd) { return CFlatSkin::FindPainter(hWnd); }
    template <class Painter>
    static bool Has(HWND hWnd)
    {
        CFlatSkinPainter* painter = PainterOf(hWnd);
        return painter != nullptr && typeid(*painter) == typeid(Painter);
    }

    // A modeless dialog from the template, shown at (x, y) and painted.
    HWND Open(const DialogTemplate& dialogTemplate, Handler handler = Handler(), int x = 100, int y = 100)
    {
        m_handler = std::move(handler);
        HWND dialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(NULL), dialogTemplate.Get(), NULL, &Proc,
                                                   reinterpret_cast<LPARAM>(this));
        if (dialog == NULL)
            return NULL;
        m_dialogs.push_back(dialog);
        ::SetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        ::SetActiveWindow(dialog);
        // The mouse moves only once this desktop has a window: until then it
        // stays wherever an earlier test left the display's pointer.
        ParkMouse();
        Settle();
        return dialog;
    }

    // Runs this thread's messages for about ms milliseconds (timer ticks included).
    static void PumpFor(DWORD ms)
    {
        DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < ms) {
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
            Pump();
        }
    }
    static void Pump() { CPropertyTreeHost::Pump(); }
    // Lets the windows paint and the hover timer tick twice (it is seen to
    // tick: a loaded machine may take longer than two of its periods), within
    // a deadline of seconds.
    static void Settle()
    {
        int ticks = 0;
        ULONGLONG deadline = ::GetTickCount64() + 10000;
        for (;;) {
            UINT_PTR timer = Skin().m_timerId;
            MSG msg;
            while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_TIMER && timer != 0 && msg.wParam == timer)
                    ++ticks;
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            if (timer == 0 || ticks >= 2 || ::GetTickCount64() > deadline)
                return;
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
        }
    }

    // The mouse over the middle of a window (or at an offset from its
    // top-left corner), then two ticks of the hover timer.
    static void MoveMouseTo(HWND hWnd, int dx = -1, int dy = -1)
    {
        RECT rect;
        ::GetWindowRect(hWnd, &rect);
        ::SetCursorPos(dx >= 0 ? rect.left + dx : (rect.left + rect.right) / 2,
                       dy >= 0 ? rect.top + dy : (rect.top + rect.bottom) / 2);
        Settle();
    }
    // The mouse where no test window is (inside the desktop, which may be
    // smaller than the screen).
    static void ParkMouse()
    {
        ::SetCursorPos(::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 10, ::GetSystemMetrics(SM_CYVIRTUALSCREEN) - 10);
    }
    // What decides how a painter draws, for failure messages.
    static std::string StateOf(HWND control)
    {
        CFlatSkinPainter* painter = PainterOf(control);
        POINT cursor = {};
        ::GetCursorPos(&cursor);
        char text[160];
        std::snprintf(text, sizeof(text), "state %d, before %d, focus %s, hot %s, cursor %ld,%ld",
                      painter ? painter->m_state : -1, painter ? painter->m_prevState : -1,
                      ::GetFocus() == control ? "here" : "elsewhere",
                      CFlatSkin::GetHotWindow() == control ? "here" : "elsewhere", cursor.x, cursor.y);
        return text;
    }

    // Repaints a control as the system does (its own painting, then the
    // skin's) with neither the mouse over it nor the focus in it: while a
    // control stays lit the skin leaves the control's own repainting alone.
    static void Refresh(HWND control)
    {
        ParkMouse();
        ::SetFocus(NULL);
        Settle();
        ::RedrawWindow(control, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
    }

    static COLORREF Pixel(HWND hWnd, int x, int y)
    {
        HDC dc = ::GetWindowDC(hWnd);
        COLORREF colour = ::GetPixel(dc, x, y);
        ::ReleaseDC(hWnd, dc);
        return colour;
    }
    static COLORREF ClientPixel(HWND hWnd, int x, int y)
    {
        HDC dc = ::GetDC(hWnd);
        COLORREF colour = ::GetPixel(dc, x, y);
        ::ReleaseDC(hWnd, dc);
        return colour;
    }
    static COLORREF Sys(int index) { return ::GetSysColor(index); }
    static SIZE SizeOf(HWND hWnd)
    {
        RECT rect;
        ::GetWindowRect(hWnd, &rect);
        return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    }

    std::vector<HWND> m_dialogs;
    Handler m_handler;

private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG) {
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            return TRUE;
        }
        auto* self = reinterpret_cast<FlatSkinFixture*>(::GetWindowLongPtrW(dialog, DWLP_USER));
        if (self != nullptr && self->m_handler && (message == WM_COMMAND || message == WM_NOTIFY)) {
            Handler handler = self->m_handler;     // the handler may close the dialog
            handler(dialog, message, wParam, lParam);
        }
        return FALSE;
    }
};

// Colours as 0xRRGGBB-like numbers in test messages.
#define EXPECT_COLOUR(expected, actual) EXPECT_EQ((unsigned long)(expected), (unsigned long)(actual))
