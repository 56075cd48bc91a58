// A plain visible top-level window for the mouse loops, with helpers that
// post the messages a mouse or a key would send (the loops read them from
// the queue).
#pragma once

#include "CWnd.h"

class CPostedInputWindow : public CWnd {
public:
    bool Open(int width, int height)
    {
        if (!CreateEx(0, NULL, "posted input", WS_POPUP | WS_VISIBLE, 0, 0, width, height, NULL, NULL))
            return false;
        UpdateWindow();
        Flush();
        return true;
    }
    void Close()
    {
        if (m_hWnd != NULL) DestroyWindow();
        Flush();
    }
    static void Flush()
    {
        MSG msg;
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    void Post(UINT message, int x, int y, WPARAM flags = MK_LBUTTON)
    {
        PostMessage(message, flags, MAKELPARAM(x, y));
    }
    void PostKey(UINT key) { PostMessage(WM_KEYDOWN, key, 1); }
};
