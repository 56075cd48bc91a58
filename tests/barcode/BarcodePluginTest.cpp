// The barcode plug-in as the program meets it (plugin\Barcode.dll): what it
// draws for good texts of every symbology (read back by the host's barcode
// reader), the notice and its reason for bad ones, and the blocks the
// program hands it (a new item's, the about box's, an all-zero one).
#include "ShippedDrawers.h"
#include "EmfText.h"
#include "MemoryCanvas.h"
#include "ScreenCapture.h"
#include "CMetaFileDC.h"
#include "CDC.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Our symbology numbers (values[0]), typed from the plug-in's documented meaning.
enum { CODE128 = 1, EAN13 = 2, CODE39 = 3, EAN8 = 4, UPCA = 5, UPCE = 6, ITF14 = 7, CODABAR = 8, QRCODE = 9,
       DATAMATRIX = 10, PDF417 = 11 };

BarCodeSettingBlock Block(int symbology, const char* text, int rotation = 0, int readable = 1, int option = 0)
{
    BarCodeSettingBlock block;
    std::memset(&block, 0, sizeof(block));
    std::strncpy(block.text, text, BARCODE_TEXT_MAX);
    block.values[0] = symbology;
    block.values[1] = rotation;
    block.values[2] = readable;
    block.values[3] = option;
    return block;
}

class BarcodePluginTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(nullptr, drawers.barcodeDraw) << "plugin\\Barcode.dll with BarCodeDraw"; }

    // What the block draws into a 150 x 50 mm rectangle of a metafile.
    HENHMETAFILE Record(BarCodeSettingBlock block)
    {
        CMetaFileDC meta;
        meta.CreateEnhanced(nullptr, nullptr, nullptr, nullptr);
        meta.SetMapMode(MM_HIMETRIC);
        RECT rect = {0, 0, 15000, -5000};
        drawers.barcodeDraw(&block, &meta, &rect);
        return meta.CloseEnhanced();
    }
    // The reader's findings on the block drawn at the screen's 0.01 mm scale
    // into a white picture.
    std::vector<std::string> Decode(BarCodeSettingBlock block, const char* name, int widthMm = 150,
                                    int heightMm = 50)
    {
        int width = widthMm * 96 * 10 / 254 + 40, height = heightMm * 96 * 10 / 254 + 40;
        MemoryCanvas canvas(width, height);
        canvas.dc()->SetMapMode(MM_HIMETRIC);
        canvas.dc()->SetViewportOrg(20, 20);
        RECT rect = {0, 0, widthMm * 100, -heightMm * 100};
        drawers.barcodeDraw(&block, canvas.dc(), &rect);
        std::string unixPath = std::string(std::getenv("VELLARY_BUILD")) + "/screenshots/" + name + ".bmp";
        CreateDirectoryW(PdfOutput::WindowsPath(std::string(std::getenv("VELLARY_BUILD")) + "/screenshots").c_str(),
                         nullptr);
        EXPECT_TRUE(canvas.SaveBmp(CString::FromWide(PdfOutput::WindowsPath(unixPath).c_str())));
        return DecodeBarcodes(unixPath);
    }
    static bool AnyRed(HENHMETAFILE emf)
    {
        bool red = false;
        ForEachEmfRecord(emf, [&](const EMR* record) {
            if (record->iType == EMR_CREATEPEN)
                red = red || reinterpret_cast<const EMRCREATEPEN*>(record)->lopn.lopnColor == RGB(220, 0, 0);
        });
        return red;
    }

    ShippedDrawers drawers;
};

TEST_F(BarcodePluginTest, NamesItselfAndDescribesItsSymbologies)
{
    PFN_GetPluginName name = PluginEntry<PFN_GetPluginName>(drawers.barcode, PLUGIN_ENTRY_GET_PLUGIN_NAME);
    PFN_GetInfo info = PluginEntry<PFN_GetInfo>(drawers.barcode, PLUGIN_ENTRY_GET_INFO);
    ASSERT_TRUE(name && info);
    char buffer[PLUGIN_TEXT_BUFFER_SIZE] = {};
    name(buffer, sizeof(buffer));
    EXPECT_STREQ("基本条码绘制插件", buffer);
    info(buffer, sizeof(buffer));
    for (const char* symbology : {"Code 128", "EAN-13", "EAN-8", "UPC-A", "UPC-E", "Code 39", "ITF-14", "Codabar",
                                  "QR Code", "Data Matrix", "PDF417", "Zint"})
        EXPECT_NE(nullptr, std::strstr(buffer, symbology)) << symbology;
}

// Good texts of every symbology the reader knows, with the data it must read
// (check digits worked out by hand from each symbology's rule).
TEST_F(BarcodePluginTest, EverySymbologyDrawsWhatTheReaderReadsBack)
{
    if (!screen_capture::Available())
        GTEST_SKIP() << "no build folder";
    struct Case {
        int symbology;
        const char* text;
        const char* read;   // zbarimg's "TYPE:data"
        const char* alternative;
    } cases[] = {
        {CODE128, "1234567890128", "CODE-128:1234567890128", nullptr},
        {CODE128, "Vellary-42 abc", "CODE-128:Vellary-42 abc", nullptr},
        {EAN13, "123456789012", "EAN-13:1234567890128", nullptr},
        {EAN13, "4006381333931", "EAN-13:4006381333931", nullptr},
        {EAN8, "9638507", "EAN-8:96385074", nullptr},
        {UPCA, "01234567890", "UPC-A:012345678905", "EAN-13:0012345678905"},
        {UPCE, "0123456", "UPC-E:01234565", "EAN-13:0012345000065"},
        {EAN8, "96385074", "EAN-8:96385074", nullptr},
        {UPCA, "012345678905", "UPC-A:012345678905", "EAN-13:0012345678905"},
        {UPCE, "01234565", "UPC-E:01234565", "EAN-13:0012345000065"},
        {ITF14, "12345678901231", "I2/5:12345678901231", nullptr},
        {CODE39, "ABC-123", "CODE-39:ABC-123", nullptr},
        {ITF14, "1234567890123", "I2/5:12345678901231", nullptr},
        {CODABAR, "A40156B", "Codabar:A40156B", nullptr},
        {QRCODE, "https://example.org/标签", "QR-Code:https://example.org/标签", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        char name[32];
        std::snprintf(name, sizeof(name), "barcode-decode-%d", ++n);
        std::vector<std::string> read = Decode(Block(c.symbology, c.text), name);
        ASSERT_EQ(1u, read.size()) << c.text;
        if (c.alternative && read[0] == c.alternative)
            continue;
        // zbarimg writes UTF-8; the case's text is code page 936.
        std::wstring expected = CString(c.read).ToWide();
        int size = MultiByteToWideChar(CP_UTF8, 0, read[0].data(), static_cast<int>(read[0].size()), nullptr, 0);
        std::wstring got(size, L'\0');
        MultiByteToWideChar(CP_UTF8, 0, read[0].data(), static_cast<int>(read[0].size()), &got[0], size);
        EXPECT_TRUE(expected == got) << c.text << " read as " << read[0];
    }
}

TEST_F(BarcodePluginTest, RotatedAndTextlessSymbolsStillRead)
{
    if (!screen_capture::Available())
        GTEST_SKIP() << "no build folder";
    EXPECT_EQ(std::vector<std::string>{"CODE-128:ROT90"}, Decode(Block(CODE128, "ROT90", 90), "barcode-rot90", 50, 150));
    EXPECT_EQ(std::vector<std::string>{"CODE-128:ROT180"}, Decode(Block(CODE128, "ROT180", 180), "barcode-rot180"));
    EXPECT_EQ(std::vector<std::string>{"CODE-128:PLAIN"}, Decode(Block(CODE128, "PLAIN", 0, 0), "barcode-plain"));
    // QR with level H and version 5 chosen in the options.
    EXPECT_EQ(std::vector<std::string>{"QR-Code:LEVEL-H"},
              Decode(Block(QRCODE, "LEVEL-H", 0, 1, 4 | (5 << 8)), "barcode-qr-h", 60, 60));
}

// Texts and settings a symbology cannot take: the notice's red outline and
// its reason, and no bars.
TEST_F(BarcodePluginTest, BadInputDrawsTheNoticeWithItsReason)
{
    struct Case {
        BarCodeSettingBlock block;
        const char* reason;
    } cases[] = {
        {Block(CODE128, ""), "Code 128: 条码内容为空"},
        {Block(CODE128, "标签"), "Code 128: 含有不能编码的字符"},
        {Block(EAN13, "12345678901A"), "EAN-13: 只能是数字"},
        {Block(EAN13, "12345"), "EAN-13: 需要12到13位数字"},
        {Block(EAN13, "12345678901234"), "EAN-13: 需要12到13位数字"},
        {Block(EAN13, "1234567890123"), "EAN-13: 校验位不对"},
        {Block(EAN8, "123"), "EAN-8: 需要7到8位数字"},
        {Block(EAN8, "12345678"), "EAN-8: 校验位不对"},
        {Block(UPCA, "1234567890"), "UPC-A: 需要11到12位数字"},
        {Block(UPCA, "012345678901"), "UPC-A: 校验位不对"},
        {Block(UPCE, "12"), "UPC-E: 需要6到8位数字"},
        {Block(UPCE, "01234567"), "UPC-E: 校验位不对"},
        {Block(ITF14, "12345678901234"), "ITF-14: 校验位不对"},
        {Block(CODE39, "a_b"), "Code 39: 含有不能编码的字符"},
        {Block(ITF14, "12345"), "ITF-14: 需要13到14位数字"},
        {Block(CODABAR, "12X4"), "Codabar: 含有不能编码的字符"},
        {Block(QRCODE, ""), "QR Code: 条码内容为空"},
        {Block(DATAMATRIX, ""), "Data Matrix: 条码内容为空"},
        {Block(PDF417, ""), "PDF417: 条码内容为空"},
        {Block(99, "123"), "未知的条码类型"},
        {Block(CODE128, "123", 45), "Code 128: 旋转角度无效"},
        {Block(CODE128, "123", 0, 1, 1), "Code 128: 设置无效"},
        {Block(QRCODE, "123", 0, 1, 5), "QR Code: 设置无效"},
        {Block(QRCODE, "123", 0, 1, 41 << 8), "QR Code: 设置无效"},
    };
    for (const Case& c : cases) {
        HENHMETAFILE emf = Record(c.block);
        EXPECT_EQ(std::vector<CString>{CString(c.reason)}, EmfTextsOnly(emf)) << c.reason;
        EXPECT_TRUE(AnyRed(emf)) << c.reason;
        DeleteEnhMetaFile(emf);
    }
}

// The blocks the program itself makes: a new item's, the about box's, and a
// reopened file's all-zero plug-in bytes.
TEST_F(BarcodePluginTest, TheProgramsOwnBlocksDrawValidSymbols)
{
    BarCodeSettingBlock fresh = Block(1, "1234567890128", 0, 1, 0);
    HENHMETAFILE emf = Record(fresh);
    EXPECT_FALSE(AnyRed(emf));
    EXPECT_EQ(std::vector<CString>{CString("1234567890128")}, EmfTextsOnly(emf)) << "the human-readable text";
    DeleteEnhMetaFile(emf);

    BarCodeSettingBlock banner = Block(3, "VELLARY SOFTWARE 1998-2006", 0, 1, 1);
    emf = Record(banner);
    EXPECT_FALSE(AnyRed(emf));
    DeleteEnhMetaFile(emf);

    BarCodeSettingBlock zero;
    std::memset(&zero, 0, sizeof(zero));
    emf = Record(zero);
    EXPECT_EQ(std::vector<CString>{CString("Code 128: 条码内容为空")}, EmfTextsOnly(emf));
    DeleteEnhMetaFile(emf);

    if (screen_capture::Available()) {
        EXPECT_EQ(std::vector<std::string>{"CODE-128:1234567890128"}, Decode(fresh, "barcode-new-item"));
        // Code 39 with its mod-43 check character, which the reader keeps.
        std::vector<std::string> read = Decode(banner, "barcode-banner", 200, 30);
        ASSERT_EQ(1u, read.size());
        EXPECT_EQ(0u, read[0].find("CODE-39:VELLARY SOFTWARE 1998-2006")) << read[0];
    }
}

} // namespace
