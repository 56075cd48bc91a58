// CRgn: a GDI region.
#include "CRgn.h"

IMPLEMENT_DYNCREATE(CRgn, CGdiObject)

CRgn::CRgn() {}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    if (m_hObject != NULL || rect == nullptr)
        return FALSE;
    return Attach(::CreateRectRgnIndirect(rect));
}

int CRgn::CombineRgn(CRgn* a, CRgn* b, int mode)
{
    if (m_hObject == NULL || a == nullptr || a->m_hObject == NULL)
        return ERROR;
    // RGN_COPY reads only the first source.
    HRGN second = b ? static_cast<HRGN>(b->m_hObject) : NULL;
    if (mode != RGN_COPY && second == NULL)
        return ERROR;
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(a->m_hObject), second, mode);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    if (m_hObject == NULL)
        return FALSE;
    return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}

CRgn* CRgn::FromHandle(HRGN h)
{
    return static_cast<CRgn*>(FromHandleOfClass(h, RUNTIME_CLASS(CRgn)));
}
