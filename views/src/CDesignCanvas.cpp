// CDesignCanvas: rulers, sheet, grid and items in the 0.01 mm mapping.
#include "CDesignCanvas.h"
#include "CDC.h"
#include "CDesktopDC.h"
#include "CScopedSelect.h"
#include "CScreenMapping.h"
#include "CPictureImage.h"
#include "CVellaryDoc.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <vector>

namespace {

// Draws a label for editing, with rulers, shadow, grid and items, and draws the same sheet and
// items centred on a printer page. Lengths are in 0.01 mm with y pointing up, so everything below
// the origin has a negative y and a rectangle's top is greater than its bottom. The document
// supplies the label size and the items and has to be set before anything is drawn or measured. On
// screen the loops for ticks and grid dots are cut to the visible span; drawing an item also
// updates the design flag and pixel rectangle kept in it.
const COLORREF kShadow = RGB(192, 192, 192);
const int kShadowShift = 200;     // 2 mm right and down at every zoom
const int kRulerUnits = 1000;     // 10 mm strips and free margin
const int kCanvasMargin = 2000;   // a ruler and a margin

// Raised or sunken one-line edge of a rectangle (y up: top > bottom).
void DrawEdge(CDC* dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight, int width)
{
    // The pens are declared before the selections, so each is deselected before it is deleted.
    CPen light, dark;
    light.CreatePen(PS_SOLID, width, topLeft);
    dark.CreatePen(PS_SOLID, width, bottomRight);
    {
        CScopedSelect pen(dc, &light);
        dc->MoveTo(r.left, r.bottom);
        dc->LineTo(r.left, r.top);
        dc->LineTo(r.right, r.top);
    }
    // The dark half has no MoveTo: it goes on from the top right corner, where the light half left
    // the current position.
    CScopedSelect pen(dc, &dark);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
}

// A rectangle of the y-up mapping moved inward by d on every side.
CRect Inset(const CRect& r, int d) { return CRect(r.left + d, r.top - d, r.right - d, r.bottom + d); }

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

} // namespace

CDesignCanvas::CDesignCanvas() : m_doc(nullptr), m_background(nullptr), m_zoom(1.0), m_gridStep(500) {}

// A label of 10000 by 5000 gives (0, 0, 12000, -7000) before scaling. Inset by one ruler width at
// zoom 1, that is (1000, -1000, 11000, -6000), the label's own size again.
CRect CDesignCanvas::CanvasRect(int labelWidth, int labelHeight, double zoom)
{
    CRect c(0, 0, labelWidth + kCanvasMargin, -(labelHeight + kCanvasMargin));
    ScaleRect(&c, zoom);
    return c;
}

int CDesignCanvas::RulerWidth() const { return Scaled(kRulerUnits); }

CRect CDesignCanvas::Canvas() const { return CanvasRect(m_doc->m_labelWidth, m_doc->m_labelHeight, m_zoom); }

// Takes the free margin off the right and bottom and keeps the rulers, so the result ends at the
// label's far edges.
CRect CDesignCanvas::PageRect() const
{
    CRect c = Canvas();
    int a = RulerWidth();
    return CRect(c.left, c.top, c.right - a, c.bottom + a);
}

CRect CDesignCanvas::ToPixels(const CRect& logical)
{
    CDesktopDC screen;
    CScreenMapping::Apply(&screen);
    CRect pixels = logical;
    screen.LPtoDP(&pixels);
    return pixels;
}

CPoint CDesignCanvas::ToLogical(CPoint pixels)
{
    CDesktopDC screen;
    CScreenMapping::Apply(&screen);
    screen.DPtoLP(&pixels);
    return pixels;
}

// Without a limit the four bounds are the extreme int values, so comparisons with them cut nothing
// off. Arithmetic on them would overflow, which is why the rulers test Unlimited before computing
// a first tick.
int CDesignCanvas::VisibleLeft() const { return Unlimited() ? INT_MIN : m_visible.left; }
int CDesignCanvas::VisibleRight() const { return Unlimited() ? INT_MAX : m_visible.right; }
int CDesignCanvas::VisibleTop() const { return Unlimited() ? INT_MAX : m_visible.top; }
int CDesignCanvas::VisibleBottom() const { return Unlimited() ? INT_MIN : m_visible.bottom; }

// The order is the stacking order: the sheet's white rectangle would cover a grid or items drawn
// before it. The stock pen and brush selected here are the ones that rectangle uses.
void CDesignCanvas::DrawScreen(CDC* dc, bool showGrid)
{
    CRect c = Canvas();
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(WHITE_BRUSH);
    DrawRulers(dc, c);
    DrawLabelSheet(dc, c, false);
    if (showGrid) DrawGrid(dc, c);
    DrawItems(dc, c, false);
}

LOGFONTW CDesignCanvas::RulerFont() const
{
    // The platform's face for screen texts, which stays legible small: 4 mm
    // at the zoom, but never smaller than kMinRulerEmPixels on the screen.
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    LOGFONTW lf = {};
    lf.lfHeight = Scaled(400);
    const int pixelsPer10mm = std::max(1, ToPixels(CRect(0, 0, 1000, -1000)).Width());
    const int minimumEm = (kMinRulerEmPixels * 1000 + pixelsPer10mm - 1) / pixelsPer10mm;
    // A cell of 4 mm holds an em of about four fifths of it.
    if (lf.lfHeight * 4 / 5 < minimumEm) lf.lfHeight = -minimumEm;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FF_SWISS;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(lf.lfFaceName, metrics.lfMessageFont.lfFaceName[0] ? metrics.lfMessageFont.lfFaceName : L"Arial");
    return lf;
}

void CDesignCanvas::DrawRulers(CDC* dc, CRect c)
{
    const int a = Scaled(100), A = Scaled(kRulerUnits);
    const int pen = Scaled(20);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE), light = ::GetSysColor(COLOR_BTNHIGHLIGHT),
                   dark = ::GetSysColor(COLOR_BTNSHADOW);
    const CRect topStrip(0, 0, c.right, -A), leftStrip(0, 0, A, c.bottom);
    for (const CRect& strip : {topStrip, leftStrip}) {
        CRect fill = strip;
        fill.NormalizeRect();
        dc->FillSolidRect(&fill, face);
        DrawEdge(dc, strip, light, dark, pen);
    }
    const CRect topInner(A, -a, c.right - a, -(A - a)), leftInner(a, -A, A - a, c.bottom + a);
    for (const CRect& inner : {topInner, leftInner}) {
        CRect fill = inner;
        fill.NormalizeRect();
        dc->FillSolidRect(&fill, RGB(255, 255, 255));
        DrawEdge(dc, inner, dark, light, pen);
    }

    CFont font;
    LOGFONTW lf = RulerFont();
    font.CreateFontIndirect(&lf);
    CScopedSelect useFont(dc, &font);
    CScopedSelect usePen(dc, ::GetStockObject(BLACK_PEN));
    dc->SetBkMode(TRANSPARENT);

    // Numbers that would touch their neighbours show every second one (or
    // every fourth, ...): the widest number across, a line's height down.
    const int centimetre = std::max(1, ToPixels(CRect(0, 0, Scaled(1000), -Scaled(1000))).Width());
    CSize widest = dc->GetTextExtent(CString(" 88"));
    dc->LPtoDP(&widest);
    const int gap = 2;
    int everyAcross = 1, everyDown = 1;
    while (everyAcross * centimetre < std::abs((int)widest.cx) + gap && everyAcross < 1024) everyAcross *= 2;
    while (everyDown * centimetre < std::abs((int)widest.cy) + gap && everyDown < 1024) everyDown *= 2;

    const double step = 100 * m_zoom;
    CString number;
    // The numbers go on top of the ticks, on the ruler's white, so that the
    // ticks never run through a digit.
    struct Number {
        CPoint at;
        CString text;
    };
    std::vector<Number> numbers;
    // Top ruler: the loop runs while k + 2 < W / step + 1; only ticks near the
    // visible span are drawn (a number reaches at most a ruler width right).
    const double topLimit = (topInner.right - topInner.left) / step - 1;
    int kFirst = 0;
    if (!Unlimited()) kFirst = static_cast<int>(std::floor((VisibleLeft() - A) / step)) - 10;
    if (kFirst < 0) kFirst = 0;
    for (int k = kFirst; k < topLimit; ++k) {
        int x = Scaled(1000 + 100 * k);
        if (x > VisibleRight()) break;
        if (k % 10 == 0) {
            if (k > 0) Line(dc, x, -a, x, -(A - a));
            number.Format("%d", k / 10);
            if ((k / 10) % everyAcross == 0) numbers.push_back({CPoint(Scaled(1000 + 100 * k + 100), Scaled(-120)), number});
        } else if (k % 5 == 0) {
            Line(dc, x, (-A - 2 * a) / 5, x, -(A - a));
        } else {
            Line(dc, x, (-A - 2 * a) / 2, x, -(A - a));
        }
    }
    // Left ruler, the same along y (downward is negative).
    const double leftLimit = std::abs(leftInner.bottom - leftInner.top) / step - 1;
    kFirst = 0;
    if (!Unlimited()) kFirst = static_cast<int>(std::floor((-VisibleTop() - A) / step)) - 10;
    if (kFirst < 0) kFirst = 0;
    for (int k = kFirst; k < leftLimit; ++k) {
        int y = Scaled(-1000 - 100 * k);
        if (y < VisibleBottom()) break;
        if (k % 10 == 0) {
            if (k > 0) Line(dc, a, y, A - a, y);
            number.Format("%s%d", k == 0 ? " " : "", k / 10);
            if ((k / 10) % everyDown == 0) numbers.push_back({CPoint(static_cast<int>(60 * m_zoom + a), y), number});
        } else if (k % 5 == 0) {
            Line(dc, (A + 2 * a) / 5, y, A - a, y);
        } else {
            Line(dc, (A + 2 * a) / 2, y, A - a, y);
        }
    }
    dc->SetBkMode(OPAQUE);
    dc->SetBkColor(RGB(255, 255, 255));
    for (const Number& n : numbers) dc->TextOut(n.at.x, n.at.y, n.text);
    dc->SetBkMode(TRANSPARENT);
}

// When printing, rect is already the label; on screen it is the whole canvas and is inset by the
// ruler width. The shadow goes first so that the sheet covers all but its offset edge.
void CDesignCanvas::DrawLabelSheet(CDC* dc, CRect rect, bool printing)
{
    CRect label = printing ? rect : Inset(rect, RulerWidth());
    CRect shadow = label;
    shadow.OffsetRect(kShadowShift, -kShadowShift);
    shadow.NormalizeRect();
    dc->FillSolidRect(&shadow, kShadow);
    dc->Rectangle(&label);
    if (m_background != nullptr && m_background->HasPicture()) m_background->Render(dc, label);
}

void CDesignCanvas::DrawGrid(CDC* dc, CRect c)
{
    CRect label = Inset(c, RulerWidth());
    const int step = Scaled(m_gridStep);
    // A step that scales down to 0 would divide by zero below and keep the loops from advancing.
    if (step <= 0) return;
    // Dot k of a row lies at label.left + k * step: start at the first visible one.
    int x = label.left;
    // Rounds up to a whole number of steps: with left 1000, visible left 2600 and step 500, (1600
    // + 499) / 500 is 4, so x starts at 3000.
    if (VisibleLeft() > x) x += (VisibleLeft() - x + step - 1) / step * step;
    int yFirst = label.top;
    if (VisibleTop() < yFirst) yFirst -= (yFirst - VisibleTop() + step - 1) / step * step;
    for (; x < label.right && x <= VisibleRight(); x += step)
        for (int y = yFirst; std::abs(y) < std::abs(label.bottom) && y >= VisibleBottom(); y -= step)
            dc->SetPixel(x, y, RGB(0, 0, 0));
}

void CDesignCanvas::DrawItems(CDC* dc, CRect rect, bool printing)
{
    CRect label = printing ? rect : Inset(rect, RulerWidth());
    // The items record device pixels; the viewport origin of an off-screen
    // part of the canvas is taken out again so they keep canvas pixels.
    const CPoint shift = dc->GetViewportOrg();
    // Items are drawn in list order, so a later one lies over an earlier one.
    for (POSITION pos = m_doc->m_items.GetHeadPosition(); pos != nullptr;) {
        CDrawItem* item = m_doc->m_items.GetNext(pos);
        item->m_designMode = !printing;
        item->Draw(dc, label, g_zoomFactor, nullptr);
        // With a viewport origin of -300, an item at canvas pixel 500 is recorded at 200;
        // subtracting the origin restores 500.
        if (!printing) item->m_deviceRect.OffsetRect(-shift.x, -shift.y);
    }
}

// Centres the label on the printable area: 10000 by 5000 on 20000 by 29000 gives (5000, -12000,
// 15000, -17000). A label larger than the area sticks out equally on both sides.
CRect CDesignCanvas::PrintedLabelRect(int printableWidth, int printableHeight) const
{
    const int w = m_doc->m_labelWidth, h = m_doc->m_labelHeight;
    CRect label(0, 0, w, -h);
    label.OffsetRect(printableWidth / 2 - w / 2, -(printableHeight / 2) + h / 2);
    return label;
}

void CDesignCanvas::DrawForPrinter(CDC* dc)
{
    CScreenMapping::ApplyDevice(dc);
    CRect label = PrintedLabelRect(100 * dc->GetDeviceCaps(HORZSIZE), 100 * dc->GetDeviceCaps(VERTSIZE));
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(WHITE_BRUSH);
    DrawLabelSheet(dc, label, true);
    DrawItems(dc, label, true);
}
