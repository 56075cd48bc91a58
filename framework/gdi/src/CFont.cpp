// CFont: a GDI font; narrow face names are code page 936 bytes.
#include "CFont.h"
#include "CDC.h"
#include "CString.h"
#include "CWin32Text.h"

#include <cstddef>
#include <cstring>

// Builds GDI fonts from narrow or wide descriptions and reads the descriptions back. Each creating
// method refuses while the object holds a handle, then gives a LOGFONTW to GDI and the resulting
// font to Attach, which makes this object its owner. Face names are widened by FaceToWide on the
// way in and narrowed again in GetLogFont.
IMPLEMENT_DYNCREATE(CFont, CGdiObject)

namespace {

static_assert(offsetof(LOGFONTA, lfFaceName) == offsetof(LOGFONTW, lfFaceName),
              "the two LOGFONTs share every field before the face name");

// Face name bytes (at most `limit`, stopping at a NUL) into a terminated
// UTF-16 face name of LF_FACESIZE.
void FaceToWide(const char* face, size_t limit, WCHAR (&out)[LF_FACESIZE])
{
    std::memset(out, 0, sizeof(out));
    // A null name leaves the face empty, so GDI picks a font from the other attributes.
    if (face == nullptr)
        return;
    // The length is bounded because a face that fills all LF_FACESIZE bytes carries no NUL.
    std::wstring wide = CString(face, static_cast<int>(strnlen(face, limit))).ToWide();
    // copy adds no terminator; stopping at 31 characters keeps the last zero from memset, and a
    // longer name is cut.
    wide.copy(out, LF_FACESIZE - 1);
}

LOGFONTW ToWide(const LOGFONTA& narrow)
{
    LOGFONTW wide;
    // The face names differ in element size, so only the fields in front of them can be copied as
    // raw bytes.
    std::memcpy(&wide, &narrow, offsetof(LOGFONTA, lfFaceName));
    FaceToWide(narrow.lfFaceName, LF_FACESIZE, wide.lfFaceName);
    return wide;
}

} // namespace

CFont::CFont() {}

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont)
{
    if (m_hObject != NULL || logFont == nullptr)
        return FALSE;
    LOGFONTW wide = ToWide(*logFont);
    return Attach(::CreateFontIndirectW(&wide));
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* logFont)
{
    if (m_hObject != NULL || logFont == nullptr)
        return FALSE;
    return Attach(::CreateFontIndirectW(logFont));
}

BOOL CFont::CreatePointFont(int pointSize, const char* faceName, CDC* dc)
{
    if (m_hObject != NULL)
        return FALSE;
    LOGFONTW lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    FaceToWide(faceName, LF_FACESIZE, lf.lfFaceName);

    HDC hdc = dc ? (dc->m_hAttribDC ? dc->m_hAttribDC : dc->m_hDC) : NULL;
    bool screen = hdc == NULL;
    if (screen)
        hdc = ::GetDC(NULL);
    // Tenths of a point -> device pixels -> logical units of the context.
    POINT pts[2] = {{0, 0}, {0, ::MulDiv(::GetDeviceCaps(hdc, LOGPIXELSY), pointSize, 720)}};
    ::DPtoLP(hdc, pts, 2);
    // Subtracting two converted points cancels the context's origin. For example, pointSize 120
    // (12 points) at 96 dpi gives MulDiv(96, 120, 720) = 16 pixels, and in MM_TEXT lfHeight
    // becomes -16.
    LONG height = pts[1].y - pts[0].y;
    // The sign of the difference depends on the direction of the y axis. GDI takes a negative
    // lfHeight as character height without internal leading, so the value is forced negative in
    // every mapping mode.
    lf.lfHeight = -(height < 0 ? -height : height);
    if (screen)
        ::ReleaseDC(NULL, hdc);
    return Attach(::CreateFontIndirectW(&lf));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                       const char* faceName)
{
    if (m_hObject != NULL)
        return FALSE;
    LOGFONTW lf = {};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    FaceToWide(faceName, LF_FACESIZE, lf.lfFaceName);
    return Attach(::CreateFontIndirectW(&lf));
}

int CFont::GetLogFont(LOGFONTW* logFont) const
{
    return GetObject(sizeof(LOGFONTW), logFont);
}

int CFont::GetLogFont(LOGFONTA* logFont) const
{
    LOGFONTW wide;
    if (logFont == nullptr || GetLogFont(&wide) == 0)
        return 0;
    std::memcpy(logFont, &wide, offsetof(LOGFONTA, lfFaceName));
    std::memset(logFont->lfFaceName, 0, sizeof(logFont->lfFaceName));
    CString face = CString::FromWide(wide.lfFaceName);
    // A name of 31 Chinese characters needs 62 bytes in code page 936, but only 31 fit before the
    // terminator, so the name may be shortened here.
    int length = CWin32Text::FitBytes(face, face.GetLength(), LF_FACESIZE - 1);
    std::memcpy(logFont->lfFaceName, face.GetString(), (size_t)length);
    return sizeof(LOGFONTA);
}

CFont* CFont::FromHandle(HFONT h)
{
    return static_cast<CFont*>(FromHandleOfClass(h, RUNTIME_CLASS(CFont)));
}
