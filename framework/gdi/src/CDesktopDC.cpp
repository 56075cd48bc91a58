// CDesktopDC: the screen's device context for the lifetime of the object.
#include "CDesktopDC.h"

CDesktopDC::CDesktopDC()
{
    Attach(::GetDC(NULL));
}

CDesktopDC::~CDesktopDC()
{
    if (HDC hdc = Detach())
        ::ReleaseDC(NULL, hdc);
}
