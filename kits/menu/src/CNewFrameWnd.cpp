// CNewFrameWnd and CNewMiniDockFrameWnd: frames whose menus carry the menu
// kit's pictures.
#include "CNewFrameWnd.h"

IMPLEMENT_DYNCREATE(CNewFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CNewFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_INITMENUPOPUP, OnKitInitMenuPopup)
END_MESSAGE_MAP()

CNewFrameWnd::CNewFrameWnd()
{
    m_pFloatingFrameClass = RUNTIME_CLASS(CNewMiniDockFrameWnd);
}

CNewFrameWnd::~CNewFrameWnd() {}

int CNewFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    HMENU menu = ::GetMenu(m_hWnd);
    if (menu != NULL) {
        m_DefaultNewMenu.Attach(menu);
        CNewMenu::ApplyPicturesToBar(menu, m_hWnd);
    }
    return 0;
}

LRESULT CNewFrameWnd::OnKitInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    // The frame's own work first (command updates), then the pictures.
    LRESULT result = CFrameWnd::OnInitMenuPopupMessage(wParam, lParam);
    CNewMenu::ApplyPictures(reinterpret_cast<HMENU>(wParam));
    return result;
}

BOOL CNewFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CNewMenu::HandleMenuMessage(message, wParam, lParam, pResult) ||
           CFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}

IMPLEMENT_DYNCREATE(CNewMiniDockFrameWnd, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(CNewMiniDockFrameWnd, CMiniDockFrameWnd)
    ON_MESSAGE(WM_INITMENUPOPUP, OnKitInitMenuPopup)
END_MESSAGE_MAP()

CNewMiniDockFrameWnd::CNewMiniDockFrameWnd() {}

CNewMiniDockFrameWnd::~CNewMiniDockFrameWnd() {}

LRESULT CNewMiniDockFrameWnd::OnKitInitMenuPopup(WPARAM wParam, LPARAM)
{
    CNewMenu::ApplyPictures(reinterpret_cast<HMENU>(wParam));
    return Default();
}

BOOL CNewMiniDockFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CNewMenu::HandleMenuMessage(message, wParam, lParam, pResult) ||
           CMiniDockFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
}
