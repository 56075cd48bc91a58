// CRectTracker: a rectangle with an outline, an optional hatched border and
// eight resize handles, that answers which part lies under a point, sets the
// matching size cursor, and lets the user drag a handle, the whole rectangle
// or a rubber band with the mouse captured (Escape and the right button
// cancel).
//
// Coordinates. m_rect is in "tracker coordinates": a window's client point
// plus m_clientOffset (a scrolled view puts its scroll position there, so the
// tracker works in canvas pixels). Draw takes m_rect as device pixels from the
// context's viewport origin, whatever its mapping mode.
//
// Handle numbering (hit codes): -1 nothing, 0 top-left, 1 top-right,
// 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left, 8 inside.
// Bit n of GetHandleMask offers handle n.
#pragma once

#include "FrameworkApi.h"
#include "CRect.h"

class CDC;
class CWnd;

class FX_API CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT rect, UINT style);
    virtual ~CRectTracker();

    // Resets style (none), handle size, minimum size and the tracking flags;
    // the rectangle is left as it is.
    void Construct();

    // Outline, hatched border and handles of m_rect.
    void Draw(CDC* dc) const;
    // m_rect normalized and grown by what Draw paints outside it.
    void GetTrueRect(LPRECT trueRect) const;
    // Hit code of a point, as if m_rect were normalized.
    int HitTest(CPoint point) const;
    // Hit code of a point against m_rect as it stands.
    int HitTestHandles(CPoint point) const;
    // Maps a hit code of an inverted rectangle to the code of the same place
    // on the normalized one.
    int NormalizeHit(int hit) const;
    // For WM_SETCURSOR: over the tracker (hitTest HTCLIENT), sets the size or
    // move cursor that suits the part under the cursor. FALSE when the cursor
    // is not over the tracker.
    BOOL SetCursor(CWnd* window, UINT hitTest) const;

    // Mouse-down at point: drags the handle under it, or the whole rectangle
    // from inside. TRUE when m_rect changed; FALSE for a miss, Escape, the
    // right button, or a mouse capture held by another window.
    BOOL Track(CWnd* window, CPoint point, BOOL allowInvert = FALSE, CWnd* clipWindow = NULL);
    // A fresh rectangle anchored at point whose other corner follows the
    // mouse until the button is released. TRUE when it ends other than it began.
    BOOL TrackRubberBand(CWnd* window, CPoint point, BOOL allowInvert = TRUE);
    // Drags one handle (0-7) or the whole rectangle (8); see Track.
    BOOL TrackHandle(int handle, CWnd* window, CPoint point, CWnd* clipWindow);

    // Overridables.
    // The outline shown while tracking, in tracker coordinates; drawn with
    // XOR, so the same call again erases it (m_bErase tells which it is).
    virtual void DrawTrackerRect(LPCRECT rect, CWnd* clipWindow, CDC* dc, CWnd* window);
    // Called after every mouse step of a drag, before the outline is drawn;
    // the default keeps the minimum size when inversion is not allowed.
    virtual void AdjustRect(int handle, LPRECT rect);
    // Called whenever m_rect changed during a drag (old value given).
    virtual void OnChangedRect(const CRect& oldRect);
    // The handles offered (bit per handle); the default offers the corners,
    // and the side handles when the rectangle is long enough for them.
    virtual UINT GetHandleMask() const;
    // Handle size for a rectangle (NULL: m_rect); inside handles shrink to fit.
    virtual int GetHandleSize(LPCRECT rect = NULL) const;

    CRect m_rect;
    UINT m_nStyle;
    int m_nHandleSize;
    CSize m_sizeMin;          // smallest rectangle a drag without inversion leaves
    CSize m_clientOffset;     // added to client points to give tracker coordinates
    BOOL m_bAllowInvert;
    BOOL m_bErase;            // the DrawTrackerRect call in progress erases
    BOOL m_bFinalErase;       // ... and is the last one of the drag

protected:
    // The square of a handle, in the coordinates of m_rect.
    void GetHandleRect(int handle, CRect* handleRect) const;
    // The edges of m_rect that a handle moves (NULL for an edge it keeps).
    void GetModifyPointers(int handle, LONG** px, LONG** py);
};
