// CDC: drawing into a 24-bit memory bitmap and reading the pixels back, the
// two label mappings (0.01 mm, and 1000 units = 32 pixels with y up), object
// selection and its wrappers, text in code page 936, and enhanced metafiles.
#include "CDC.h"
#include "CDesktopDC.h"
#include "CMetaFileDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(220, 0, 0);
const COLORREF kGreen = RGB(0, 180, 0);
const COLORREF kBlue = RGB(0, 0, 200);

// A white 24-bit DIB section selected into a memory CDC.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height)
    {
        CDesktopDC screen;
        dc.CreateCompatibleDC(&screen);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;           // top-down rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap.Attach(::CreateDIBSection(dc.m_hDC, &info, DIB_RGB_COLORS,
                                         reinterpret_cast<void**>(&m_bits), nullptr, 0));
        m_old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, kWhite);
    }
    ~Canvas() { dc.SelectObject(m_old); }

    bool Ready() const { return m_bits != nullptr && m_old != nullptr; }

    // A device pixel, whatever the mapping.
    COLORREF Pixel(int x, int y) const
    {
        ::GdiFlush();
        const BYTE* p = m_bits + y * Stride() + x * 3;
        return RGB(p[2], p[1], p[0]);
    }
    int CountNot(COLORREF color) const
    {
        int n = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                n += Pixel(x, y) != color;
        return n;
    }
    bool SamePixels(const Canvas& other) const
    {
        ::GdiFlush();
        return std::equal(m_bits, m_bits + Stride() * m_height, other.m_bits);
    }

    CBitmap bitmap;
    CDC dc;                 // destroyed before the bitmap

private:
    int Stride() const { return (m_width * 3 + 3) & ~3; }
    int m_width, m_height;
    BYTE* m_bits = nullptr;
    CBitmap* m_old = nullptr;
};

// The two mappings of the labels, with what they should give independently of
// GDI: device = round(logical * pixelsPerUnit), y flipped around originY.
struct Mapping {
    const char* name;
    void (*apply)(CDC&);
    double pixelsPerUnit;   // 0: the screen's MM_HIMETRIC, 96 dpi based here
    int originY;            // device row of logical y = 0
    RECT logicalRect;       // a rectangle that lies on the canvas
};

double HimetricPixelsPerUnit()
{
    CDesktopDC screen;
    return screen.GetDeviceCaps(LOGPIXELSX) / 2540.0;
}

const Mapping kMappings[] = {
    {"MM_HIMETRIC", [](CDC& dc) { dc.SetMapMode(MM_HIMETRIC); }, 0, 0, {1000, -1000, 4000, -4000}},
    {"1000 units = 32 px, y up",
     [](CDC& dc) {
         dc.SetMapMode(MM_ANISOTROPIC);
         dc.SetWindowExt(1000, 1000);
         dc.SetViewportExt(32, -32);
         dc.SetViewportOrg(0, 200);
     },
     0.032, 200, {1000, 5000, 4000, 2000}},
};

double Scale(const Mapping& m) { return m.pixelsPerUnit ? m.pixelsPerUnit : HimetricPixelsPerUnit(); }

CPoint ExpectedDevice(const Mapping& m, int x, int y)
{
    double s = Scale(m);
    return CPoint((int)std::lround(x * s), m.originY - (int)std::lround(y * s));
}

// Within one device pixel (the 0.01 mm scale is derived from the screen size).
void ExpectNear(const POINT& expected, const POINT& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1);
    EXPECT_NEAR(expected.y, actual.y, 1);
}

} // namespace

TEST(CDCTest, LayoutIsFrozen)
{
    CDC dc;
    const char* base = reinterpret_cast<const char*>(&dc);
    EXPECT_EQ(1 * sizeof(void*), size_t(reinterpret_cast<const char*>(&dc.m_hDC) - base));
    EXPECT_EQ(2 * sizeof(void*), size_t(reinterpret_cast<const char*>(&dc.m_hAttribDC) - base));
    EXPECT_EQ(3 * sizeof(void*), size_t(reinterpret_cast<const char*>(&dc.m_bPrinting) - base));
    EXPECT_EQ(4 * sizeof(void*), size_t(reinterpret_cast<const char*>(&dc.m_pTempObjects) - base));
    EXPECT_EQ(5 * sizeof(void*), sizeof(CDC));
}

TEST(CDCTest, DeletesOnlyTheContextItCreated)
{
    HDC created;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        created = dc.m_hDC;
        EXPECT_EQ(dc.m_hDC, dc.m_hAttribDC);
        EXPECT_EQ(&dc, CDC::FromHandle(created));
        EXPECT_FALSE(dc.CreateCompatibleDC(nullptr));
    }
    EXPECT_EQ(0u, ::GetObjectType(created));

    HDC raw = ::CreateCompatibleDC(NULL);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(raw));
    }
    EXPECT_EQ((DWORD)OBJ_MEMDC, ::GetObjectType(raw));

    // Nobody holds it now: a temporary CDC, the same one each time.
    AfxDeleteTempGdiObjects();
    CDC* temp = CDC::FromHandle(raw);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(raw, temp->GetSafeHdc());
    EXPECT_EQ(temp, CDC::FromHandle(raw));
    AfxDeleteTempGdiObjects();
    EXPECT_EQ((DWORD)OBJ_MEMDC, ::GetObjectType(raw));

    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(raw));
        EXPECT_TRUE(dc.DeleteDC());                    // the caller's word deletes it
        EXPECT_EQ(nullptr, dc.m_hDC);
        EXPECT_EQ(nullptr, dc.m_hAttribDC);
    }
    EXPECT_EQ(0u, ::GetObjectType(raw));

    CDC* none = nullptr;
    EXPECT_EQ(nullptr, none->GetSafeHdc());
}

TEST(CDCTest, RectangleDrawsFrameFillAndNothingOutside)
{
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(m.name);
        Canvas c(200, 200);
        ASSERT_TRUE(c.Ready());
        m.apply(c.dc);
        const int penWidth = (int)std::lround(6 / Scale(m));     // about 6 pixels
        CPen pen;
        CBrush brush(kGreen);
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, penWidth, kBlue));
        c.dc.SelectObject(&pen);
        c.dc.SelectObject(&brush);
        CRect logical(m.logicalRect);
        ASSERT_TRUE(c.dc.Rectangle(&logical));

        CPoint tl = ExpectedDevice(m, logical.left, logical.top);
        CPoint br = ExpectedDevice(m, logical.right, logical.bottom);
        int cx = (tl.x + br.x) / 2, cy = (tl.y + br.y) / 2;
        EXPECT_EQ(kBlue, c.Pixel(tl.x, cy));
        EXPECT_EQ(kBlue, c.Pixel(br.x - 1, cy));
        EXPECT_EQ(kBlue, c.Pixel(cx, tl.y));
        EXPECT_EQ(kBlue, c.Pixel(cx, br.y - 1));
        EXPECT_EQ(kGreen, c.Pixel(cx, cy));
        EXPECT_EQ(kGreen, c.Pixel(tl.x + 6, tl.y + 6));
        EXPECT_EQ(kWhite, c.Pixel(tl.x - 6, cy));
        EXPECT_EQ(kWhite, c.Pixel(br.x + 6, cy));
        EXPECT_EQ(kWhite, c.Pixel(cx, tl.y - 6));
        EXPECT_EQ(kWhite, c.Pixel(cx, br.y + 6));
    }
}

// A region of two logical rectangles, filled in each mapping: the pixels of
// both and none between them or around them.
TEST(CDCTest, FillRgnFillsTheRegionInLogicalUnits)
{
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(m.name);
        Canvas c(200, 200);
        ASSERT_TRUE(c.Ready());
        m.apply(c.dc);
        const RECT& lr = m.logicalRect;
        int third = (lr.right - lr.left) / 3;
        RECT bars[] = {{lr.left, lr.top, lr.left + third, lr.bottom}, {lr.right - third, lr.top, lr.right, lr.bottom}};
        CRgn region;
        ASSERT_TRUE(region.CreateFromRects(bars, 2));
        CBrush brush(kGreen);
        ASSERT_TRUE(c.dc.FillRgn(&region, &brush));

        CPoint tl = ExpectedDevice(m, lr.left, lr.top);
        CPoint br = ExpectedDevice(m, lr.right, lr.bottom);
        int cy = (tl.y + br.y) / 2, barPixels = (br.x - tl.x) / 3;
        EXPECT_EQ(kGreen, c.Pixel(tl.x + 1, cy));
        EXPECT_EQ(kGreen, c.Pixel(tl.x + barPixels - 2, cy));
        EXPECT_EQ(kWhite, c.Pixel((tl.x + br.x) / 2, cy));   // between the two
        EXPECT_EQ(kGreen, c.Pixel(br.x - 2, cy));
        EXPECT_EQ(kGreen, c.Pixel(tl.x + 1, tl.y + 1));
        EXPECT_EQ(kGreen, c.Pixel(br.x - 2, br.y - 2));
        EXPECT_EQ(kWhite, c.Pixel(tl.x - 3, cy));
        EXPECT_EQ(kWhite, c.Pixel(br.x + 3, cy));
        EXPECT_EQ(kWhite, c.Pixel(tl.x + 1, tl.y - 3));
        EXPECT_EQ(kWhite, c.Pixel(tl.x + 1, br.y + 3));
    }
}

TEST(CDCTest, ConvertsPointsRectsAndSizesInBothMappings)
{
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(m.name);
        Canvas c(200, 200);
        m.apply(c.dc);
        const double s = Scale(m);
        const RECT& lr = m.logicalRect;

        CPoint pts[2] = {CPoint(lr.left, lr.top), CPoint(lr.right, lr.bottom)};
        c.dc.LPtoDP(pts, 2);
        ExpectNear(ExpectedDevice(m, lr.left, lr.top), pts[0]);
        ExpectNear(ExpectedDevice(m, lr.right, lr.bottom), pts[1]);
        c.dc.DPtoLP(pts, 2);
        EXPECT_NEAR(lr.left, pts[0].x, 1 / s);
        EXPECT_NEAR(lr.bottom, pts[1].y, 1 / s);

        CRect r(lr);
        c.dc.LPtoDP(&r);
        ExpectNear(ExpectedDevice(m, lr.left, lr.top), r.TopLeft());
        ExpectNear(ExpectedDevice(m, lr.right, lr.bottom), r.BottomRight());
        c.dc.DPtoLP(&r);
        EXPECT_NEAR(lr.right, r.right, 1 / s);
        EXPECT_NEAR(lr.top, r.top, 1 / s);

        // Sizes keep their sign although y runs upwards.
        CSize size(3000, 1500);
        c.dc.LPtoDP(&size);
        EXPECT_NEAR(3000 * s, size.cx, 1);
        EXPECT_NEAR(1500 * s, size.cy, 1);
        c.dc.DPtoLP(&size);
        EXPECT_NEAR(3000, size.cx, 1 / s);
        EXPECT_NEAR(1500, size.cy, 1 / s);

        // 0.01 mm sizes, through device pixels at the screen's resolution.
        const double himetricPerPixel = 1 / HimetricPixelsPerUnit();
        CSize hm(3000, 1500);
        c.dc.LPtoHIMETRIC(&hm);
        EXPECT_NEAR(3000 * s * himetricPerPixel, hm.cx, 2 * himetricPerPixel);
        EXPECT_NEAR(1500 * s * himetricPerPixel, hm.cy, 2 * himetricPerPixel);
        c.dc.HIMETRICtoLP(&hm);
        EXPECT_NEAR(3000, hm.cx, 2 / s);
        EXPECT_NEAR(1500, hm.cy, 2 / s);
        CSize dp(96, 48);
        c.dc.DPtoHIMETRIC(&dp);
        EXPECT_NEAR(96 * himetricPerPixel, dp.cx, himetricPerPixel);
        c.dc.HIMETRICtoDP(&dp);
        EXPECT_EQ(CSize(96, 48), dp);

        // ... and leave the context's own mapping as it was.
        CSize himetricProbe(1000, 1000);
        c.dc.LPtoDP(&himetricProbe);
        EXPECT_NEAR(1000 * s, himetricProbe.cx, 1);
        EXPECT_EQ(m.pixelsPerUnit ? MM_ANISOTROPIC : MM_HIMETRIC, c.dc.GetMapMode());
        EXPECT_EQ(CPoint(0, m.originY), c.dc.GetViewportOrg());
    }
}

TEST(CDCTest, MappingSettersReturnThePreviousValues)
{
    Canvas c(10, 10);
    EXPECT_EQ(MM_TEXT, c.dc.SetMapMode(MM_ANISOTROPIC));
    c.dc.SetWindowExt(1000, 1000);
    EXPECT_EQ(CSize(1000, 1000), c.dc.SetWindowExt(500, 250));
    c.dc.SetViewportExt(32, -32);
    EXPECT_EQ(CSize(32, -32), c.dc.GetViewportExt());
    EXPECT_EQ(CPoint(0, 0), c.dc.SetWindowOrg(10, 20));
    EXPECT_EQ(CPoint(10, 20), c.dc.OffsetWindowOrg(5, 5));
    EXPECT_EQ(CPoint(15, 25), c.dc.GetWindowOrg());
    EXPECT_EQ(CPoint(0, 0), c.dc.SetViewportOrg(CPoint(3, 4)));
    EXPECT_EQ(CPoint(3, 4), c.dc.OffsetViewportOrg(1, 1));
    EXPECT_EQ(CPoint(4, 5), c.dc.GetViewportOrg());
    EXPECT_EQ(MM_ANISOTROPIC, c.dc.GetMapMode());
}

namespace {
template <class T>
void ExpectSelectAndRestore(CDC& dc, T& first, T& second, int objectType)
{
    HGDIOBJ original = ::GetCurrentObject(dc.m_hDC, objectType);
    T* old = dc.SelectObject(&first);
    ASSERT_NE(nullptr, old);
    EXPECT_EQ(original, old->m_hObject);
    EXPECT_EQ(&first, dc.SelectObject(&second));       // the owner, not a copy
    EXPECT_EQ(&second, dc.SelectObject(old));
    EXPECT_EQ(original, ::GetCurrentObject(dc.m_hDC, objectType));
}
} // namespace

TEST(CDCTest, SelectObjectReturnsThePreviousObjectAndRestores)
{
    Canvas c(40, 40);
    CPen pen1, pen2;
    pen1.CreatePen(PS_SOLID, 1, kRed);
    pen2.CreatePen(PS_SOLID, 1, kGreen);
    ExpectSelectAndRestore(c.dc, pen1, pen2, OBJ_PEN);
    CBrush brush1(kRed), brush2(kGreen);
    ExpectSelectAndRestore(c.dc, brush1, brush2, OBJ_BRUSH);
    CFont font1, font2;
    font1.CreatePointFont(90, "宋体");
    font2.CreatePointFont(120, "宋体");
    ExpectSelectAndRestore(c.dc, font1, font2, OBJ_FONT);

    c.dc.SelectObject(&pen2);
    EXPECT_EQ(&pen2, c.dc.GetCurrentPen());
    EXPECT_EQ(&c.bitmap, c.dc.GetCurrentBitmap());
    EXPECT_TRUE(c.dc.GetCurrentFont()->IsKindOf(RUNTIME_CLASS(CFont)));

    // The restored pen is the one that draws.
    CPen* old = c.dc.SelectObject(&pen1);
    c.dc.SelectObject(old);
    c.dc.MoveTo(0, 20);
    c.dc.LineTo(40, 20);
    EXPECT_EQ(kGreen, c.Pixel(20, 20));
}

TEST(CDCTest, NullStockBrushLeavesTheInsideUnfilled)
{
    Canvas c(60, 60);
    c.dc.FillSolidRect(10, 10, 40, 40, kRed);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kBlue);
    CBrush brush(kGreen);
    c.dc.SelectObject(&pen);
    c.dc.SelectObject(&brush);
    CGdiObject* previous = c.dc.SelectStockObject(NULL_BRUSH);
    EXPECT_EQ(&brush, previous);
    c.dc.Rectangle(5, 5, 55, 55);
    EXPECT_EQ(kBlue, c.Pixel(5, 30));
    EXPECT_EQ(kRed, c.Pixel(30, 30));
    EXPECT_EQ(kWhite, c.Pixel(7, 7));

    CGdiObject* nullBrush = c.dc.SelectObject(previous);
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), nullBrush->m_hObject);
    EXPECT_TRUE(nullBrush->IsKindOf(RUNTIME_CLASS(CBrush)));
    c.dc.Rectangle(5, 5, 55, 55);
    EXPECT_EQ(kGreen, c.Pixel(30, 30));
}

TEST(CDCTest, SelectAndRestoreDoesNotPileUpWrappers)
{
    AfxDeleteTempGdiObjects();
    const int base = AfxGetTempGdiObjectCount();
    HDC stranger = ::CreateCompatibleDC(NULL);
    {
        Canvas c(8, 8);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, kRed);
        CBrush brush(kGreen);
        CFont font;
        font.CreatePointFont(90, "宋体");
        auto labelRound = [&] {
            CPen* oldPen = c.dc.SelectObject(&pen);
            CBrush* oldBrush = c.dc.SelectObject(&brush);
            CFont* oldFont = c.dc.SelectObject(&font);
            CGdiObject* oldStock = c.dc.SelectStockObject(NULL_PEN);
            c.dc.SelectObject(oldStock);
            c.dc.SelectObject(oldFont);
            c.dc.SelectObject(oldBrush);
            c.dc.SelectObject(oldPen);
            c.dc.GetCurrentPen();
            CGdiObject::FromHandle(::GetStockObject(GRAY_BRUSH));
            CDC::FromHandle(stranger);
        };
        labelRound();
        const int afterFirst = AfxGetTempGdiObjectCount();
        EXPECT_LE(afterFirst - base, 8);
        for (int i = 0; i < 100000; ++i)
            labelRound();
        EXPECT_EQ(afterFirst, AfxGetTempGdiObjectCount());
    }
    // The canvas took its own; the thread's go now.
    AfxDeleteTempGdiObjects();
    EXPECT_EQ(base, AfxGetTempGdiObjectCount());
    ::DeleteDC(stranger);
}

TEST(CDCTest, ChineseTextDrawsWithTheMappedFont)
{
    const CString text = "中文标签";
    Canvas ours(240, 60), direct(240, 60);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(200, "宋体", &ours.dc));
    for (Canvas* c : {&ours, &direct}) {
        c->dc.SelectObject(&font);
        c->dc.SetBkMode(TRANSPARENT);
        c->dc.SetTextColor(RGB(0, 0, 0));
    }
    CRect r(0, 0, 240, 60);
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    EXPECT_GT(ours.dc.DrawText(text, &r, format), 0);
    CRect r2(0, 0, 240, 60);
    ::DrawTextW(direct.dc.m_hDC, L"\x4E2D\x6587\x6807\x7B7E", -1, &r2, format);
    EXPECT_GT(ours.CountNot(kWhite), 100);
    EXPECT_TRUE(ours.SamePixels(direct));      // the code page 936 bytes became those characters

    // Measuring writes the rectangle back and agrees with the text extent.
    CRect calc(10, 10, 10, 10);
    ours.dc.DrawText(text, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    CSize extent = ours.dc.GetTextExtent(text);
    EXPECT_EQ(10, calc.left);
    EXPECT_EQ(extent.cx, calc.Width());
    EXPECT_EQ(extent.cy, calc.Height());
    EXPECT_EQ(extent, ours.dc.GetTextExtent(text.GetString(), text.GetLength()));
    TEXTMETRICW tm;
    ASSERT_TRUE(ours.dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, extent.cy);

    // Real glyphs, not the same box for every character.
    Canvas zhong(40, 40), wen(40, 40);
    zhong.dc.SelectObject(&font);
    wen.dc.SelectObject(&font);
    zhong.dc.TextOut(0, 0, CString("中"));
    wen.dc.TextOut(0, 0, "文标", 2);                      // the first character only
    EXPECT_GT(wen.CountNot(kWhite), 20);
    EXPECT_FALSE(zhong.SamePixels(wen));
}

TEST(CDCTest, ExtTextOutAdvancesPerByteAsTheNarrowApiDoes)
{
    Canvas ours(120, 40), direct(120, 40);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "宋体"));
    ours.dc.SelectObject(&font);
    direct.dc.SelectObject(&font);
    const INT perByte[] = {12, 12, 8, 30};                    // 中 (two bytes), A, B
    const INT perChar[] = {24, 8, 30};
    EXPECT_TRUE(ours.dc.ExtTextOut(2, 2, 0, nullptr, CString("中AB"), perByte));
    ::ExtTextOutW(direct.dc.m_hDC, 2, 2, 0, nullptr, L"\x4E2D" L"AB", 3, perChar);
    EXPECT_GT(ours.CountNot(kWhite), 20);
    EXPECT_TRUE(ours.SamePixels(direct));
}

TEST(CDCTest, FillSolidRectAndDraw3dRect)
{
    Canvas c(40, 40);
    c.dc.SetBkColor(RGB(1, 2, 3));
    c.dc.FillSolidRect(10, 10, 5, 5, kRed);
    CRect r(20, 20, 30, 25);
    c.dc.FillSolidRect(&r, kGreen);
    EXPECT_EQ(RGB(1, 2, 3), c.dc.GetBkColor());
    struct Probe { int x, y; COLORREF color; };
    const Probe fills[] = {
        {10, 10, kRed}, {14, 14, kRed}, {15, 10, kWhite}, {10, 15, kWhite}, {9, 12, kWhite},
        {20, 20, kGreen}, {29, 24, kGreen}, {30, 22, kWhite}, {25, 25, kWhite},
    };
    for (const Probe& p : fills)
        EXPECT_EQ(p.color, c.Pixel(p.x, p.y)) << p.x << "," << p.y;

    Canvas f(40, 40);
    f.dc.Draw3dRect(5, 5, 10, 8, kRed, kBlue);
    const Probe frame[] = {
        {5, 5, kRed}, {13, 5, kRed}, {5, 11, kRed},             // top and left
        {14, 5, kBlue}, {5, 12, kBlue}, {14, 12, kBlue},         // right and bottom own the corners
        {10, 8, kWhite}, {15, 8, kWhite}, {10, 13, kWhite},
    };
    for (const Probe& p : frame)
        EXPECT_EQ(p.color, f.Pixel(p.x, p.y)) << p.x << "," << p.y;
}

TEST(CDCTest, ClippingLimitsTheDrawing)
{
    Canvas c(40, 40);
    EXPECT_NE(ERROR, c.dc.IntersectClipRect(10, 10, 20, 20));
    CRect box;
    c.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(10, 10, 20, 20), box);
    c.dc.FillSolidRect(0, 0, 40, 40, kRed);
    EXPECT_EQ(kRed, c.Pixel(15, 15));
    EXPECT_EQ(kWhite, c.Pixel(5, 5));

    CRgn corner;
    corner.CreateRectRgn(0, 0, 5, 5);
    EXPECT_EQ(SIMPLEREGION, c.dc.SelectClipRgn(&corner));
    c.dc.FillSolidRect(0, 0, 40, 40, kBlue);
    EXPECT_EQ(kBlue, c.Pixel(2, 2));
    EXPECT_EQ(kRed, c.Pixel(15, 15));

    c.dc.SelectClipRgn(nullptr);
    c.dc.GetClipBox(&box);
    EXPECT_EQ(CRect(0, 0, 40, 40), box);
}

namespace {
struct Recorded {
    std::vector<DWORD> types;
    RECTL rectangle = {};
};

int CALLBACK CollectRecords(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    Recorded* out = reinterpret_cast<Recorded*>(data);
    out->types.push_back(record->iType);
    if (record->iType == EMR_RECTANGLE)
        out->rectangle = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
    return 1;
}
} // namespace

TEST(CDCTest, MetafileRecordsWithTheReferenceAsAttributeContext)
{
    CDesktopDC screen;
    CDC reference;
    ASSERT_TRUE(reference.CreateCompatibleDC(&screen));
    CMetaFileDC mf;
    CRect bounds(0, 0, 5000, 5000);
    ASSERT_TRUE(mf.CreateEnhanced(&reference, nullptr, &bounds, "Vellary"));
    EXPECT_EQ(reference.m_hDC, mf.m_hAttribDC);
    EXPECT_NE(mf.m_hDC, mf.m_hAttribDC);

    mf.SetMapMode(MM_HIMETRIC);
    EXPECT_EQ(MM_HIMETRIC, ::GetMapMode(reference.m_hDC));   // measures follow the mapping
    CPoint p(1000, -1000);
    mf.LPtoDP(&p);
    ExpectNear(ExpectedDevice(kMappings[0], 1000, -1000), p);
    CBrush brush(kGreen);
    mf.SelectObject(&brush);
    mf.Rectangle(1000, -1000, 4000, -4000);
    HENHMETAFILE emf = mf.CloseEnhanced();
    ASSERT_NE(nullptr, emf);
    EXPECT_EQ(nullptr, mf.m_hDC);
    EXPECT_EQ(MM_TEXT, ::GetMapMode(reference.m_hDC));       // the reference is given back as it was

    Recorded rec;
    ::EnumEnhMetaFile(NULL, emf, CollectRecords, &rec, nullptr);
    auto has = [&](DWORD type) { return std::find(rec.types.begin(), rec.types.end(), type) != rec.types.end(); };
    EXPECT_TRUE(has(EMR_SETMAPMODE));
    EXPECT_TRUE(has(EMR_SELECTOBJECT));
    ASSERT_TRUE(has(EMR_RECTANGLE));
    // The record's box is normalised and inclusive-inclusive.
    const RECTL& box = rec.rectangle;
    EXPECT_EQ(1000, std::min(box.left, box.right));
    EXPECT_EQ(-4000, std::min(box.top, box.bottom));
    EXPECT_NEAR(4000, std::max(box.left, box.right), 1);
    EXPECT_NEAR(-1000, std::max(box.top, box.bottom), 1);

    WCHAR description[32] = {};
    EXPECT_GT(::GetEnhMetaFileDescriptionW(emf, 32, description), 0u);
    EXPECT_STREQ(L"Vellary", description);
    ::DeleteEnhMetaFile(emf);

    // Without a reference the screen serves; an unclosed metafile is discarded.
    CMetaFileDC loose;
    ASSERT_TRUE(loose.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
    EXPECT_NE(nullptr, loose.m_hAttribDC);
    EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSX), loose.GetDeviceCaps(LOGPIXELSX));
    loose.Rectangle(0, 0, 10, 10);
}
