// CPaintDC: the device context of a WM_PAINT handler (BeginPaint while it
// lives, EndPaint when it goes).
#pragma once

#include "CDC.h"

class CWnd;

class FX_API CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;   // rcPaint: the area to paint; fErase: background to erase
    HWND m_hWnd;
};
