// CWindowDC: the device context of a whole window, frame and caption
// included (GetWindowDC while it lives, ReleaseDC when it goes).
// CWindowDC(NULL) is the whole screen.
#pragma once

#include "CDC.h"

class CWnd;

class FX_API CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

    HWND m_hWnd;
};
