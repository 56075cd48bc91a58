// Input as a user gives it: keys to the control that has the focus and clicks
// at a control's place on the screen, posted to this thread's queue and run
// through the program's own pump (AfxPumpMessage: the PreTranslateMessage
// chain, so the dialog manager and the accelerators see them, then
// TranslateMessage, which makes the characters, and DispatchMessage). Waits
// poll for their condition until a deadline in seconds.
#pragma once

#include "CString.h"
#include "CWnd.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace user_input {

enum Modifier { kShift = 1, kCtrl = 2, kAlt = 4 };

// Runs every message waiting for this thread through the program's pump; a
// WM_QUIT stays in the queue for the loop outside.
inline void Pump()
{
    MSG msg;
    for (int guard = 0; guard < 100000 && ::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE); ++guard) {
        if (msg.message == WM_QUIT)
            return;
        AfxPumpMessage(nullptr);
    }
}

// Pumps until the condition holds or the deadline passes; whether it held.
inline bool WaitUntil(const std::function<bool()>& condition, double seconds = 10)
{
    ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        Pump();
        if (condition())
            return true;
        if (::GetTickCount64() > deadline)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Pumps for a while: for what has no condition to wait for (a repaint that
// must not come, a timer that must not fire).
inline void PumpFor(double seconds)
{
    WaitUntil([] { return false; }, seconds);
}

inline LPARAM KeyParam(UINT vk, bool up, bool alt)
{
    UINT scan = ::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    bool extended = vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_HOME ||
                    vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_INSERT || vk == VK_DELETE;
    LPARAM lp = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    if (extended) lp |= 1L << 24;
    if (alt) lp |= 1L << 29;
    if (up) lp |= 0xC0000000L;
    return lp;
}

// The modifier keys held down in the thread's key state while the input runs
// (GetKeyState is what TranslateAccelerator and the controls read).
class HeldModifiers {
public:
    explicit HeldModifiers(int modifiers)
    {
        ::GetKeyboardState(m_saved);
        BYTE keys[256];
        std::copy(m_saved, m_saved + 256, keys);
        if (modifiers & kShift) keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
        if (modifiers & kCtrl) keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
        if (modifiers & kAlt) keys[VK_MENU] = keys[VK_LMENU] = 0x80;
        ::SetKeyboardState(keys);
    }
    ~HeldModifiers() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

// Posts a key's press and release to the focused control (or to target),
// without pumping: for a modal loop to run them (a timer callback inside a
// dialog's or a message box's loop). Modifiers cannot be held this way.
inline bool PostKey(UINT vk, HWND target = NULL)
{
    HWND to = target != NULL ? target : ::GetFocus();
    if (to == NULL)
        return false;
    ::PostMessageW(to, WM_KEYDOWN, vk, KeyParam(vk, false, false));
    ::PostMessageW(to, WM_KEYUP, vk, KeyParam(vk, true, false));
    return true;
}

// A key pressed and released in the control that has the focus, with the
// modifier keys held, run through the program's pump. Fails when no control
// of this thread has the focus.
inline ::testing::AssertionResult PressKey(UINT vk, int modifiers = 0)
{
    HWND focus = ::GetFocus();
    if (focus == NULL)
        return ::testing::AssertionFailure() << "no control has the keyboard focus";
    HeldModifiers held(modifiers);
    bool alt = (modifiers & kAlt) != 0;
    UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN, up = alt ? WM_SYSKEYUP : WM_KEYUP;
    ::PostMessageW(focus, down, vk, KeyParam(vk, false, alt));
    Pump();
    // The release goes where the focus is now (the press may have moved it).
    HWND now = ::GetFocus() != NULL ? ::GetFocus() : focus;
    if (::IsWindow(now))
        ::PostMessageW(now, up, vk, KeyParam(vk, true, alt));
    Pump();
    return ::testing::AssertionSuccess();
}

// Text typed into the focused control: a key press for every character the
// keyboard has (TranslateMessage makes the character, with Shift where the
// layout needs it), the character itself for the rest (as an input method
// gives it). The text is code page 936, as the program's texts are.
inline ::testing::AssertionResult Type(const CString& text)
{
    std::wstring wide = text.ToWide();
    for (wchar_t ch : wide) {
        HWND focus = ::GetFocus();
        if (focus == NULL)
            return ::testing::AssertionFailure() << "no control has the keyboard focus";
        SHORT scan = ch < 0x80 && ch >= 0x20 ? ::VkKeyScanW(ch) : -1;
        if (scan != -1 && (scan & 0x0600) == 0) {
            HeldModifiers held((scan & 0x0100) ? kShift : 0);
            UINT vk = scan & 0xFF;
            ::PostMessageW(focus, WM_KEYDOWN, vk, KeyParam(vk, false, false));
            ::PostMessageW(focus, WM_KEYUP, vk, KeyParam(vk, true, false));
            Pump();
        } else {
            ::PostMessageW(focus, WM_CHAR, ch, 1);
            Pump();
        }
    }
    return ::testing::AssertionSuccess();
}

// The deepest visible child of a window at a screen point, found as the
// system finds where a click goes: the children in their Z order, passing
// over those that answer the hit test as transparent (a group box).
inline HWND DeepestAt(HWND window, POINT screen)
{
    for (;;) {
        HWND found = NULL;
        for (HWND child = ::GetWindow(window, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
            RECT rect;
            if (!::IsWindowVisible(child) || !::GetWindowRect(child, &rect) || !::PtInRect(&rect, screen))
                continue;
            LRESULT hit = ::SendMessageW(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
            if (hit == HTTRANSPARENT)
                continue;
            found = child;
            break;
        }
        if (found == NULL)
            return window;
        window = found;
    }
}

// The window a click at a screen point reaches: the topmost window of this
// thread there, and its deepest visible child.
inline HWND WindowAt(POINT screen)
{
    HWND top = ::WindowFromPoint(screen);
    if (top == NULL)
        return NULL;
    while (::GetParent(top) != NULL && (::GetWindowLongW(top, GWL_STYLE) & WS_CHILD))
        top = ::GetParent(top);
    return DeepestAt(top, screen);
}

inline LPARAM ClientParam(HWND window, POINT screen)
{
    POINT client = screen;
    ::ScreenToClient(window, &client);
    return MAKELPARAM(client.x, client.y);
}

// A click (or a double click) of the left button at a screen point, posted to
// the window there as the mouse would: moved there, pressed, released (to the
// window that took the capture). pump false leaves the messages for a modal
// loop to run.
inline void ClickAtScreen(POINT screen, bool pump = true, bool twice = false, HWND at = NULL)
{
    HWND hit = at != NULL ? at : WindowAt(screen);
    if (hit == NULL)
        return;
    ::SetCursorPos(screen.x, screen.y);
    ::PostMessageW(hit, WM_MOUSEMOVE, 0, ClientParam(hit, screen));
    for (int press = 0; press < (twice ? 2 : 1); ++press) {
        ::PostMessageW(hit, press == 0 ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK, MK_LBUTTON, ClientParam(hit, screen));
        if (pump)
            Pump();
        HWND up = pump && ::GetCapture() != NULL ? ::GetCapture() : hit;
        if (::IsWindow(up))
            ::PostMessageW(up, WM_LBUTTONUP, 0, ClientParam(up, screen));
        if (pump)
            Pump();
    }
}

// The middle of a window on the screen (or a point at an offset from its
// top-left corner).
inline POINT ScreenPoint(HWND window, int dx = -1, int dy = -1)
{
    RECT rect;
    ::GetWindowRect(window, &rect);
    POINT pt = { dx >= 0 ? rect.left + dx : (rect.left + rect.right) / 2,
                 dy >= 0 ? rect.top + dy : (rect.top + rect.bottom) / 2 };
    return pt;
}

// A click on a point of a control (client coordinates) where the user sees
// it: fails when the control is hidden or another window covers that point.
inline ::testing::AssertionResult ClickClient(HWND control, POINT client, bool twice = false)
{
    if (control == NULL || !::IsWindowVisible(control))
        return ::testing::AssertionFailure() << "the control is not shown";
    POINT pt = client;
    ::ClientToScreen(control, &pt);
    HWND hit = WindowAt(pt);
    if (hit != control && !::IsChild(control, hit))
        return ::testing::AssertionFailure() << "another window is at the control's place";
    ClickAtScreen(pt, true, twice, hit);
    return ::testing::AssertionSuccess();
}

// A click in the middle of a control.
inline ::testing::AssertionResult Click(HWND control, bool twice = false)
{
    RECT rect = {};
    ::GetClientRect(control, &rect);
    return ClickClient(control, POINT{ (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 }, twice);
}

// The visible, enabled top-level windows of this thread of a class, whose
// caption contains a text (code page 936; empty for any).
inline std::vector<HWND> ThreadWindows(const wchar_t* className, const CString& caption = CString())
{
    struct Search {
        const wchar_t* className;
        std::wstring caption;
        std::vector<HWND> found;
    } search = { className, caption.ToWide(), {} };
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* s = reinterpret_cast<Search*>(lParam);
            wchar_t name[64] = L"", text[256] = L"";
            ::GetClassNameW(hWnd, name, 64);
            ::GetWindowTextW(hWnd, text, 256);
            if (::IsWindowVisible(hWnd) && (s->className == nullptr || wcscmp(name, s->className) == 0) &&
                std::wstring(text).find(s->caption) != std::wstring::npos)
                s->found.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Works a modal box from inside its loop: polls (a thread timer) until the
// finder gives a window, then runs the action on it once (the action posts
// its input with PostKey or ClickAtScreen(pump false) for the box's loop to
// run). When nothing is found by the deadline the test fails with a message
// and every dialog box of the thread is closed, then the loops are ended, so
// a test never hangs on a box that did not come.
class ModalWatch {
public:
    using Finder = std::function<HWND()>;
    using Action = std::function<void(HWND)>;

    ModalWatch(const char* what, Finder finder, Action action, double seconds = 15)
        : m_what(what), m_finder(std::move(finder)), m_action(std::move(action)),
          m_deadline(::GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000))
    {
        Current() = this;
        m_timer = ::SetTimer(NULL, 0, 50, &ModalWatch::Tick);
    }
    // A box of the class whose caption contains a text.
    ModalWatch(const char* what, const wchar_t* className, const CString& caption, Action action, double seconds = 15)
        : ModalWatch(
              what,
              [className, caption]() -> HWND {
                  std::vector<HWND> found = ThreadWindows(className, caption);
                  return found.empty() ? NULL : found.back();
              },
              std::move(action), seconds)
    {
    }
    ~ModalWatch()
    {
        if (m_timer != 0)
            ::KillTimer(NULL, m_timer);
        if (Current() == this)
            Current() = nullptr;
        // A WM_QUIT the watch posted is no concern of the next test.
        MSG quit;
        if (m_quitPosted)
            ::PeekMessageW(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE);
    }
    bool Done() const { return m_done; }
    HWND Found() const { return m_found; }

private:
    static ModalWatch*& Current()
    {
        static ModalWatch* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        ModalWatch* watch = Current();
        if (watch == nullptr || watch->m_busy)
            return;
        watch->m_busy = true;
        watch->Step();
        watch->m_busy = false;
    }
    void Step()
    {
        if (m_done)
            return;
        HWND found = m_finder();
        if (found != NULL && ::IsWindowEnabled(found)) {
            m_found = found;
            m_done = true;
            ::KillTimer(NULL, m_timer);
            m_timer = 0;
            m_action(found);
            return;
        }
        ULONGLONG now = ::GetTickCount64();
        if (now <= m_deadline)
            return;
        if (!m_failed) {
            m_failed = true;
            ADD_FAILURE() << m_what << ": the box did not come within the deadline";
            for (HWND box : ThreadWindows(L"#32770"))
                ::PostMessageW(box, WM_CLOSE, 0, 0);
            m_deadline = now + 3000;
        } else if (!m_quitPosted) {
            m_quitPosted = true;
            ::PostQuitMessage(0);
        }
    }

    std::string m_what;
    Finder m_finder;
    Action m_action;
    ULONGLONG m_deadline;
    UINT_PTR m_timer = 0;
    bool m_busy = false;
    bool m_done = false;
    bool m_failed = false;
    bool m_quitPosted = false;
    HWND m_found = NULL;
};

} // namespace user_input
