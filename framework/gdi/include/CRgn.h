// CRgn: a GDI region.
#pragma once

#include "CGdiObject.h"

class FX_API CRgn : public CGdiObject {
    DECLARE_DYNCREATE(CRgn)
public:
    CRgn();

    // Fail when this already holds a region (DeleteObject first).
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    // The union of count rectangles (each normalized); an empty region for none.
    BOOL CreateFromRects(const RECT* rects, int count);
    // This = a <mode> b (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY); this
    // must already hold a region. Returns the region type, ERROR on failure.
    int CombineRgn(CRgn* a, CRgn* b, int mode);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT pt) const { return PtInRegion(pt.x, pt.y); }

    operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
    static CRgn* FromHandle(HRGN h);
};
