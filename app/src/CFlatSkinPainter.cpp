// CFlatSkinPainter: the repaint rule, the base frame, the drawing helpers and
// the flat scroll bars shared by every painter.
#include "CFlatSkinPainter.h"
#include "CFlatSkin.h"

#include <algorithm>

// Carries the drawing shared by the painters. WindowProc passes messages on to the control and
// calls Repaint around those that change its look; Repaint gets a context and rectangle from
// GetFrameDC, refreshes the bits in m_state and calls DrawFrame. GetFrameDC, HasFocus and
// DrawFrame are the points where other painters step in. Colours travel as system colour indexes
// down to the two lowest helpers, which look them up. The context is held by a CScopedDC, which
// restores and releases it when the scope ends.
CFlatSkinPainter::CScopedDC::CScopedDC(HWND owner, HDC hdc) : m_owner(owner), m_hdc(hdc)
{
    // The state saver is created only once the context is attached, so a NULL or refused handle
    // leaves nothing to restore.
    if (hdc != NULL && dc.Attach(hdc))
        m_state.emplace(&dc);
}

CFlatSkinPainter::CScopedDC::~CScopedDC()
{
    if (m_hdc == NULL)
        return;
    m_state.reset();        // the state goes back before the context does
    dc.Detach();
    ::ReleaseDC(m_owner, m_hdc);
}

CFlatSkinPainter::CFlatSkinPainter() : m_state(0), m_prevState(0) {}

void CFlatSkinPainter::SetHot(BOOL hot)
{
    if (hot)
        m_state |= kHot;
    else
        m_state &= ~kHot;
}

// --- drawing helpers -------------------------------------------------------

void CFlatSkinPainter::FillSolidRect(CDC& dc, int x, int y, int width, int height, int colour)
{
    // Negative sizes are allowed: x = 10 with width -4 fills from 6 to 10.
    RECT rect = {std::min(x, x + width), std::min(y, y + height), std::max(x, x + width), std::max(y, y + height)};
    dc.FillSolidRect(&rect, ::GetSysColor(colour));
}

void CFlatSkinPainter::Draw3dRect(CDC& dc, const RECT& rect, int topLeft, int bottomRight)
{
    dc.Draw3dRect(&rect, ::GetSysColor(topLeft), ::GetSysColor(bottomRight));
}

// Colours a and b are the top-left and bottom-right lines of the outer frame, c and d those of the
// frame one pixel further in.
void CFlatSkinPainter::DrawFrames2(CDC& dc, const RECT& rect, int a, int b, int c, int d)
{
    CRect r(rect);
    Draw3dRect(dc, r, a, b);
    r.DeflateRect(1, 1);
    Draw3dRect(dc, r, c, d);
}

void CFlatSkinPainter::DrawFrames3(CDC& dc, const RECT& rect, int a, int b, int c, int d, int e, int f)
{
    DrawFrames2(dc, rect, a, b, c, d);
    CRect r(rect);
    r.DeflateRect(2, 2);
    Draw3dRect(dc, r, e, f);
}

// --- the repaint rule ------------------------------------------------------

void CFlatSkinPainter::Repaint()
{
    if (IsDetached() || !::IsWindow(m_hWnd))
        return;
    HDC hdc = NULL;
    RECT frame = {};
    HWND owner = GetFrameDC(&hdc, &frame);
    if (hdc == NULL)
        return;
    CScopedDC scoped(owner, hdc);
    CRect rect(frame);
    if (::GetWindowLongW(m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) {
        // A border plus the client edge: the border stays, the frame goes inside it.
        RECT window;
        POINT client = {0, 0};
        ::GetWindowRect(m_hWnd, &window);
        ::ClientToScreen(m_hWnd, &client);
        // A border of 1 plus a client edge of 2 puts the client area 3 pixels in; only then is the
        // rectangle moved inside the border.
        if (client.x - window.left == 3)
            rect.DeflateRect(1, 1);
    }
    if (HasFocus() == 1)
        m_state |= kFocus;
    else
        m_state &= ~kFocus;
    // The height is tested after the border has been taken off. A frame 29 high is small, one 30
    // high is not, and the base DrawFrame picks its inner line by this.
    if (rect.Height() < 30)
        m_state |= kSmall;
    else
        m_state &= ~kSmall;
    // A hot or focus bit that was set last time and still is skips the drawing. This is why the
    // hover timer repaints with SetHot(FALSE) before SetHot(TRUE): the first call clears the bit
    // in m_prevState.
    bool hotPersists = (m_prevState & kHot) && (m_state & kHot);
    bool focusPersists = (m_prevState & kFocus) && (m_state & kFocus);
    if (!hotPersists && !focusPersists)
        DrawFrame(scoped.dc, rect);
    m_prevState = m_state;
}

// --- base operations -------------------------------------------------------

LRESULT CFlatSkinPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Repaint();
        return Default(message, wParam, lParam);
    case WM_ENABLE:
    case WM_PAINT:
    case WM_NCPAINT: {
        LRESULT result = Default(message, wParam, lParam);
        Repaint();
        return result;
    }
    case WM_NCDESTROY: {
        // The handle is copied before the control handles its last message, and the painter is
        // unregistered only afterwards. Nothing in this object is touched after that call.
        HWND hWnd = m_hWnd;
        LRESULT result = Default(message, wParam, lParam);
        CFlatSkin::GetInstance()->UnsubclassControl(hWnd);
        return result;
    }
    default:
        return Default(message, wParam, lParam);
    }
}

BOOL CFlatSkinPainter::IsNotHot(POINT)
{
    return m_hWnd != CFlatSkin::GetHotWindow();
}

HWND CFlatSkinPainter::GetFrameDC(HDC* dc, RECT* rect)
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    SetRect(rect, 0, 0, window.right - window.left, window.bottom - window.top);
    *dc = ::GetWindowDC(m_hWnd);
    return m_hWnd;
}

BOOL CFlatSkinPainter::HasFocus()
{
    return ::GetFocus() == m_hWnd;
}

void CFlatSkinPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    int c = kLight, d = kLight;
    // The order sets the priority: lit wins over disabled or read-only, and those win over small.
    if (IsLit())
        c = kDarkShadow;
    else if (!IsEnabled() || (m_state & kReadOnly))
        c = d = kFace;
    else if (m_state & kSmall)
        c = kHighlight;
    DrawFrames2(dc, rect, kShadow, kHighlight, c, d);
    DrawScrollBars(dc, rect);
}

// --- scroll bars -------------------------------------------------------------

void CFlatSkinPainter::DrawScrollBars(CDC& dc, const CRect& rect)
{
    DWORD style = Style();
    int e = ::GetSystemMetrics(SM_CXEDGE);
    int s = ::GetSystemMetrics(SM_CXHSCROLL);
    bool h = (style & WS_HSCROLL) != 0, v = (style & WS_VSCROLL) != 0;
    // With both bars present each stops one bar width short, leaving the corner square between
    // them undrawn.
    if (h && v) {
        DrawScrollBar(dc, CRect(rect.left + e, rect.bottom - s - e, rect.right - s - e, rect.bottom - e), FALSE, FALSE);
        DrawScrollBar(dc, CRect(rect.right - s - e, rect.top + e, rect.right - e, rect.bottom - s - e), TRUE, FALSE);
    } else if (v) {
        DrawScrollBar(dc, CRect(rect.right - s - e, rect.top + e, rect.right - e, rect.bottom - e), TRUE, FALSE);
    } else if (h) {
        DrawScrollBar(dc, CRect(rect.left + e, rect.bottom - s - e, rect.right - e, rect.bottom - e), FALSE, FALSE);
    }
}

void CFlatSkinPainter::DrawScrollBar(CDC& dc, const CRect& bar, BOOL vertical, BOOL control)
{
    int a = ::GetSystemMetrics(SM_CXHSCROLL);
    int smallest = (::GetVersion() & 0x80000000) ? a / 2 : 8;
    int n = vertical ? bar.Height() : bar.Width();
    // On a bar too short for two full arrows they share its length: with n = 20 and a = 17 each
    // gets 10.
    if (n < 2 * a)
        a = n / 2;
    // The box of the bar from offset start, length long.
    auto box = [&](int start, int length) {
        return vertical ? CRect(bar.left, bar.top + start, bar.right, bar.top + start + length)
                        : CRect(bar.left + start, bar.top, bar.left + start + length, bar.bottom);
    };
    DrawScrollPart(dc, box(0, a));
    DrawScrollPart(dc, box(n - a, a));
    if (control && !IsEnabled())
        return;

    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!::GetScrollInfo(m_hWnd, control ? SB_CTL : (vertical ? SB_VERT : SB_HORZ), &info))
        return;
    // Both ends of the range count, so 0 to 99 gives 100.
    int range = info.nMax - info.nMin + 1;
    if (range == 0)
        return;
    int track = n - 2 * a;
    // The thumb takes the page's share of the track: a page of 10 in a range of 100 on a track of
    // 200 gives 20 pixels, unless the minimum is larger.
    int t = info.nPage == 0 ? ::GetSystemMetrics(SM_CXHTHUMB)
                            : std::max(::MulDiv((int)info.nPage, track, range), smallest);
    // A thumb that would fill the track is left out on a window's own scroll bar, but cut to the
    // track's length on a scroll bar control.
    if (t >= track) {
        if (!control)
            return;
        t = track;
    }
    int offset = 0;
    // When the page covers the whole range the divisor below would be zero, so the offset stays 0.
    // Otherwise, with the numbers above, position 45 gives 45 * 180 / 90 = 90 pixels past the
    // first arrow.
    if (range == (int)info.nPage)
        t -= 1;
    else
        offset = ::MulDiv(info.nPos - info.nMin, track - t, range - (int)info.nPage);
    if (t <= track)
        DrawScrollPart(dc, box(a + offset, t));
}

void CFlatSkinPainter::DrawScrollPart(CDC& dc, const CRect& box)
{
    DrawButtonBox(dc, box, IsLit());
}

void CFlatSkinPainter::DrawButtonBox(CDC& dc, const RECT& box, bool lit)
{
    if (lit)
        DrawFrames2(dc, box, kFace, kDarkShadow, kHighlight, kShadow);
    else
        DrawFrames2(dc, box, kHighlight, kShadow, kFace, kFace);
}

void CFlatSkinPainter::DrawItemBox(CDC& dc, const RECT& box, bool hot)
{
    if (hot)
        DrawFrames2(dc, box, kHighlight, kDarkShadow, kLight, kShadow);
    else
        DrawFrames2(dc, box, kHighlight, kShadow, kFace, kFace);
}
