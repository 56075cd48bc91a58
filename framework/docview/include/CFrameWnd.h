// CFrameWnd: a frame window: menu, accelerators, icon and title from one
// resource id, a view in its client area, control bars around it, and the
// routing of commands.
//
// Layout: RecalcLayout lays the children out through RepositionBars: every
// control bar (ids AFX_IDW_CONTROLBAR_FIRST..LAST) takes its strip through
// WM_SIZEPARENT, and the view (AFX_IDW_PANE_FIRST) gets what is left.
//
// Commands go to the active view (and through it to its document), then to
// the frame's own map, then to the application. Menus: on WM_INITMENUPOPUP
// every command item is updated through the command-UI handlers, and an item
// whose command has no handler is disabled. Status text: the frame writes the
// prompt of the menu item under the cursor (the part of the command's string
// before its line feed), and the idle text "就绪" (string AFX_IDS_IDLEMESSAGE
// when the program has it) when the menu closes, by setting the window text
// (WM_SETTEXT) of its child AFX_IDW_STATUS_BAR, whatever class that is.
// WM_SETMESSAGESTRING sets the same text from a command id or a text.
#pragma once

#include "CWnd.h"
#include "FrameworkIds.h"

class CControlBar;
class CDocument;
class CView;
class CCmdUI;
struct CCreateContext;

// Frame styles (kept by the frame, not given to the window).
#define FWS_ADDTOTITLE  0x00008000L   // the document's title joins the frame's
#define FWS_PREFIXTITLE 0x00040000L   // "document - application" instead of "application - document"
#define FWS_SNAPTOBARS  0x00080000L

class FX_API CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;   // CW_USEDEFAULT position and size

    // Creates the frame with the menu, accelerators, icon and title (the
    // document string's first field) of nIDResource. pContext, when given,
    // names the view to create in the client area.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, HMENU hMenu = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    // The view of pContext as child nID (AFX_IDW_PANE_FIRST), visible, with a client edge.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Creates the client area's view from the context; FALSE fails the frame.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    CView* GetActiveView() const { return m_pViewActive; }
    // Makes pView the active view (NULL: none); with bNotify both views hear
    // of it through OnActivateView.
    void SetActiveView(CView* pView, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();

    // After a document was made or read: makes the first pane the active view
    // when none is, gives the active view (only) its initial update, and shows
    // the frame when bMakeVisible (the application's show command for the
    // main window's first showing).
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Lays the frame out at the next idle time.
    void DelayRecalcLayout(BOOL bNotify = TRUE);

    // Title: m_strTitle with the active document's title (FWS_ADDTOTITLE).
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(const char* title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }

    // The status bar's message pane.
    void SetMessageText(const char* text);
    void SetMessageText(UINT nID);
    // The prompt of a command: its string up to the line feed (empty without one).
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    CWnd* GetMessageBar() const;
    // The idle text of the message pane.
    CString GetIdleMessage() const;

    // Menus: updates every command item of popup through the command-UI
    // handlers (disabling those without a handler when m_bAutoMenuEnable).
    void OnInitMenuPopup(HMENU popup, UINT index, BOOL sysMenu);
    // The status prompt of the item under the cursor; the idle text when the menu closes.
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    // The accelerator table of the frame (the resource's).
    HACCEL GetDefaultAccelerator() const { return m_hAccelTable; }

    // --- Control bars and docking (CFrameWndDocking.cpp) ---------------------
    // Lets bars dock at the sides in dwDockStyle (CBRS_ALIGN_xxx).
    void EnableDocking(DWORD dwDockStyle);
    // Docks pBar in the dock bar nDockBarID (0: the first side the bar allows), at lpRect when given.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Floats pBar in a floating frame (m_pFloatingFrameClass) at point (screen).
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle);
    // Shows or hides pBar; with bDelay at the next layout.
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The bar with the child id nID (NULL when none).
    CControlBar* GetControlBar(UINT nID);
    // The class of the floating frames of this frame's bars.
    CRuntimeClass* m_pFloatingFrameClass;
    // The View menu's toggles of the first tool bar and the status bar
    // (AFX_IDW_TOOLBAR, AFX_IDW_STATUS_BAR): show or hide at once, and the check mark.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    BOOL m_bAutoMenuEnable;     // menu items without a handler are disabled
    HACCEL m_hAccelTable;
    HMENU m_hMenuDefault;
    UINT m_nIDHelp;             // the resource id of LoadFrame

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg LRESULT OnInitMenuPopupMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMenuSelectMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    DWORD m_dwFrameStyle;       // FWS_xxx
    CView* m_pViewActive;
    bool m_bInRecalcLayout;
    bool m_bLayoutPending;
    UINT m_nIDTracking;         // the menu item whose prompt is shown
};
