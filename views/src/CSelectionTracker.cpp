// CSelectionTracker: the selection, its drawing, hit tests and mouse work.
#include "CSelectionTracker.h"
#include "CDC.h"
#include "CScreenMapping.h"
#include "CItemClipboard.h"
#include "CVellaryDoc.h"
#include "CWnd.h"

#include <windowsx.h>
#include <algorithm>
#include <cmath>

// Keeps the selected items as a list of pointers and lends the one inherited rectangle, m_rect, to
// each item in turn, so that CRectTracker's drawing and hit tests serve a whole selection. Track
// marks the primary item under the mouse, then either resizes the one item whose handle was hit or
// moves the whole selection through TrackMove. A move shifts copies in m_savedRects, and the items
// change only when ApplySavedRects writes them back. The items are not owned here; the destructor
// frees only the clipboard.
CSelectionTracker::CSelectionTracker() : m_pHitItem(nullptr), m_pClipboard(new CItemClipboard)
{
    m_nStyle = solidLine | resizeOutside;
    m_nHandleSize = 5;
}

CSelectionTracker::~CSelectionTracker()
{
    m_selection.clear();
    ClearSavedRects();
    delete m_pClipboard;
}

CDrawItem* CSelectionTracker::Add(CDrawItem* item)
{
    // An item is selected at most once, so every operation touches it once.
    if (item == nullptr || IsSelected(item)) return item;
    m_selection.push_back(item);
    // Written for later items too, so a flag left over from an earlier selection is cleared when
    // the item joins others.
    item->m_primary = m_selection.size() == 1;
    m_pHitItem = item;
    return item;
}

void CSelectionTracker::RemoveAll()
{
    m_selection.clear();
    m_rect.SetRectEmpty();
}

BOOL CSelectionTracker::IsSelected(const CDrawItem* item) const
{
    return std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end();
}

CDrawItem* CSelectionTracker::GetPrimary() const
{
    for (CDrawItem* item : m_selection)
        if (item->m_primary) return item;
    return nullptr;
}

void CSelectionTracker::MarkPrimaryAt(CPoint pt)
{
    if (m_selection.size() == 1) {
        m_selection[0]->m_primary = TRUE;
        return;
    }
    for (CDrawItem* item : m_selection) item->m_primary = HitRect(item).PtInRect(pt);
}

CRect CSelectionTracker::HitRect(const CDrawItem* item)
{
    CRect rect = item->m_deviceRect;
    rect.NormalizeRect();
    if (rect.Width() < kHitThickness) {
        rect.left = (rect.left + rect.right) / 2 - kHitThickness / 2;
        rect.right = rect.left + kHitThickness;
    }
    if (rect.Height() < kHitThickness) {
        rect.top = (rect.top + rect.bottom) / 2 - kHitThickness / 2;
        rect.bottom = rect.top + kHitThickness;
    }
    return rect;
}

BOOL CSelectionTracker::LiesInside(const CDrawItem* item, const CRect& band)
{
    CRect rect = item->m_deviceRect;
    rect.NormalizeRect();
    return rect.left >= band.left && rect.right <= band.right && rect.top >= band.top && rect.bottom <= band.bottom;
}

void CSelectionTracker::Draw(CDC* dc)
{
    bool flagged = false;
    for (CDrawItem* item : m_selection) {
        m_rect = item->m_deviceRect;
        // The style is shared by all items, so the border bit has to be set or cleared afresh
        // before each one is drawn.
        if (item->m_primary) m_nStyle |= hatchedBorder;
        else m_nStyle &= ~hatchedBorder;
        flagged = flagged || item->m_primary;
        CRectTracker::Draw(dc);
    }
    // No item carried the flag, so the last one takes it and is drawn a second time, now with the
    // hatched border.
    if (!flagged && !m_selection.empty()) {
        CDrawItem* last = m_selection.back();
        last->m_primary = TRUE;
        m_rect = last->m_deviceRect;
        m_nStyle |= hatchedBorder;
        CRectTracker::Draw(dc);
    }
}

int CSelectionTracker::FirstHit(CPoint pt, int (CRectTracker::*test)(CPoint) const)
{
    for (CDrawItem* item : m_selection) {
        m_rect = item->m_deviceRect;
        int code = (this->*test)(pt);
        // A thin item has little or no inside of its own: its hit rectangle is.
        if (code == hitNothing && HitRect(item).PtInRect(pt)) code = hitMiddle;
        if (code != hitNothing) {
            m_pHitItem = item;
            return code;
        }
    }
    return hitNothing;
}

int CSelectionTracker::HitTest(CPoint pt) { return FirstHit(pt, &CRectTracker::HitTest); }

int CSelectionTracker::HitTestHandles(CPoint pt) { return FirstHit(pt, &CRectTracker::HitTestHandles); }

BOOL CSelectionTracker::SetCursor(CWnd* window, UINT hitTest)
{
    const CRect saved = m_rect;
    BOOL set = FALSE;
    for (CDrawItem* item : m_selection) {
        m_rect = item->m_deviceRect;
        if (CRectTracker::SetCursor(window, hitTest)) {
            set = TRUE;
            break;
        }
    }
    // The loop borrowed m_rect for its tests; the caller's rectangle is put back.
    m_rect = saved;
    return set;
}

BOOL CSelectionTracker::Track(CWnd* window, CPoint pt, BOOL allowInvert, CWnd* clipWindow)
{
    if (m_selection.empty()) return FALSE;
    MarkPrimaryAt(pt);
    int code = HitTestHandles(pt);
    if (code == hitNothing) return FALSE;
    if (code == hitMiddle) return TrackMove(window, pt, clipWindow);

    // A handle: that item alone stays selected and is resized.
    CDrawItem* item = m_pHitItem;
    m_selection.assign(1, item);
    m_rect = item->m_deviceRect;
    m_bAllowInvert = allowInvert;
    BOOL resized = TrackHandle(code, window, pt, clipWindow);
    if (resized) {
        // A handle dragged past the opposite edge can leave the sides swapped: left 80 and right
        // 30 become 30 and 80 before the item takes them.
        CRect rect = m_rect;
        rect.NormalizeRect();
        item->SetRectFromDevice(&rect);
    }
    return resized;
}

void CSelectionTracker::SaveRects()
{
    m_savedRects.clear();
    for (CDrawItem* item : m_selection) m_savedRects.push_back(item->m_deviceRect);
}

// Pairs rectangles with items by index, so the selection must keep its order between SaveRects and
// this call.
void CSelectionTracker::ApplySavedRects()
{
    for (size_t i = 0; i < m_selection.size() && i < m_savedRects.size(); ++i)
        m_selection[i]->SetRectFromDevice(&m_savedRects[i]);
    ClearSavedRects();
}

namespace {
// Pixels at the current zoom as 0.01 mm, to the nearest unit.
int PixelsToUnits(int pixels)
{
    return static_cast<int>(std::lround(pixels * static_cast<double>(CScreenMapping::kUnits) /
                                        (CScreenMapping::kPixels * g_zoomFactor)));
}
} // namespace

void CSelectionTracker::ApplySavedRects(CSize moved)
{
    // Not through the device rectangle: its whole pixels would round the
    // size and the position of every item that is not a multiple of them.
    const int dx = PixelsToUnits(moved.cx), dy = PixelsToUnits(moved.cy);
    for (size_t i = 0; i < m_selection.size() && i < m_savedRects.size(); ++i) {
        CDrawItem* item = m_selection[i];
        item->m_left += dx;
        item->m_top += dy;
        item->m_deviceRect = m_savedRects[i];
    }
    ClearSavedRects();
}

void CSelectionTracker::ClearSavedRects() { m_savedRects.clear(); }

void CSelectionTracker::DrawOutlines(CDC* dc, CWnd* clipWindow, CWnd* window, const std::vector<CRect>& rects,
                                     BOOL erase)
{
    m_bErase = erase;
    for (const CRect& rect : rects) DrawTrackerRect(&rect, clipWindow, dc, window);
}

BOOL CSelectionTracker::TrackMove(CWnd* window, CPoint pt, CWnd* clipWindow)
{
    if (window == nullptr || ::GetCapture() != NULL) return FALSE;
    window->SetCapture();
    window->UpdateWindow();
    if (clipWindow != nullptr) clipWindow->UpdateWindow();
    CPoint last = pt;
    SaveRects();

    HWND drawWindow = clipWindow != nullptr ? clipWindow->m_hWnd : window->m_hWnd;
    HDC hdc = ::GetDCEx(drawWindow, NULL, DCX_CACHE);
    CDC dc;
    dc.Attach(hdc);

    // Whether outlines are on the screen: XOR outlines are erased only where drawn.
    BOOL moved = FALSE, shown = FALSE;
    for (;;) {
        MSG msg;
        BOOL got = ::GetMessageW(&msg, NULL, 0, 0);
        if (got <= 0) {
            if (got == 0) ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (::GetCapture() != window->m_hWnd) {
            ::DispatchMessageW(&msg);
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            BOOL final = msg.message == WM_LBUTTONUP;
            CPoint now(GET_X_LPARAM(msg.lParam) + m_clientOffset.cx, GET_Y_LPARAM(msg.lParam) + m_clientOffset.cy);
            const std::vector<CRect> old = m_savedRects;
            for (CRect& rect : m_savedRects) rect.OffsetRect(now.x - last.x, now.y - last.y);
            bool changed = now != last;
            if ((changed || final) && shown) {
                DrawOutlines(&dc, clipWindow, window, old, TRUE);
                shown = FALSE;
            }
            if (changed && !final) {
                moved = TRUE;
                DrawOutlines(&dc, clipWindow, window, m_savedRects, FALSE);
                shown = TRUE;
            }
            last = now;
            if (final) break;
        } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
            break;
        } else if (msg.message != WM_KEYDOWN) {
            ::DispatchMessageW(&msg);
        }
    }
    if (shown) DrawOutlines(&dc, clipWindow, window, m_savedRects, TRUE);
    dc.Detach();
    ::ReleaseDC(drawWindow, hdc);
    if (::GetCapture() == window->m_hWnd) ::ReleaseCapture();
    // Every way out keeps the items where the mouse took them.
    if (moved) ApplySavedRects(last - pt);
    else ClearSavedRects();
    return moved;
}
