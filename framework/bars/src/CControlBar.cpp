// CControlBar: bar styles, the frame layout, borders, gripper, and the
// routing of the bar's child notifications to its owner.
#include "CControlBar.h"
#include "CDC.h"
#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CWindowDC.h"

#include <algorithm>

namespace {
// DrawBorders fills this width with two one-pixel lines at fixed offsets, and NonClientInsets
// reserves it per side, so a change here needs the drawing offsets changed as well.
const int kBorder = 2;   // an etched border line
}

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::CControlBar()
    : m_dwDockStyle(0), m_pDockBar(nullptr), m_pDockSite(nullptr), m_nMRUDockID(0), m_nLayoutLength(0),
      m_dwStyle(0), m_cxLeftBorder(0), m_cxRightBorder(0), m_cyTopBorder(0), m_cyBottomBorder(0),
      m_nDelayedShow(0)
{
}

CControlBar::~CControlBar()
{
    // Does nothing when OnDestroy has already run, since that clears m_pDockSite; it matters for a
    // bar that is deleted while still registered, whose pointer would otherwise stay in the
    // frame's list.
    UnregisterFromFrame();
}

void CControlBar::RegisterWithFrame(CWnd* parent)
{
    // A parent that is not a frame, such as a rebar or a dialog, leaves the bar unregistered and
    // m_pDockSite as it was; a null parent ends the same way.
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(parent);
    if (frame == nullptr)
        return;
    m_pDockSite = frame;
    CDockState::Register(frame, this);
}

void CControlBar::UnregisterFromFrame()
{
    if (m_pDockSite != nullptr)
        CDockState::Unregister(this);
    m_pDockSite = nullptr;
}

void CControlBar::InitBar(CWnd* parent, DWORD style)
{
    // Call this once the window exists: without a handle the style is still recorded, but the
    // owner is not set.
    m_dwStyle = BarStyleOf(style);
    // The frame stays the owner wherever the bar is moved (dock bar, rebar,
    // floating frame): commands and command updates go there.
    if (parent != nullptr && GetSafeHwnd() != NULL)
        SetOwner(parent);
    RegisterWithFrame(parent);
}

void CControlBar::SetBarStyle(DWORD style)
{
    DWORD old = m_dwStyle;
    // The new style is stored before OnBarStyleChange runs, so an override that asks IsFloating or
    // IsHorizontal gets the new answer. Bits outside CBRS_ALL are dropped.
    m_dwStyle = BarStyleOf(style);
    if (old != m_dwStyle)
        OnBarStyleChange(old, m_dwStyle);
    // These bits change the insets, and SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE
    // again, so the client area is recomputed although neither size nor position changes.
    if (m_hWnd != NULL && (old & (CBRS_BORDER_ANY | CBRS_GRIPPER | CBRS_ALIGN_ANY)) !=
                              (m_dwStyle & (CBRS_BORDER_ANY | CBRS_GRIPPER | CBRS_ALIGN_ANY)))
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CControlBar::EnableDocking(DWORD dockStyle)
{
    // The result also switches the gripper on and off: with 0, the non-client mouse handlers start
    // no drag and no docking toggle.
    m_dwDockStyle = dockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
}

BOOL CControlBar::IsFloating() const
{
    return (m_dwStyle & CBRS_FLOATING) != 0;
}

void CControlBar::OnBarStyleChange(DWORD, DWORD) {}

BOOL CControlBar::IsVisible() const
{
    if (m_hWnd == NULL)
        return FALSE;
    // A pending request outranks the window's present state, so a layout already counts a bar that
    // is about to appear and leaves out one that is about to go.
    if (m_nDelayedShow != 0)
        return m_nDelayedShow > 0;
    return (GetStyle() & WS_VISIBLE) != 0;
}

void CControlBar::DelayShow(BOOL show)
{
    BOOL shown = m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0;
    // Asking for the state the window already has cancels an opposite request. For a hidden bar,
    // DelayShow(TRUE) sets 1 and a following DelayShow(FALSE) sets 0, not -1.
    m_nDelayedShow = (show != FALSE) == (shown != FALSE) ? 0 : (show ? 1 : -1);
}

int CControlBar::TakeDelayedShow()
{
    // Without a window the request is dropped and 0 is returned.
    int pending = m_hWnd != NULL ? m_nDelayedShow : 0;
    m_nDelayedShow = 0;
    return pending;
}

BOOL CControlBar::ApplyDelayedShow()
{
    if (m_nDelayedShow == 0 || m_hWnd == NULL)
        return FALSE;
    BOOL show = m_nDelayedShow > 0;
    // Cleared before SetWindowPos, which sends messages synchronously; code that calls IsVisible
    // from them then reads the real window style and does not find the request still pending.
    m_nDelayedShow = 0;
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return TRUE;
}

BOOL CControlBar::IsHorizontal() const
{
    // A bar with no alignment bits counts as horizontal.
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || (m_dwStyle & CBRS_ALIGN_ANY) == 0;
}

void CControlBar::SetBorders(int left, int top, int right, int bottom)
{
    m_cxLeftBorder = left;
    m_cyTopBorder = top;
    m_cxRightBorder = right;
    m_cyBottomBorder = bottom;
}

CRect CControlBar::GetBorders() const
{
    return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
}

BOOL CControlBar::HasGripper() const
{
    return (m_dwStyle & CBRS_GRIPPER) != 0 && !IsFloating();
}

CRect CControlBar::NonClientInsets() const
{
    // The rectangle carries four separate widths, not two corners, so Width() and Height() mean
    // nothing on it. Example: CBRS_TOP with CBRS_GRIPPER and no SetBorders values gives left 8,
    // top 0, right 0, bottom 2.
    CRect insets(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    if (!IsFloating()) {
        if (m_dwStyle & CBRS_BORDER_LEFT) insets.left += kBorder;
        if (m_dwStyle & CBRS_BORDER_TOP) insets.top += kBorder;
        if (m_dwStyle & CBRS_BORDER_RIGHT) insets.right += kBorder;
        if (m_dwStyle & CBRS_BORDER_BOTTOM) insets.bottom += kBorder;
    }
    if (HasGripper()) {
        // The gripper sits at the leading end of the bar: on the left when it lies, at the top
        // when it stands.
        if (IsHorizontal())
            insets.left += kGripper;
        else
            insets.top += kGripper;
    }
    return insets;
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL) const
{
    CRect insets = NonClientInsets();
    rect.left += insets.left;
    rect.top += insets.top;
    rect.right -= insets.right;
    rect.bottom -= insets.bottom;
}

CSize CControlBar::FitLayout(CSize content, BOOL stretch, BOOL horz) const
{
    // Uses the same insets as OnNcCalcSize, so the client area comes out as large as the content.
    // With insets 8, 0, 0, 2, content of 100 x 22 gives 108 x 24; stretched in a row with a layout
    // length of 800 it gives 800 x 24.
    CRect insets = NonClientInsets();
    CSize size(content.cx + insets.left + insets.right, content.cy + insets.top + insets.bottom);
    // m_nLayoutLength must be set before a stretched layout. At its initial 0 stretching adds
    // nothing, and a length shorter than the content never shrinks the bar.
    if (stretch) {
        if (horz)
            size.cx = std::max<LONG>(size.cx, m_nLayoutLength);
        else
            size.cy = std::max<LONG>(size.cy, m_nLayoutLength);
    }
    return size;
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return FitLayout(CSize(0, 0), stretch, horz);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode)
{
    // The length is ignored here; a bar that can wrap its content has to override this.
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    UpdateCmdUIFrom(target, disableIfNoHandler);
}

void CControlBar::UpdateCmdUIFrom(CCmdTarget*, BOOL) {}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // wParam carries the flag that disables items without a handler. Hidden bars are skipped.
    if (IsVisible()) {
        CWnd* owner = GetOwner();
        if (owner != nullptr && owner != this)
            UpdateCmdUIFrom(owner, (BOOL)wParam);
    }
    return 0;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    // A delayed show or hide is carried out before the early return below, so a bar that is to
    // vanish is really hidden even though it then takes no room.
    AFX_SIZEPARENTPARAMS* params = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (params != nullptr && params->hDWP != NULL)
        ApplyDelayedShow();
    DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    if (params == nullptr || align == 0 || !IsVisible() || IsFloating())
        return 0;
    CRect free(params->rect);
    BOOL horz = (align & CBRS_ORIENT_HORZ) != 0;
    // Must precede CalcFixedLayout, which reads the length through FitLayout.
    m_nLayoutLength = horz ? free.Width() : free.Height();
    CSize size = CalcFixedLayout(params->bStretch, horz);
    // A bar gets no more than what is left: with 20 pixels of height free, a 28 pixel bar gets 20.
    // The inner max keeps an already inverted free rectangle from producing a negative size.
    size.cx = std::min<LONG>(size.cx, std::max(free.Width(), 0));
    size.cy = std::min<LONG>(size.cy, std::max(free.Height(), 0));
    CRect place = free;
    // Expects a single side bit; a combination of sides would land in the default case. Example:
    // in a free area of 0,0,800,600 a stretched top bar 28 high is placed at 0,0,800,28, and the
    // next bar sees a free area starting at top 28. Bars are therefore stacked in the order in
    // which they receive the message.
    switch (align & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_TOP:
        place.bottom = place.top + size.cy;
        if (!params->bStretch) place.right = place.left + size.cx;
        params->rect.top += size.cy;
        break;
    case CBRS_ALIGN_BOTTOM:
        place.top = place.bottom - size.cy;
        if (!params->bStretch) place.right = place.left + size.cx;
        params->rect.bottom -= size.cy;
        break;
    case CBRS_ALIGN_LEFT:
        place.right = place.left + size.cx;
        if (!params->bStretch) place.bottom = place.top + size.cy;
        params->rect.left += size.cx;
        break;
    default:   // right
        place.left = place.right - size.cx;
        if (!params->bStretch) place.bottom = place.top + size.cy;
        params->rect.right -= size.cx;
        break;
    }
    // Only the thickness is added up, since the length runs along the edge.
    if (horz)
        params->sizeTotal.cy += size.cy;
    else
        params->sizeTotal.cx += size.cx;
    // DeferWindowPos may return a different handle, so it is stored back for the next bar and for
    // the final EndDeferWindowPos.
    if (params->hDWP != NULL)
        params->hDWP = ::DeferWindowPos(params->hDWP, m_hWnd, NULL, place.left, place.top, place.Width(),
                                        place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ::SetWindowPos(m_hWnd, NULL, place.left, place.top, place.Width(), place.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params)
{
    CRect insets = NonClientInsets();
    // The first rectangle is valid for both forms of WM_NCCALCSIZE, because a plain RECT and
    // rgrc[0] share the same address.
    RECT& r = params->rgrc[0];
    r.left += insets.left;
    r.top += insets.top;
    r.right -= insets.right;
    r.bottom -= insets.bottom;
    // A window smaller than its insets gets an empty client area instead of an inverted one.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
}

void CControlBar::DrawBorders(CDC* dc, CRect& rect)
{
    // Matches NonClientInsets, which reserves no border lines while the bar floats.
    if (IsFloating())
        return;
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // An etched line: shadow, then highlight.
    if (m_dwStyle & CBRS_BORDER_TOP) {
        dc->FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
        dc->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, light);
        // Each side shrinks rect, so the left and right lines run only between the top and bottom
        // ones, and the caller receives the area left for the gripper.
        rect.top += kBorder;
    }
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        dc->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 1, shadow);
        dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, light);
        rect.bottom -= kBorder;
    }
    if (m_dwStyle & CBRS_BORDER_LEFT) {
        dc->FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
        dc->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), light);
        rect.left += kBorder;
    }
    if (m_dwStyle & CBRS_BORDER_RIGHT) {
        dc->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), shadow);
        dc->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), light);
        rect.right -= kBorder;
    }
}

void CControlBar::DrawGripper(CDC* dc, const CRect& rect)
{
    if (!HasGripper())
        return;
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // Two raised ridges across the bar.
    if (IsHorizontal()) {
        // The ridges take pixels 2-3 and 5-6 of the 8 pixel gripper strip, after the border strip.
        int x = rect.left + m_cxLeftBorder + 2;
        for (int k = 0; k < 2; ++k, x += 3) {
            dc->FillSolidRect(x, rect.top + 3, 1, rect.Height() - 6, light);
            dc->FillSolidRect(x + 1, rect.top + 3, 1, rect.Height() - 6, shadow);
        }
    } else {
        int y = rect.top + m_cyTopBorder + 2;
        for (int k = 0; k < 2; ++k, y += 3) {
            dc->FillSolidRect(rect.left + 3, y, rect.Width() - 6, 1, light);
            dc->FillSolidRect(rect.left + 3, y + 1, rect.Width() - 6, 1, shadow);
        }
    }
}

void CControlBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    // A window device context has its origin at the window's corner, so the screen rectangle is
    // moved to 0,0.
    window.OffsetRect(-window.left, -window.top);
    CRect client;
    GetClientRect(&client);
    CRect insets = NonClientInsets();
    // GetClientRect starts at 0,0; the insets shift it to its place inside the window, so this has
    // to agree with OnNcCalcSize.
    client.OffsetRect(insets.left, insets.top);
    // Paint only the non-client strips.
    dc.ExcludeClipRect(&client);
    // The background goes first, as the border lines and ridges are drawn over it.
    dc.FillSolidRect(&window, ::GetSysColor(COLOR_BTNFACE));
    CRect inside = window;
    DrawBorders(&dc, inside);
    DrawGripper(&dc, inside);
}

LRESULT CControlBar::OnNcHitTest(CPoint point)
{
    // The non-client strips belong to the bar (a child window has no caption).
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(point))
        return HTNOWHERE;
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The point and both rectangles are in screen coordinates. HTBORDER is the code that the two
    // button handlers below test for.
    return client.PtInRect(point) ? (LRESULT)Default() : HTBORDER;
}

void CControlBar::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    // The gripper and the borders hold the bar for dragging.
    if (hitTest == HTBORDER && m_pDockBar != nullptr && m_dwDockStyle != 0) {
        // Both conditions are needed: the bar sits in a dock bar and EnableDocking allowed a side
        // or floating. Otherwise the click gets the default handling.
        CDockState::DragBar(this, point);
        return;
    }
    CWnd::OnNcLButtonDown(hitTest, point);
}

void CControlBar::OnNcLButtonDblClk(UINT hitTest, CPoint point)
{
    if (hitTest == HTBORDER && m_pDockBar != nullptr && m_dwDockStyle != 0) {
        CDockState::ToggleDocking(this);
        return;
    }
    CWnd::OnNcLButtonDblClk(hitTest, point);
}

void CControlBar::OnDestroy()
{
    // A bar that goes leaves its dock bar's rows.
    if (m_pDockBar != nullptr)
        m_pDockBar->RemoveControlBar(this);
    // Runs after RemoveControlBar, so the bar has left the rows before the frame forgets it.
    UnregisterFromFrame();
    CWnd::OnDestroy();
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM: {
        // The bar and its child may handle it; otherwise it is the frame's.
        LRESULT result = 0;
        // Message maps come first; only a message nobody here handles travels to the owner.
        if (OnWndMsg(message, wParam, lParam, &result))
            return result;
        CWnd* owner = GetOwner();
        // Comparing the handles keeps the bar from sending the message to itself without end. The
        // owner's result is returned, so a child control that sent a notification gets the frame's
        // answer.
        if (owner != nullptr && owner->m_hWnd != NULL && owner->m_hWnd != m_hWnd)
            return owner->SendMessage(message, wParam, lParam);
        break;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
