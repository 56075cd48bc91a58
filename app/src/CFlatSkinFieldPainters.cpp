// The painters of edits, combo boxes, date-time pickers and IP-address controls.
#include "CFlatSkinFieldPainters.h"

#include <wchar.h>

namespace {

// A NULL window or a failed class query counts as no match, so callers can pass the result of
// GetWindow straight in.
bool IsClass(HWND hWnd, const wchar_t* name)
{
    wchar_t buffer[64] = {};
    return hWnd != NULL && ::GetClassNameW(hWnd, buffer, 64) > 0 && _wcsicmp(buffer, name) == 0;
}

} // namespace

// --- edit ------------------------------------------------------------------

HWND CFlatEditPainter::BuddyUpDown() const
{
    // Only the next sibling in z-order is looked at, and it has to name this edit as its buddy; an
    // up-down that merely follows the edit is not taken for its partner.
    HWND next = ::GetWindow(m_hWnd, GW_HWNDNEXT);
    if (!IsClass(next, UPDOWN_CLASSW))
        return NULL;
    return (HWND)::SendMessageW(next, UDM_GETBUDDY, 0, 0) == m_hWnd ? next : NULL;
}

LRESULT CFlatEditPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_ENABLE)
        return CFlatSkinPainter::WindowProc(message, wParam, lParam);
    LRESULT result = Default(message, wParam, lParam);
    Repaint();
    // The up-down draws its part of this edit's frame again.
    if (!IsDetached()) {
        // The message is sent, not posted, so the up-down paints after the edit's frame has been
        // dealt with and before this method returns.
        if (HWND upDown = BuddyUpDown())
            ::SendMessageW(upDown, WM_PAINT, 0, 0);
    }
    return result;
}

void CFlatEditPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    CRect frame(rect);
    HWND upDown = BuddyUpDown();
    DWORD upStyle = upDown != NULL ? (DWORD)::GetWindowLongW(upDown, GWL_STYLE) : 0;
    if (upStyle & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) {
        // One frame around both: it runs on under the up-down, which draws
        // the line along its own top (and left side) here.
        RECT window;
        ::GetWindowRect(upDown, &window);
        // With an up-down 18 wide and an edge of 2, the frame grows by 16 on the up-down's side,
        // and the line drawn below is 15 pixels long, starting at (1, 1).
        int w = window.right - window.left, h = window.bottom - window.top;
        int e = ::GetSystemMetrics(SM_CXEDGE);
        if (upStyle & UDS_ALIGNRIGHT)
            frame.right += w - e;
        else
            frame.left -= w - e;
        int colour = !IsEnabled() ? kFace : (IsLit() ? kDarkShadow : kHighlight);
        CScopedDC spin(upDown, ::GetDC(upDown));
        if (spin.dc.m_hDC != NULL) {
            FillSolidRect(spin.dc, 1, 1, w - e - 1, 1, colour);
            if (upStyle & UDS_ALIGNLEFT)
                FillSolidRect(spin.dc, 1, 1, 1, h - e - 1, colour);
        }
    }
    // The style is read again at each drawing because EM_SETREADONLY can change it at run time.
    // The flag has to be set before the base DrawFrame, which picks the inner colours from it.
    if (Style() & ES_READONLY)
        m_state |= kReadOnly;
    else
        m_state &= ~kReadOnly;
    CFlatSkinPainter::DrawFrame(dc, frame);
}

// The frame lies outside the edit, so it is drawn on the parent combo box. The edit's size grows
// by 3 on each side, 100 by 20 becoming 106 by 26, and starts at the combo box's own corner. The
// combo box is returned because the context must be released with the window it came from.
HWND CFlatComboEditPainter::GetFrameDC(HDC* dc, RECT* rect)
{
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    ::InflateRect(&window, 3, 3);
    SetRect(rect, 0, 0, window.right - window.left, window.bottom - window.top);
    HWND combo = ::GetParent(m_hWnd);
    *dc = ::GetWindowDC(combo);
    return combo;
}

// --- combo box ---------------------------------------------------------------

LRESULT CFlatComboPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_LBUTTONUP) {
        // The inner edit reports its focus to the combo box by EN_SETFOCUS; by then GetFocus
        // returns the edit, so HasFocus can see it.
        bool edgeCase = message == WM_COMMAND ? HIWORD(wParam) == EN_SETFOCUS : lParam == -1;
        if (edgeCase)
            Repaint();
        return Default(message, wParam, lParam);
    }
    return CFlatSkinPainter::WindowProc(message, wParam, lParam);
}

BOOL CFlatComboPainter::HasFocus()
{
    // In this style the focus sits in the child edit and not in the combo box, so both have to be
    // checked.
    if ((Style() & 3) == CBS_DROPDOWN) {
        HWND edit = ::GetWindow(m_hWnd, GW_CHILD);
        if (edit != NULL && ::GetFocus() == edit)
            return TRUE;
    }
    return CFlatSkinPainter::HasFocus();
}

void CFlatComboPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    CFlatSkinPainter::DrawFrame(dc, rect);
    CRect button(rect);
    button.DeflateRect(2, 2);
    // The button lies inside the two-pixel frame: in a rectangle from 0 to 100 with a scroll-bar
    // size of 17 it runs from 81 to 98.
    button.left = button.right - ::GetSystemMetrics(SM_CXHSCROLL);
    // Four face-coloured lines wipe out the button's edges on a disabled control.
    if (!IsEnabled())
        DrawFrames2(dc, button, kFace, kFace, kFace, kFace);
    else
        DrawButtonBox(dc, button, IsLit());
}

void CFlatDateTimePainter::DrawFrame(CDC& dc, const CRect& rect)
{
    // With DTS_UPDOWN the up-down child has a spin painter of its own.
    if (Style() & DTS_UPDOWN)
        CFlatSkinPainter::DrawFrame(dc, rect);
    else
        CFlatComboPainter::DrawFrame(dc, rect);
}

// --- IP address --------------------------------------------------------------

LRESULT CFlatIPAddressPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The address fields are child edits, so focus changes arrive as their notifications and not
    // as WM_SETFOCUS on this window.
    if (message == WM_COMMAND && (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == EN_KILLFOCUS)) {
        Repaint();
        return Default(message, wParam, lParam);
    }
    return CFlatSkinPainter::WindowProc(message, wParam, lParam);
}

BOOL CFlatIPAddressPainter::HasFocus()
{
    HWND focus = ::GetFocus();
    // The control counts as focused when one of its direct children has the focus.
    return focus != NULL && ::GetParent(focus) == m_hWnd;
}
