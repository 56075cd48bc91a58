// CClientDC: the device context of a window's client area (GetDC while it
// lives, ReleaseDC when it goes). A NULL window gives the screen.
#pragma once

#include "CDC.h"

class CWnd;

class FX_API CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

    HWND m_hWnd;
};
