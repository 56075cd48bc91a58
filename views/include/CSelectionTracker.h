// CSelectionTracker: the design view's multi-selection. It holds the selected
// items in selection order, draws their handles (the primary item with a
// hatched border), hit-tests them, moves all of them or resizes one with the
// mouse, fills the property bar from the primary item and applies committed
// rows, and runs the layout operations, the nudge, deletion, the copy buffer
// and the z-order moves.
//
// Mouse work uses each item's m_deviceRect (canvas pixels); the layout
// operations work on the model fields in 0.01 mm.
#pragma once

#include "CRectTracker.h"
#include "CDrawItem.h"

#include <vector>

class CDC;
class CWnd;
class CVellaryDoc;
class CItemClipboard;
class COptionTreeRow;

// Layout operation codes, shared with the design view's commands.
enum LayoutCode {
    LAYOUT_ALIGN_LEFT = 0,
    LAYOUT_ALIGN_RIGHT = 1,
    LAYOUT_ALIGN_TOP = 2,
    LAYOUT_ALIGN_BOTTOM = 3,
    LAYOUT_SAME_WIDTH = 4,
    LAYOUT_SAME_HEIGHT = 5,
    LAYOUT_SAME_SIZE = 6,
    LAYOUT_CENTER_HORZ = 7,
    LAYOUT_CENTER_VERT = 8,
    LAYOUT_SPACE_HORZ = 9,
    LAYOUT_SPACE_VERT = 10,
};

class CSelectionTracker : public CRectTracker {
public:
    CSelectionTracker();
    ~CSelectionTracker() override;

    // Selection. Add appends an item not yet selected (one already selected is
    // left where it is); it is primary when it is the only one.
    CDrawItem* Add(CDrawItem* item);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_selection.size()); }
    CDrawItem* GetAt(int index) const { return m_selection[index]; }
    BOOL IsSelected(const CDrawItem* item) const;
    // The first selected item that carries the primary flag, or NULL.
    CDrawItem* GetPrimary() const;
    // One item: it becomes primary; several: each is primary when pt lies in
    // its device rectangle.
    void MarkPrimaryAt(CPoint pt);

    // Handles of every selected item; with none flagged the last one becomes
    // primary and is drawn hatched.
    void Draw(CDC* dc);
    // Where a click takes an item: its device rectangle, widened to
    // kHitThickness pixels about its middle where it is thinner, so that an
    // item of no height or width (a file may hold one) can be clicked and moved.
    static CRect HitRect(const CDrawItem* item);
    // Whether an item lies wholly inside a normalized band (an item of no
    // width or height too).
    static BOOL LiesInside(const CDrawItem* item, const CRect& band);
    // Hit codes (-1 to 8) of the first selected item that answers; it
    // becomes m_pHitItem.
    int HitTest(CPoint pt);
    int HitTestHandles(CPoint pt);
    BOOL SetCursor(CWnd* window, UINT hitTest);

    // Mouse-down on the selection: moves every selected item (inside an item)
    // or resizes the one whose handle is under pt. TRUE when items changed.
    BOOL Track(CWnd* window, CPoint pt, BOOL allowInvert, CWnd* clipWindow);
    // The move of all selected items, ended by the release, Escape, the right
    // button or a lost capture, every time with the items where the mouse
    // took them. TRUE when they moved.
    BOOL TrackMove(CWnd* window, CPoint pt, CWnd* clipWindow);
    void SaveRects();
    // Every selected item shifts by the mouse's distance (pixels of the
    // current zoom) turned into 0.01 mm, keeping its width and height, and
    // takes its saved rectangle as its device rectangle.
    void ApplySavedRects(CSize moved);
    void ApplySavedRects();
    void ClearSavedRects();

    // The primary item's page in the property bar; NULL (tree untouched)
    // without a primary item.
    CDrawItem* ShowProperties();
    // A committed row of an item page: to every selected item when several
    // are, otherwise to the primary one, with the binding contract's answer.
    void ApplyPropertyEdit(COptionTreeRow* row, CVellaryDoc* doc);

    // Layout operations (codes above; other codes do nothing).
    CDrawItem* Align(int code);
    void MakeSameSize(int code);
    void Center(int code, int extent);
    void SortByPosition(int code);
    void SpaceEvenly(int code);

    // Arrows nudge by 0.5 mm, Delete deletes; *redraw says whether the key was one of them.
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags, CVellaryDoc* doc, BOOL* redraw);
    void Nudge(UINT key);
    // Removes the selected items from the document, each leaving the
    // selection as it goes; FALSE at the first one the document lacks.
    BOOL DeleteSelection(CVellaryDoc* doc);
    // Whether a selected item's data column holds a text (Delete asks first then).
    BOOL HoldsTableTexts(const CVellaryDoc* doc) const;
    static const char kDeleteDataQuestion[];

    void Copy();
    void Cut(CVellaryDoc* doc);
    void Paste(CVellaryDoc* doc);
    int GetClipboardCount() const;

    // The first selected item to the top (drawn last) or the bottom.
    void BringToTop(CVellaryDoc* doc);
    void SendToBottom(CVellaryDoc* doc);

    CDrawItem* m_pHitItem;
    std::vector<CDrawItem*> m_selection;    // not owned; the document owns the items
    CItemClipboard* m_pClipboard;
    std::vector<CRect> m_savedRects;

    static const int kNudgeStep = 50;       // 0.01 mm per arrow key
    static const int kHitThickness = 5;     // pixels: the handle size

private:
    // The first selected item that answers a hit test of the class library.
    int FirstHit(CPoint pt, int (CRectTracker::*test)(CPoint) const);
    // The items other than the primary ones take a value from p.
    template <class Apply>
    void ForEachNotPrimary(Apply apply);
    void DrawOutlines(CDC* dc, CWnd* clipWindow, CWnd* window, const std::vector<CRect>& rects, BOOL erase);

    CSelectionTracker(const CSelectionTracker&) = delete;
    CSelectionTracker& operator=(const CSelectionTracker&) = delete;
};
