// CBitmap: a GDI bitmap.
#pragma once

#include "CGdiObject.h"

class CDC;

class FX_API CBitmap : public CGdiObject {
    DECLARE_DYNCREATE(CBitmap)
public:
    CBitmap();

    // Fail when this already holds a bitmap (DeleteObject first).
    // Compatible with the output context of dc (a memory context gives a
    // monochrome bitmap: pass the screen's or the printer's context).
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A bitmap resource of the current resource module.
    BOOL LoadBitmap(UINT resourceId);
    int GetBitmap(BITMAP* bitmap) const;

    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    static CBitmap* FromHandle(HBITMAP h);
};
