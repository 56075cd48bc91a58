// The painters of push buttons, check boxes and radio buttons.
#include "CFlatSkinButtonPainters.h"

namespace {

// Offsets from the ring's origin, drawn pixel by pixel.
struct RingPoint {
    // Offsets in the four tables run from 0 to 11, so the whole ring fits a square of 12 by 12
    // pixels.
    signed char dx, dy;
};

const RingPoint kOuterUpperLeft[] = {{1, 9}, {1, 8}, {0, 7}, {0, 6}, {0, 5}, {0, 4}, {1, 3}, {1, 2},
                                     {2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 1}, {9, 1}};
const RingPoint kInnerUpperLeft[] = {{2, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {2, 3}, {2, 2},
                                     {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 2}};
const RingPoint kInnerLowerRight[] = {{2, 9}, {3, 9}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 9},
                                      {9, 9}, {9, 8}, {10, 7}, {10, 6}, {10, 5}, {10, 4}, {9, 3}};
// The lower-right tables mirror the upper-left ones through the ring's centre: (dx, dy) has its
// partner at (11 - dx, 11 - dy), as (1, 9) and (10, 2) do. A change of shape has to be made on
// both sides.
const RingPoint kOuterLowerRight[] = {{2, 10}, {3, 10}, {4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 10}, {9, 10},
                                      {10, 9}, {10, 8}, {11, 7}, {11, 6}, {11, 5}, {11, 4}, {10, 3}, {10, 2}};

// N is deduced from the table, so no separate count can get out of step with it. The colour is a
// system colour index, not an RGB value.
template <size_t N>
void DrawPoints(CDC& dc, int x, int y, const RingPoint (&points)[N], int colour)
{
    COLORREF rgb = ::GetSysColor(colour);
    for (const RingPoint& p : points)
        dc.SetPixel(x + p.dx, y + p.dy, rgb);
}

} // namespace

// --- push button -----------------------------------------------------------

LRESULT CFlatButtonPainter::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT || message == BM_SETCHECK) {
        // The control handles the message first, since it can redraw itself while doing so;
        // Repaint then works from the new text or check state.
        LRESULT result = Default(message, wParam, lParam);
        Repaint();
        return result;
    }
    return CFlatSkinPainter::WindowProc(message, wParam, lParam);
}

void CFlatButtonPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    bool lit = IsLit();
    // A disabled default button loses the heavy outer frame and is drawn by one of the cases
    // below.
    bool isDefault = (Style() & 0xB) == BS_DEFPUSHBUTTON && IsEnabled();
    // This matters for push-like check boxes and radio buttons, whose painters hand their drawing
    // to this method.
    bool checked = ::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) != 0;
    if (isDefault)
        DrawFrames3(dc, rect, kDarkShadow, kDarkShadow, kHighlight, lit ? kDarkShadow : kShadow,
                    lit ? kLight : kFace, lit ? kShadow : kFace);
    else if (checked)
        DrawFrames2(dc, rect, lit ? kDarkShadow : kShadow, kHighlight, lit ? kShadow : kFace, lit ? kLight : kFace);
    else
        DrawFrames3(dc, rect, kHighlight, lit ? kDarkShadow : kShadow, lit ? kLight : kFace, lit ? kShadow : kFace,
                    kFace, kFace);
}

// --- check box -------------------------------------------------------------

int CFlatCheckBoxPainter::MarkTop(const CRect& rect) const
{
    // BS_VCENTER is BS_TOP and BS_BOTTOM together, so it equals neither and reaches the last
    // return: in a rectangle 23 high the 13-pixel box starts 5 below the top.
    DWORD vertical = Style() & (BS_TOP | BS_BOTTOM);
    if (vertical == BS_TOP)
        return rect.top + 1;
    if (vertical == BS_BOTTOM)
        return rect.bottom - 15;
    return rect.top + (rect.Height() - 13) / 2;     // BS_VCENTER, or no alignment given
}

void CFlatCheckBoxPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    if (Style() & BS_PUSHLIKE) {
        CFlatButtonPainter::DrawFrame(dc, rect);
        return;
    }
    int top = MarkTop(rect);
    int left = (Style() & BS_LEFTTEXT) ? rect.right - 13 : rect.left;
    CRect box(left, top, left + 13, top + 13);
    // Being hot wins over being disabled. In each case only the two outer pixels of the box are
    // drawn, so the check mark inside is left alone.
    if (m_state & kHot)
        DrawFrames2(dc, box, kDarkShadow, kHighlight, kShadow, kFace);
    else if (!IsEnabled())
        DrawFrames2(dc, box, kShadow, kHighlight, kFace, kFace);
    else {
        int c = ::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_INDETERMINATE ? kHighlight : kWindow;
        DrawFrames2(dc, box, kShadow, kHighlight, c, c);
    }
}

// --- radio button ----------------------------------------------------------

void CFlatRadioPainter::DrawFrame(CDC& dc, const CRect& rect)
{
    if (Style() & BS_PUSHLIKE) {
        CFlatButtonPainter::DrawFrame(dc, rect);
        return;
    }
    int y = MarkTop(rect);
    // At rect.right - 12 the ring's last column, offset 11, falls on the last pixel inside the
    // rectangle.
    int x = (Style() & BS_LEFTTEXT) ? rect.right - 12 : rect.left + 1;
    bool hot = (m_state & kHot) != 0, enabled = IsEnabled() != FALSE;
    // The mark inside the ring stays as the control drew it.
    DrawPoints(dc, x, y, kOuterUpperLeft, kShadow);
    DrawPoints(dc, x, y, kInnerUpperLeft, hot ? kDarkShadow : (enabled ? kWindow : kFace));
    DrawPoints(dc, x, y, kInnerLowerRight, kFace);
    // The || binds tighter than the conditional, so kHighlight is used only when the button is
    // neither hot nor enabled.
    DrawPoints(dc, x, y, kOuterLowerRight, hot || enabled ? kWindow : kHighlight);
}
