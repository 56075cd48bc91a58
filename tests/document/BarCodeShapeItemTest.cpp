// Barcode and shape items without their plug-ins: the blocks' defaults at
// their offsets, the label-file parts as bytes, cutting a stored barcode text
// that does not fit, copies, and drawing only the frame when no plug-in is
// there. Drawing through real plug-ins is tested with the application's host.
#include "CBarCodeItem.h"
#include "CShapeItem.h"
#include "CDrawerRegistry.h"
#include "CArchive.h"
#include "CMemFile.h"
#include "AfxMessageBox.h"
#include "MemoryCanvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The offset counts bytes from the start of the block. Copying with memcpy avoids any alignment
// demand on the address.
int Int32At(const void* block, int offset)
{
    int value;
    std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, 4);
    return value;
}

std::string Int32(int value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Closing the archive flushes its buffer into the file, so the bytes may be taken only after that.
std::string Stored(CDrawItem& item)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    item.Serialize(ar);
    ar.Close();
    return std::string(reinterpret_cast<const char*>(file.GetBuffer()), static_cast<size_t>(file.GetLength()));
}

// Writing leaves the file position at the end, so it goes back to the start before the archive
// reads.
void Load(CDrawItem& item, const std::string& bytes)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    item.Serialize(ar);
}

// The bytes of an item's kind part: what follows the common part.
std::string KindPart(CDrawItem& item, const std::string& bytes)
{
    // One length byte, the name and 52 more bytes come first. The single length byte holds only
    // for names shorter than 255 bytes. With the ten-byte name 条型码框_3 the kind part starts at 1 +
    // 10 + 52 = 63.
    return bytes.substr(1 + item.m_name.GetLength() + 52);
}

bool AllZero(const void* bytes, size_t count)
{
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < count; ++i)
        if (p[i]) return false;
    return true;
}

TEST(BarCodeShapeItemTest, NewItemsHaveTheirDefaultsAtTheBlocksOffsets)
{
    // The default names end in the next item ID, so this start value gives the barcode 3 and the
    // shape 4.
    g_nextItemId = 3;
    // The count is compared with its value before the test, so barcode items alive elsewhere do
    // not matter.
    int before = g_barCodeItemCount;
    CBarCodeItem barcode;
    EXPECT_EQ(ITEM_KIND_BARCODE, barcode.m_kind);
    EXPECT_EQ(DATA_SOURCE_STATIC, barcode.m_dataSource);
    EXPECT_EQ(CString("条型码框_3"), barcode.m_name);
    EXPECT_EQ(CString("基本条码绘制插件"), barcode.m_pluginName);
    EXPECT_EQ(nullptr, barcode.m_pfnDraw);
    EXPECT_EQ(before + 1, g_barCodeItemCount);
    EXPECT_EQ(g_barCodeItemCount, barcode.GetInstanceCount());
    const char* raw = reinterpret_cast<const char*>(&barcode.m_settings);
    // The text follows the 2304 plug-in bytes and takes 1280, so the four integers start at 2304 +
    // 1280 = 3584.
    EXPECT_STREQ("1234567890128", raw + 2304);
    EXPECT_EQ(1, Int32At(raw, 3584));
    EXPECT_EQ(0, Int32At(raw, 3588));
    EXPECT_EQ(1, Int32At(raw, 3592));
    EXPECT_EQ(0, Int32At(raw, 3596));

    CShapeItem shape;
    EXPECT_EQ(ITEM_KIND_SHAPE, shape.m_kind);
    EXPECT_EQ(CString("图形_4"), shape.m_name);
    EXPECT_EQ(CString("基本图形绘制引擎"), shape.m_pluginName);
    EXPECT_EQ(nullptr, shape.m_pfnDraw);
    EXPECT_EQ(0, shape.GetInstanceCount());
    // Making a shape must leave the barcode count as it was.
    EXPECT_EQ(before + 1, g_barCodeItemCount);
    // The shape's integers directly follow its 2304 plug-in bytes; the -1 at index 3 is read at
    // 2304 + 12 = 2316.
    const int expected[8] = {0, 10, 0, -1, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], Int32At(&shape.m_settings, 2304 + 4 * i)) << "integer " << i;
    EXPECT_TRUE(AllZero(&shape.m_settings, 2304));
}

TEST(BarCodeShapeItemTest, BarcodePartIsTextThenIntegersInFileOrder)
{
    CBarCodeItem item;
    CBarCodeItem::SetBlockText(item.m_settings, "条码12");
    // Four different values, so that two integers swapped in the file order would show.
    const int values[4] = {11, 22, 33, 44};
    std::memcpy(item.m_settings.values, values, sizeof(values));
    item.m_dataSource = DATA_SOURCE_TABLE;
    item.m_settings.pluginData[5] = 7;
    item.m_pluginName = "别的插件";
    std::string bytes = Stored(item);
    // The length byte is 6 because each Chinese character takes two bytes. The integers follow as
    // values[0], values[2], the data source, values[1] and values[3].
    EXPECT_EQ(std::string("\x06") + "条码12" + Int32(11) + Int32(33) + Int32(1) + Int32(22) + Int32(44),
              KindPart(item, bytes));

    CBarCodeItem loaded;
    Load(loaded, bytes);
    EXPECT_STREQ("条码12", loaded.m_settings.text);
    EXPECT_EQ(0, std::memcmp(values, loaded.m_settings.values, sizeof(values)));
    EXPECT_EQ(DATA_SOURCE_TABLE, loaded.m_dataSource);
    // The loaded item was given a default name of its own, so equality shows that the stored name
    // replaced it.
    EXPECT_EQ(item.m_name, loaded.m_name);
    // Neither the plug-in's own bytes nor the plug-in name are in the file.
    EXPECT_TRUE(AllZero(loaded.m_settings.pluginData, 2304));
    EXPECT_EQ(CString("基本条码绘制插件"), loaded.m_pluginName);
}

TEST(BarCodeShapeItemTest, StoredBarcodeTextTooLongForTheBlockIsCut)
{
    // The block has 1280 bytes for the text and its terminator, so 1279 is the longest that fits.
    // In the last case 1277 + 2 = 1279, and the first double-byte character just fits. The
    // 70000-byte text also needs the longest form of the length prefix.
    const struct { std::string text; std::string kept; } cases[] = {
        {std::string(1279, 'a'), std::string(1279, 'a')},
        {std::string(1280, 'a'), std::string(1279, 'a')},
        {std::string(70000, 'b'), std::string(1279, 'b')},
        // A double-byte character at bytes 1278-1279 does not fit whole.
        {std::string(1278, 'c') + "中文", std::string(1278, 'c')},
        {std::string(1277, 'd') + "中文", std::string(1277, 'd') + "中"},
    };
    for (const auto& c : cases) {
        CBarCodeItem writer;
        writer.m_dataSource = DATA_SOURCE_TABLE;
        // The common part, then a text the block could never hold.
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // The qualified call writes the common part alone, which leaves the kind part to be
            // written by hand below.
            writer.CDrawItem::Serialize(ar);
            ar << CString(c.text.data(), static_cast<int>(c.text.size()));
            // In file order these are values[0], values[2], the data source, values[1] and
            // values[3]. They load correctly only if the reader consumed the whole stored text,
            // including the part it cut off.
            ar << 5 << 6 << 1 << 7 << 8;
            ar.Close();
        }
        file.SeekToBegin();
        CBarCodeItem loaded;
        CArchive in(&file, CArchive::load);
        loaded.Serialize(in);
        EXPECT_EQ(c.kept, std::string(loaded.m_settings.text)) << c.text.size();
        EXPECT_EQ(5, loaded.m_settings.values[0]);
        EXPECT_EQ(7, loaded.m_settings.values[1]);
        EXPECT_EQ(6, loaded.m_settings.values[2]);
        EXPECT_EQ(8, loaded.m_settings.values[3]);
        EXPECT_EQ(DATA_SOURCE_TABLE, loaded.m_dataSource);
    }
}

TEST(BarCodeShapeItemTest, ShapePartIsTheEightIntegers)
{
    CShapeItem item;
    std::string expected;
    for (int i = 0; i < 8; ++i) {
        // The values run from -3 to 697, all different and one negative, so order and sign are
        // both checked.
        item.m_settings.values[i] = 100 * i - 3;
        expected += Int32(100 * i - 3);
    }
    item.m_settings.pluginData[0] = 9;
    std::string bytes = Stored(item);
    EXPECT_EQ(expected, KindPart(item, bytes));

    CShapeItem loaded;
    Load(loaded, bytes);
    EXPECT_EQ(0, std::memcmp(item.m_settings.values, loaded.m_settings.values, 32));
    EXPECT_TRUE(AllZero(loaded.m_settings.pluginData, 2304));
}

TEST(BarCodeShapeItemTest, BarcodeCopyTakesTheBlockAndKeepsTheDefaultPlugin)
{
    CBarCodeItem source;
    // Set to something other than the default, so that a copied plug-in name would be noticed.
    source.m_pluginName = "别的插件";
    CBarCodeItem::SetBlockText(source.m_settings, "987");
    source.m_settings.values[3] = 9;
    source.m_settings.pluginData[100] = 1;
    source.m_left = 120;
    CBarCodeItem copy;
    copy.CopyFrom(&source);
    // The text, an integer and a plug-in byte were changed above, so each part of the block has
    // something to lose in the copy.
    EXPECT_EQ(0, std::memcmp(&source.m_settings, &copy.m_settings, sizeof(BarCodeSettingBlock)));
    EXPECT_EQ(CString("基本条码绘制插件"), copy.m_pluginName);
    EXPECT_EQ(nullptr, copy.m_pfnDraw);
    EXPECT_EQ(120, copy.m_left);
    EXPECT_EQ(source.m_name, copy.m_name);
    // The copy shares the name but keeps an ID of its own.
    EXPECT_NE(source.m_id, copy.m_id);
}

int g_messages = 0;
// Stands in for the message box, so a message is counted and the test does not wait for a click.
int CountMessage(const CString&, UINT)
{
    ++g_messages;
    return IDOK;
}

// Without a plug-in of its name an item shows its frame and nothing inside,
// says nothing, and looks again at the next draw.
TEST(BarCodeShapeItemTest, WithoutPluginOnlyTheFrameIsDrawn)
{
    // Two ways to have no plug-in: the barcode gets a map without entries, the shape no map at
    // all.
    CMapStringToPtr empty;
    CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, &empty);
    CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, nullptr);
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(CountMessage);
    g_messages = 0;
    std::unique_ptr<CDrawItem> items[] = {std::make_unique<CBarCodeItem>(), std::make_unique<CShapeItem>()};
    for (auto& item : items) {
        MemoryCanvas canvas(128, 96);
        canvas.UseScreenMapping();
        // Under the screen mapping 1000 units come to 32 pixels, so the 2000 by 1000 item is 64 by
        // 32 pixels.
        item->m_left = 1000; item->m_top = 1000; item->m_width = 2000; item->m_height = 1000;
        item->Draw(canvas.dc(), CRect(0, 0, 0, 0), 1.0, item->m_kind == ITEM_KIND_BARCODE ? "42" : nullptr);
        // Frame from (32, 32) to (96, 64); nothing inside it.
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(32, 48)) << item->m_kind;
        EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(64, 32)) << item->m_kind;
        // The scan keeps three pixels away from the frame lines, so their thickness does not count
        // as content.
        for (int y = 35; y < 61; ++y)
            for (int x = 35; x < 93; ++x)
                ASSERT_EQ(RGB(255, 255, 255), canvas.Pixel(x, y)) << item->m_kind << " " << x << "," << y;
    }
    auto* barcode = static_cast<CBarCodeItem*>(items[0].get());
    auto* shape = static_cast<CShapeItem*>(items[1].get());
    EXPECT_EQ(nullptr, barcode->m_pfnDraw);
    EXPECT_EQ(nullptr, shape->m_pfnDraw);
    // The 42 handed to Draw was for that one drawing; the stored text is still the default.
    EXPECT_STREQ("1234567890128", barcode->m_settings.text);
    EXPECT_EQ(0, barcode->OpenPluginSettings());
    EXPECT_EQ(0, shape->OpenPluginSettings());
    EXPECT_EQ(0, g_messages);
    AfxSetMessageBoxHook(previous);
    // The map is a local of this test, so the registry is given null before the map is destroyed.
    CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, nullptr);
}

} // namespace
