// The text box's drawing, checked by pixels in the screen's 0.01 mm mapping:
// where the ink lands for each alignment, whose text is drawn, colours,
// opaque cells, Chinese glyphs and the font's height.
#include "CTextItem.h"
#include "CArchive.h"
#include "CMemFile.h"
#include "MemoryCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const COLORREF white = RGB(255, 255, 255);

// In the screen mapping 1000 units are 32 pixels: an item at (1000, 1000) of
// 10000 x 4000 on a label whose corner is the logical origin covers the
// device pixels (32, 32) to (352, 160).
const RECT kFrame = {32, 32, 352, 160};

struct Ink {
    bool any = false;
    RECT box = {0, 0, 0, 0};    // right and bottom exclusive
    int gapLeft() const { return box.left - kFrame.left; }
    int gapRight() const { return kFrame.right - box.right; }
    int gapTop() const { return box.top - kFrame.top; }
    int gapBottom() const { return kFrame.bottom - box.bottom; }
};

class TextItemDrawTest : public ::testing::Test {
protected:
    TextItemDrawTest() : canvas(400, 200)
    {
        canvas.UseScreenMapping();
        item.m_left = 1000; item.m_top = 1000; item.m_width = 10000; item.m_height = 4000;
        item.m_designMode = FALSE;     // a print draw: no frame, no zoom
        item.m_points = 36;            // 41 pixels on the screen
        std::strcpy(item.m_logFont.lfFaceName, "宋体");
        item.m_logFont.lfCharSet = GB2312_CHARSET;
        item.m_text = "HH";
    }
    void Draw(const char* data = nullptr)
    {
        item.Draw(canvas.dc(), CRect(0, 0, 8500, -5000), 1.0, data);
    }
    // Bounding box of the pixels that are not white; with a colour, of the
    // pixels of exactly that colour.
    Ink InkBox(COLORREF only = CLR_INVALID) const
    {
        Ink ink;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x) {
                COLORREF c = canvas.Pixel(x, y);
                if (only == CLR_INVALID ? c == white : c != only) continue;
                if (!ink.any) ink.box = {x, y, x + 1, y + 1};
                ink.any = true;
                ink.box.left = std::min<LONG>(ink.box.left, x);
                ink.box.top = std::min<LONG>(ink.box.top, y);
                ink.box.right = std::max<LONG>(ink.box.right, x + 1);
                ink.box.bottom = std::max<LONG>(ink.box.bottom, y + 1);
            }
        return ink;
    }
    // Whites the whole bitmap, whatever the mapping.
    void Clear()
    {
        CRect all(0, 0, 400, 200);
        canvas.dc()->DPtoLP(&all);
        canvas.dc()->FillSolidRect(&all, white);
    }
    MemoryCanvas canvas;
    CTextItem item;
};

enum Place { kStart, kMiddle, kEnd };

struct AlignmentCase { int hAlign, vAlign; Place h, v; };

// The gaps between ink and frame tell where the text sits: near one edge, or
// the same on both sides.
void ExpectPlace(Place place, int gapStart, int gapEnd, const char* axis)
{
    switch (place) {
    case kStart: EXPECT_LT(gapStart + 40, gapEnd) << axis << ": expected at the start"; break;
    case kMiddle: EXPECT_LE(std::abs(gapStart - gapEnd), 12) << axis << ": expected centred"; break;
    case kEnd: EXPECT_LT(gapEnd + 40, gapStart) << axis << ": expected at the end"; break;
    }
    EXPECT_GE(gapStart, 0) << axis;
    EXPECT_GE(gapEnd, 0) << axis;
}

TEST_F(TextItemDrawTest, EachAlignmentPlacesTheTextInsideTheFrame)
{
    const AlignmentCase cases[] = {
        {0, 0, kStart, kStart},  {1, 0, kMiddle, kStart},  {2, 0, kEnd, kStart},
        {0, 1, kStart, kMiddle}, {1, 1, kMiddle, kMiddle}, {2, 1, kEnd, kMiddle},
        {0, 2, kStart, kEnd},    {1, 2, kMiddle, kEnd},    {2, 2, kEnd, kEnd},
    };
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hAlign " << c.hAlign << ", vAlign " << c.vAlign);
        Clear();
        item.m_hAlign = c.hAlign;
        item.m_vAlign = c.vAlign;
        Draw();
        Ink ink = InkBox();
        ASSERT_TRUE(ink.any);
        ExpectPlace(c.h, ink.gapLeft(), ink.gapRight(), "horizontal");
        ExpectPlace(c.v, ink.gapTop(), ink.gapBottom(), "vertical");
    }
}

// Alignments read from a damaged file draw as left and top.
TEST_F(TextItemDrawTest, OutOfRangeAlignmentsDrawAsLeftAndTop)
{
    Draw();
    Ink reference = InkBox();
    ASSERT_TRUE(reference.any);

    item.m_hAlign = 7;
    item.m_vAlign = -3;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        item.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength());
    CTextItem loaded;
    {
        CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&in, CArchive::load);
        loaded.Serialize(ar);
    }
    ASSERT_EQ(7, loaded.m_hAlign);
    loaded.m_designMode = FALSE;
    Clear();
    loaded.Draw(canvas.dc(), CRect(0, 0, 8500, -5000), 1.0, nullptr);
    Ink ink = InkBox();
    ASSERT_TRUE(ink.any);
    EXPECT_EQ(reference.box.left, ink.box.left);
    EXPECT_EQ(reference.box.top, ink.box.top);
    EXPECT_EQ(reference.box.right, ink.box.right);
    EXPECT_EQ(reference.box.bottom, ink.box.bottom);
}

TEST_F(TextItemDrawTest, RecordTextReplacesTheItemsOwnText)
{
    item.m_text = "HHHHHH";
    Draw();
    int ownWidth = InkBox().box.right - InkBox().box.left;

    Clear();
    Draw("H");
    Ink record = InkBox();
    ASSERT_TRUE(record.any);
    int recordWidth = record.box.right - record.box.left;
    EXPECT_LT(recordWidth * 4, ownWidth);

    // A record with an empty text draws no text.
    Clear();
    Draw("");
    EXPECT_FALSE(InkBox().any);

    // A line break does not start a second line: the ink stays one line high.
    Clear();
    Draw("H");
    int lineHeight = InkBox().box.bottom - InkBox().box.top;
    Clear();
    Draw("H\nH");
    Ink broken = InkBox();
    EXPECT_EQ(lineHeight, broken.box.bottom - broken.box.top);
    EXPECT_GT(broken.box.right - broken.box.left, recordWidth * 2);
}

TEST_F(TextItemDrawTest, TextColourAndRestoredContext)
{
    CDC* dc = canvas.dc();
    const COLORREF blue = RGB(0, 0, 255);
    item.m_textColor = blue;
    item.m_backColor = RGB(0, 255, 0);   // saved, never drawn
    dc->SetTextColor(RGB(1, 1, 1));
    HGDIOBJ fontBefore = ::GetCurrentObject(dc->GetSafeHdc(), OBJ_FONT);
    int modeBefore = dc->GetMapMode();
    CSize windowExtBefore = dc->GetWindowExt(), viewportExtBefore = dc->GetViewportExt();
    int bkModeBefore = dc->GetBkMode();

    Draw();
    EXPECT_TRUE(InkBox(blue).any);
    EXPECT_FALSE(InkBox(RGB(0, 255, 0)).any);

    // The whole mapping comes back, extents too, so what is drawn next lands
    // where it should.
    EXPECT_EQ(modeBefore, dc->GetMapMode());
    EXPECT_EQ(windowExtBefore, dc->GetWindowExt());
    EXPECT_EQ(viewportExtBefore, dc->GetViewportExt());
    EXPECT_EQ(RGB(1, 1, 1), dc->GetTextColor());
    EXPECT_EQ(bkModeBefore, dc->GetBkMode());
    EXPECT_EQ(fontBefore, ::GetCurrentObject(dc->GetSafeHdc(), OBJ_FONT));
    EXPECT_NE(nullptr, item.m_font.GetSafeHandle());   // kept until the next draw
}

// Label after label the same description at the same height draws with the
// same font; another height or description makes a new one.
TEST_F(TextItemDrawTest, TheFontOfTheLastDrawServesWhileNothingChanges)
{
    item.m_designMode = FALSE;
    Draw();
    HGDIOBJ first = item.m_font.GetSafeHandle();
    ASSERT_NE(nullptr, first);
    Draw();
    Draw();
    EXPECT_EQ(first, item.m_font.GetSafeHandle());

    LOGFONTA made, before;
    ASSERT_NE(0, item.m_font.GetLogFont(&before));
    item.m_points = 40;   // from 36: the new font is 40/36 of the old one's height
    Draw();
    ASSERT_NE(0, item.m_font.GetLogFont(&made));
    EXPECT_NE(first, item.m_font.GetSafeHandle());
    EXPECT_NEAR(before.lfHeight * 40.0 / 36.0, made.lfHeight, 1.0);

    item.m_logFont.lfWeight = FW_BOLD;
    Draw();
    ASSERT_NE(0, item.m_font.GetLogFont(&made));
    EXPECT_EQ(FW_BOLD, made.lfWeight);
}

// Opaque items paint the text cells in the context's background colour;
// transparent ones leave the background as it was.
TEST_F(TextItemDrawTest, OpaqueItemsFillTheTextCells)
{
    const COLORREF red = RGB(255, 0, 0);
    canvas.dc()->SetBkColor(red);
    canvas.dc()->SetBkMode(OPAQUE);

    item.m_transparent = FALSE;
    Draw();
    Ink cells = InkBox(red);
    ASSERT_TRUE(cells.any);
    EXPECT_EQ(kFrame.left, cells.box.left);   // the cell starts at the frame's corner
    EXPECT_EQ(kFrame.top, cells.box.top);

    Clear();
    item.m_transparent = TRUE;
    Draw();
    EXPECT_TRUE(InkBox().any);
    EXPECT_FALSE(InkBox(red).any);
    EXPECT_EQ(OPAQUE, canvas.dc()->GetBkMode());
}

// An opaque text box paints its background, then its text, then its frame:
// the text cells never cover the frame's edge.
TEST_F(TextItemDrawTest, OpaqueBackgroundLeavesTheFrameWhole)
{
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF black = RGB(0, 0, 0);
    canvas.dc()->SetBkColor(red);
    canvas.dc()->SetBkMode(OPAQUE);
    item.m_transparent = FALSE;
    for (BOOL design : {TRUE, FALSE}) {
        Clear();
        item.m_designMode = design;
        item.m_printBorder = !design;
        Draw();
        ASSERT_TRUE(InkBox(red).any) << design;   // the text cells are there
        // The frame's left and top edges where the first character's cell lies.
        for (int d = 2; d < 20; ++d) {
            EXPECT_EQ(black, canvas.Pixel(kFrame.left, kFrame.top + d)) << design << " left edge " << d;
            EXPECT_EQ(black, canvas.Pixel(kFrame.left + d, kFrame.top)) << design << " top edge " << d;
        }
    }
}

// Chinese text draws real glyphs (not boxes): "一" is one flat stroke, "中"
// is about as tall as it is wide.
TEST_F(TextItemDrawTest, ChineseTextDrawsRealGlyphs)
{
    Draw("一");
    Ink flat = InkBox();
    ASSERT_TRUE(flat.any);
    EXPECT_LT((flat.box.bottom - flat.box.top) * 4, flat.box.right - flat.box.left);

    Clear();
    Draw("中");
    Ink tall = InkBox();
    ASSERT_TRUE(tall.any);
    EXPECT_GT((tall.box.bottom - tall.box.top) * 2, tall.box.right - tall.box.left);
    EXPECT_GT(tall.box.bottom - tall.box.top, 30);
}

// On the screen a size in points is drawn at the screen mapping's 81.28
// pixels per inch, as the frame is: 36 points are 41 pixels high, twice that
// at zoom 2.0 in the design view; a print draw ignores the zoom.
TEST_F(TextItemDrawTest, FontHeightOnTheScreenFollowsTheScreenMappingAndDesignZoom)
{
    double savedZoom = g_zoomFactor;
    struct { int points; BOOL design; double zoom; LONG height; } cases[] = {
        {36, TRUE, 1.0, -41}, {36, TRUE, 2.0, -82}, {36, FALSE, 2.0, -41}, {12, TRUE, 1.5, -21}, {12, FALSE, 1.0, -14},
    };
    for (const auto& c : cases) {
        g_zoomFactor = c.zoom;
        item.m_points = c.points;
        item.m_designMode = c.design;
        Draw();
        LOGFONTA font = {};
        ASSERT_NE(0, item.m_font.GetLogFont(&font));
        EXPECT_EQ(c.height, font.lfHeight) << c.points << " " << c.design << " " << c.zoom;
        EXPECT_STREQ("宋体", font.lfFaceName);
        // The characters themselves are that many pixels high on the screen.
        HDC hdc = canvas.dc()->GetSafeHdc();
        int saved = ::SaveDC(hdc);
        ::SetMapMode(hdc, MM_TEXT);
        ::SelectObject(hdc, item.m_font.GetSafeHandle());
        TEXTMETRICW metrics = {};
        ::GetTextMetricsW(hdc, &metrics);
        ::RestoreDC(hdc, saved);
        int shown = metrics.tmHeight - metrics.tmInternalLeading;
        EXPECT_GE(shown, -c.height - 1) << c.points << " " << c.zoom;
        EXPECT_LE(shown, -c.height) << c.points << " " << c.zoom;
    }
    g_zoomFactor = savedZoom;
}

// A new text box (no face, 0 points) draws in SimSun at 9 points wherever it
// draws: 9 points are 10 pixels at the screen's 81.28 pixels per inch, and
// -MulDiv(9, LOGPIXELSY, 72) in a page recorded for the printer. Its own
// description stays empty, so a saved file keeps its zeros.
TEST(TextItemDefaultFontTest, ANewTextDrawsInTheDefaultFaceAndSizeOnEveryDevice)
{
    CTextItem fresh;
    fresh.m_left = 1000; fresh.m_top = 1000; fresh.m_width = 10000; fresh.m_height = 4000;
    fresh.m_designMode = FALSE;

    MemoryCanvas screen(400, 200);
    screen.UseScreenMapping();
    fresh.Draw(screen.dc(), CRect(0, 0, 8500, -5000), 1.0, nullptr);
    LOGFONTA onScreen = {};
    ASSERT_NE(0, fresh.m_font.GetLogFont(&onScreen));
    EXPECT_STREQ("宋体", onScreen.lfFaceName);
    EXPECT_EQ(-10, onScreen.lfHeight);
    EXPECT_EQ(GB2312_CHARSET, onScreen.lfCharSet);

    wchar_t printer[256];
    DWORD size = 256;
    HDC reference = ::GetDefaultPrinterW(printer, &size) ? ::CreateDCW(L"WINSPOOL", printer, nullptr, nullptr) : NULL;
    if (reference) {
        HDC record = ::CreateEnhMetaFileW(reference, nullptr, nullptr, nullptr);
        ::SetMapMode(record, MM_HIMETRIC);
        CDC metafile;
        metafile.Attach(record);
        metafile.SetAttribDC(reference);
        metafile.m_bPrinting = TRUE;
        fresh.Draw(&metafile, CRect(0, 0, 8500, -5000), 1.0, "X");
        metafile.ReleaseAttribDC();
        metafile.Detach();
        ::DeleteEnhMetaFile(::CloseEnhMetaFile(record));
        LOGFONTA onPaper = {};
        ASSERT_NE(0, fresh.m_font.GetLogFont(&onPaper));
        EXPECT_STREQ("宋体", onPaper.lfFaceName);
        EXPECT_EQ(-(9 * ::GetDeviceCaps(reference, LOGPIXELSY) + 36) / 72, onPaper.lfHeight);
        ::DeleteDC(reference);
    }

    EXPECT_EQ(0, fresh.m_points);
    EXPECT_EQ('\0', fresh.m_logFont.lfFaceName[0]);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        fresh.Serialize(ar);
    }
    file.SeekToBegin();
    CTextItem loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(0, loaded.m_points);
    EXPECT_EQ('\0', loaded.m_logFont.lfFaceName[0]);
}

// Printers and metafiles size the text at their own resolution: 12 points at
// 600 pixels per inch are 100 pixels, whatever the design zoom.
TEST(TextItemFontHeightTest, DevicesOtherThanTheScreenUseTheirOwnResolution)
{
    double savedZoom = g_zoomFactor;
    g_zoomFactor = 2.0;
    EXPECT_EQ(-100, CTextItem::FontHeight(12, false, 600, FALSE));
    EXPECT_EQ(-16, CTextItem::FontHeight(12, false, 96, FALSE));
    EXPECT_EQ(-50, CTextItem::FontHeight(12, false, 300, FALSE));
    EXPECT_EQ(-82, CTextItem::FontHeight(36, true, 96, TRUE));   // the screen ignores LOGPIXELSY
    g_zoomFactor = savedZoom;
}

} // namespace

namespace {

// A label placed by the context's viewport origin (as a sheet of labels may
// be) gets its text inside its frame, not offset by the origin twice.
TEST_F(TextItemDrawTest, TextFollowsAViewportOrigin)
{
    item.m_hAlign = 0;
    item.m_vAlign = 0;
    canvas.dc()->SetViewportOrg(20, 10);
    Draw();
    Ink ink = InkBox();
    ASSERT_TRUE(ink.any);
    EXPECT_GE(ink.box.left, kFrame.left + 20);
    EXPECT_LT(ink.box.left, kFrame.left + 20 + 8);
    EXPECT_GE(ink.box.top, kFrame.top + 10);
    EXPECT_LT(ink.box.top, kFrame.top + 10 + 16);
    EXPECT_EQ(CPoint(20, 10), canvas.dc()->GetViewportOrg());
    EXPECT_EQ(MM_ANISOTROPIC, canvas.dc()->GetMapMode());
}

} // namespace

namespace {

// An ampersand in a label's text is printed, not taken as a mnemonic prefix.
TEST_F(TextItemDrawTest, AmpersandsArePrinted)
{
    item.m_text = "HH";
    Draw();
    Ink plain = InkBox();
    Clear();
    item.m_text = "H&H";
    Draw();
    Ink withAmpersand = InkBox();
    ASSERT_TRUE(plain.any && withAmpersand.any);
    EXPECT_GT(withAmpersand.box.right - withAmpersand.box.left, plain.box.right - plain.box.left + 10);
}

} // namespace
