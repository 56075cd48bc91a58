// CCmdUI: asks the command targets whether a command is enabled, checked or
// what its text is, for one user-interface element (a menu item, a tool-bar
// button, a control). ON_UPDATE_COMMAND_UI handlers receive it.
//
// The base class updates a menu item (m_hMenu, by position m_nIndex) or a
// window (m_pOther: enable, button check, window text). Tool bars and status
// bars derive their own.
#pragma once

#include "CCmdTarget.h"

class FX_API CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI();

    UINT m_nID;             // command id
    UINT m_nIndex;          // menu item position
    HMENU m_hMenu;          // menu of the item, or NULL
    CWnd* m_pOther;         // window of the element, or NULL
    BOOL m_bEnableChanged;  // Enable was called
    BOOL m_bContinueRouting;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);    // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const char* text);   // code page 936

    // Lets the handler pass the update on to the next command target.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the update through target. When no target handled it and
    // disableIfNoHandler is set, the element is disabled unless some target
    // has a command handler for m_nID. TRUE when a handler ran.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};
