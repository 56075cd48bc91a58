// CSizingControlBarG: a resizable bar of the docking-bar kit. It remembers
// one size per docking side (the default is 200 x 200 for each), draws its
// sizing edges and lets them be dragged, and, with SCBS_SIZECHILD, keeps its
// first child window sized to its whole client area.
//
// Docked in a frame (CFrameWnd::DockControlBar) the bar takes its side from
// its bar style: that side's size, its inner edge as the sizing edge, and a
// caption with its title and a close button; floating, its floating frame
// is resizable and the bar keeps the floating size. SetDockSide sets the
// side directly.
#pragma once

#include "CControlBar.h"

// Bar style flags (GetSCBStyle / SetSCBStyle).
enum {
    SCBS_EDGELEFT = 0x1,        // sizing edges
    SCBS_EDGERIGHT = 0x2,
    SCBS_EDGETOP = 0x4,
    SCBS_EDGEBOTTOM = 0x8,
    SCBS_EDGEALL = 0xF,
    SCBS_SHOWEDGES = 0x10,      // the edges are drawn (the bar sets this itself)
    SCBS_SIZECHILD = 0x20       // the first child fills the client area on every WM_SIZE
};

// Docking sides.
enum {
    SCB_SIDE_LEFT = 0,
    SCB_SIDE_TOP = 1,
    SCB_SIDE_RIGHT = 2,
    SCB_SIDE_BOTTOM = 3,
    SCB_SIDE_FLOATING = 4
};

class CSizingControlBarG : public CControlBar {
    DECLARE_DYNAMIC(CSizingControlBarG)
public:
    CSizingControlBarG();
    ~CSizingControlBarG() override;

    // Creates the bar as a child of parent at the size of side; title is its
    // window text (the caption the frame shows).
    BOOL Create(const char* title, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE,
                UINT side = SCB_SIDE_LEFT);

    DWORD GetSCBStyle() const { return m_dwSCBStyle; }
    void SetSCBStyle(DWORD style);

    UINT GetDockSide() const { return m_side; }
    // Docks the bar at side: its inner edge becomes the sizing edge and the
    // window takes the side's size.
    void SetDockSide(UINT side);
    CSize GetSideSize(UINT side) const;
    void SetSideSize(UINT side, CSize size);

    // Width of a sizing edge; height of the docked caption.
    static constexpr int kEdge = 5;
    static constexpr int kCaption = 18;

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    BOOL FillsDockRow() const override { return TRUE; }
    void OnBarStyleChange(DWORD oldStyle, DWORD newStyle) override;
    // The caption strip (window coordinates), empty when none is shown.
    CRect GetCaptionRect() const;
    CRect GetCloseButtonRect() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* wnd);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    CSize m_szHorz;     // docked at the top or bottom
    CSize m_szVert;     // docked at the left or right
    CSize m_szFloat;    // floating
    DWORD m_dwSCBStyle;
    UINT m_side;

private:
    void SizeChild();
    BOOL HasCaption() const;
    CRect EdgeInsets() const;
    static UINT EdgeOfSide(UINT side);

    UINT m_dragEdge;        // HTLEFT... while an edge is dragged, else 0
    CPoint m_dragStart;     // screen point where the drag began
    CRect m_dragRect;       // window rectangle (parent coordinates) when it began
};
