// CWindowDC: GetWindowDC/ReleaseDC around a CDC.
#include "CWindowDC.h"
#include "CWnd.h"

// Holds a window's GetWindowDC context, or the screen's when the window handle is NULL, and
// releases it on destruction.
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->m_hWnd : NULL)
{
    HDC hDC = ::GetWindowDC(m_hWnd);
    if (hDC != NULL)
        Attach(hDC);
}

CWindowDC::~CWindowDC()
{
    if (m_hDC != NULL) {
        HDC hDC = Detach();
        ::ReleaseDC(m_hWnd, hDC);
    }
}
