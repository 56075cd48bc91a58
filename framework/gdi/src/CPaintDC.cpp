// CPaintDC: BeginPaint/EndPaint around a CDC.
#include "CPaintDC.h"
#include "CWnd.h"

// Pairs BeginPaint with EndPaint over the object's lifetime, detaching the context first because
// EndPaint is what releases it.
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd != NULL ? pWnd->m_hWnd : NULL)
{
    HDC hDC = m_hWnd != NULL ? ::BeginPaint(m_hWnd, &m_ps) : NULL;
    if (hDC != NULL)
        Attach(hDC);
}

CPaintDC::~CPaintDC()
{
    if (m_hDC != NULL) {
        Detach();
        ::EndPaint(m_hWnd, &m_ps);
    }
}
