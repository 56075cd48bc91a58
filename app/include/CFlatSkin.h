// CFlatSkin: gives the standard controls of a thread's dialogs a flat look.
//
// A WH_CALLWNDPROC hook on the thread sees every dialog at WM_INITDIALOG; each
// recognised child control then gets a painter (CFlatSkinPainter) chosen by
// its window class and style, which lets the control paint and draws flat
// one-pixel frames over its 3-D border. Controls created later in a skinned
// dialog are skinned when the dialog hears of them (WM_PARENTNOTIFY). One
// 100 ms thread timer lights the control under the mouse; it runs only while
// at least one painter exists.
//
// Everything runs on the hooked user-interface thread; the registries are
// process-wide and take no lock.
#pragma once

#include <windows.h>

class CFlatSkinPainter;
class CFlatDialogSubclass;

class CFlatSkin {
public:
    CFlatSkin();
    virtual ~CFlatSkin();

    // The process-wide skin object.
    static CFlatSkin* GetInstance();

    // threadId -1 (or 0) is the calling thread. mode 1 skins the controls of
    // every dialog; any other mode skins every child window at its WM_CREATE.
    // A thread is hooked once; a second call only sets the mode.
    void Install(DWORD threadId, int mode);
    void Uninstall(DWORD threadId);
    BOOL IsInstalled(DWORD threadId) const;

    static LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam);

    void SubclassDialog(HWND hDlg);
    // className NULL: the window's own class name decides the painter.
    BOOL SubclassControl(HWND hWnd, LPCWSTR className);
    BOOL UnsubclassControl(HWND hWnd);
    void AttachDialog(HWND hDlg);
    void DetachDialog(HWND hDlg);

    void OnHoverTimer();
    // Whether msg is a tick of the hover timer.
    BOOL IsHoverTick(const MSG* msg) const;
    static void CALLBACK TimerProc(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD time);

    static LRESULT CALLBACK ControlWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR idSubclass, DWORD_PTR refData);
    static LRESULT CALLBACK DialogWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR idSubclass, DWORD_PTR refData);

    // For the painters: the painter of any window (a buddy, a parent), and
    // the skinned window that is drawn hot now (NULL when none).
    static CFlatSkinPainter* FindPainter(HWND hWnd);
    static CFlatDialogSubclass* FindDialog(HWND hDlg);
    static HWND GetHotWindow();

    int m_mode;             // the mode of the last Install
    UINT_PTR m_timerId;     // the hover timer; 0 while it does not run

private:
    CFlatSkin(const CFlatSkin&) = delete;
    CFlatSkin& operator=(const CFlatSkin&) = delete;

    // The painter for a window of this class and style, or NULL; skins the
    // inner controls that belong to it (a list view's header, ...).
    CFlatSkinPainter* ChoosePainter(HWND hWnd, const wchar_t* className);
    void StartTimer();
    void StopTimer();
};
