// The design canvas drawn into memory contexts in the screen mapping (3.2
// pixels per millimetre): ruler faces, ticks and numbers, the sheet with its
// shadow, the grid dots and the items where the geometry puts them; only the
// visible part of a huge label is drawn; one label centred for the printer.
#include "CDesignCanvas.h"
#include "CMetaFileDC.h"
#include "CDesktopDC.h"
#include "CVellaryDoc.h"

#include "EmfRectangles.h"
#include "MemoryCanvas.h"
#include "TestItem.h"

#include "ThreadTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGrey = RGB(192, 192, 192);

class DesignCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        canvas.m_doc = &doc;
        g_zoomFactor = 1.0;
    }
    void UseZoom(double zoom)
    {
        canvas.m_zoom = zoom;
        g_zoomFactor = zoom;
    }

    CVellaryDoc doc;
    CDesignCanvas canvas;
};

TEST_F(DesignCanvasTest, GeometryOfTheDefaultLabel)
{
    EXPECT_EQ(CRect(0, 0, 10500, -7000), canvas.Canvas());
    EXPECT_EQ(CRect(0, 0, 9500, -6000), canvas.PageRect());
    UseZoom(1.5);
    EXPECT_EQ(1500, canvas.RulerWidth());
    EXPECT_EQ(CRect(0, 0, 15750, -10500), canvas.Canvas());
}

TEST_F(DesignCanvasTest, PixelsOfRulersSheetShadowAndGrid)
{
    MemoryCanvas memory(400, 300);
    memory.UseScreenMapping();
    canvas.DrawScreen(memory.dc(), true);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // Rulers: 32 pixels wide; the corner square and the outer band are the face.
    EXPECT_EQ(face, memory.Pixel(16, 16));
    EXPECT_EQ(face, memory.Pixel(2, 150));
    EXPECT_EQ(face, memory.Pixel(200, 1 + 1));
    // Inner white area of the top ruler, between the numbers 1 and 2.
    EXPECT_EQ(kWhite, memory.Pixel(88, 10));
    // A long tick at 1 cm (x = 64) spans the inner height; a millimetre tick
    // (x = 51) only the part next to the label.
    EXPECT_EQ(kBlack, memory.Pixel(64, 10));
    EXPECT_EQ(kWhite, memory.Pixel(51, 10));
    EXPECT_EQ(kBlack, memory.Pixel(51, 25));
    // The sheet: framed, white, from (32, 32) to (304, 192).
    EXPECT_EQ(kBlack, memory.Pixel(32, 100));
    EXPECT_EQ(kWhite, memory.Pixel(150, 101));
    // The shadow: 2 mm (6.4 pixels) right and down.
    EXPECT_EQ(kGrey, memory.Pixel(307, 100));
    EXPECT_EQ(kGrey, memory.Pixel(100, 195));
    EXPECT_EQ(kWhite, memory.Pixel(312, 100));
    // Grid dots every 5 mm (16 pixels) from the label's corner.
    EXPECT_EQ(kBlack, memory.Pixel(48, 48));
    EXPECT_EQ(kBlack, memory.Pixel(64, 80));
    EXPECT_EQ(kWhite, memory.Pixel(49, 48));
    EXPECT_EQ(kWhite, memory.Pixel(56, 56));
}

TEST_F(DesignCanvasTest, ZoomWidensRulersAndGrid)
{
    UseZoom(1.5);
    MemoryCanvas memory(560, 400);
    memory.UseScreenMapping();
    canvas.DrawScreen(memory.dc(), true);
    // Rulers 48 pixels wide: the corner square is the face up to there.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), memory.Pixel(40, 40));
    // First dot at the label corner (48, 48); the next 24 pixels on.
    EXPECT_EQ(kBlack, memory.Pixel(72, 72));
    EXPECT_EQ(kWhite, memory.Pixel(60, 60));
    // The shadow stays 200 units (6.4 pixels) off: the sheet ends at 456.
    EXPECT_EQ(kGrey, memory.Pixel(459, 200));
    EXPECT_EQ(kWhite, memory.Pixel(465, 200));
}

TEST_F(DesignCanvasTest, WithoutGridNoDots)
{
    MemoryCanvas memory(400, 300);
    memory.UseScreenMapping();
    canvas.DrawScreen(memory.dc(), false);
    EXPECT_EQ(kWhite, memory.Pixel(48, 48));
}

TEST_F(DesignCanvasTest, ItemsRecordCanvasPixelsWhateverTheViewport)
{
    CTestItem* item = new CTestItem;
    item->Place(1000, 2000, 3125, 1000);
    doc.AddItem(item);
    MemoryCanvas memory(200, 200);
    memory.UseScreenMapping();
    // A part of the canvas scrolled by (50, 20) pixels.
    memory.dc()->SetViewportOrg(-50, -20);
    canvas.DrawScreen(memory.dc(), false);
    EXPECT_EQ(CRect(64, 96, 164, 128), item->m_deviceRect);
    EXPECT_EQ(kBlack, memory.Pixel(64 - 50, 110 - 20));   // its frame on the bitmap
}

TEST_F(DesignCanvasTest, AHugeLabelDrawsOnlyWhatIsVisible)
{
    doc.m_labelWidth = 1000000;
    doc.m_labelHeight = 1000000;
    UseZoom(2.0);
    MemoryCanvas memory(400, 300);
    memory.UseScreenMapping();
    memory.dc()->SetViewportOrg(-16000, 0);
    CRect visible(0, 0, 400, 300);
    memory.dc()->DPtoLP(&visible);
    canvas.m_visible = visible;
    double start = ThreadProcessorSeconds();
    canvas.DrawScreen(memory.dc(), true);
    double seconds = ThreadProcessorSeconds() - start;
    EXPECT_LT(seconds, 1.0) << "seconds of processor time";
    // The long tick of 25 cm lies at canvas pixel 16064, bitmap pixel 64.
    EXPECT_EQ(kBlack, memory.Pixel(64, 30));
    // Grid dots every 32 pixels from the label's corner at 64.
    EXPECT_EQ(kBlack, memory.Pixel(64, 96));
    EXPECT_EQ(kWhite, memory.Pixel(80, 96));
}

TEST_F(DesignCanvasTest, OneLabelCentredForThePrinter)
{
    EXPECT_EQ(CRect(5750, -11850, 14250, -16850), canvas.PrintedLabelRect(20000, 28700));

    CDesktopDC screen;
    CMetaFileDC meta;
    ASSERT_TRUE(meta.CreateEnhanced(&screen, nullptr, nullptr, nullptr));
    canvas.DrawForPrinter(&meta);
    // Centred on the reference's page (its size in 0.01 mm), y upward.
    const int pageWidth = 100 * screen.GetDeviceCaps(HORZSIZE), pageHeight = 100 * screen.GetDeviceCaps(VERTSIZE);
    const int left = (pageWidth - 8500) / 2, top = (pageHeight - 5000) / 2;
    const CRect expected(left, -top, left + 8500, -(top + 5000));
    HENHMETAFILE file = meta.CloseEnhanced();
    ASSERT_NE(nullptr, file);
    EXPECT_TRUE(HasEmfRectangle(file, expected));
    DeleteEnhMetaFile(file);
}

} // namespace

namespace {

// The digits of the rulers, drawn with their face at a zoom: how many pixel
// rows they cover on the screen.
int DigitHeightPixels(const LOGFONTW& face)
{
    MemoryCanvas memory(400, 100);
    memory.UseScreenMapping();
    CFont font;
    font.CreateFontIndirect(&face);
    CDC* dc = memory.dc();
    HGDIOBJ old = ::SelectObject(dc->GetSafeHdc(), font.GetSafeHandle());
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(100, -100, CString("0123456789"));
    ::SelectObject(dc->GetSafeHdc(), old);
    int top = -1, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x)
            if (memory.Pixel(x, y) != kWhite) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST_F(DesignCanvasTest, RulerNumbersStayReadableAtEveryZoomInTheScreenFace)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    int atFull = 0;
    for (double zoom : {0.5, 0.75, 1.0, 1.5, 2.0}) {
        UseZoom(zoom);
        LOGFONTW face = canvas.RulerFont();
        EXPECT_STREQ(metrics.lfMessageFont.lfFaceName, face.lfFaceName) << zoom;
        int height = DigitHeightPixels(face);
        EXPECT_GE(height, 8) << "digits at zoom " << zoom;
        if (zoom == 1.0) atFull = height;
        if (zoom == 2.0) {
            EXPECT_GT(height, atFull) << "the numbers grow with the zoom";
        }
    }
}

} // namespace
