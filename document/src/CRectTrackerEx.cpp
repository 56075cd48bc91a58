// CRectTrackerEx: a tracker with only its bottom-right handle.
#include "CRectTrackerEx.h"
#include "CArchive.h"
#include "CDesktopDC.h"
#include "CScreenMapping.h"

IMPLEMENT_SERIAL(CRectTrackerEx, CObject, 1)

CRectTrackerEx::CRectTrackerEx()
{
    SetDefaultRect();
    // Construct runs before the style and handle size are set, because it would otherwise
    // overwrite both.
    Construct();   // resets style, handle size and minimum size, not the rectangle
    m_nStyle = solidLine | resizeOutside;
    m_nHandleSize = 5;
}

CRectTrackerEx::~CRectTrackerEx() {}

void CRectTrackerEx::SetDefaultRect()
{
    CDesktopDC screen;
    CScreenMapping::Apply(&screen);
    POINT corners[2] = {{0, 0}, {9500, -6000}};
    // The rectangle is kept in device units, so the logical corners go through the screen mapping
    // first.
    screen.LPtoDP(corners, 2);
    m_rect.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

// Bit n enables handle n: hitBottomRight is 2, so the mask is 4.
UINT CRectTrackerEx::GetHandleMask() const { return 1u << hitBottomRight; }

void CRectTrackerEx::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Loading must read these five ints in this same order; the handle size is not stored.
        ar << (int)m_nStyle << (int)m_rect.left << (int)m_rect.top << (int)m_rect.right << (int)m_rect.bottom;
    } else {
        int style, l, t, r, b;
        ar >> style >> l >> t >> r >> b;
        m_nStyle = static_cast<UINT>(style);
        m_rect.SetRect(l, t, r, b);
    }
}
