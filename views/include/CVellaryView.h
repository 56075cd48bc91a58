// CVellaryView: the design view. It shows the label as a white sheet with a
// shadow on a canvas with 10 mm rulers along its top and left edges, draws
// the background picture, the dot grid, the items, the handles of the
// selection and the page tracker, and edits the label with the mouse (tools,
// selection, moves and resizes, the label's size), the keys and the layout,
// clipboard and grid commands. Its own property page (label size, zoom,
// background picture) shows while no item is selected.
//
// Mouse positions and device rectangles are canvas pixels: a client point
// plus the scroll position. The canvas is drawn through CDesignCanvas.
#pragma once

#include "CScrollView.h"
#include "CDesignCanvas.h"
#include "CPictureImage.h"
#include "CRectTrackerEx.h"
#include "CSelectionTracker.h"
#include "CVellaryDoc.h"

class CCmdUI;
class COptionTreeLinkRow;

// Ruler markers on the screen (one design view).
extern BOOL g_markerShown;
extern CPoint g_markerPos;

class CVellaryView : public CScrollView {
    DECLARE_DYNCREATE(CVellaryView)
public:
    CVellaryView();
    ~CVellaryView() override;

    CVellaryDoc* GetDocument() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    // One page: the label centred on it (OnDraw's printing branch).
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    // The frame puts back the tool bars of the current view.
    void OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CView* previewView) override;

    // The design view's page in the property tree.
    void ShowDesignProperties();
    // Fits every item's device rectangle to a new zoom before the next paint.
    void RescaleItems(double oldZoom, double newZoom);

    // Drawing steps, into any context in the 0.01 mm mapping (printing: the
    // rectangle is the label itself).
    void DrawRulers(CDC* dc, CRect canvas);
    void DrawLabelSheet(CDC* dc, CRect rect);
    void DrawGrid(CDC* dc, CRect canvas);
    void DrawItems(CDC* dc, CRect rect);
    void DrawForPrinter(CDC* dc);

    // A creation drag with the current tool from point (canvas pixels).
    void CreateItemWithTool(CPoint point);

    // Test seam for the background link's popup: while set, it answers the
    // entry chosen (0 none, 1 remove, 2 choose) instead of showing the menu.
    static int (*s_backgroundMenuHook)();

    // Bounds of the label's width and height (0.01 mm): 0.01 mm to 10 m.
    static const int kMinLabelSize = CVellaryDoc::kMinLabelSize;
    static const int kMaxLabelSize = CVellaryDoc::kMaxLabelSize;
    static int BoundLabelSize(int value);
    // The smallest width and height a creation drag gives an item (pixels).
    static const int kMinCreatePixels = 10;
    // The zoom list's range.
    static double BoundZoom(double zoom);
    // The label of the design page's first row.
    static const char kDesignPageTitle[];

    CPictureImage m_background;
    int m_gridStep;
    BOOL m_showGrid;
    CRectTrackerEx m_pageTracker;
    UINT m_tool;
    CDrawItem* m_newItem;
    int m_rulerPixels;
    CSelectionTracker m_tracker;

private:
    // A key went down in the view and has not come up yet: the release of a
    // key pressed elsewhere (the Enter that closed a dialog) is not the view's.
    BOOL m_keyDownSeen = FALSE;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    // Scrolling moves what is on the screen: the markers go first.
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnPropertyChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnClearSelection(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelectTool(UINT id);
    afx_msg void OnUpdateTool(CCmdUI* ui);
    afx_msg void OnLayoutCommand(UINT id);
    afx_msg void OnUpdateLayoutCommand(CCmdUI* ui);
    afx_msg void OnGrid();
    afx_msg void OnUpdateGrid(CCmdUI* ui);
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditCopyCut(CCmdUI* ui);
    afx_msg void OnUpdateEditPaste(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    // The canvas of the document at the current zoom.
    CDesignCanvas Canvas();
    // Client point to canvas pixels, and the offset between them.
    CSize ScrollOffset() const;
    // Sets the scroll range to the canvas.
    void UpdateScrollSizes();
    // The item's page when one is primary, else the design page (kept as it
    // is when it shows the document's values already).
    void ShowPage();
    // What the design page shows: label size, zoom, background.
    CString DesignPageShape() const;
    CString m_designPageShape;   // DesignPageShape() when the page was built
    // The label resized by dragging the page tracker's corner.
    void TrackLabelSize(CPoint point);
    // Click or band selection from point.
    void SelectAt(UINT flags, CPoint point);
    void LoadBackground();
    void OnBackgroundLink(COptionTreeLinkRow* row);
    void DrawMarkers(CDC* dc, CPoint at);
    // XOR pens over the window: removes the pair shown (when one is) and
    // draws a pair at *at (when given).
    void MoveMarkers(const CPoint* at);
    void SetModified();
};
