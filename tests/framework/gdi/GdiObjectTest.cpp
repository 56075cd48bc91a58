// The GDI object wrappers: ownership of handles, FromHandle and its temporary
// wrappers, and the fonts' code page 936 face names.
#include "CDC.h"
#include "CDesktopDC.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the GDI wrappers against real GDI objects, so each expectation is about what GDI itself
// reports for a handle. The first tests cover who deletes a handle and what the create functions
// produce, including regions. The FromHandle tests empty the temporary wrappers first and then
// compare counts with that starting value. The font tests send face names through the narrow and
// wide structures in both directions and check how a point size becomes a logical height.
bool IsLiveObject(HGDIOBJ h)
{
    return ::GetObjectType(h) != 0;
}

} // namespace

TEST(GdiObjectTest, WrapperOwnsItsHandle)
{
    HGDIOBJ kept;
    HGDIOBJ deleted;
    {
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        EXPECT_FALSE(pen.CreatePen(PS_SOLID, 1, 0));         // already holds one
        // Copied out because the pen, and its handle with it, is gone once the scope ends.
        deleted = pen.m_hObject;

        CBrush brush(RGB(4, 5, 6));
        // Detach passes ownership to the test, so the brush destructor has nothing to delete and
        // the test deletes the handle itself.
        kept = brush.Detach();
        EXPECT_EQ(nullptr, brush.GetSafeHandle());
    }
    EXPECT_FALSE(IsLiveObject(deleted));
    EXPECT_TRUE(IsLiveObject(kept));
    ::DeleteObject(kept);

    CGdiObject* none = nullptr;
    EXPECT_EQ(nullptr, none->GetSafeHandle());              // callable through NULL
}

TEST(GdiObjectTest, CreateFunctionsGiveTheRequestedObjects)
{
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_DASH, 3, RGB(10, 20, 30)));
    LOGPEN lp;
    ASSERT_NE(0, pen.GetLogPen(&lp));
    EXPECT_EQ(PS_DASH, (int)lp.lopnStyle);
    EXPECT_EQ(3, lp.lopnWidth.x);
    EXPECT_EQ(RGB(10, 20, 30), lp.lopnColor);

    CBrush hatch;
    ASSERT_TRUE(hatch.CreateHatchBrush(HS_CROSS, RGB(1, 1, 1)));
    LOGBRUSH lb;
    ASSERT_NE(0, hatch.GetLogBrush(&lb));
    EXPECT_EQ((UINT)BS_HATCHED, lb.lbStyle);
    EXPECT_EQ((ULONG_PTR)HS_CROSS, lb.lbHatch);

    CBitmap bitmap;
    // No initial bits are given, so the pixels are undefined and only the dimensions are checked.
    ASSERT_TRUE(bitmap.CreateBitmap(8, 4, 1, 1, nullptr));
    BITMAP bm;
    ASSERT_NE(0, bitmap.GetBitmap(&bm));
    EXPECT_EQ(8, bm.bmWidth);
    EXPECT_EQ(4, bm.bmHeight);
    CBrush pattern;
    EXPECT_TRUE(pattern.CreatePatternBrush(&bitmap));

    CBitmap missing;
    // No resource has this id; a failed load must leave the wrapper empty.
    EXPECT_FALSE(missing.LoadBitmap(65000));
    EXPECT_EQ(nullptr, missing.GetSafeHandle());

    CBrush stock;
    // The wrapper holds the shared stock handle itself, not a copy. Deleting a stock object does
    // no harm in GDI.
    ASSERT_TRUE(stock.CreateStockObject(NULL_BRUSH));
    EXPECT_EQ(::GetStockObject(NULL_BRUSH), stock.m_hObject);
}

TEST(GdiObjectTest, RegionsCombineAndHitTest)
{
    CRgn a, b, both;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    CRect rb(20, 0, 30, 10);
    ASSERT_TRUE(b.CreateRectRgnIndirect(&rb));
    // CombineRgn overwrites an existing region and creates none, so the target starts as an empty
    // one.
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    // The squares span x 0 to 10 and 20 to 30. The gap between them means that one rectangle
    // cannot describe the result.
    EXPECT_EQ(COMPLEXREGION, both.CombineRgn(&a, &b, RGN_OR));
    EXPECT_TRUE(both.PtInRegion(5, 5));
    EXPECT_TRUE(both.PtInRegion(CPoint(25, 5)));
    EXPECT_FALSE(both.PtInRegion(15, 5));
    EXPECT_FALSE(both.PtInRegion(10, 5));                  // right edge is outside
    // The target's earlier contents are replaced; the two squares share no point, so nothing is
    // left.
    EXPECT_EQ(NULLREGION, both.CombineRgn(&a, &b, RGN_AND));
    CRgn unmade;
    EXPECT_EQ(ERROR, unmade.CombineRgn(&a, &b, RGN_OR));   // needs a region to write into
}

TEST(GdiObjectTest, ARegionMadeFromRectanglesIsTheirUnion)
{
    // The second is given from its bottom-right corner; the third overlaps it.
    const RECT rects[] = {{0, 0, 10, 10}, {30, 10, 20, 0}, {25, 5, 40, 8}};
    CRgn region;
    // The second rectangle has left 30 and right 20, so it must be put in order to x 20 to 30, y 0
    // to 10 before it covers anything.
    ASSERT_TRUE(region.CreateFromRects(rects, 3));
    struct Probe { int x, y; bool inside; };
    // Some probes lie in one rectangle only: (29,9) in the second, (35,6) in the third. (35,9) is
    // below the third, while (10,5), (40,6) and (5,10) sit on right or bottom edges, which are
    // outside.
    const Probe probes[] = {
        {5, 5, true}, {22, 2, true}, {35, 6, true}, {29, 9, true},
        {15, 5, false}, {10, 5, false}, {35, 9, false}, {40, 6, false}, {5, 10, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(p.inside, region.PtInRegion(p.x, p.y) != FALSE) << p.x << "," << p.y;
    EXPECT_FALSE(region.CreateFromRects(rects, 1));   // holds a region already

    CRgn none;
    // No rectangles is valid input and gives a real, empty region.
    ASSERT_TRUE(none.CreateFromRects(nullptr, 0));
    RECT box = {1, 1, 1, 1};
    // GetRgnBox returns 0 for a bad handle, so NULLREGION shows that a region exists.
    EXPECT_EQ(NULLREGION, ::GetRgnBox(none, &box));
}

TEST(GdiObjectTest, FromHandleGivesTheOwnerOrOneTemporaryWrapperPerHandle)
{
    AfxDeleteTempGdiObjects();
    // Later counts are compared with this value, not with zero.
    const int base = AfxGetTempGdiObjectCount();

    CBrush owned(RGB(9, 9, 9));
    // An owned handle leads back to its own wrapper, so the count below does not move.
    EXPECT_EQ(&owned, CGdiObject::FromHandle(owned.m_hObject));
    EXPECT_EQ(&owned, CBrush::FromHandle(owned));
    EXPECT_EQ(base, AfxGetTempGdiObjectCount());

    // Handles nobody owns: one temporary wrapper each, of the object's class.
    HGDIOBJ stockPen = ::GetStockObject(BLACK_PEN);
    CGdiObject* temp = CGdiObject::FromHandle(stockPen);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(stockPen, temp->m_hObject);
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(temp, CGdiObject::FromHandle(stockPen));
    EXPECT_EQ(temp, CPen::FromHandle((HPEN)stockPen));
    CFont* font = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    ASSERT_NE(nullptr, font);
    EXPECT_TRUE(font->IsKindOf(RUNTIME_CLASS(CFont)));
    // One for the pen and one for the font; the repeated pen lookups reuse the first wrapper.
    EXPECT_EQ(base + 2, AfxGetTempGdiObjectCount());
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(NULL));

    // Freeing the temporaries leaves their handles alone.
    AfxDeleteTempGdiObjects();
    // From here on temp and font point to freed wrappers and must not be used.
    EXPECT_EQ(base, AfxGetTempGdiObjectCount());
    EXPECT_TRUE(IsLiveObject(stockPen));

    // Once the owner lets go, the handle is nobody's.
    HGDIOBJ h = owned.Detach();
    CGdiObject* after = CGdiObject::FromHandle(h);
    EXPECT_NE(static_cast<CGdiObject*>(&owned), after);
    EXPECT_EQ(h, after->m_hObject);
    AfxDeleteTempGdiObjects();
    // Unlike a stock object, this brush would be gone if freeing its temporary had deleted the
    // handle.
    EXPECT_TRUE(IsLiveObject(h));
    ::DeleteObject(h);
}

namespace {
// Makes two temporaries, a brush and a DC, and returns the count as the exit code. It does no
// cleanup of its own, so that is left to the end of the thread.
DWORD WINAPI UseTemporariesAndExit(void*)
{
    CGdiObject::FromHandle(::GetStockObject(WHITE_BRUSH));
    HDC screen = ::GetDC(NULL);
    CDC::FromHandle(screen);
    DWORD count = AfxGetTempGdiObjectCount();
    ::ReleaseDC(NULL, screen);
    return count;
}
} // namespace

TEST(GdiObjectTest, ThreadEndFreesItsTemporaries)
{
    AfxDeleteTempGdiObjects();
    const int base = AfxGetTempGdiObjectCount();
    HANDLE thread = ::CreateThread(nullptr, 0, UseTemporariesAndExit, nullptr, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 10000));
    DWORD inThread = 0;
    ::GetExitCodeThread(thread, &inThread);
    ::CloseHandle(thread);
    // The exit code is the count seen while the thread still ran, with its brush and DC wrappers.
    EXPECT_EQ(base + 2, (int)inThread);
    EXPECT_EQ(base, AfxGetTempGdiObjectCount());
}

TEST(GdiObjectTest, NarrowFaceNamesAreCodePage936)
{
    LOGFONTA narrow = {};
    narrow.lfHeight = -20;
    narrow.lfWeight = FW_BOLD;
    narrow.lfCharSet = GB2312_CHARSET;
    std::strcpy(narrow.lfFaceName, "宋体");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&narrow));

    LOGFONTW wide;
    ASSERT_NE(0, font.GetLogFont(&wide));
    // Escapes keep the expected characters independent of the encoding of this source file.
    EXPECT_STREQ(L"\x5B8B\x4F53", wide.lfFaceName);
    EXPECT_EQ(-20, wide.lfHeight);
    EXPECT_EQ(FW_BOLD, wide.lfWeight);

    LOGFONTA back;
    ASSERT_NE(0, font.GetLogFont(&back));
    EXPECT_STREQ("宋体", back.lfFaceName);
    EXPECT_EQ(GB2312_CHARSET, back.lfCharSet);

    CFont made;
    // The sixth argument, 1, asks for italic and is checked below.
    ASSERT_TRUE(made.CreateFont(-12, 0, 0, 0, FW_NORMAL, 1, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "黑体"));
    ASSERT_NE(0, made.GetLogFont(&wide));
    EXPECT_STREQ(L"\x9ED1\x4F53", wide.lfFaceName);
    EXPECT_EQ(1, wide.lfItalic);
}

TEST(GdiObjectTest, LongWideFaceNameIsCutAtAWholeCharacter)
{
    LOGFONTW lf = {};
    lf.lfHeight = -12;
    // Stops one short, so the zero from the initializer stays as the terminator.
    for (int i = 0; i < LF_FACESIZE - 1; ++i)
        lf.lfFaceName[i] = 0x4E2D;                         // 31 x "中": 62 bytes in code page 936
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    LOGFONTA narrow;
    ASSERT_NE(0, font.GetLogFont(&narrow));
    // The narrow field holds 31 bytes and a terminator. A cut at 31 would split the sixteenth
    // two-byte character, so the name ends at 30.
    EXPECT_EQ(30u, std::strlen(narrow.lfFaceName));        // 15 whole characters
    EXPECT_EQ(0, std::strncmp(narrow.lfFaceName, "中中中中中中中中中中中中中中中", 30));
}

TEST(GdiObjectTest, PointFontHeightFollowsTheMapping)
{
    CDesktopDC screen;
    ASSERT_NE(nullptr, screen.m_hDC);
    const int dpi = screen.GetDeviceCaps(LOGPIXELSY);
    // The size is in tenths of a point, 720 to the inch. At 96 dpi, 120 gives 96 * 120 / 720 = 16
    // pixels.
    const int pixels = ::MulDiv(dpi, 120, 720);             // 12 pt

    CFont onScreen;
    ASSERT_TRUE(onScreen.CreatePointFont(120, "宋体"));
    LOGFONTW lf;
    onScreen.GetLogFont(&lf);
    EXPECT_EQ(-pixels, lf.lfHeight);
    EXPECT_STREQ(L"\x5B8B\x4F53", lf.lfFaceName);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    dc.SetMapMode(MM_ANISOTROPIC);
    // Extents only take effect in a mode that allows them, so SetMapMode comes first.
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(32, -32);                             // 1000 units = 32 pixels, y up
    CFont mapped;
    ASSERT_TRUE(mapped.CreatePointFont(120, "宋体", &dc));
    mapped.GetLogFont(&lf);
    // At 96 dpi, 16 pixels become 16 * 1000 / 32 = 500 units, so the height is -500. The flipped y
    // axis must not change the sign.
    EXPECT_EQ(-::MulDiv(pixels, 1000, 32), lf.lfHeight);   // negative: character height
}
