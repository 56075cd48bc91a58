// CFlatSkinSubclass: a window that the flat control skin has taken over
// through comctl32's subclass chain (so it chains safely with the class
// library's own routing), and CFlatDialogSubclass, the one of a skinned dialog.
//
// A control or dialog may be destroyed from inside one of its own messages
// (a dialog closed from a notification): the skin then only marks the object
// detached, and the outermost call that is still running deletes it.
#pragma once

#include <windows.h>
#include <commctrl.h>

class CFlatSkinSubclass {
public:
    CFlatSkinSubclass();
    virtual ~CFlatSkinSubclass();

    HWND m_hWnd;

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // Puts proc in front of the window's procedure; FALSE when the system refuses.
    BOOL Attach(HWND hWnd, SUBCLASSPROC proc);
    // Takes the skin's procedure out of the window's chain again.
    void Detach();
    // The window's procedure as it was before the skin came.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL IsDetached() const { return m_bDetached; }

    // Runs WindowProc for the skin's subclass procedures, so that an object
    // detached meanwhile is deleted only once nothing of it runs any more.
    static LRESULT Dispatch(CFlatSkinSubclass* target, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Deletes the object now, or marks it for Dispatch to delete when one of
    // its calls is still running.
    static void Release(CFlatSkinSubclass* target);

private:
    SUBCLASSPROC m_proc;
    int m_calls;           // calls of WindowProc running for this object
    bool m_bDetached;
};

class CFlatDialogSubclass : public CFlatSkinSubclass {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
