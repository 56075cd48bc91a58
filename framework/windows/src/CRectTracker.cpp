// CRectTracker: drawing, hit tests, cursors and the tracking loop.
#include "CRectTracker.h"
#include "CDC.h"
#include "CScopedSaveDC.h"
#include "CScopedSelect.h"
#include "CWnd.h"

#include <windowsx.h>
#include <cstdlib>

namespace {

// Draws a rectangle with up to eight handles, tells which part of it lies under a point, and runs
// a modal mouse loop that resizes or moves it. m_rect is the shared state and may be stored
// inverted, with right below left or bottom below top. Handle numbers therefore come in two kinds:
// those of the stored corners, which the loop drags, and those of the visible places, which choose
// the cursor; NormalizeHit converts either way. Track and TrackRubberBand both end in TrackHandle,
// which changes m_rect in place and restores it on a cancel.
const int kDefaultHandleSize = 4;

// Handle n of a normalized rectangle lies at one of its edges or in the
// middle, per axis: -1 the low edge, 1 the high edge, 0 the middle.
const int kHandleSideX[8] = {-1, 1, 1, -1, 0, 1, 0, -1};
const int kHandleSideY[8] = {-1, -1, 1, 1, -1, 0, 1, 0};

// One axis of a handle square: outside places it beyond the edge.
void HandleSpan(int side, LONG low, LONG high, int size, bool outside, LONG* from)
{
    // For low 10, high 50 and size 4, the low edge gives 6 outside or 10 inside, the high edge 50
    // or 46, and the middle 28.
    if (side < 0) *from = outside ? low - size : low;
    else if (side > 0) *from = outside ? high : high - size;
    else *from = (low + high) / 2 - size / 2;
}

} // namespace

CRectTracker::CRectTracker() { Construct(); }

CRectTracker::CRectTracker(LPCRECT rect, UINT style)
{
    Construct();
    m_rect = CRect(rect);
    m_nStyle = style;
}

CRectTracker::~CRectTracker() {}

void CRectTracker::Construct()
{
    m_nStyle = 0;
    m_nHandleSize = kDefaultHandleSize;
    m_sizeMin = CSize(kDefaultHandleSize * 2, kDefaultHandleSize * 2);
    m_clientOffset = CSize(0, 0);
    m_bAllowInvert = FALSE;
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
}

// A NULL rect means m_rect. With resizeInside, handles shrink to half of the shorter side so that
// opposite ones do not overlap, but not below 1: a 6 by 20 rectangle turns size 4 into 3.
int CRectTracker::GetHandleSize(LPCRECT rect) const
{
    CRect r(rect != NULL ? CRect(rect) : m_rect);
    r.NormalizeRect();
    int size = m_nHandleSize;
    if (m_nStyle & resizeInside) {
        int room = (r.Width() < r.Height() ? r.Width() : r.Height()) / 2;
        if (size > room) size = room > 1 ? room : 1;
    }
    return size;
}

// Bit n stands for visible place n. The four corners are always present; a middle handle needs a
// side longer than three handles, so with size 4 a width of 12 shows none and 13 shows top and
// bottom. Drawing and hit testing both use this mask and so agree.
UINT CRectTracker::GetHandleMask() const
{
    CRect r = m_rect;
    r.NormalizeRect();
    int size = GetHandleSize();
    UINT mask = 0x0F;
    if (r.Width() > 3 * size) mask |= 0x50;    // top and bottom middle
    if (r.Height() > 3 * size) mask |= 0xA0;   // right and left middle
    return mask;
}

// Both flips can apply in turn: with both axes inverted, 0 becomes 1 and then 2. Values outside
// the eight handles, such as hitMiddle and hitNothing, pass through unchanged.
int CRectTracker::NormalizeHit(int hit) const
{
    if (hit < hitTopLeft || hit > hitLeft) return hit;
    static const int kFlipX[8] = {1, 0, 3, 2, 4, 7, 6, 5};
    static const int kFlipY[8] = {3, 2, 1, 0, 6, 5, 4, 7};
    if (m_rect.right < m_rect.left) hit = kFlipX[hit];
    if (m_rect.bottom < m_rect.top) hit = kFlipY[hit];
    return hit;
}

// The handle must be one of the eight, because its place indexes the side tables unchecked.
void CRectTracker::GetHandleRect(int handle, CRect* handleRect) const
{
    // The square of a stored corner is drawn where the normalized rectangle
    // has the corresponding handle.
    int place = NormalizeHit(handle);
    CRect r = m_rect;
    r.NormalizeRect();
    int size = GetHandleSize();
    bool outside = (m_nStyle & resizeOutside) != 0;
    LONG x, y;
    HandleSpan(kHandleSideX[place], r.left, r.right, size, outside, &x);
    HandleSpan(kHandleSideY[place], r.top, r.bottom, size, outside, &y);
    handleRect->SetRect(x, y, x + size, y + size);
}

void CRectTracker::GetTrueRect(LPRECT trueRect) const
{
    CRect r = m_rect;
    r.NormalizeRect();
    int grow = 0;
    if (m_nStyle & (solidLine | dottedLine)) grow = 1;
    // This replaces the 1 of a line style and does not add to it: a rectangle from 10 to 50 with
    // dottedLine, resizeOutside and size 4 grows to 6 to 54.
    if (m_nStyle & (resizeOutside | hatchedBorder)) grow = GetHandleSize();
    r.InflateRect(grow, grow);
    *trueRect = r;
}

// Returns the handle in terms of the stored corners, which is what GetModifyPointers needs.
// Handles are tried before the body, corners before middles, so the lower place wins where squares
// overlap.
int CRectTracker::HitTestHandles(CPoint point) const
{
    CRect whole;
    GetTrueRect(&whole);
    if (!whole.PtInRect(point)) return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int place = 0; place < 8; ++place) {
            if (!(mask & (1u << place))) continue;
            int handle = NormalizeHit(place);   // flipping is its own inverse
            CRect square;
            GetHandleRect(handle, &square);
            if (square.PtInRect(point)) return handle;
        }
    }
    // Between the handles only the hatched border counts as the rectangle.
    if (!(m_nStyle & hatchedBorder)) {
        CRect body = m_rect;
        body.NormalizeRect();
        // The outline lies one pixel outside the rectangle, so a hit on the line itself still
        // counts.
        if (m_nStyle & (solidLine | dottedLine)) body.InflateRect(1, 1);
        if (!body.PtInRect(point)) return hitNothing;
    }
    return hitMiddle;
}

// Gives the handle as it is seen on the screen; on a rectangle that is not inverted it equals the
// result of HitTestHandles.
int CRectTracker::HitTest(CPoint point) const { return NormalizeHit(HitTestHandles(point)); }

BOOL CRectTracker::SetCursor(CWnd* window, UINT hitTest) const
{
    if (hitTest != HTCLIENT || window == NULL) return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    window->ScreenToClient(&point);
    // Converts client coordinates to those of m_rect; DrawTrackerRect subtracts the same offset on
    // the way back.
    point.Offset(m_clientOffset);
    int hit = HitTest(point);
    if (hit < 0) return FALSE;
    // Indexed by the visible handle, with entry 8 for hitMiddle. Opposite corners share a diagonal
    // arrow.
    static const LPCWSTR kCursors[9] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW,
                                        IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,
                                        IDC_SIZEALL};
    ::SetCursor(::LoadCursorW(NULL, kCursors[hit]));
    return TRUE;
}

void CRectTracker::Draw(CDC* dc) const
{
    HDC hdc = dc->GetSafeHdc();
    if (hdc == NULL) return;
    // Device pixels from the viewport origin: the caller's scroll offset stays.
    CScopedSaveDC saved(dc);
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);

    CRect r = m_rect;
    r.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine)) {
        // Declared before the scopes that select it, because locals are destroyed in reverse order
        // and the pen must outlive its selection. The hatch brush below follows the same order.
        CPen pen;
        pen.CreatePen((m_nStyle & dottedLine) ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
        CScopedSelect usePen(dc, &pen);
        CScopedSelect noFill(dc, ::GetStockObject(NULL_BRUSH));
        dc->SetBkMode(TRANSPARENT);
        // Rectangle leaves out its right and bottom edge, so these bounds put the line exactly one
        // pixel outside r on all four sides.
        dc->Rectangle(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
    }
    if (m_nStyle & (hatchedBorder | hatchInside)) {
        CBrush hatch;
        hatch.CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0));
        CScopedSelect useHatch(dc, &hatch);
        CScopedSelect noPen(dc, ::GetStockObject(NULL_PEN));
        dc->SetBkMode(TRANSPARENT);
        // A rectangle without a pen fills one pixel less to the right and below.
        if (m_nStyle & hatchInside) dc->Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
        if (m_nStyle & hatchedBorder) {
            CRect outer;
            GetTrueRect(&outer);
            // The border is four strips: top and bottom take the full outer width, the sides only
            // the height between them, so the corners are hatched once.
            dc->Rectangle(outer.left, outer.top, outer.right + 1, r.top + 1);
            dc->Rectangle(outer.left, r.bottom, outer.right + 1, outer.bottom + 1);
            dc->Rectangle(outer.left, r.top, r.left + 1, r.bottom + 1);
            dc->Rectangle(r.right, r.top, outer.right + 1, r.bottom + 1);
        }
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int place = 0; place < 8; ++place) {
            if (!(mask & (1u << place))) continue;
            CRect square;
            GetHandleRect(NormalizeHit(place), &square);
            dc->FillSolidRect(&square, RGB(0, 0, 0));
        }
    }
}

// The pointers lead into m_rect itself, so writing through them drags the edge. A middle handle
// yields one pointer, hitMiddle none.
void CRectTracker::GetModifyPointers(int handle, LONG** px, LONG** py)
{
    *px = NULL;
    *py = NULL;
    if (handle < hitTopLeft || handle > hitLeft) return;
    int sideX = kHandleSideX[handle], sideY = kHandleSideY[handle];
    if (sideX < 0) *px = &m_rect.left;
    if (sideX > 0) *px = &m_rect.right;
    if (sideY < 0) *py = &m_rect.top;
    if (sideY > 0) *py = &m_rect.bottom;
}

// Enforces the minimum size by moving only the dragged edge: with a minimum of 8 and left at 10, a
// right edge dragged to 13 or to 5 ends at 18. Moves and drags that may invert are left alone.
void CRectTracker::AdjustRect(int handle, LPRECT rect)
{
    if (m_bAllowInvert || handle < hitTopLeft || handle > hitLeft) return;
    int sideX = kHandleSideX[handle], sideY = kHandleSideY[handle];
    if (sideX < 0 && rect->right - rect->left < m_sizeMin.cx) rect->left = rect->right - m_sizeMin.cx;
    if (sideX > 0 && rect->right - rect->left < m_sizeMin.cx) rect->right = rect->left + m_sizeMin.cx;
    if (sideY < 0 && rect->bottom - rect->top < m_sizeMin.cy) rect->top = rect->bottom - m_sizeMin.cy;
    if (sideY > 0 && rect->bottom - rect->top < m_sizeMin.cy) rect->bottom = rect->top + m_sizeMin.cy;
}

// Called from the loop after the old outline is erased and before the new one is drawn, with
// m_rect already changed and the old rectangle as argument.
void CRectTracker::OnChangedRect(const CRect&) {}

void CRectTracker::DrawTrackerRect(LPCRECT rect, CWnd* clipWindow, CDC* dc, CWnd* window)
{
    CRect r(rect);
    r.NormalizeRect();
    r -= m_clientOffset;
    if (clipWindow != NULL && clipWindow != window) {
        window->ClientToScreen(&r);
        clipWindow->ScreenToClient(&r);
    }
    // XOR: drawing the same outline again restores what was under it.
    if (r.Width() < 2) r.right = r.left + 2;
    // An outline needs some extent to be visible. Erasing repeats the same widening, so both
    // passes hit the same pixels.
    if (r.Height() < 2) r.bottom = r.top + 2;
    ::DrawFocusRect(dc->GetSafeHdc(), &r);
}

// The point must be in the coordinates of m_rect, m_clientOffset included, since the loop adds
// that offset to every mouse position it compares with it.
BOOL CRectTracker::Track(CWnd* window, CPoint point, BOOL allowInvert, CWnd* clipWindow)
{
    int handle = HitTestHandles(point);
    if (handle < 0) return FALSE;
    m_bAllowInvert = allowInvert;
    return TrackHandle(handle, window, point, clipWindow);
}

BOOL CRectTracker::TrackRubberBand(CWnd* window, CPoint point, BOOL allowInvert)
{
    m_bAllowInvert = allowInvert;
    // Starts empty at the point, so dragging the bottom right corner spans the band. A cancel
    // returns to this empty rectangle, not to the one held before.
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, window, point, NULL);
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* window, CPoint point, CWnd* clipWindow)
{
    if (window == NULL || ::GetCapture() != NULL) return FALSE;
    // The loop never runs idle processing, so the temporary handle maps stay
    // as they are until it ends.
    window->SetCapture();
    // Pending painting is done first; painted later, it would cover part of the outline and the
    // next XOR would leave traces.
    window->UpdateWindow();
    if (clipWindow != NULL) clipWindow->UpdateWindow();

    const CRect saved = m_rect;
    LONG* px;
    LONG* py;
    GetModifyPointers(handle, &px, &py);
    // Keeps the distance between the mouse and the edges it drags.
    int xDiff = px ? point.x - *px : 0;
    // If the right edge is 50 and was grabbed at 52, the difference is 2, and a mouse at 70 puts
    // the edge at 68 without a jump.
    int yDiff = py ? point.y - *py : 0;

    HWND drawWindow = clipWindow != NULL ? clipWindow->m_hWnd : window->m_hWnd;
    HDC hdc = clipWindow != NULL ? ::GetDCEx(drawWindow, NULL, DCX_CACHE) : ::GetDC(drawWindow);
    CDC dc;
    dc.Attach(hdc);

    BOOL moved = FALSE, cancelled = FALSE;
    m_bErase = m_bFinalErase = FALSE;
    for (;;) {
        MSG msg;
        BOOL got = ::GetMessageW(&msg, NULL, 0, 0);
        if (got <= 0) {
            // WM_QUIT is posted again so that the outer message loop also sees it and ends.
            if (got == 0) ::PostQuitMessage(static_cast<int>(msg.wParam));
            cancelled = TRUE;
            break;
        }
        // Another window took the capture. The message is already out of the queue, so it is
        // dispatched before the loop gives up.
        if (::GetCapture() != window->m_hWnd) {
            ::DispatchMessageW(&msg);
            cancelled = TRUE;
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            CRect old = m_rect;
            // The signed macros matter: with the capture held, the mouse can be left of or above
            // the window, and -5 must not become 65531.
            int x = GET_X_LPARAM(msg.lParam) + m_clientOffset.cx;
            int y = GET_Y_LPARAM(msg.lParam) + m_clientOffset.cy;
            if (handle == hitMiddle) {
                // Each move starts from the saved rectangle, so adjustments made on one step do
                // not add up over the next ones.
                m_rect = saved;
                m_rect.OffsetRect(x - point.x, y - point.y);
            } else {
                if (px) *px = x - xDiff;
                if (py) *py = y - yDiff;
            }
            AdjustRect(handle, &m_rect);
            m_bFinalErase = msg.message == WM_LBUTTONUP;
            bool changed = !old.EqualRect(&m_rect);
            if (changed || m_bFinalErase) {
                // moved means that an outline is on the screen. Without one, the XOR would draw
                // instead of erase.
                if (moved) {
                    m_bErase = TRUE;
                    DrawTrackerRect(&old, clipWindow, &dc, window);
                }
                if (changed) OnChangedRect(old);
                if (!m_bFinalErase) moved = TRUE;
            }
            // Leaves before the new outline is drawn, so nothing stays on the screen after the
            // button is released.
            if (m_bFinalErase) break;
            if (changed) {
                m_bErase = FALSE;
                DrawTrackerRect(&m_rect, clipWindow, &dc, window);
            }
        } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
            // Other key presses match no branch and are dropped while the loop runs.
            cancelled = TRUE;
            break;
        } else if (msg.message != WM_KEYDOWN) {
            ::DispatchMessageW(&msg);
        }
    }
    if (cancelled) {
        // The outline still on the screen belongs to the current m_rect, so it is erased before
        // the saved one comes back. OnChangedRect is not called for this restore.
        if (moved) {
            m_bErase = m_bFinalErase = TRUE;
            DrawTrackerRect(&m_rect, clipWindow, &dc, window);
        }
        m_rect = saved;
    }
    // Takes the handle out of the wrapper first, because it goes back through ReleaseDC and must
    // not be touched by the destructor of dc.
    dc.Detach();
    ::ReleaseDC(drawWindow, hdc);
    if (::GetCapture() == window->m_hWnd) ::ReleaseCapture();
    // A click that leaves the rectangle as it was returns FALSE, just like a cancel.
    return !cancelled && !saved.EqualRect(&m_rect);
}
