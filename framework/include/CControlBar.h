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

// Sent to every bar at idle time: wParam TRUE disables commands without a
// handler.
#define WM_IDLEUPDATECMDUI  0x0363
// The text of the status bar's message pane: wParam 0 and lParam a code page
// 936 text, or lParam 0 and wParam a string id (its prompt, the part before
// a line feed; AFX_IDS_IDLEMESSAGE or an unknown id give the idle text).
#define WM_SETMESSAGESTRING 0x0362
#define AFX_IDS_IDLEMESSAGE 0xE001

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
    // The window is shown (a hidden bar takes no room).
    BOOL IsVisible() const;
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

    // The widths of the border strips inside the bar's drawn border.
    void SetBorders(int left, int top, int right, int bottom);
    CRect GetBorders() const;
    // rect (the window's size) reduced by borders and gripper.
    virtual void CalcInsideRect(CRect& rect, BOOL horz) const;

    // Width of the gripper strip.
    static const int kGripper = 8;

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
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    DWORD m_dwStyle;
    int m_cxLeftBorder;
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;

    friend class CDockBar;
};
