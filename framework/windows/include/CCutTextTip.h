// CCutTextTip: the tool tip that shows a cut text whole while the mouse
// rests on it, for controls that draw texts cut to their cells (the grid, a
// report list's columns). The control tells it where the mouse is over which
// text; the tip window is made at the first cut text.
#pragma once

#include "CString.h"

#include <windows.h>

#include <string>

class FX_API CCutTextTip {
public:
    CCutTextTip() = default;
    ~CCutTextTip();
    CCutTextTip(const CCutTextTip&) = delete;
    CCutTextTip& operator=(const CCutTextTip&) = delete;

    // The mouse is over rect (client coordinates of control) whose text is
    // text, cut when cut: the tip shows the whole text there, or goes.
    void Point(HWND control, const RECT& rect, const CString& text, bool cut);
    // The mouse is over no text.
    void Clear(HWND control);
    // Hands the tip a mouse message of the control, so that it times itself.
    void Relay(const MSG& message);

    HWND GetSafeHwnd() const { return m_tip; }
    // The id of the one tool the tip holds for its control.
    static const UINT_PTR kTool = 1;

private:
    HWND m_tip = NULL;
    std::wstring m_text;   // the text the tip shows (it keeps the pointer)
};
