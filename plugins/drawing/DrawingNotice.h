// DrawNotice: what a drawing plug-in draws instead of a symbol or shape it
// cannot draw: a red outline of the rectangle and a short reason in red,
// centred, the same words on the screen and on paper.
#pragma once

#include "CDC.h"
#include "CScopedSelect.h"

#include <algorithm>

// rect is in the context's logical 0.01 mm units, y growing upward (top >
// bottom); reason is code page 936.
inline void DrawNotice(CDC* dc, const RECT& rect, const CString& reason)
{
    const COLORREF red = RGB(220, 0, 0);
    CRect box(std::min(rect.left, rect.right), std::max(rect.top, rect.bottom), std::max(rect.left, rect.right),
              std::min(rect.top, rect.bottom));
    int width = box.right - box.left;
    int height = box.top - box.bottom;
    if (width <= 0 || height <= 0)
        return;

    CPen pen;
    pen.CreatePen(PS_SOLID, std::max(1, std::min(25, std::min(width, height) / 20)), red);
    CScopedSelect selectPen(dc, &pen);
    CScopedSelect selectBrush(dc, GetStockObject(NULL_BRUSH));
    dc->Rectangle(box.left, box.top, box.right, box.bottom);

    // One line of text: as tall as a third of the box (at most 3.5 mm),
    // narrowed until it fits the box's width.
    int fontHeight = std::max(1, std::min(350, height / 3));
    for (int attempt = 0; attempt < 4; ++attempt) {
        CFont font;
        font.CreateFont(-fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "宋体");
        CScopedSelect selectFont(dc, &font);
        CSize extent = dc->GetTextExtent(reason);
        int room = width * 9 / 10;
        if (extent.cx > room && attempt < 3 && extent.cx > 0) {
            fontHeight = std::max(1, static_cast<int>(static_cast<long long>(fontHeight) * room / extent.cx));
            continue;
        }
        UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
        int oldMode = dc->SetBkMode(TRANSPARENT);
        COLORREF oldColor = dc->SetTextColor(red);
        dc->TextOut((box.left + box.right) / 2, (box.top + box.bottom) / 2 - fontHeight * 2 / 5, reason);
        dc->SetTextColor(oldColor);
        dc->SetBkMode(oldMode);
        dc->SetTextAlign(oldAlign);
        break;
    }
}
