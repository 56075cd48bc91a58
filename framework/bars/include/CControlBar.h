// CControlBar: a bar along an edge of a frame (tool bar, status bar, rebar,
// dialog bar, dock bar). The bar keeps its bar style (CBRS_*) apart from the
// window style; it answers the frame's layout message WM_SIZEPARENT by taking
// its strip of the free client area, draws its borders and gripper in its
// non-client area, passes the commands and notifications of its child
// windows on to its owner (the frame), and updates the command state of its
// parts at idle time (OnUpdateCmdUI, or WM_IDLEUPDATECMDUI sent to it).
#pragma once

#include "CWnd.h"
#include "CSizeParentLayout.h"
#include "FrameworkIds.h"

// Bar styles (GetBarStyle/SetBarStyle; also accepted in the style of Create).
#define CBRS_ALIGN_LEFT     0x1000L
#define CBRS_ALIGN_TOP      0x2000L
#define CBRS_ALIGN_RIGHT    0x4000L
#define CBRS_ALIGN_BOTTOM   0x8000L
#define CBRS_ALIGN_ANY      0xF000L
#define CBRS_BORDER_LEFT    0x0100L
#define CBRS_BORDER_TOP     0x0200L
#define CBRS_BORDER_RIGHT   0x0400L
#define CBRS_BORDER_BOTTOM  0x0800L
#define CBRS_BORDER_ANY     0x0F00L
#define CBRS_TOOLTIPS       0x0010L
#define CBRS_FLYBY          0x0020L
#define CBRS_FLOAT_MULTI    0x0040L
#define CBRS_BORDER_3D      0x0080L
#define CBRS_HIDE_INPLACE   0x0008L
#define CBRS_SIZE_DYNAMIC   0x0004L
#define CBRS_SIZE_FIXED     0x0002L
#define CBRS_FLOATING       0x0001L
#define CBRS_GRIPPER        0x00400000L
#define CBRS_ORIENT_HORZ    (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT    (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY     (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL            0x0040FFFFL
#define CBRS_NOALIGN        0x00000000L
#define CBRS_LEFT           (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP            (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT          (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM         (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Modes of CalcDynamicLayout.
#define LM_STRETCH  0x01   // stretch across the length
#define LM_HORZ     0x02   // horizontal
#define LM_MRUWIDTH 0x04   // the last floating width
#define LM_HORZDOCK 0x08   // docked at the top or bottom
#define LM_VERTDOCK 0x10   // docked at the left or right
#define LM_LENGTHY  0x20   // length is a height
#define LM_COMMIT   0x40   // keep the result

// WM_IDLEUPDATECMDUI, WM_SETMESSAGESTRING and AFX_IDS_IDLEMESSAGE: see
// FrameworkIds.h.

class CFrameWnd;
class CDockBar;

class FX_API CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    // Changes the bar style; borders and gripper are drawn anew.
    void SetBarStyle(DWORD style);
    // The sides where the bar may dock (CBRS_ALIGN_*, CBRS_FLOAT_MULTI); 0
    // keeps it where it is.
    void EnableDocking(DWORD dockStyle);
    DWORD m_dwDockStyle;
    // The dock bar that holds the bar (NULL when it is not docked) and the
    // frame it docks in.
    CDockBar* m_pDockBar;
    CFrameWnd* m_pDockSite;

    BOOL IsFloating() const;
    // The window is shown, or will be at the next layout (a hidden bar takes
    // no room).
    BOOL IsVisible() const;
    // Shows or hides the bar at the next layout of its frame.
    void DelayShow(BOOL show);
    // Applies a delayed show or hide; TRUE when the state changed.
    BOOL ApplyDelayedShow();
    // The show (1) or hide (-1) that waits for the next layout, 0 for none,
    // for the caller to do; the bar no longer waits for it.
    int TakeDelayedShow();
    // The dock bar (AFX_IDW_DOCKBAR_xxx) the bar was docked in last, where it
    // goes back when it stops floating.
    UINT m_nMRUDockID;
    // A bar that fills the length of its row in a dock bar (the sizing bars).
    virtual BOOL FillsDockRow() const { return FALSE; }
    virtual BOOL IsDockBar() const { return FALSE; }
    // TRUE when the bar lies along the top or bottom edge (or floats in a row).
    BOOL IsHorizontal() const;

    // The bar's size: horz lays it out in a row, stretch makes it as long as
    // the edge it lies on.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    // The size for a length and LM_* mode; the default is the fixed layout.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);

    // Idle-time update of the bar's buttons, panes or controls through
    // target's command maps (the frame calls it on every bar).
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);
    // The same through any command target (the owner, when the bar receives
    // WM_IDLEUPDATECMDUI).
    virtual void UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler);

    // Called when the bar style changes (docking side, floating).
    virtual void OnBarStyleChange(DWORD oldStyle, DWORD newStyle);

    // The widths of the border strips inside the bar's drawn border.
    void SetBorders(int left, int top, int right, int bottom);
    CRect GetBorders() const;
    // rect (the window's size) reduced by borders and gripper.
    virtual void CalcInsideRect(CRect& rect, BOOL horz) const;

    // Width of the gripper strip.
    static constexpr int kGripper = 8;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The window style and the bar style of a Create style.
    static DWORD WindowStyleOf(DWORD style) { return style & ~(DWORD)CBRS_ALL; }
    static DWORD BarStyleOf(DWORD style) { return style & (DWORD)CBRS_ALL; }
    // Records the bar's owner (the frame) and its bar style after creation.
    void InitBar(CWnd* parent, DWORD style);
    // The non-client insets of borders and gripper.
    CRect NonClientInsets() const;
    // Draws borders and gripper into the window's device context.
    void DrawBorders(CDC* dc, CRect& rect);
    void DrawGripper(CDC* dc, const CRect& rect);
    // The bar's size for content of the given size: content, borders and
    // gripper, stretched along the edge when asked.
    CSize FitLayout(CSize content, BOOL stretch, BOOL horz) const;
    // Whether the gripper strip is shown now (docked, not floating).
    virtual BOOL HasGripper() const;
    // The length of the edge the bar lies on in the current layout pass.
    int m_nLayoutLength;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Registers the bar with its frame (GetControlBar finds it) and forgets it.
    void RegisterWithFrame(CWnd* parent);
    void UnregisterFromFrame();

    DWORD m_dwStyle;
    int m_cxLeftBorder;
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
    int m_nDelayedShow;   // 1 show, -1 hide, 0 nothing pending

    friend class CDockBar;
};

// The docking of a frame's bars (CFrameWndDocking.cpp).
class FX_API CDockState {
public:
    // The bars created with frame as their parent, in the order of their
    // creation.
    static void Register(CFrameWnd* frame, CControlBar* bar);
    static void Unregister(CControlBar* bar);
    static CControlBar* FindBar(CFrameWnd* frame, UINT id);
    // Updates the bars of frame's floating frames (they are not the frame's
    // descendants).
    static void UpdateFloatingBars(CFrameWnd* frame, BOOL disableIfNoHandler);
    // Dragging a bar by its gripper from screenPoint: dropped near an edge of
    // the frame where it may dock, it docks there; elsewhere it floats.
    static void DragBar(CControlBar* bar, CPoint screenPoint);
    // Docked bars float where they are; floating bars dock where they were.
    static void ToggleDocking(CControlBar* bar);
};
