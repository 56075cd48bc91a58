// CNewMenu: the owner-drawn menu kit. A CNewMenu holds one menu (the frame's
// menu bar, a window's system menu); the kit keeps one set of menu pictures
// by command id for every menu of the program, cut from a bitmap of 16 x 15
// pictures in which light grey (192, 192, 192) is transparent, and puts each
// picture beside the menu commands with its id (CNewFrameWnd does so
// whenever a menu opens). The draw style chosen with SetMenuDrawMode holds
// for all menus.
//
// In the flat style the kit draws the items itself (owner-drawn, the menu
// bar's too) with one face, the platform's menu font, and measures every
// caption by the pixels that face draws (some faces draw wider than their
// text extent says), plus a margin: a caption always fits its item. A
// drop-down's items share its columns: the picture (or check mark), the
// platform's gap, the captions, the accelerators (one column, aligned), and
// room for the arrow the platform draws beside a submenu. The frame passes
// WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR of its menus to the kit.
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

    // The style of every menu from now on, and at once of the bars the kit
    // knows (ApplyPicturesToBar).
    static void SetMenuDrawMode(UINT style);
    static UINT GetMenuDrawMode();

    // The pictures of bitmap bitmapId, one per id in that order (the n-th
    // picture for the n-th id). FALSE when the bitmap is missing or holds
    // fewer pictures; the earlier pictures stay then.
    static BOOL LoadMenuPictures(UINT bitmapId, const UINT* ids, int count);
    // The picture of a command (a 32-bit bitmap whose transparent pixels have
    // alpha 0), NULL when it has none.
    static HBITMAP GetPicture(UINT id);
    // Puts the pictures on the commands of menu and of its submenus and makes
    // their items the kit's to draw (in the flat draw style; the original
    // style gives them back to the platform, without pictures). Call it again
    // when items change (it runs whenever a menu opens).
    static void ApplyPictures(HMENU menu);
    // The same for the menu bar of owner, whose items are laid out in a row,
    // and redraws the bar; the bar follows later changes of the draw style.
    static void ApplyPicturesToBar(HMENU bar, HWND owner);

    // The owner-draw messages of the kit's items; FALSE for any other item.
    static BOOL MeasureItem(MEASUREITEMSTRUCT* measure);
    static BOOL DrawItem(const DRAWITEMSTRUCT* draw);
    // WM_MENUCHAR: the item whose caption has key as its mnemonic
    // (MNC_EXECUTE and its position), or -1 when none has.
    static LRESULT FindMnemonic(HMENU menu, wchar_t key);
    // WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR of the kit's items: TRUE
    // with *result set when it handled the message.
    static BOOL HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The face the kit draws captions with.
    static HFONT GetMenuFont();

    static const int kPictureWidth = 16;
    static const int kPictureHeight = 15;

private:
    CNewMenu(const CNewMenu&) = delete;
    CNewMenu& operator=(const CNewMenu&) = delete;
};
