// CBrush: a GDI brush.
#pragma once

#include "CGdiObject.h"

class CBitmap;

class FX_API CBrush : public CGdiObject {
    DECLARE_DYNCREATE(CBrush)
public:
    CBrush();
    // A solid brush of that colour (no brush when creation fails).
    explicit CBrush(COLORREF color);

    // Fail when this already holds a brush (DeleteObject first).
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatchStyle, COLORREF color);
    // The brush copies the bitmap; the bitmap may be deleted afterwards.
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    int GetLogBrush(LOGBRUSH* logBrush) const;

    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
    static CBrush* FromHandle(HBRUSH h);
};
