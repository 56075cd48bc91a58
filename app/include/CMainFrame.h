// CMainFrame: the program's main window: the menu, the bars, the docked
// property bar and the view of the one document. It is the views' host
// (CViewHost): the property bar, the status texts, the bars per view and the
// design view are reached through it.
#pragma once

#include "CDialogBar.h"
#include "CNewFrameWnd.h"
#include "CPropertyBar.h"
#include "CReBar.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "CViewHost.h"

class CView;

class CMainFrame : public CNewFrameWnd, public CViewHost {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // CViewHost
    CPropertyBar* GetPropertyBar() override { return &m_wndPropertyBar; }
    void SetStatusText(int pane, const char* text) override;
    void ShowBarsForView() override;
    CView* GetDesignView() override { return m_pDesignView; }

    CView* m_pDataView;       // created at the first view switch
    CView* m_pPrintView;      // created at the first view switch
    CView* m_pDesignView;     // stored by start-up
    CStatusBar m_wndStatusBar;     // message, cursor position, caps lock, num lock
    CToolBar m_wndToolBar;         // main tool bar (128), in the rebar
    CToolBar m_wndControlBar;      // controls (129)
    CToolBar m_wndLayoutBar;       // layout (21207)
    CToolBar m_wndDataBar;         // data tools (21208)
    CReBar m_wndReBar;             // the main tool bar and the view bar
    CDialogBar m_wndViewBar;       // the three view buttons (template 128)
    CPropertyBar m_wndPropertyBar; // docked at the right
    int m_nCurrentView;       // 1003 design, 1004 print, 1005 data

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnViewPropertyBar();
    afx_msg void OnUpdateViewPropertyBar(CCmdUI* pCmdUI);
    afx_msg void OnViewControlBar();
    afx_msg void OnUpdateViewControlBar(CCmdUI* pCmdUI);
    afx_msg void OnViewLayoutBar();
    afx_msg void OnUpdateViewLayoutBar(CCmdUI* pCmdUI);
    afx_msg void OnViewDataBar();
    afx_msg void OnUpdateViewDataBar(CCmdUI* pCmdUI);
    afx_msg void OnHelpContents();
    afx_msg void OnToolsPlugins();
    afx_msg void OnToolsSysConfig();
    afx_msg void OnToolsPictureBrowser();
    afx_msg void OnUpdateToolsPictureBrowser(CCmdUI* pCmdUI);
    afx_msg void OnSwitchView(UINT nID);
    afx_msg LRESULT OnClearSelection(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Shows and hides the controls, layout and data tools bars as the
    // current view wants them, at the next layout.
    void ApplyBarsOfView();
    // The bar a View toggle shows and hides (NULL when it has none).
    CControlBar* BarOfToggle(UINT nID);
    void ToggleBar(UINT nID);
    void UpdateBarCheck(UINT nID, CCmdUI* pCmdUI);
};
