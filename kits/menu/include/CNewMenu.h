// CNewMenu: the owner-drawn menu kit. A CNewMenu holds one menu (the frame's
// menu bar, a window's system menu); the kit keeps one set of menu pictures
// by command id for every menu of the program, cut from a bitmap of 16 x 15
// pictures in which light grey (192, 192, 192) is transparent, and puts each
// picture beside the menu commands with its id (CNewFrameWnd does so
// whenever a menu opens). The draw style chosen with SetMenuDrawMode holds
// for all menus.
#pragma once

#include "CString.h"

#include <windows.h>

class CWnd;

class CNewMenu {
public:
    // The kit's draw styles. STYLE_XP_FLAT draws the pictures beside the
    // commands on the platform's menu face.
    enum DrawStyle : UINT {
        STYLE_ORIGINAL = 0,   // no pictures
        STYLE_XP_FLAT = 8,
    };

    CNewMenu();
    ~CNewMenu();

    HMENU m_hMenu;
    operator HMENU() const { return m_hMenu; }
    // Takes the menu; a menu held before is dropped (not destroyed).
    BOOL Attach(HMENU menu);
    HMENU Detach();
    // Destroys the menu it holds.
    BOOL DestroyMenu();
    // Drops what it holds and takes wnd's system menu, whose pictures the
    // kit then draws too.
    BOOL TakeSystemMenu(CWnd* wnd);

    static void SetMenuDrawMode(UINT style);
    static UINT GetMenuDrawMode();

    // The pictures of bitmap bitmapId, one per id in that order (the n-th
    // picture for the n-th id). FALSE when the bitmap is missing or holds
    // fewer pictures; the earlier pictures stay then.
    static BOOL LoadMenuPictures(UINT bitmapId, const UINT* ids, int count);
    // The picture of a command (a 32-bit bitmap whose transparent pixels have
    // alpha 0), NULL when it has none.
    static HBITMAP GetPicture(UINT id);
    // Puts the pictures on the commands of menu and of its submenus (in the
    // flat draw style; the original style takes them off).
    static void ApplyPictures(HMENU menu);

    static const int kPictureWidth = 16;
    static const int kPictureHeight = 15;

private:
    CNewMenu(const CNewMenu&) = delete;
    CNewMenu& operator=(const CNewMenu&) = delete;
};
