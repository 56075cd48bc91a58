// CRgn: a GDI region.
#include "CRgn.h"

#include <algorithm>
#include <vector>

// Creates regions from one rectangle or many, combines them and tests points. The creating methods
// need an empty object, while CombineRgn and PtInRegion need one that already holds a region.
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

BOOL CRgn::CreateFromRects(const RECT* rects, int count)
{
    // A count of 0 is accepted even with null rects and yields a block with a header and zero
    // bounds.
    if (m_hObject != NULL || count < 0 || (count > 0 && rects == nullptr))
        return FALSE;
    // The platform builds the region from a data block: a header and the
    // rectangles, with their bounds.
    std::vector<char> bytes(sizeof(RGNDATAHEADER) + static_cast<size_t>(count) * sizeof(RECT));
    // The block is one allocation: with a 32-byte header and 16-byte rectangles, three rectangles
    // take 80 bytes.
    RGNDATA* data = reinterpret_cast<RGNDATA*>(bytes.data());
    RECT* copies = reinterpret_cast<RECT*>(data->Buffer);
    RECT bounds = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        // Swapped edges are put in order, so {10, 0, 2, 5} is stored as {2, 0, 10, 5}.
        RECT r = {std::min(rects[i].left, rects[i].right), std::min(rects[i].top, rects[i].bottom),
                  std::max(rects[i].left, rects[i].right), std::max(rects[i].top, rects[i].bottom)};
        copies[i] = r;
        // The first rectangle seeds the bounds, since growing them from zeros would pull in the
        // origin. {10, 10, 20, 20} and {30, 5, 40, 15} give {10, 5, 40, 20}.
        if (i == 0) {
            bounds = r;
        } else {
            bounds.left = std::min(bounds.left, r.left);
            bounds.top = std::min(bounds.top, r.top);
            bounds.right = std::max(bounds.right, r.right);
            bounds.bottom = std::max(bounds.bottom, r.bottom);
        }
    }
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(count);
    data->rdh.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
    data->rdh.rcBound = bounds;
    return Attach(::ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), data));
}

int CRgn::CombineRgn(CRgn* a, CRgn* b, int mode)
{
    // GDI writes the result into an existing region, so this object must already hold one; its
    // former shape is replaced.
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
