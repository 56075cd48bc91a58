// CWin32Text: code page 936 texts at the W functions of Win32 and in the
// fixed buffers of Win32 structures; what several classes of the library
// share. Internal to Framework.dll (not exported).
#pragma once

#include "CString.h"

class CWin32Text {
public:
    // The window's text; empty for no window or no text.
    static CString WindowText(HWND hWnd);

    // The text of a list box or combo box item, read with the control's
    // length and text messages (LB_GETTEXTLEN and LB_GETTEXT, or
    // CB_GETLBTEXTLEN and CB_GETLBTEXT). False, with text empty, when the
    // control has no such item.
    static bool ItemText(HWND hWnd, UINT lengthMessage, UINT textMessage, int index, CString& text);

    // The length in bytes of that item's text; LB_ERR (equal to CB_ERR) when
    // the control has no such item.
    static int ItemTextLength(HWND hWnd, UINT lengthMessage, UINT textMessage, int index);

    // Sends message with text converted to UTF-16 as its lParam.
    static LRESULT SendText(HWND hWnd, UINT message, WPARAM wParam, const char* text);

    // How many of the length bytes of text fit in limit bytes without
    // cutting a double-byte character.
    static int FitBytes(const char* text, int length, int limit);
};
