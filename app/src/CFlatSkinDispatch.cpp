// CFlatSkin::SubclassControl: the painter for a control by its window class
// and style, and the inner controls skinned with it.
#include "CFlatSkin.h"
#include "CFlatSkinButtonPainters.h"
#include "CFlatSkinFieldPainters.h"
#include "CFlatSkinItemPainters.h"
#include "CFlatSkinScrollPainters.h"
#include "CFlatSkinRegistry.h"

#include <new>
#include <wchar.h>

namespace {

// Window class names are not case-sensitive in Windows, so the comparison ignores case too.
bool ClassIs(const wchar_t* className, const wchar_t* name)
{
    return _wcsicmp(className, name) == 0;
}

template <class Painter>
CFlatSkinPainter* Make()
{
    // When memory runs out this gives NULL, which SubclassControl handles like a control that
    // needs no painter.
    return new (std::nothrow) Painter;
}

} // namespace

// Picks a painter, attaches it to the window, enters it in g_skinPainters and makes sure the hover
// timer runs. FALSE means that this window got no painter; its children may still have been
// skinned on the way, as with a simple combo box.
BOOL CFlatSkin::SubclassControl(HWND hWnd, LPCWSTR className)
{
    if (hWnd == NULL || FindPainter(hWnd) != NULL)
        return FALSE;
    // The buffer starts zeroed and at most 63 characters are copied, so a longer class name is cut
    // but still terminated.
    wchar_t name[64] = {};
    if (className != NULL)
        wcsncpy(name, className, 63);
    else if (::GetClassNameW(hWnd, name, 64) <= 0)
        return FALSE;
    CFlatSkinPainter* painter = ChoosePainter(hWnd, name);
    // An inner control may have taken this window meanwhile.
    if (painter == NULL || FindPainter(hWnd) != NULL) {
        delete painter;
        return FALSE;
    }
    if (!painter->Attach(hWnd, &ControlWndProc)) {
        delete painter;
        return FALSE;
    }
    try {
        g_skinPainters[hWnd] = painter;
    } catch (...) {
        // The painter is already attached to the window here, so it goes through Release instead
        // of a plain delete.
        CFlatSkinSubclass::Release(painter);
        return FALSE;
    }
    StartTimer();
    return TRUE;
}

// Returns a new painter that the caller owns, or NULL to leave the window as it is. For container
// classes it also calls SubclassControl on the children, so the two methods recurse down the
// window tree.
CFlatSkinPainter* CFlatSkin::ChoosePainter(HWND hWnd, const wchar_t* name)
{
    const DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    const bool clientEdge = (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    HWND first = ::GetWindow(hWnd, GW_CHILD);

    if (ClassIs(name, L"Button")) {
        // Owner-drawn, group boxes and flat buttons stay as they are.
        if ((style & 0xB) == 0xB || (style & 7) == 7 || (style & BS_FLAT))
            return NULL;
        // Check boxes have to be tested before radio buttons, because the three-state types share
        // bit 4 with BS_RADIOBUTTON: BS_AUTO3STATE is 6 and matches style & 2 here, but would also
        // match style & 4 below.
        if ((style & 3) == 3 || (style & 2) || (style & 5) == 5)
            return Make<CFlatCheckBoxPainter>();
        if ((style & 9) == 9 || (style & 4))
            return Make<CFlatRadioPainter>();
        return Make<CFlatButtonPainter>();
    }
    if (ClassIs(name, L"ComboBox")) {
        // The type has to be compared under the mask: CBS_DROPDOWNLIST is 3 and contains the bit
        // of CBS_SIMPLE, which is 1.
        if ((style & 3) == CBS_SIMPLE) {
            // Its edit and its list are skinned instead.
            for (HWND child = first; child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
                SubclassControl(child, NULL);
            return NULL;
        }
        return Make<CFlatComboPainter>();
    }
    if (ClassIs(name, L"Edit")) {
        // An edit in a simple combo box gets its painter even without a client edge, as its frame
        // is drawn on the combo box. Other edits need the edge.
        HWND parent = ::GetParent(hWnd);
        wchar_t parentClass[64] = {};
        if (parent != NULL && ::GetClassNameW(parent, parentClass, 64) > 0 && ClassIs(parentClass, L"ComboBox") &&
            (::GetWindowLongW(parent, GWL_STYLE) & 3) == CBS_SIMPLE)
            return Make<CFlatComboEditPainter>();
        return clientEdge ? Make<CFlatEditPainter>() : NULL;
    }
    if (ClassIs(name, L"ListBox") || ClassIs(name, L"SysTreeView32") || ClassIs(name, L"ComboLBox") ||
        ClassIs(name, L"msctls_hotkey32") || ClassIs(name, L"RichEdit") || ClassIs(name, L"RichEdit20W"))
        return clientEdge ? Make<CFlatSkinPainter>() : NULL;
    if (ClassIs(name, L"SysListView32")) {
        if (!clientEdge)
            return NULL;
        // With no child window first is NULL, which SubclassControl turns down, so no test is
        // needed here.
        SubclassControl(first, NULL);       // its header
        return Make<CFlatSkinPainter>();
    }
    if (ClassIs(name, L"SHELLDLL_DefView") || ClassIs(name, L"ComboBoxEx32")) {
        SubclassControl(first, NULL);       // the list view, the inner combo box
        return NULL;
    }
    if (ClassIs(name, L"SysDateTimePick32")) {
        if (!clientEdge)
            return NULL;
        // The up-down child comes back through this method and gets the spin painter.
        if (style & DTS_UPDOWN)
            SubclassControl(first, NULL);
        return Make<CFlatDateTimePainter>();
    }
    if (ClassIs(name, L"SysMonthCal32"))
        return Make<CFlatSkinPainter>();
    if (ClassIs(name, L"msctls_updown32"))
        return Make<CFlatSpinPainter>();
    if (ClassIs(name, L"ScrollBar"))
        return (style & (SBS_SIZEBOX | SBS_SIZEGRIP)) ? NULL : Make<CFlatScrollBarPainter>();
    if (ClassIs(name, L"SysIPAddress32"))
        return clientEdge ? Make<CFlatIPAddressPainter>() : NULL;
    if (ClassIs(name, L"msctls_trackbar32"))
        return Make<CFlatTrackBarPainter>();
    if (ClassIs(name, L"SysHeader32"))
        return (style & HDS_BUTTONS) ? Make<CFlatHeaderPainter>() : NULL;
    if (ClassIs(name, L"ToolbarWindow32")) {
        if (style & TBSTYLE_FLAT)
            return NULL;
        // Controls placed on the tool bar are skinned by their own class, before the bar itself is
        // attached.
        for (HWND child = first; child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
            SubclassControl(child, NULL);
        return Make<CFlatToolBarPainter>();
    }
    if (ClassIs(name, L"SysTabControl32")) {
        CFlatTabPainter* tab = new (std::nothrow) CFlatTabPainter;
        SubclassControl(first, NULL);       // its scroll arrows, when it has them
        return tab;
    }
    return NULL;
}
