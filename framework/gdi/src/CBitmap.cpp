// CBitmap: a GDI bitmap.
#include "CBitmap.h"
#include "CDC.h"

// Creates or loads a bitmap through GDI and hands the new handle to Attach, which refuses NULL, so
// a failed GDI call comes back as FALSE. The m_hObject test runs before GDI is called, because a
// bitmap made for a full wrapper would have no owner.
IMPLEMENT_DYNCREATE(CBitmap, CGdiObject)

CBitmap::CBitmap() {}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (m_hObject != NULL || dc == nullptr || dc->m_hDC == NULL)
        return FALSE;
    return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    if (m_hObject != NULL)
        return FALSE;
    // The current resource module is the program itself until the module
    // switch for plug-ins exists.
    HINSTANCE module = ::GetModuleHandleW(NULL);
    return Attach(::LoadBitmapW(module, MAKEINTRESOURCEW(resourceId)));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    // The result is the number of bytes written, so 0 means failure.
    return GetObject(sizeof(BITMAP), bitmap);
}

CBitmap* CBitmap::FromHandle(HBITMAP h)
{
    return static_cast<CBitmap*>(FromHandleOfClass(h, RUNTIME_CLASS(CBitmap)));
}
