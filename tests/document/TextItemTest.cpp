// The text box's model: defaults of a new item, copies, and its block of the
// label file as bytes (field order, round trip, damaged face names).
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "CArchive.h"
#include "CMemFile.h"
#include "MemoryCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Checks a text item's state in memory and the exact bytes it writes to an archive. Store and Load
// run Serialize over a memory file, and FillFields supplies known values, so a test can compare
// the block, patch it or rebuild its tail before reading it back. The global g_nextItemId travels
// inside the block, so loading an item also changes that counter for whatever is created
// afterwards.
std::vector<BYTE> Store(CTextItem& item)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        item.Serialize(ar);
        // Close flushes the archive's buffer into the file; the bytes are read from the file only
        // after that.
        ar.Close();
    }
    const BYTE* bytes = file.GetBuffer();
    // The bytes are copied out because the buffer belongs to the file, which is destroyed on
    // return.
    return std::vector<BYTE>(bytes, bytes + file.GetLength());
}

// The vector is taken by value because CMemFile works directly on the caller's writable buffer;
// the local copy outlives both the file and the archive.
void Load(CTextItem& item, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    item.Serialize(ar);
}

int IntAt(const std::vector<BYTE>& bytes, size_t offset)
{
    int value = 0;
    // memcpy is used because the variable-length strings leave later integers at unaligned offsets
    // such as 69. A block that is too short records a failure and yields 0 instead of reading past
    // the end.
    if (offset + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + offset, 4);
    else ADD_FAILURE() << "no int32 at " << offset;
    return value;
}

void SetFace(LOGFONTA& font, const char* face)
{
    // strncpy writes at most 31 bytes here, so clearing all 32 first guarantees the final null. It
    // also removes old bytes that a memcmp of the whole LOGFONTA would notice.
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
}

// A text box with a distinct value in every saved field.
void FillFields(CTextItem& item)
{
    item.m_name = "T";
    item.m_left = 100; item.m_top = 200; item.m_width = 3000; item.m_height = 400;
    item.m_drawRect.SetRect(1, 2, 3, 4);
    item.m_transparent = FALSE;
    item.m_printBorder = TRUE;
    item.m_dataSource = DATA_SOURCE_TABLE;
    item.m_backColor = RGB(1, 2, 3);
    item.m_textColor = RGB(4, 5, 6);
    item.m_text = "ab";
    // The two alignments differ so that swapping them in the file order would show.
    item.m_vAlign = 2;
    item.m_hAlign = 1;
    item.m_points = 12;
    LOGFONTA& f = item.m_logFont;
    f.lfHeight = -16; f.lfWidth = 7; f.lfEscapement = 8; f.lfOrientation = 9; f.lfWeight = 700;
    // These small numbers are markers for checking byte order, not meaningful font settings.
    f.lfItalic = 1; f.lfUnderline = 2; f.lfStrikeOut = 3; f.lfCharSet = 134;
    f.lfOutPrecision = 5; f.lfClipPrecision = 6; f.lfQuality = 7; f.lfPitchAndFamily = 8;
    SetFace(f, "宋体");
}

TEST(TextItemTest, NewTextBoxShowsItsNameInTheDefaultFont)
{
    CVellaryDoc doc;
    doc.OnNewDocument();
    CTextItem item;
    EXPECT_EQ(ITEM_KIND_TEXT, item.m_kind);
    EXPECT_EQ(0, item.m_id);
    EXPECT_EQ(CString("文本输入框_0"), item.m_name);
    EXPECT_EQ(item.m_name, item.m_text);
    EXPECT_EQ(DATA_SOURCE_STATIC, item.m_dataSource);
    EXPECT_EQ(RGB(0, 0, 0), item.m_textColor);
    EXPECT_EQ(RGB(255, 255, 255), item.m_backColor);
    EXPECT_EQ(0, item.m_points);
    EXPECT_EQ(0, item.m_hAlign);
    EXPECT_EQ(0, item.m_vAlign);
    LOGFONTA zero = {};
    EXPECT_EQ(0, std::memcmp(&zero, &item.m_logFont, sizeof(zero)));
    EXPECT_EQ(nullptr, item.m_font.GetSafeHandle());

    EXPECT_EQ(1, item.GetInstanceCount());
    CTextItem second;
    EXPECT_EQ(2, g_textItemCount);
    EXPECT_EQ(2, item.GetInstanceCount());
    EXPECT_EQ(CString("文本输入框_1"), second.m_text);

    // Drawn as it is, on a label in the screen's mapping (1000 units are 32
    // pixels): its name shows in black ink inside its box, from its left edge.
    MemoryCanvas canvas(400, 200);
    canvas.UseScreenMapping();
    item.m_left = 1000;
    item.m_top = 1000;
    item.m_width = 10000;
    item.m_height = 4000;
    item.m_designMode = FALSE;
    item.Draw(canvas.dc(), CRect(0, 0, 8500, -5000), 1.0, nullptr);
    const RECT box = { 32, 32, 352, 160 };
    int black = 0, outside = 0, inkRight = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            COLORREF c = canvas.Pixel(x, y);
            if (c == RGB(255, 255, 255)) continue;
            POINT pt = { x, y };
            if (!::PtInRect(&box, pt)) {
                ++outside;
                continue;
            }
            black += c == RGB(0, 0, 0);
            inkRight = std::max(inkRight, x);
        }
    EXPECT_GT(black, 50) << "the name drew no ink";
    EXPECT_EQ(0, outside);
    // Six characters of a default font: wider than two of them at least.
    EXPECT_GT(inkRight - box.left, 40);
}

TEST(TextItemTest, CopyTakesEveryMemberButTheIdAndTheFontObject)
{
    CTextItem source;
    FillFields(source);
    CTextItem copy;
    int ownId = copy.m_id;
    copy.CopyFrom(&source);
    EXPECT_EQ(ownId, copy.m_id);
    EXPECT_EQ(CString("T"), copy.m_name);
    EXPECT_EQ(3000, copy.m_width);
    EXPECT_FALSE(copy.m_transparent);
    EXPECT_EQ(CString("ab"), copy.m_text);
    EXPECT_EQ(source.m_textColor, copy.m_textColor);
    EXPECT_EQ(source.m_backColor, copy.m_backColor);
    EXPECT_EQ(0, std::memcmp(&source.m_logFont, &copy.m_logFont, sizeof(LOGFONTA)));
    EXPECT_EQ(2, copy.m_vAlign);
    EXPECT_EQ(1, copy.m_hAlign);
    EXPECT_EQ(12, copy.m_points);
    EXPECT_EQ(nullptr, copy.m_font.GetSafeHandle());

    // Through the base's entry point (the copy buffer's) only the base part moves.
    CTextItem viaBase;
    // The cast selects the overload by the pointer's static type; passing &source directly, as
    // above, copies the text members too.
    viaBase.CopyFrom(static_cast<const CDrawItem*>(&source));
    EXPECT_EQ(CString("T"), viaBase.m_name);
}

// Offsets in a block whose name is "T": the common part is bytes 2 to 53, the
// text part starts at 54.
TEST(TextItemTest, BlockHoldsTheTextPartInFileOrder)
{
    CTextItem item;
    FillFields(item);
    // Set after the item is built, so nothing its constructor does to the counter can alter the 7
    // expected in the block.
    g_nextItemId = 7;
    std::vector<BYTE> bytes = Store(item);

    // 2 bytes of name, 52 of common part and 64 of text part: 2 + 52 + 64 = 118.
    ASSERT_EQ(118u, bytes.size());
    EXPECT_EQ(0x01, bytes[0]);
    EXPECT_EQ('T', bytes[1]);
    EXPECT_EQ(ITEM_KIND_TEXT, IntAt(bytes, 2));
    EXPECT_EQ(7, IntAt(bytes, 2 + 44));                 // the ID counter
    EXPECT_EQ(0, IntAt(bytes, 2 + 48));                 // transparent, first copy
    EXPECT_EQ(static_cast<int>(RGB(1, 2, 3)), IntAt(bytes, 54));
    EXPECT_EQ(0, IntAt(bytes, 58));                     // transparent, second copy
    EXPECT_EQ(1, IntAt(bytes, 62));                     // data source
    // A string is stored as a length byte and its characters without a terminator, so "ab" takes
    // bytes 66 to 68 and the next integer starts at 69.
    EXPECT_EQ(0x02, bytes[66]);
    EXPECT_EQ('a', bytes[67]);
    EXPECT_EQ('b', bytes[68]);
    EXPECT_EQ(static_cast<int>(RGB(4, 5, 6)), IntAt(bytes, 69));
    EXPECT_EQ(2, IntAt(bytes, 73));                     // vertical alignment
    EXPECT_EQ(1, IntAt(bytes, 77));                     // horizontal alignment
    const int fontInts[5] = {-16, 7, 8, 9, 700};
    // Five 4-byte integers fill bytes 81 to 100; the weight, the last one, is at 81 + 16 = 97.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fontInts[i], IntAt(bytes, 81 + 4 * i)) << i;
    const BYTE fontBytes[8] = {1, 2, 3, 134, 5, 6, 7, 8};
    // The eight single-byte fields fill 101 to 108, which puts the face name's length byte at 109.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(fontBytes[i], bytes[101 + i]) << i;
    EXPECT_EQ(0x04, bytes[109]);                        // "宋体": 4 bytes of code page 936
    EXPECT_EQ(0, std::memcmp(&bytes[110], "宋体", 4));
    EXPECT_EQ(12, IntAt(bytes, 114));

    // Moved away from 7 so that finding 7 after the load proves it came from the block.
    g_nextItemId = 50;
    CTextItem loaded;
    Load(loaded, bytes);
    EXPECT_EQ(7, g_nextItemId);
    EXPECT_EQ(item.m_id, loaded.m_id);
    EXPECT_EQ(CString("T"), loaded.m_name);
    EXPECT_EQ(DATA_SOURCE_TABLE, loaded.m_dataSource);
    EXPECT_FALSE(loaded.m_transparent);
    EXPECT_TRUE(loaded.m_printBorder);
    EXPECT_EQ(CString("ab"), loaded.m_text);
    EXPECT_EQ(RGB(1, 2, 3), loaded.m_backColor);
    EXPECT_EQ(RGB(4, 5, 6), loaded.m_textColor);
    EXPECT_EQ(2, loaded.m_vAlign);
    EXPECT_EQ(1, loaded.m_hAlign);
    EXPECT_EQ(12, loaded.m_points);
    EXPECT_EQ(0, std::memcmp(&item.m_logFont, &loaded.m_logFont, sizeof(LOGFONTA)));
    // Storing both again also covers fields not compared one by one above, such as position and
    // size.
    EXPECT_EQ(Store(item), Store(loaded));
}

TEST(TextItemTest, ReaderKeepsTheLaterTransparentFlag)
{
    CTextItem item;
    FillFields(item);
    item.m_transparent = TRUE;
    std::vector<BYTE> bytes = Store(item);
    // TRUE is stored as the integer 1 with its low byte first, so clearing this one byte makes it
    // 0. The first copy, at offset 50, still says transparent.
    bytes[58] = 0;                                      // the text part's copy says opaque
    CTextItem loaded;
    Load(loaded, bytes);
    EXPECT_FALSE(loaded.m_transparent);
}

// A stored face name too long for the 32-byte field is cut to at most 31
// bytes, never inside a double-byte character, and the fields after it still
// read correctly.
TEST(TextItemTest, LongFaceNamesAreCutToFitTheField)
{
    CString sixteenChinese;
    for (int i = 0; i < 16; ++i) sixteenChinese += "宋";
    // Left counts bytes, and each Chinese character takes two, so 30 bytes are 15 characters. With
    // a leading A they end exactly at 31; without it, byte 31 would be half of the sixteenth
    // character, which is dropped whole. A name of 31 bytes already fits and stays uncut.
    struct Case { CString stored; CString expected; } cases[] = {
        {CString('x', 40), CString('x', 31)},
        {CString("A") + sixteenChinese, CString("A") + sixteenChinese.Left(30)},   // 33 bytes -> 31
        {sixteenChinese, sixteenChinese.Left(30)},                                 // 32 bytes -> 30
        {CString('y', 31), CString('y', 31)},
    };
    CTextItem item;
    FillFields(item);
    std::vector<BYTE> bytes = Store(item);
    // Bytes 0 to 108 are kept, ending just before the length byte, so each case can append its own
    // name.
    std::vector<BYTE> head(bytes.begin(), bytes.begin() + 109);   // up to the face name
    for (const Case& c : cases) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.Write(head.data(), static_cast<UINT>(head.size()));
            // The 33 replaces the 12 points of FillFields. Reading it back shows that the reader
            // consumed the whole stored name, not just the part it kept.
            ar << c.stored << 33;
            ar.Close();
        }
        std::vector<BYTE> damaged(file.GetBuffer(), file.GetBuffer() + file.GetLength());
        CTextItem loaded;
        Load(loaded, damaged);
        EXPECT_EQ(c.expected, CString(loaded.m_logFont.lfFaceName)) << c.stored.GetLength();
        EXPECT_EQ('\0', loaded.m_logFont.lfFaceName[LF_FACESIZE - 1]);
        EXPECT_EQ(33, loaded.m_points);
        EXPECT_EQ(RGB(4, 5, 6), loaded.m_textColor);
    }
}

} // namespace
