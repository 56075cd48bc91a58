// CFont: a GDI font. Face names are code page 936 bytes in the narrow forms.
#pragma once

#include "CGdiObject.h"

class CDC;

class FX_API CFont : public CGdiObject {
    DECLARE_DYNCREATE(CFont)
public:
    CFont();

    // All fail when this already holds a font (DeleteObject first).
    // lfFaceName of the narrow LOGFONT holds code page 936 bytes.
    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    BOOL CreateFontIndirect(const LOGFONTW* logFont);
    // pointSize in tenths of a point. The height is worked out in the device
    // pixels of dc's attribute context (the screen when dc is NULL) and given
    // in its logical units, so the font has that size in any mapping mode.
    BOOL CreatePointFont(int pointSize, const char* faceName, CDC* dc = nullptr);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                    BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                    BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                    const char* faceName);
    // The narrow form gives the face name in code page 936, cut at a whole
    // character if it does not fit.
    int GetLogFont(LOGFONTA* logFont) const;
    int GetLogFont(LOGFONTW* logFont) const;

    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    static CFont* FromHandle(HFONT h);
};
