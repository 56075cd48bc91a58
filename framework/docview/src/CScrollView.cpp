// CScrollView: scroll sizes, scroll bars and the scrolled mapping.
#include "CScrollView.h"
#include "CDC.h"
#include "CScreenMapping.h"

#include <algorithm>
#include <cstdlib>

// Keeps a view's sizes in device pixels and its scroll position in the window's own scroll bars
// rather than in a member. SetScrollSizes converts the sizes, and UpdateBars derives visibility,
// range and page from them, then and after a resize. Scroll messages, the wheel and
// ScrollToPosition all end in ScrollToDevicePosition, which clamps the target, stores it in the
// bars and shifts the window contents. OnPrepareDC reads the same position to move the drawing
// origin, so the bars and the painted contents must change together.
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

CScrollView::CScrollView() : m_nMapMode(MM_TEXT) {}

CScrollView::~CScrollView() {}

// The MM_HIMETRIC branch drops the sign, because positions below the origin are negative there
// while bar positions start at 0.
CSize CScrollView::LogicalToDevice(CSize size) const
{
    if (m_nMapMode == MM_TEXT) return size;
    return CSize(CScreenMapping::UnitsToPixels(std::abs(size.cx)), CScreenMapping::UnitsToPixels(std::abs(size.cy)));
}

CSize CScrollView::DeviceToLogical(CSize size) const
{
    if (m_nMapMode == MM_TEXT) return size;
    return CSize(CScreenMapping::PixelsToUnits(size.cx), CScreenMapping::PixelsToUnits(size.cy));
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    // The mode is stored first because LogicalToDevice reads it. Any mode other than MM_TEXT is
    // handled as MM_HIMETRIC.
    m_nMapMode = nMapMode == MM_TEXT ? MM_TEXT : MM_HIMETRIC;
    m_totalLog = CSize(std::abs(sizeTotal.cx), std::abs(sizeTotal.cy));
    m_totalDev = LogicalToDevice(m_totalLog);
    m_pageDev = LogicalToDevice(CSize(sizePage));
    m_lineDev = LogicalToDevice(CSize(sizeLine));
    // Zero sizes get defaults, page before line because the line is taken from the page: a total
    // of 2000 pixels gives a page of 200 and a line of 20. A total of 50 gives 5 and then 0, which
    // the scroll handlers raise to 1.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    if (!m_hWnd) return CPoint(0, 0);
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint dev = GetDeviceScrollPosition();
    CSize log = DeviceToLogical(CSize(dev.x, dev.y));
    // In MM_HIMETRIC y grows upwards, so a position below the top is reported as negative.
    // ScrollToPosition accepts that value back, since LogicalToDevice takes its magnitude.
    return m_nMapMode == MM_TEXT ? CPoint(log.cx, log.cy) : CPoint(log.cx, -log.cy);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CSize dev = LogicalToDevice(CSize(pt.x, pt.y));
    ScrollToDevicePosition(CPoint(dev.cx, dev.cy));
}

void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    if (!m_hWnd) return;
    // Read before the bars change, as the difference is the distance to shift: going from 100 down
    // to 140 moves the contents by -40, that is upwards.
    CPoint old = GetDeviceScrollPosition();
    int x = std::max(0, std::min((int)ptDev.x, GetScrollLimit(SB_HORZ)));
    int y = std::max(0, std::min((int)ptDev.y, GetScrollLimit(SB_VERT)));
    // A direction without a bar has nowhere to keep an offset, so it is pinned to 0.
    if (GetStyle() & WS_HSCROLL) SetScrollPos(SB_HORZ, x);
    else x = 0;
    if (GetStyle() & WS_VSCROLL) SetScrollPos(SB_VERT, y);
    else y = 0;
    if (x != old.x || y != old.y) ScrollWindow(old.x - x, old.y - y);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    if (dc == nullptr) return;
    if (m_nMapMode == MM_HIMETRIC) {
        if (dc->IsPrinting())
            dc->SetMapMode(MM_HIMETRIC);
        else
            CScreenMapping::Apply(dc);
    } else {
        dc->SetMapMode(MM_TEXT);
    }
    if (!dc->IsPrinting()) {
        // The viewport origin is in device units, so the bar position fits either mapping: at
        // position 40, pixel row 40 of the document lands on the top client row. Printed output is
        // not shifted by the screen's scrolling.
        CPoint pos = GetDeviceScrollPosition();
        dc->SetViewportOrg(-pos.x, -pos.y);
    }
    CView::OnPrepareDC(dc, info);
}

void CScrollView::UpdateBars()
{
    if (!m_hWnd) return;
    // The client area without the bars decides whether they are needed.
    CRect client;
    GetClientRect(&client);
    // Adding visible bars back makes the result independent of their current state; otherwise
    // showing a bar would shrink the area and could change the next decision.
    int width = client.Width() + ((GetStyle() & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int height = client.Height() + ((GetStyle() & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    bool needH = m_totalDev.cx > width;
    bool needV = m_totalDev.cy > height;
    // One bar takes room from the other direction. With 800 x 500 free, 17-pixel bars and a total
    // of 1000 x 490, the height fits at first, but the horizontal bar leaves 483, so both are
    // shown.
    if (needH && !needV) needV = m_totalDev.cy > height - GetSystemMetrics(SM_CYHSCROLL);
    if (needV && !needH) needH = m_totalDev.cx > width - GetSystemMetrics(SM_CXVSCROLL);
    int pageX = width - (needV ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int pageY = height - (needH ? GetSystemMetrics(SM_CYHSCROLL) : 0);

    CPoint old = GetDeviceScrollPosition();
    SCROLLINFO info = {};
    info.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
    info.nMin = 0;
    // The range includes its last pixel. In the example above, 0 to 999 with a page of 783 lets
    // Windows scroll up to 217, which is 1000 - 783.
    info.nMax = needH ? m_totalDev.cx - 1 : 0;
    info.nPage = needH ? (UINT)std::max(pageX, 1) : 0;
    info.nPos = needH ? old.x : 0;
    ShowScrollBar(SB_HORZ, needH);
    SetScrollInfo(SB_HORZ, &info, TRUE);
    info.nMax = needV ? m_totalDev.cy - 1 : 0;
    info.nPage = needV ? (UINT)std::max(pageY, 1) : 0;
    info.nPos = needV ? old.y : 0;
    ShowScrollBar(SB_VERT, needV);
    SetScrollInfo(SB_VERT, &info, TRUE);
    CPoint now = GetDeviceScrollPosition();
    // A smaller range can pull the position back without any ScrollWindow call, so the whole view
    // is repainted.
    if (now != old) Invalidate(TRUE);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnScroll(int bar, UINT code)
{
    SCROLLINFO info = {};
    GetScrollInfo(bar, &info, SIF_ALL);
    int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    int pos = info.nPos;
    switch (code) {
    case SB_TOP: pos = 0; break;
    // ScrollToDevicePosition cuts this down to the scroll limit.
    case SB_BOTTOM: pos = INT_MAX; break;
    case SB_LINEUP: pos -= std::max(line, 1); break;
    case SB_LINEDOWN: pos += std::max(line, 1); break;
    case SB_PAGEUP: pos -= std::max(page, 1); break;
    case SB_PAGEDOWN: pos += std::max(page, 1); break;
    case SB_THUMBTRACK:
    // nTrackPos holds the full 32-bit thumb position, while the scroll message carries just 16
    // bits.
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    default: return;
    }
    CPoint target = GetDeviceScrollPosition();
    if (bar == SB_HORZ) target.x = pos;
    else target.y = pos;
    ScrollToDevicePosition(target);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CScrollBar*) { OnScroll(SB_HORZ, nSBCode); }

void CScrollView::OnVScroll(UINT nSBCode, UINT, CScrollBar*) { OnScroll(SB_VERT, nSBCode); }

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (!(GetStyle() & WS_VSCROLL)) return FALSE;
    // One notch of WHEEL_DELTA counts as three lines. Rolling away from the user is positive and
    // scrolls up, hence the subtraction below.
    int lines = zDelta / WHEEL_DELTA * 3;
    CPoint target = GetDeviceScrollPosition();
    target.y -= lines * std::max((int)m_lineDev.cy, 1);
    ScrollToDevicePosition(target);
    return TRUE;
}
