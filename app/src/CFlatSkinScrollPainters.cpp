// The painters of up-down controls and scroll-bar controls.
#include "CFlatSkinScrollPainters.h"
#include "CFlatSkin.h"

// --- up-down -----------------------------------------------------------------

void CFlatSpinPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    DWORD style = Style();
    CRect box(rect);
    HWND buddy = (HWND)::SendMessageW(m_hWnd, UDM_GETBUDDY, 0, 0);
    CFlatSkinPainter* buddyPainter = buddy != NULL ? CFlatSkin::FindPainter(buddy) : NULL;
    // An up-down without an alignment style keeps the full rectangle, even with a buddy. An
    // aligned one is inset by 2 pixels at the top, the bottom and the outer side only, so it still
    // touches the buddy: right-aligned, (0,0)-(17,23) becomes (0,2)-(15,21).
    if (buddy != NULL && (style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT))) {
        box.top += 2;
        box.bottom -= 2;
        if (style & UDS_ALIGNLEFT)
            box.left += 2;
        else
            box.right -= 2;
        if (buddyPainter != NULL && !buddyPainter->IsLit()) {
            // The buddy's flat frame runs on across the up-down.
            bool enabled = ::IsWindowEnabled(buddy) != FALSE;
            int c1 = enabled ? kHighlight : kFace, c2 = enabled ? kLight : kFace;
            FillSolidRect(dc, box.left, box.top - 1, box.right, 1, c1);
            FillSolidRect(dc, box.left, box.bottom, box.right, 1, c2);
            if (style & UDS_ALIGNLEFT)
                FillSolidRect(dc, box.left - 1, box.top - 1, 1, box.bottom, c1);
            else
                FillSolidRect(dc, box.right, box.top - 1, 1, box.bottom, c2);
        }
    }

    // With a buddy, the buddy's enabled state decides, not the up-down's own. A disabled one is
    // drawn unlit even while IsLit() holds.
    bool enabled = ::IsWindowEnabled(buddy != NULL ? buddy : m_hWnd) != FALSE;
    CRect first(box), second(box);
    if (style & UDS_HORZ) {
        // Both halves get the same size, and an odd pixel stays as a gap between them: a width of
        // 17 gives 8 pixels, a gap of 1, then 8 pixels.
        first.right = box.left + box.Width() / 2;
        second.left = first.right + box.Width() % 2;
    } else {
        first.bottom = box.top + box.Height() / 2;
        second.top = first.bottom + box.Height() % 2;
    }
    DrawButtonBox(dc, first, IsLit() && enabled);
    DrawButtonBox(dc, second, IsLit() && enabled);

    // The buddy (or the control this up-down belongs to) lights with it.
    CFlatSkinPainter* target = buddyPainter != NULL ? buddyPainter : CFlatSkin::FindPainter(::GetParent(m_hWnd));
    if (target == NULL || !::IsWindowEnabled(target->m_hWnd))
        return;
    // The state is passed on before the repaint, so that the partner can be drawn with it.
    target->SetHot(IsLit());
    target->Repaint();
}

// --- scroll bar --------------------------------------------------------------

LRESULT CFlatScrollBarPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    bool redraw = false;
    switch (message) {
    case SBM_SETPOS:
        redraw = lParam != 0 && wParam != 0;
        break;
    case SBM_SETRANGEREDRAW:
        redraw = true;
        break;
    case SBM_SETSCROLLINFO:
        // For this message wParam is the redraw flag, so a caller that asks for no redraw causes
        // no repaint here either.
        redraw = wParam != 0;
        break;
    default:
        return CFlatSkinPainter::WindowProc(message, wParam, lParam);
    }
    // The control's answer (the old or the new position) goes back unchanged.
    LRESULT result = Default(message, wParam, lParam);
    // The system control may draw itself while it handles the message, so the flat drawing has to
    // follow Default() to end up on top.
    if (redraw)
        Repaint();
    return result;
}

void CFlatScrollBarPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    DrawScrollBar(dc, rect, (Style() & SBS_VERT) != 0, TRUE);
}
