// Drawing a shape block with GDI in the caller's 0.01 mm mapping, so a line
// width given in 0.01 mm prints that wide at any resolution.
#include "ShapeStyle.h"
#include "DrawingNotice.h"
#include "CDC.h"
#include "CScopedSelect.h"

#include <algorithm>

const char* const kShapeKindNames[SHAPE_KIND_COUNT] = {"矩形", "圆角矩形", "椭圆", "横线", "竖线", "斜线 ＼", "斜线 ／"};
const char* const kShapeLineStyleNames[SHAPE_LINE_STYLE_COUNT] = {"实线", "虚线", "点线"};

namespace {

bool IsColour(int value) { return (static_cast<unsigned>(value) & 0xFF000000u) == 0; }

// The line's pen: a cosmetic one for a hairline, otherwise a geometric pen
// with flat ends so that a line ends where the rectangle does.
HPEN CreateLinePen(int width, COLORREF colour, int style)
{
    static const DWORD kStyles[] = {PS_SOLID, PS_DASH, PS_DOT};
    if (width == 0)
        return CreatePen(static_cast<int>(kStyles[style]), 1, colour);
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | kStyles[style] | PS_ENDCAP_FLAT | PS_JOIN_MITER, static_cast<DWORD>(width),
                        &brush, 0, nullptr);
}

} // namespace

CString ShapeBlockProblem(const ShapeSettingBlock& block)
{
    const int* v = block.values;
    if (v[0] < 0 || v[0] >= SHAPE_KIND_COUNT)
        return "图形: 未知的图形类型";
    if (v[1] < 0 || v[1] > SHAPE_MAX_LINE_WIDTH)
        return "图形: 线宽无效";
    if (!IsColour(v[2]) || (v[3] != SHAPE_NO_FILL && !IsColour(v[3])))
        return "图形: 颜色无效";
    if (v[4] < 0 || v[4] >= SHAPE_LINE_STYLE_COUNT)
        return "图形: 线型无效";
    if (v[5] < 0)
        return "图形: 圆角半径无效";
    return CString();
}

void DrawShapeBlock(CDC* dc, const RECT& rect, const ShapeSettingBlock& block)
{
    CString problem = ShapeBlockProblem(block);
    if (!problem.IsEmpty()) {
        DrawNotice(dc, rect, problem);
        return;
    }
    const int* v = block.values;
    int left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
    int top = std::max(rect.top, rect.bottom), bottom = std::min(rect.top, rect.bottom);
    int width = v[1];
    // The pen is centred on the outline: move the outline inward by half the
    // width so the whole line lies inside the rectangle.
    int half = width / 2;
    int x0 = left + half, x1 = right - (width - half);
    int y0 = top - half, y1 = bottom + (width - half);
    if (x1 < x0)
        x0 = x1 = (left + right) / 2;
    if (y1 > y0)
        y0 = y1 = (top + bottom) / 2;

    HPEN pen = CreateLinePen(width, static_cast<COLORREF>(v[2]), v[4]);
    CBrush fill;
    if (v[3] != SHAPE_NO_FILL)
        fill.CreateSolidBrush(static_cast<COLORREF>(v[3]));
    {
        CScopedSelect selectPen(dc, pen);
        CScopedSelect selectBrush(dc, v[3] != SHAPE_NO_FILL ? fill.m_hObject : GetStockObject(NULL_BRUSH));
        int oldMode = dc->SetBkMode(TRANSPARENT);
        switch (v[0]) {
        case SHAPE_RECTANGLE: {
            POINT corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            dc->Polygon(corners, 4);
            break;
        }
        case SHAPE_ROUNDED_RECTANGLE: {
            int radius = v[5] > 0 ? v[5] : std::min(x1 - x0, y0 - y1) / 8;
            dc->RoundRect(x0, y0, x1, y1, 2 * radius, 2 * radius);
            break;
        }
        case SHAPE_ELLIPSE:
            dc->Ellipse(x0, y0, x1, y1);
            break;
        case SHAPE_HORIZONTAL_LINE:
            dc->MoveTo(left, (top + bottom) / 2);
            dc->LineTo(right, (top + bottom) / 2);
            break;
        case SHAPE_VERTICAL_LINE:
            dc->MoveTo((left + right) / 2, top);
            dc->LineTo((left + right) / 2, bottom);
            break;
        case SHAPE_FALLING_DIAGONAL:
            dc->MoveTo(x0, y0);
            dc->LineTo(x1, y1);
            break;
        case SHAPE_RISING_DIAGONAL:
            dc->MoveTo(x0, y1);
            dc->LineTo(x1, y0);
            break;
        default:
            break;
        }
        dc->SetBkMode(oldMode);
    }
    DeleteObject(pen);
}
