// The shipped plug-ins' settings dialogs, driven with keys posted to the
// focused control while the dialog's own modal loop runs: OK writes the
// block, Cancel leaves it, a text the symbology cannot take is refused with
// its reason; a block the dialog wrote survives a save and a reload.
#include "ShippedDrawers.h"
#include "CBarCodeItem.h"
#include "CShapeItem.h"
#include "CVellaryDoc.h"
#include "DocumentItems.h"
#include "MemoryCanvas.h"
#include "MessageBoxRecorder.h"
#include "ScratchFolder.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Steps run from a timer inside the dialog's modal loop: each waits for its
// condition (polled every 50 ms), then acts. After 20 s without progress
// the dialog is closed, so a broken step fails the test instead of hanging it.
struct Step {
    std::function<bool(HWND dialog)> ready;
    std::function<void(HWND dialog)> act;
};
std::vector<Step> g_steps;
size_t g_next = 0;
DWORD g_started = 0;
const wchar_t* g_caption = nullptr;

void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD)
{
    // A step that pumps messages (a screenshot) must not run the next one
    // from inside itself.
    static bool running = false;
    if (running)
        return;
    HWND dialog = ::FindWindowW(L"#32770", g_caption);
    if (g_next >= g_steps.size() || ::GetTickCount() - g_started > 20000) {
        ::KillTimer(nullptr, id);
        if (dialog && g_next < g_steps.size())
            ::PostMessageW(dialog, WM_CLOSE, 0, 0);
        return;
    }
    if (dialog && g_steps[g_next].ready(dialog)) {
        running = true;
        g_steps[g_next].act(dialog);
        ++g_next;
        running = false;
    }
}

void Drive(const wchar_t* caption, std::vector<Step> steps)
{
    g_steps = std::move(steps);
    g_next = 0;
    g_started = ::GetTickCount();
    g_caption = caption;
    ::SetTimer(nullptr, 0, 50, RunSteps);
}

void PostKey(UINT key, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 1);
        ::PostMessageW(::GetFocus(), WM_KEYUP, key, 0xC0000001);
    }
}
void PostText(const char* text)
{
    for (const wchar_t ch : CString(text).ToWide()) ::PostMessageW(::GetFocus(), WM_CHAR, ch, 1);
}
CString ItemText(HWND dialog, int id)
{
    wchar_t text[512] = {};
    ::GetDlgItemTextW(dialog, id, text, 512);
    return CString::FromWide(text);
}
bool Focused(HWND dialog, int id) { return ::GetFocus() == ::GetDlgItem(dialog, id); }
int Selection(HWND dialog, int id) { return static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0)); }
bool Always(HWND) { return true; }

// Controls of the dialogs, as a person finds them by their place in the tab order.
enum { BARCODE_TEXT = 1001, BARCODE_SYMBOLOGY = 1002, BARCODE_REASON = 1008 };
enum { SHAPE_KIND = 1001, SHAPE_WIDTH = 1002, SHAPE_STYLE = 1003 };


class DrawingSettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, drawers.barcodeSetting);
        ASSERT_NE(nullptr, drawers.shapeSetting);
    }
    // A new barcode box's block, with a pattern in the plug-in's own bytes.
    static BarCodeSettingBlock NewBarcodeBlock()
    {
        CBarCodeItem item;
        BarCodeSettingBlock block;
        std::memcpy(&block, &item.m_settings, sizeof(block));
        std::memset(block.pluginData, 0x5A, sizeof(block.pluginData));
        return block;
    }
    // Replaces the focused edit's text by typing.
    static std::vector<Step> Retype(int id, const char* text)
    {
        return {{[id](HWND d) { return Focused(d, id); },
                 [id](HWND d) {
                     PostKey(VK_END);
                     PostKey(VK_BACK, ItemText(d, id).GetLength());
                 }},
                {[id](HWND d) { return ItemText(d, id).IsEmpty(); }, [text](HWND) { PostText(text); }},
                {[id, text](HWND d) { return ItemText(d, id) == text; }, [](HWND) {}}};
    }

    ShippedDrawers drawers;
    MessageBoxRecorder messageBoxes;
};

TEST_F(DrawingSettingsWindowTest, BarcodeOkWritesTheTypedTextAndSymbologyAndTheBlockSurvivesASave)
{
    BarCodeSettingBlock block = NewBarcodeBlock();
    std::vector<Step> steps = Retype(BARCODE_TEXT, "HELLO QR");
    steps.push_back({Always, [](HWND) { PostKey(VK_TAB); }});
    steps.push_back({[](HWND d) { return Focused(d, BARCODE_SYMBOLOGY); }, [](HWND) { PostKey(VK_DOWN, 8); }});
    steps.push_back({[](HWND d) { return Selection(d, BARCODE_SYMBOLOGY) == 8; },
                     [](HWND d) { screen_capture::SaveWindow("barcode-settings-qr", d); PostKey(VK_RETURN); }});
    Drive(CString("条码设置").ToWide().c_str(), steps);
    EXPECT_EQ(1, drawers.barcodeSetting(&block));
    EXPECT_EQ(steps.size(), g_next) << "every step ran";
    EXPECT_TRUE(messageBoxes.texts.empty());
    EXPECT_STREQ("HELLO QR", block.text);
    EXPECT_EQ(9, block.values[0]) << "QR Code, the ninth in the list";
    EXPECT_EQ(0, block.values[1]);
    EXPECT_EQ(1, block.values[2]);
    EXPECT_EQ(0, block.values[3]);
    for (unsigned char byte : block.pluginData) ASSERT_EQ(0x5A, byte) << "the plug-in's own bytes are left alone";

    // Saved with a barcode box and opened again: the reopened item (its
    // plug-in bytes zero) draws the same symbol.
    ScratchFolder folder;
    CString path = folder.File("settings.vly");
    {
        CVellaryDoc doc;
        doc.OnNewDocument();
        CBarCodeItem* item = new CBarCodeItem;
        std::memcpy(&item->m_settings, &block, sizeof(block));
        doc.AddItem(item);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    CVellaryDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    std::vector<CDrawItem*> items = DocumentItems(reopened);
    ASSERT_EQ(1u, items.size());
    CBarCodeItem* item = static_cast<CBarCodeItem*>(items[0]);
    EXPECT_STREQ("HELLO QR", item->m_settings.text);
    EXPECT_EQ(0, std::memcmp(block.values, item->m_settings.values, sizeof(block.values)));
    if (screen_capture::Available()) {
        MemoryCanvas canvas(300, 300);
        canvas.dc()->SetMapMode(MM_HIMETRIC);
        RECT rect = {500, -500, 7000, -7000};
        drawers.barcodeDraw(&item->m_settings, canvas.dc(), &rect);
        std::string file = std::string(std::getenv("VELLARY_BUILD")) + "/screenshots/barcode-settings-reloaded.bmp";
        ASSERT_TRUE(canvas.SaveBmp(CString::FromWide(PdfOutput::WindowsPath(file).c_str())));
        EXPECT_EQ(std::vector<std::string>{"QR-Code:HELLO QR"}, DecodeBarcodes(file));
    }
}

TEST_F(DrawingSettingsWindowTest, BarcodeRefusesATextItsSymbologyCannotTakeAndCancelLeavesTheBlock)
{
    BarCodeSettingBlock block = NewBarcodeBlock();
    BarCodeSettingBlock before = block;
    std::vector<Step> steps = Retype(BARCODE_TEXT, "12AB");
    steps.push_back({Always, [](HWND) { PostKey(VK_TAB); }});
    steps.push_back({[](HWND d) { return Focused(d, BARCODE_SYMBOLOGY); }, [](HWND) { PostKey(VK_DOWN); }});
    // EAN-13: the reason shows at once, and OK is refused with the same words.
    steps.push_back({[](HWND d) { return Selection(d, BARCODE_SYMBOLOGY) == 1; }, [](HWND) { PostKey(VK_RETURN); }});
    steps.push_back({[this](HWND) { return !messageBoxes.texts.empty(); }, [](HWND) { PostKey(VK_ESCAPE); }});
    Drive(CString("条码设置").ToWide().c_str(), steps);
    EXPECT_EQ(0, drawers.barcodeSetting(&block));
    EXPECT_EQ(steps.size(), g_next) << "every step ran";
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_EQ(CString("EAN-13: 只能是数字"), messageBoxes.texts[0]);
    EXPECT_EQ(0, std::memcmp(&before, &block, sizeof(block))) << "Cancel leaves every byte";
}

TEST_F(DrawingSettingsWindowTest, ShapeOkWritesTheChosenKindAndWidthAndCancelLeavesTheBlock)
{
    CShapeItem item;
    ShapeSettingBlock block;
    std::memcpy(&block, &item.m_settings, sizeof(block));
    const int fresh[8] = {0, 10, 0, -1, 0, 0, 0, 0};
    ASSERT_EQ(0, std::memcmp(fresh, block.values, sizeof(fresh))) << "a new shape's block";

    auto steps = [](UINT closeKey) {
        std::vector<Step> s = {
            {[](HWND d) { return Focused(d, SHAPE_KIND); }, [](HWND) { PostKey(VK_DOWN, 2); }},
            {[](HWND d) { return Selection(d, SHAPE_KIND) == 2; }, [](HWND) { PostKey(VK_TAB, 2); }}};
        for (const Step& step : Retype(SHAPE_WIDTH, "50")) s.push_back(step);
        s.push_back({Always, [closeKey](HWND) { PostKey(closeKey); }});
        return s;
    };
    Drive(CString("图形设置").ToWide().c_str(), steps(VK_ESCAPE));
    EXPECT_EQ(0, drawers.shapeSetting(&block));
    EXPECT_EQ(0, std::memcmp(fresh, block.values, sizeof(fresh))) << "Cancel";

    Drive(CString("图形设置").ToWide().c_str(), steps(VK_RETURN));
    EXPECT_EQ(1, drawers.shapeSetting(&block));
    const int ellipse[8] = {2, 50, 0, -1, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(ellipse, block.values, sizeof(ellipse)));
}

// A block of all zeros is a valid shape too: a rectangle with a hairline,
// filled with colour 0 (black), and no notice.
TEST_F(DrawingSettingsWindowTest, AnAllZeroShapeBlockDrawsABlackRectangle)
{
    ShapeSettingBlock zero;
    std::memset(&zero, 0, sizeof(zero));
    MemoryCanvas canvas(200, 120);
    canvas.dc()->SetMapMode(MM_HIMETRIC);
    RECT rect = {0, 0, 4000, -2000};   // 151 x 76 pixels at 96 dpi
    drawers.shapeDraw(&zero, canvas.dc(), &rect);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(0, 30)) << "left side";
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(70, 0)) << "top side";
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(70, 30)) << "filled";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(160, 30)) << "nothing beyond the rectangle";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(70, 90));
}

} // namespace
