// CPen: a GDI pen.
#include "CPen.h"

// Creates pens whose handles Attach takes over, each method refusing when a pen is already held.
IMPLEMENT_DYNCREATE(CPen, CGdiObject)

CPen::CPen() {}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color)
{
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::CreatePen(penStyle, width, color));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    if (m_hObject != NULL || logPen == nullptr)
        return FALSE;
    return Attach(::CreatePenIndirect(logPen));
}

int CPen::GetLogPen(LOGPEN* logPen) const
{
    // Gives the number of bytes stored, or 0 when the object holds no pen.
    return GetObject(sizeof(LOGPEN), logPen);
}

CPen* CPen::FromHandle(HPEN h)
{
    return static_cast<CPen*>(FromHandleOfClass(h, RUNTIME_CLASS(CPen)));
}
