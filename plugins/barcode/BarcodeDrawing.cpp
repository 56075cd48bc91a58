// Maps Zint's vector picture into the caller's rectangle: the bars and
// modules a filled region, hexagons filled polygons, so the symbol is as
// sharp as the device draws.
#include "BarcodeDrawing.h"
#include "BarcodeSymbol.h"
#include "DrawingNotice.h"
#include "CDC.h"
#include "CRgn.h"
#include "CScopedSelect.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <vector>

namespace {

// Zint's units (y downward from the top left) to logical 0.01 mm (y upward).
struct VectorMapping {
    double left, top, scaleX, scaleY;
    int X(float x) const { return static_cast<int>(std::lround(left + x * scaleX)); }
    int Y(float y) const { return static_cast<int>(std::lround(top - y * scaleY)); }
};

void AddRectangle(std::vector<RECT>& rects, const VectorMapping& map, const zint_vector_rect& rect)
{
    int x0 = map.X(rect.x), x1 = map.X(rect.x + rect.width);
    int y0 = map.Y(rect.y), y1 = map.Y(rect.y + rect.height);
    if (x0 == x1 || y0 == y1)
        return;
    rects.push_back({x0, y0, x1, y1});   // the region normalizes it
}

void AddHexagon(std::vector<POINT>& points, std::vector<INT>& counts, const VectorMapping& map,
                const zint_vector_hexagon& hexagon)
{
    // A regular hexagon of the given diameter, pointed up and down unless
    // rotated by 90 or 270 degrees.
    const double pi = 3.14159265358979323846;
    double start = (hexagon.rotation == 90 || hexagon.rotation == 270) ? 0.0 : pi / 2;
    for (int i = 0; i < 6; ++i) {
        double angle = start + i * pi / 3;
        points.push_back({map.X(static_cast<float>(hexagon.x + hexagon.diameter / 2 * std::cos(angle))),
                          map.Y(static_cast<float>(hexagon.y + hexagon.diameter / 2 * std::sin(angle)))});
    }
    counts.push_back(6);
}

void FillPolygons(CDC* dc, const std::vector<POINT>& points, const std::vector<INT>& counts, COLORREF colour)
{
    if (counts.empty())
        return;
    CBrush brush(colour);
    CScopedSelect selectBrush(dc, &brush);
    CScopedSelect selectPen(dc, GetStockObject(NULL_PEN));
    int oldMode = dc->SetPolyFillMode(WINDING);
    dc->PolyPolygon(points.data(), counts.data(), static_cast<int>(counts.size()));
    dc->SetPolyFillMode(oldMode);
}

// The bars and modules as one region: it fills as a set of polygons does,
// and a printer driver writes it one short command a rectangle (a polygon
// costs it one command a corner).
void FillRectangles(CDC* dc, const std::vector<RECT>& rects, COLORREF colour)
{
    if (rects.empty())
        return;
    CRgn region;
    if (!region.CreateFromRects(rects.data(), static_cast<int>(rects.size())))
        return;
    CBrush brush(colour);
    dc->FillRgn(&region, &brush);
}

void DrawCircles(CDC* dc, const VectorMapping& map, const zint_vector_circle* circle)
{
    double scale = std::min(map.scaleX, map.scaleY);
    for (; circle; circle = circle->next) {
        COLORREF colour = circle->colour ? RGB(255, 255, 255) : RGB(0, 0, 0);
        float radius = circle->diameter / 2;
        int left = map.X(circle->x - radius), right = map.X(circle->x + radius);
        int top = map.Y(circle->y - radius), bottom = map.Y(circle->y + radius);
        if (circle->width > 0) {
            CPen pen;
            pen.CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(circle->width * scale))), colour);
            CScopedSelect selectPen(dc, &pen);
            CScopedSelect selectBrush(dc, GetStockObject(NULL_BRUSH));
            dc->Ellipse(left, top, right, bottom);
        } else {
            CBrush brush(colour);
            CScopedSelect selectBrush(dc, &brush);
            CScopedSelect selectPen(dc, GetStockObject(NULL_PEN));
            dc->Ellipse(left, top, right, bottom);
        }
    }
}

CString FromUtf8(const unsigned char* text, int length)
{
    const char* bytes = reinterpret_cast<const char*>(text);
    if (length <= 0)
        length = static_cast<int>(std::strlen(bytes));
    int size = MultiByteToWideChar(CP_UTF8, 0, bytes, length, nullptr, 0);
    if (size <= 0)
        return CString();
    std::vector<wchar_t> wide(size);
    MultiByteToWideChar(CP_UTF8, 0, bytes, length, wide.data(), size);
    return CString::FromWide(wide.data(), size);
}

// The readable text's face: the program's default text face (SimSun), the
// face a new text item is drawn with. A label of a bound text and a barcode
// then prints with one font; a second face costs the printer driver a font
// download on every page (for a TrueType face sent whole, byte by byte, more
// than the label's bars cost).
const char kReadableFace[] = "宋体";

// The readable text's fonts, kept between draws: a print run draws the same
// few sizes on every label.
class CTextFonts {
public:
    CFont* Get(int height, int escapement)
    {
        for (Entry& entry : m_entries) {
            if (entry.height == height && entry.escapement == escapement)
                return &entry.font;
        }
        if (m_entries.size() >= 8)
            m_entries.clear();
        m_entries.emplace_back();
        Entry& entry = m_entries.back();
        entry.height = height;
        entry.escapement = escapement;
        entry.font.CreateFont(-height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, GB2312_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                              kReadableFace);
        return &entry.font;
    }

private:
    struct Entry {
        int height = 0;
        int escapement = 0;
        CFont font;
    };
    std::list<Entry> m_entries;
};

CTextFonts g_textFonts;

void DrawStrings(CDC* dc, const VectorMapping& map, const zint_vector_string* string)
{
    double scale = std::min(map.scaleX, map.scaleY);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF oldColour = dc->SetTextColor(RGB(0, 0, 0));
    UINT oldAlign = dc->GetTextAlign();
    for (; string; string = string->next) {
        int height = static_cast<int>(std::lround(string->fsize * scale));
        if (height <= 0)
            continue;
        // Zint turns clockwise; GDI's escapement turns counter-clockwise.
        int escapement = ((360 - string->rotation) % 360) * 10;
        CScopedSelect selectFont(dc, g_textFonts.Get(height, escapement));
        UINT align = string->halign == 1 ? TA_LEFT : string->halign == 2 ? TA_RIGHT : TA_CENTER;
        dc->SetTextAlign(align | TA_BASELINE);
        dc->TextOut(map.X(string->x), map.Y(string->y), FromUtf8(string->text, string->length));
    }
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
}

} // namespace

void DrawBarcodeSymbol(CDC* dc, const RECT& rect, const CBarcodeSymbol& symbol)
{
    const zint_vector* vector = symbol.Vector();
    int left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
    int top = std::max(rect.top, rect.bottom), bottom = std::min(rect.top, rect.bottom);
    if (!vector || right <= left || top <= bottom)
        return;
    double width = right - left, height = top - bottom;
    VectorMapping map{double(left), double(top), width / vector->width, height / vector->height};
    if (symbol.IsTwoDimensional()) {
        double scale = std::min(map.scaleX, map.scaleY);
        map.left += (width - vector->width * scale) / 2;
        map.top -= (height - vector->height * scale) / 2;
        map.scaleX = map.scaleY = scale;
    }

    std::vector<RECT> bars, whiteBars;
    for (const zint_vector_rect* bar = vector->rectangles; bar; bar = bar->next)
        AddRectangle(bar->colour == 8 ? whiteBars : bars, map, *bar);
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const zint_vector_hexagon* hexagon = vector->hexagons; hexagon; hexagon = hexagon->next)
        AddHexagon(points, counts, map, *hexagon);
    FillRectangles(dc, bars, RGB(0, 0, 0));
    FillPolygons(dc, points, counts, RGB(0, 0, 0));
    FillRectangles(dc, whiteBars, RGB(255, 255, 255));
    DrawCircles(dc, map, vector->circles);
    DrawStrings(dc, map, vector->strings);
}

void DrawBarcodeBlock(CDC* dc, const RECT& rect, const BarCodeSettingBlock& block)
{
    CBarcodeSymbol symbol;
    if (symbol.Encode(block))
        DrawBarcodeSymbol(dc, rect, symbol);
    else
        DrawNotice(dc, rect, symbol.Reason());
}
