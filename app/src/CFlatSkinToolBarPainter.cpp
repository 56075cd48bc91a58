// The tool-bar painter (tool bars without TBSTYLE_FLAT): flat buttons, the
// enabled one under the mouse raised, checked ones sunken.
#include "CFlatSkinItemPainters.h"

namespace {

// Button i and its rectangle; false for a separator, which is never drawn or hit.
bool GetButton(HWND toolBar, int i, TBBUTTON* button, RECT* rect)
{
    *button = TBBUTTON{};
    *rect = RECT{};
    return ::SendMessageW(toolBar, TB_GETBUTTON, i, (LPARAM)button) && !(button->fsStyle & TBSTYLE_SEP) &&
           ::SendMessageW(toolBar, TB_GETITEMRECT, i, (LPARAM)rect);
}

} // namespace

int CFlatToolBarPainter::ItemAt(POINT client)
{
    int count = (int)::SendMessageW(m_hWnd, TB_BUTTONCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button;
        RECT rect;
        if (GetButton(m_hWnd, i, &button, &rect) && ::PtInRect(&rect, client))
            return i;
    }
    return -1;
}

void CFlatToolBarPainter::DrawFrame(CDC&, const CRect&)
{
    if (Style() & TBSTYLE_FLAT)
        return;
    CScopedDC client(m_hWnd, ::GetDC(m_hWnd));
    if (client.dc.m_hDC == NULL)
        return;
    POINT at = ClientCursor();
    m_hotItem = -1;
    int count = (int)::SendMessageW(m_hWnd, TB_BUTTONCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button;
        RECT rect;
        if (!GetButton(m_hWnd, i, &button, &rect))
            continue;
        bool checked = (button.fsState & TBSTATE_CHECKED) != 0;
        bool hot = false;
        if (::PtInRect(&rect, at)) {
            m_hotItem = i;
            hot = (button.fsState & TBSTATE_ENABLED) != 0;
        }
        if (checked && hot)
            DrawFrames2(client.dc, rect, kDarkShadow, kHighlight, kShadow, kShadow);
        else if (checked)
            DrawFrames2(client.dc, rect, kShadow, kHighlight, kFace, kFace);
        else
            DrawItemBox(client.dc, rect, hot);
    }
}
