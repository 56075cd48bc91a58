// CNewFrameWnd: a frame window whose menus the owner-drawn menu kit draws:
// whenever one of its menus opens (the menu bar's, the system menu), the
// kit's pictures go on its commands; the kit measures and draws its items
// and finds their mnemonics. Its bars float in the kit's floating
// frame CNewMiniDockFrameWnd.
#pragma once

#include "CFrameWnd.h"
#include "CMiniDockFrameWnd.h"
#include "CNewMenu.h"

class CNewFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CNewFrameWnd)
public:
    CNewFrameWnd();
    ~CNewFrameWnd() override;

    // The menu bar (taken when the frame is created) and the system menu
    // (CNewMenu::TakeSystemMenu).
    CNewMenu m_DefaultNewMenu;
    CNewMenu m_SystemNewMenu;

protected:
    // The kit's owner-draw and mnemonic messages go to the kit first.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg LRESULT OnKitInitMenuPopup(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The menu kit's floating frame: its system menu carries the kit's pictures.
class CNewMiniDockFrameWnd : public CMiniDockFrameWnd {
    DECLARE_DYNCREATE(CNewMiniDockFrameWnd)
public:
    CNewMiniDockFrameWnd();
    ~CNewMiniDockFrameWnd() override;

    CNewMenu m_SystemNewMenu;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnKitInitMenuPopup(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
