// CFrameWnd: creation from a resource id, the client view, the active view,
// layout, title and closing.
#include "CFrameWnd.h"
#include "AfxMainWnd.h"
#include "CCreateContext.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CResourceScope.h"
#include "CSizeParentLayout.h"
#include "CStringResource.h"
#include "CView.h"
#include "CWinApp.h"

#include <shellapi.h>
#include <vector>

// Runs a frame window around a document's view. LoadFrame reads the resources and calls Create;
// during that call OnCreate makes the view and lays it out, and InitialUpdateFrame later activates
// the view and shows the window. m_pViewActive leads from the frame to its document for the title,
// the focus and closing. The object deletes itself once its window is gone, so it must come from
// new and must not be touched after a call that may have destroyed the window.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopupMessage)
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelectMessage)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_pFloatingFrameClass(nullptr), m_bAutoMenuEnable(TRUE), m_hAccelTable(NULL), m_hMenuDefault(NULL),
      m_nIDHelp(0), m_dwFrameStyle(0), m_pViewActive(nullptr), m_bInRecalcLayout(false), m_bLayoutPending(false),
      m_nIDTracking(0)
{
}

CFrameWnd::~CFrameWnd() {}

void CFrameWnd::PostNcDestroy() { delete this; }

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                           (HBRUSH)(COLOR_BTNFACE + 1));
    // The frame's own styles stay with the frame; a frame with the document's
    // title shows it first. FWS_PREFIXTITLE and FWS_SNAPTOBARS share their
    // bits with WS_THICKFRAME and WS_SYSMENU, which the window keeps.
    m_dwFrameStyle = cs.style & (FWS_ADDTOTITLE | FWS_PREFIXTITLE | FWS_SNAPTOBARS);
    if (m_dwFrameStyle & FWS_ADDTOTITLE) m_dwFrameStyle |= FWS_PREFIXTITLE;
    // The bit is already kept in m_dwFrameStyle, where OnUpdateFrameTitle looks for it.
    cs.style &= ~FWS_ADDTOTITLE;
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, HMENU hMenu, DWORD dwExStyle, CCreateContext* pContext)
{
    if (lpszWindowName) m_strTitle = lpszWindowName;
    m_hMenuDefault = hMenu;
    // rectDefault has 0 for right and bottom, so subtracting CW_USEDEFAULT, the lowest int, would
    // overflow; the constant is passed on instead. A rect from left 10 to right 210 gives a width
    // of 200.
    int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    int height = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, width, height,
                    pParentWnd->GetSafeHwnd(), hMenu, pContext);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    HINSTANCE module = AfxGetResourceHandle();
    // The title is the document string's first field (the template's, when
    // a template makes the frame).
    if (pContext && pContext->m_pNewDocTemplate)
        pContext->m_pNewDocTemplate->GetDocString(m_strTitle, CDocTemplate::windowTitle);
    else
        m_strTitle = AfxExtractSubString(AfxLoadString(nIDResource), 0);
    HICON icon = ::LoadIconW(module, MAKEINTRESOURCEW(nIDResource));
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                              (HBRUSH)(COLOR_BTNFACE + 1), icon);
    HMENU menu = ::LoadMenuW(module, MAKEINTRESOURCEW(nIDResource));
    // Create assigns m_strTitle from the pointer it is given, so it gets the text of a second
    // string and not of m_strTitle itself.
    CString title = m_strTitle;
    if (!Create(windowClass, title, dwDefaultStyle, rectDefault, pParentWnd, menu, 0, pContext)) {
        // Windows destroys a menu together with the window it is attached to, so after a failure
        // the handle may already be dead. It is freed here only if it is still a menu. This path
        // uses locals alone, since the object may be gone too.
        if (menu && !::IsMenu(menu)) menu = NULL;
        if (menu) ::DestroyMenu(menu);
        return FALSE;   // the object has deleted itself when its window was made and destroyed
    }
    // Loaded only after Create succeeds, because a failure may have deleted the object. If there
    // is no table the handle is NULL, and PreTranslateMessage then leaves the keys alone.
    m_hAccelTable = ::LoadAcceleratorsW(module, MAKEINTRESOURCEW(nIDResource));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CCreateContext* context =
        lpCreateStruct ? static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams) : nullptr;
    // Returning -1 from WM_CREATE makes Windows destroy the new window, and Create then fails in
    // LoadFrame. The client is made before RecalcLayout so that there is a pane to size.
    if (!OnCreateClient(lpCreateStruct, context)) return -1;
    RecalcLayout();
    // The status bar, made after this, shows the idle text once the frame runs.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass) return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass) return nullptr;
    CWnd* view = dynamic_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (!view) return nullptr;
    // The view starts with no size and gets its real one from the RecalcLayout in OnCreate.
    // InitialUpdateFrame later finds it by this id.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext)) {
        // A view whose window was made and destroyed has deleted itself.
        if (!view->IsKindOf(RUNTIME_CLASS(CView))) delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* pView, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (pView == old) return;
    // Stored before the notices go out, so a handler that asks the frame already sees the new
    // view. The old view hears first, then the new one.
    m_pViewActive = pView;
    if (bNotify && old) old->OnActivateView(FALSE, pView, old);
    if (bNotify && pView) pView->OnActivateView(TRUE, pView, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (!m_pViewActive) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        // No notice is sent yet: when the frame is to be shown, the view is told below, after its
        // first update and after the frame appears.
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) SetActiveView(static_cast<CView*>(pane), FALSE);
    }
    if (bMakeVisible) {
        // Only the active view: views that are hidden must not take over
        // what the shown one set up (the property tree, the status bar).
        if (m_pViewActive) m_pViewActive->OnInitialUpdate();
        int show = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            show = app->m_nCmdShow;
            app->m_nCmdShow = -1;   // only the first showing takes the program's show command
        }
        ActivateFrame(show);
        if (m_pViewActive) m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1 a hidden frame is shown normally and a minimized one is restored. One that is
    // already open is left alone and not raised.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (::IsIconic(m_hWnd))
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        if (nCmdShow != SW_HIDE) BringWindowToTop();
    }
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Laying out the bars can lead back here; the flag makes such a nested call return at once.
    if (m_bInRecalcLayout || !m_hWnd) return;
    m_bInRecalcLayout = true;
    // Cleared before the layout runs, so a DelayRecalcLayout made during it stays pending for the
    // idle update.
    m_bLayoutPending = false;
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
    m_bInRecalcLayout = false;
}

void CFrameWnd::DelayRecalcLayout(BOOL) { m_bLayoutPending = true; }

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has an empty client area, and a layout would shrink the panes to nothing.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive && m_pViewActive->GetSafeHwnd())
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!m_hWnd) return;
    CString text = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && (m_dwFrameStyle & FWS_ADDTOTITLE) && doc) {
        const CString& docTitle = doc->GetTitle();
        // With the frame title "Editor" and the document "a.txt" this gives "a.txt - Editor"; the
        // other order gives "Editor - a.txt". An empty document title leaves "Editor" without a
        // dash.
        if (m_dwFrameStyle & FWS_PREFIXTITLE)
            text = docTitle.IsEmpty() ? m_strTitle : docTitle + " - " + m_strTitle;
        else if (!docTitle.IsEmpty())
            text = m_strTitle + " - " + docTitle;
    }
    SetWindowText(text);
}

void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    // By default this asks about unsaved changes; a cancelled prompt or a failed save gives FALSE
    // and the frame stays open.
    if (doc && !doc->CanCloseFrame(this)) return;     // the user kept the document
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The main window closes the program: every document goes with it,
        // and the frame with its views (the object may be gone after this).
        HWND self = m_hWnd;
        app->CloseAllDocuments(FALSE);
        // Tested through the saved handle, because m_hWnd would be read from an object that may be
        // deleted. A frame that outlived its documents is destroyed below.
        if (!::IsWindow(self)) return;
    } else if (doc) {
        // Closing the document destroys the frames around its views, this one among them, so
        // nothing here may use the object afterwards.
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // WM_DESTROY reaches the frame before its child windows go, so the pointer is cleared while
    // the view still exists.
    if (m_pViewActive) SetActiveView(nullptr, FALSE);
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The frame is about to delete itself, so the application must not keep a pointer to it.
        // The quit message then ends the message loop.
        app->m_pMainWnd = nullptr;
        if (AfxGetMainWndHandle() == m_hWnd) AfxSetMainWndHandle(NULL);
        ::PostQuitMessage(0);
    }
    CWnd::OnDestroy();
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    // The first dropped file becomes the document.
    UINT count = ::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    if (count > 0) {
        UINT length = ::DragQueryFileW(hDropInfo, 0, nullptr, 0);
        // The length leaves out the terminating null: "C:\a.txt" gives 8 and needs room for 9
        // characters.
        std::vector<wchar_t> name(length + 1);
        ::DragQueryFileW(hDropInfo, 0, name.data(), length + 1);
        ::DragFinish(hDropInfo);
        ::SetForegroundWindow(m_hWnd);
        CWinApp* app = AfxGetApp();
        // The name has its own buffer, so the drop handle could be released before opening, which
        // may stop at a message box.
        if (app) app->OpenDocumentFile(CString::FromWide(name.data()));
        return;
    }
    ::DragFinish(hDropInfo);
}
