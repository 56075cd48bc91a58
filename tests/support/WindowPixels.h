// The pixels a window shows, read from its device context after it painted
// everything waiting (children too): what a user sees of it on the screen.
#pragma once

#include "UserInput.h"

#include <windows.h>

#include <algorithm>
#include <map>

class WindowPixels {
public:
    explicit WindowPixels(HWND window) : m_window(window)
    {
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        user_input::Pump();
        ::GdiFlush();
        m_dc = ::GetDC(window);
    }
    ~WindowPixels()
    {
        if (m_dc != nullptr)
            ::ReleaseDC(m_window, m_dc);
    }
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    // Counts the pixels of a colour in a client rectangle.
    int Count(const RECT& rect, COLORREF color) const
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += At(x, y) == color;
        return n;
    }
    // Counts the pixels in a client rectangle that differ from a colour.
    int CountOther(const RECT& rect, COLORREF color) const
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += At(x, y) != color;
        return n;
    }

    // The pixels of a client rectangle that are not its most common colour
    // (its background): the ink of a text, a frame, a picture.
    int Ink(const RECT& rect) const
    {
        std::map<COLORREF, int> counts;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                ++counts[At(x, y)];
        int most = 0, all = 0;
        for (const auto& count : counts) {
            most = std::max(most, count.second);
            all += count.second;
        }
        return all - most;
    }

private:
    HWND m_window = nullptr;
    HDC m_dc = nullptr;
};

// The ink a control shows in its own client area, as painted on the screen.
inline int ControlInk(HWND control)
{
    RECT client;
    ::GetClientRect(control, &client);
    WindowPixels pixels(control);
    return pixels.Ink(client);
}
