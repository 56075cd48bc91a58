// CBrush: a GDI brush.
#include "CBrush.h"
#include "CBitmap.h"

// Makes brushes through GDI and passes the new handle to Attach, so a NULL from GDI becomes FALSE.
// Creation on a wrapper that already holds a brush stops before the GDI call, as the extra brush
// would have no owner.
IMPLEMENT_DYNCREATE(CBrush, CGdiObject)

CBrush::CBrush() {}

CBrush::CBrush(COLORREF color)
{
    // A constructor returns nothing, so a failure shows as a NULL m_hObject.
    CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int hatchStyle, COLORREF color)
{
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::CreateHatchBrush(hatchStyle, color));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    if (m_hObject != NULL || bitmap == nullptr || bitmap->m_hObject == NULL)
        return FALSE;
    return Attach(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->m_hObject)));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (m_hObject != NULL || logBrush == nullptr)
        return FALSE;
    return Attach(::CreateBrushIndirect(logBrush));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const
{
    return GetObject(sizeof(LOGBRUSH), logBrush);
}

CBrush* CBrush::FromHandle(HBRUSH h)
{
    return static_cast<CBrush*>(FromHandleOfClass(h, RUNTIME_CLASS(CBrush)));
}
