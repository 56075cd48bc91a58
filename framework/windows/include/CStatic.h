// CStatic: a static text, frame or picture control.
#pragma once

#include "CWnd.h"

class FX_API CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();

    BOOL Create(const char* text, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    HBITMAP SetBitmap(HBITMAP hBitmap);     // returns the previous bitmap (SS_BITMAP)
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);             // SS_ICON
    HICON GetIcon() const;

    // Called for an SS_OWNERDRAW control when it must be drawn.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
