// CClientDC: GetDC/ReleaseDC around a CDC.
#include "CClientDC.h"
#include "CWnd.h"

// Holds a GetDC context for its lifetime; the destructor unregisters the handle through Detach
// before ReleaseDC gives it back.
IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->m_hWnd : NULL)
{
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC != NULL)
        Attach(hDC);
}

CClientDC::~CClientDC()
{
    if (m_hDC != NULL) {
        HDC hDC = Detach();
        ::ReleaseDC(m_hWnd, hDC);
    }
}
