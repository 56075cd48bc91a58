// CPen: a GDI pen.
#pragma once

#include "CGdiObject.h"

class FX_API CPen : public CGdiObject {
    DECLARE_DYNCREATE(CPen)
public:
    CPen();

    // Fail when this already holds a pen (DeleteObject first).
    BOOL CreatePen(int penStyle, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const;

    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
    static CPen* FromHandle(HPEN h);
};
