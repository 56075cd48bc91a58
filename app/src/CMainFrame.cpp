// CMainFrame: creation of the frame and its bars, the bars per view, and the
// host services the views use.
#include "CMainFrame.h"
#include "CCreateContext.h"
#include "CVellaryDoc.h"
#include "CView.h"
#include "FrameworkIds.h"
#include "VellaryIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CNewFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CNewFrameWnd)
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
    ON_UPDATE_COMMAND_UI(ID_TOOLS_PICTURE_BROWSER, OnUpdateToolsPictureBrowser)
    ON_COMMAND_RANGE(IDC_DESIGN_VIEW, IDC_DATA_VIEW, OnSwitchView)
    ON_MESSAGE(WM_CLEAR_SELECTION, OnClearSelection)
END_MESSAGE_MAP()

namespace {

// The status bar's panes: the message pane, the cursor position, caps, num.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_POS, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};

// The commands whose menu items carry the pictures of bitmap 260, in its order.
const UINT kMenuPictures[] = {
    57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664, 57648, 57650, 57651, 57652, 59648,
    59649, 57606, 57604, 57644, 57643, 57665, 57636, 57602, 57612, 57671, 43715, 43716, 43717,
    43718, 43720, 43719, 43721, 43722, 43723, 43724, 43725, 43727, 43726, 43728,
};

const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP;

} // namespace

CMainFrame::CMainFrame()
    : m_pDataView(nullptr), m_pPrintView(nullptr), m_pDesignView(nullptr), m_nCurrentView(IDC_DESIGN_VIEW)
{
}

CMainFrame::~CMainFrame()
{
    if (CViewHost::Get() == this) CViewHost::Set(nullptr);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CNewFrameWnd::PreCreateWindow(cs); }

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // The items draw through the program's one document from now on.
    if (pContext) {
        CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(pContext->m_pCurrentDoc);
        if (doc) CVellaryDoc::SetActive(doc);
    }
    return CNewFrameWnd::OnCreateClient(lpcs, pContext);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // 1. The frame itself (and the design view of the template).
    if (CNewFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CViewHost::Set(this);
    // 2. The menu kit draws the system menu too.
    m_SystemNewMenu.TakeSystemMenu(this);

    // 3. to 9. The bars; any that cannot be made fails the frame.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndControlBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle) || !m_wndControlBar.LoadToolBar(IDR_CONTROLS))
        return -1;
    for (int i = 0; i < 5; ++i) m_wndControlBar.SetButtonStyle(i, TBBS_CHECKGROUP);   // one tool at a time
    if (!m_wndLayoutBar.CreateEx(this, TBSTYLE_FLAT,
                                 kToolBarStyle | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !m_wndLayoutBar.LoadToolBar(IDR_LAYOUT))
        return -1;
    if (!m_wndViewBar.Create(this, IDD_VIEW_BAR, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    if (!m_wndDataBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle) || !m_wndDataBar.LoadToolBar(IDR_DATATOOLS))
        return -1;
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP) ||
        !m_wndReBar.AddBar(&m_wndViewBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) return -1;

    // 10. Tips and fly-by prompts; grippers and dynamic size for the dockable bars.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    const DWORD dockable = CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    m_wndControlBar.SetBarStyle(m_wndControlBar.GetBarStyle() | dockable);
    m_wndDataBar.SetBarStyle(m_wndDataBar.GetBarStyle() | dockable);

    // 11. Docking on every side; floating bars in the menu kit's frame.
    EnableDocking(CBRS_ALIGN_ANY);
    m_pFloatingFrameClass = RUNTIME_CLASS(CNewMiniDockFrameWnd);

    // 12. The property bar, docked at the right.
    if (!m_wndPropertyBar.Create("属性", this, IDC_PROPERTY_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP)) return -1;
    m_wndPropertyBar.SetBarStyle(CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    m_wndPropertyBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndPropertyBar, AFX_IDW_DOCKBAR_RIGHT);

    // 13. Layout at the bottom, controls and data tools at the left, the data tools hidden.
    m_wndLayoutBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndLayoutBar, AFX_IDW_DOCKBAR_BOTTOM);
    m_wndLayoutBar.SetWindowText("布局");
    m_wndControlBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndControlBar, AFX_IDW_DOCKBAR_LEFT);
    m_wndControlBar.SetWindowText("控件");
    m_wndDataBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndDataBar, AFX_IDW_DOCKBAR_LEFT);
    m_wndDataBar.SetWindowText("数据工具");
    ShowControlBar(&m_wndDataBar, FALSE, FALSE);

    // 14. The menu pictures.
    CNewMenu::LoadMenuPictures(IDB_MENU_ICONS, kMenuPictures, (int)(sizeof(kMenuPictures) / sizeof(kMenuPictures[0])));

    // 15. The design view is shown.
    m_wndViewBar.CheckDlgButton(IDC_DESIGN_VIEW, BST_CHECKED);
    m_nCurrentView = IDC_DESIGN_VIEW;
    return 0;
}

void CMainFrame::OnDestroy()
{
    if (CViewHost::Get() == this) CViewHost::Set(nullptr);
    CVellaryDoc* doc = dynamic_cast<CVellaryDoc*>(GetActiveDocument());
    if (doc && CVellaryDoc::GetActive() == doc) CVellaryDoc::SetActive(nullptr);
    CNewFrameWnd::OnDestroy();
}

void CMainFrame::SetStatusText(int pane, const char* text)
{
    if (!m_wndStatusBar.GetSafeHwnd()) return;
    m_wndStatusBar.SetPaneText(pane, text, TRUE);
    m_wndStatusBar.UpdateWindow();
}

void CMainFrame::ShowBarsForView()
{
    ApplyBarsOfView();
    RecalcLayout();
}

void CMainFrame::ApplyBarsOfView()
{
    // Controls, layout and data tools as the view wants them; the other bars
    // stay. The shows and hides take effect at the next layout.
    bool design = m_nCurrentView == IDC_DESIGN_VIEW;
    bool data = m_nCurrentView == IDC_DATA_VIEW;
    if (design || data || m_nCurrentView == IDC_PRINT_VIEW) {
        ShowControlBar(&m_wndControlBar, design, TRUE);
        ShowControlBar(&m_wndLayoutBar, design, TRUE);
        ShowControlBar(&m_wndDataBar, data, TRUE);
    }
}
