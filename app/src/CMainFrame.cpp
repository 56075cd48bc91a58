// CMainFrame: creation of the frame and its bars, the layout, and the host
// services the views use.
#include "CMainFrame.h"
#include "CCreateContext.h"
#include "CVellaryDoc.h"
#include "CView.h"
#include "VellaryIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_VIEW_PROPERTYBAR, OnViewPropertyBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PROPERTYBAR, OnUpdateViewPropertyBar)
    ON_COMMAND(ID_VIEW_CONTROLBAR, OnViewControlBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CONTROLBAR, OnUpdateViewControlBar)
    ON_COMMAND(ID_VIEW_LAYOUTBAR, OnViewLayoutBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LAYOUTBAR, OnUpdateViewLayoutBar)
    ON_COMMAND(ID_VIEW_DATABAR, OnViewDataBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_DATABAR, OnUpdateViewDataBar)
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(ID_TOOLS_PLUGINS, OnToolsPlugins)
    ON_COMMAND(ID_TOOLS_SYSCONFIG, OnToolsSysConfig)
    ON_COMMAND(ID_TOOLS_PICTURE_BROWSER, OnToolsPictureBrowser)
    ON_COMMAND_RANGE(IDC_DESIGN_VIEW, IDC_DATA_VIEW, OnSwitchView)
    ON_MESSAGE(WM_CLEAR_SELECTION, OnClearSelection)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pDataView(nullptr), m_pPrintView(nullptr), m_pDesignView(nullptr), m_nCurrentView(IDC_DESIGN_VIEW)
{
}

CMainFrame::~CMainFrame()
{
    if (CViewHost::Get() == this) CViewHost::Set(nullptr);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // The items draw through the program's one document from now on.
    if (pContext) {
        CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(pContext->m_pCurrentDoc);
        if (doc) CVellaryDoc::SetActive(doc);
    }
    return CFrameWnd::OnCreateClient(lpcs, pContext);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // 1. The frame itself (and the design view of the template).
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CViewHost::Set(this);

    // 12. The property bar, docked at the right.
    if (!m_wndPropertyBar.Create("属性", this, IDC_PROPERTY_BAR, WS_CHILD | WS_VISIBLE, SCB_SIDE_RIGHT)) return -1;
    m_wndPropertyBar.SetDockSide(SCB_SIDE_RIGHT);

    // 15. The design view is shown.
    m_nCurrentView = IDC_DESIGN_VIEW;
    RecalcLayout();
    return 0;
}

void CMainFrame::OnDestroy()
{
    if (CViewHost::Get() == this) CViewHost::Set(nullptr);
    CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(GetActiveDocument());
    if (doc && CVellaryDoc::GetActive() == doc) CVellaryDoc::SetActive(nullptr);
    CFrameWnd::OnDestroy();
}

void CMainFrame::RecalcLayout(BOOL bNotify)
{
    if (!m_hWnd) return;
    // The property bar takes its side's width along the right edge; the bars
    // and the view share the rest.
    CRect client;
    GetClientRect(&client);
    if (m_wndPropertyBar.GetSafeHwnd() && m_wndPropertyBar.IsWindowVisible()) {
        int width = m_wndPropertyBar.GetSideSize(SCB_SIDE_RIGHT).cx;
        if (width > client.Width()) width = client.Width();
        CRect bar(client.right - width, client.top, client.right, client.bottom);
        RepositionWindow(nullptr, m_wndPropertyBar.m_hWnd, &bar);
        client.right -= width;
    }
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, reposDefault, nullptr,
                   &client);
    (void)bNotify;
}

void CMainFrame::SetStatusText(int pane, const char* text)
{
    if (pane == 0) SetMessageText(text);
}

void CMainFrame::ShowBarsForView()
{
    RecalcLayout();
}
