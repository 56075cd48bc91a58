// CStatic: the static control.
#include "CStatic.h"
#include "COwnerDraw.h"

// Wraps the system's static control. Images are set and read by messages, and a WM_DRAWITEM
// reflected by the parent goes through OnChildNotify to DrawItem.
IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() {}

BOOL CStatic::Create(const char* text, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"STATIC", text, dwStyle, rect, pParentWnd, nID);
}

// Returns the bitmap shown before, or NULL.
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
}

HBITMAP CStatic::GetBitmap() const { return (HBITMAP)SendMessage(STM_GETIMAGE, IMAGE_BITMAP); }

HICON CStatic::SetIcon(HICON hIcon) { return (HICON)SendMessage(STM_SETICON, (WPARAM)hIcon); }

HICON CStatic::GetIcon() const { return (HICON)SendMessage(STM_GETICON); }

// Draws nothing, yet the message still counts as handled, so an owner-drawn static stays blank
// unless a derived class draws it.
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (COwnerDraw::ReflectDraw(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
