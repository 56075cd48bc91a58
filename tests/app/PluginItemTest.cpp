// Barcode and shape items drawn through real plug-ins loaded by the host,
// into a memory canvas in the screen's 0.01 mm mapping, checked by pixels and
// by what the plug-in saw.
#include "CVellaryApp.h"
#include "CBarCodeItem.h"
#include "CShapeItem.h"
#include "MemoryCanvas.h"
#include "PluginFolder.h"
#include "TestPluginRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const int kModulePixels = 4;   // TEST_BARCODE_MODULE units in the screen mapping

TestPluginRecord* Record(const CVellaryApp& app, const char* file)
{
    void* module = nullptr;
    if (!app.m_pluginModules.Lookup(file, module) || !module)
        return nullptr;
    PFN_TestLastCall lastCall = PluginEntry<PFN_TestLastCall>(static_cast<HMODULE>(module), TEST_ENTRY_LAST_CALL);
    return lastCall ? lastCall() : nullptr;
}

// Widths in pixels of the bars a text draws, as the test barcode plug-in draws them.
std::vector<int> BarsOf(const std::string& text)
{
    std::vector<int> bars;
    for (unsigned char b : text)
        bars.push_back((b % 4 + 1) * kModulePixels);
    return bars;
}

class PluginItemTest : public ::testing::Test {
protected:
    PluginItemTest() : canvas(260, 120)
    {
        canvas.UseScreenMapping();
        // A light frame, so that only the plug-in draws black.
        frame.CreatePen(PS_SOLID, 0, RGB(200, 200, 200));
        canvas.dc()->SelectObject(&frame);
    }
    void SetUp() override
    {
        ASSERT_TRUE(folder.AddPlugin(L"TestBarcode.dll", L"TestBarcode.dll"));
        ASSERT_TRUE(folder.AddPlugin(L"TestShape.dll", L"TestShape.dll"));
        app.m_pluginFolder = folder.Path();
        app.ScanPluginFolder();
        app.LoadPlugins();
        barcodeRecord = Record(app, "TestBarcode.dll");
        shapeRecord = Record(app, "TestShape.dll");
        ASSERT_NE(nullptr, barcodeRecord);
        ASSERT_NE(nullptr, shapeRecord);
        // The item's plug-in rectangle starts at x = 1000 units, pixel 32.
        Place(barcode);
        Place(shape);
    }
    void TearDown() override { app.FreePlugins(); }

    static void Place(CDrawItem& item)
    {
        item.m_left = 990; item.m_top = 990; item.m_width = 6000; item.m_height = 2000;
        item.m_designMode = TRUE;
    }
    void Draw(CDrawItem& item, const char* data)
    {
        item.Draw(canvas.dc(), CRect(0, 0, 0, 0), 1.0, data);
    }
    // Black runs along the middle row of the item, left to right.
    std::vector<int> BarsOnCanvas()
    {
        std::vector<int> bars;
        int run = 0;
        for (int x = 0; x < 260; ++x) {
            if (canvas.Pixel(x, 64) == kBlack) {
                ++run;
            } else if (run) {
                bars.push_back(run);
                run = 0;
            }
        }
        return bars;
    }

    PluginFolder folder;
    CVellaryApp app;
    MemoryCanvas canvas;
    CPen frame;
    CBarCodeItem barcode;
    CShapeItem shape;
    TestPluginRecord* barcodeRecord = nullptr;
    TestPluginRecord* shapeRecord = nullptr;
};

TEST_F(PluginItemTest, BarcodeDrawsItsOwnTextInsideItsRectangle)
{
    Draw(barcode, nullptr);
    EXPECT_EQ(BarsOf("1234567890128"), BarsOnCanvas());
    EXPECT_EQ(kBlack, canvas.Pixel(32, 64));
    EXPECT_EQ(kWhite, canvas.Pixel(31, 64));
    EXPECT_EQ(1, barcodeRecord->drawCalls);
    EXPECT_EQ(&barcode.m_settings, barcodeRecord->drawBlock);
    EXPECT_EQ(canvas.dc(), barcodeRecord->drawDC);
    // 0.1 mm in from the left and right, 0.5 mm from the top and bottom.
    EXPECT_EQ(CRect(990, -990, 6990, -2990), barcode.m_drawRect);
    EXPECT_EQ(CRect(1000, -1040, 6980, -2940), CRect(barcodeRecord->drawRect));
    EXPECT_NE(nullptr, barcode.m_pfnDraw);
}

TEST_F(PluginItemTest, BoundBarcodeDrawsTheRecordFromACopyOfItsBlock)
{
    barcode.m_dataSource = DATA_SOURCE_TABLE;
    barcode.m_designMode = FALSE;
    Draw(barcode, "ABCD");
    EXPECT_EQ(BarsOf("ABCD"), BarsOnCanvas());
    EXPECT_STREQ("ABCD", barcodeRecord->text);
    EXPECT_NE(&barcode.m_settings, barcodeRecord->drawBlock);
    // The item keeps its own text: a later save stores it, not the last record.
    EXPECT_STREQ("1234567890128", barcode.m_settings.text);

    Draw(barcode, "");
    EXPECT_EQ(0, barcodeRecord->textLength);
    EXPECT_EQ(2, barcodeRecord->drawCalls);
}

TEST_F(PluginItemTest, RecordTextLongerThanTheBlockIsCutAtAWholeCharacter)
{
    const struct { std::string record; std::string drawn; } cases[] = {
        {std::string(1279, '7'), std::string(1279, '7')},
        {std::string(5000, '8'), std::string(1279, '8')},
        {std::string(1278, '9') + "中" + std::string(300, '0'), std::string(1278, '9')},
    };
    for (const auto& c : cases) {
        Draw(barcode, c.record.c_str());
        EXPECT_EQ(c.drawn, std::string(barcodeRecord->text, barcodeRecord->textLength)) << c.record.size();
    }
    EXPECT_STREQ("1234567890128", barcode.m_settings.text);
}

TEST_F(PluginItemTest, ShapeFillsItsWholeRectangle)
{
    Draw(shape, "ignored");
    EXPECT_EQ(CRect(shape.m_drawRect), CRect(shapeRecord->drawRect));
    EXPECT_EQ(&shape.m_settings, shapeRecord->drawBlock);
    EXPECT_EQ(canvas.dc(), shapeRecord->drawDC);
    // Ellipse in (31..223, 31..95): its middle is filled, its corners are not.
    EXPECT_EQ(TEST_SHAPE_COLOR, canvas.Pixel(127, 63));
    EXPECT_EQ(TEST_SHAPE_COLOR, canvas.Pixel(40, 63));
    EXPECT_EQ(kWhite, canvas.Pixel(34, 34));
    EXPECT_EQ(kWhite, canvas.Pixel(220, 92));
}

TEST_F(PluginItemTest, ItemWithAnUnknownPluginLooksAgainAtEveryDraw)
{
    barcode.m_pluginName = "没有的插件";
    Draw(barcode, nullptr);
    EXPECT_EQ(0, barcodeRecord->drawCalls);
    EXPECT_EQ(nullptr, barcode.m_pfnDraw);
    EXPECT_TRUE(BarsOnCanvas().empty());
    barcode.m_pluginName = "基本条码绘制插件";
    Draw(barcode, nullptr);
    EXPECT_EQ(1, barcodeRecord->drawCalls);
}

TEST_F(PluginItemTest, SettingsEntryEditsTheItemsBlockInPlace)
{
    EXPECT_EQ(-1, barcode.OpenPluginSettings());
    EXPECT_EQ(&barcode.m_settings, barcodeRecord->settingBlock);
    EXPECT_STREQ(TEST_SETTINGS_TEXT, barcode.m_settings.text);
    EXPECT_EQ(TEST_SETTINGS_VALUE, barcode.m_settings.values[0]);

    EXPECT_EQ(-1, shape.OpenPluginSettings());
    EXPECT_EQ(&shape.m_settings, shapeRecord->settingBlock);
    EXPECT_EQ(TEST_SETTINGS_VALUE, shape.m_settings.values[0]);
    EXPECT_EQ(1, shapeRecord->settingCalls);
}

} // namespace
