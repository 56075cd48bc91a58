// Label files and packed label files as bytes: the document's top level, the
// column block, every item kind round-tripped, the packed form with its
// picture store, and damaged files.
#include "CVellaryDoc.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemFile.h"
#include "CTextItem.h"
#include "CPictureItem.h"
#include "CBarCodeItem.h"
#include "CShapeItem.h"
#include "AfxMessageBox.h"
#include "CView.h"
#include "PictureTestFiles.h"
#include "MemoryCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int g_messageCount = 0;
int CountMessage(const CString&, UINT) { ++g_messageCount; return IDOK; }

std::string Save(CVellaryDoc& doc, const char* fileName)
{
    CMemFile file;
    file.SetFilePath(fileName);
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    ULONGLONG length = file.GetLength();
    std::string bytes(static_cast<size_t>(length), '\0');
    file.SeekToBegin();
    file.Read(&bytes[0], static_cast<UINT>(length));
    return bytes;
}

void Load(CVellaryDoc& doc, const std::string& bytes, const char* fileName)
{
    CMemFile file;
    file.SetFilePath(fileName);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    doc.DeleteContents();
    doc.Serialize(ar);
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) { std::snprintf(buf, sizeof buf, "%02X ", c); out += buf; }
    return out;
}

class LabelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousHook = AfxSetMessageBoxHook(CountMessage);
        g_messageCount = 0;
        doc.OnNewDocument();
    }
    void TearDown() override { AfxSetMessageBoxHook(previousHook); }
    AFX_MESSAGEBOX_HOOK previousHook = nullptr;
    CVellaryDoc doc;
};

TEST_F(LabelFileTest, EmptyLabelIs29BytesAndPackedIs33)
{
    EXPECT_EQ("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F0 3F 34 21 00 00 88 13 00 00 00 ",
              Hex(Save(doc, "a.vly")));
    std::string packed = Save(doc, "a.vlp");
    ASSERT_EQ(33u, packed.size());
    EXPECT_EQ(std::string(4, '\0'), packed.substr(29));
    // Only the exact lower-case "vlp" means packed.
    EXPECT_EQ(29u, Save(doc, "A.VLP").size());
    EXPECT_EQ(29u, Save(doc, "vlp.vly").size());
}

TEST_F(LabelFileTest, ColumnBlockBytes)
{
    CDynamicData column(CString("T"), 3);
    column.Add(CString("a"), 1);
    column.Add(CString("bc"), 2);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        column.Serialize(ar);
        ar.Close();
    }
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
    EXPECT_EQ("01 54 03 00 00 00 02 00 00 00 01 00 00 00 01 61 02 00 00 00 02 62 63 ", Hex(bytes));
}

// One item of each kind, a bound column and a background survive a save and
// a load with every saved field.
TEST_F(LabelFileTest, EveryKindRoundTripsWithItsSavedFields)
{
    auto* shape = new CShapeItem;
    shape->m_left = 10; shape->m_top = 20; shape->m_width = 300; shape->m_height = 400;
    for (int i = 0; i < 8; ++i) shape->m_settings.values[i] = 100 + i;
    auto* text = new CTextItem;
    text->m_text = "中文文本";
    text->m_textColor = RGB(1, 2, 3);
    text->m_backColor = RGB(4, 5, 6);
    text->m_hAlign = 2; text->m_vAlign = 1; text->m_points = 14;
    text->m_logFont.lfWeight = FW_BOLD; text->m_logFont.lfItalic = 1;
    strcpy(text->m_logFont.lfFaceName, "宋体");
    text->m_transparent = FALSE;
    text->m_dataSource = DATA_SOURCE_TABLE;
    auto* picture = new CPictureItem;
    picture->m_path = "C:\\pics\\logo.bmp";
    picture->m_printBorder = TRUE;
    auto* barcode = new CBarCodeItem;
    CBarCodeItem::SetBlockText(barcode->m_settings, "690123456789");
    barcode->m_settings.values[0] = 7; barcode->m_settings.values[1] = 8;
    barcode->m_settings.values[2] = 9; barcode->m_settings.values[3] = 10;
    doc.AddItem(shape); doc.AddItem(text); doc.AddItem(picture); doc.AddItem(barcode);
    doc.AppendDataCell(text->m_name, text->m_id, CString("第一"), 1);
    doc.AppendDataCell(text->m_name, text->m_id, CString("第二"), 2);
    doc.m_backgroundPath = "back.jpg";
    doc.m_labelWidth = 6000; doc.m_labelHeight = 3000; doc.m_zoom = 1.5;
    int counter = g_nextItemId;

    std::string bytes = Save(doc, "full.vly");
    g_nextItemId = 99;
    CVellaryDoc loaded;
    Load(loaded, bytes, "full.vly");
    EXPECT_EQ(counter, g_nextItemId);
    ASSERT_EQ(4, (int)loaded.m_items.GetCount());
    POSITION pos = loaded.m_items.GetHeadPosition();
    auto* s2 = dynamic_cast<CShapeItem*>(loaded.m_items.GetNext(pos));
    auto* t2 = dynamic_cast<CTextItem*>(loaded.m_items.GetNext(pos));
    auto* p2 = dynamic_cast<CPictureItem*>(loaded.m_items.GetNext(pos));
    auto* b2 = dynamic_cast<CBarCodeItem*>(loaded.m_items.GetNext(pos));
    ASSERT_TRUE(s2 && t2 && p2 && b2);
    EXPECT_EQ(shape->m_id, s2->m_id);
    EXPECT_EQ(shape->m_name, s2->m_name);
    EXPECT_EQ(300, s2->m_width);
    EXPECT_EQ(0, memcmp(shape->m_settings.values, s2->m_settings.values, sizeof shape->m_settings.values));
    EXPECT_EQ(CString("中文文本"), t2->m_text);
    EXPECT_EQ(RGB(1, 2, 3), t2->m_textColor);
    EXPECT_EQ(RGB(4, 5, 6), t2->m_backColor);
    EXPECT_EQ(2, t2->m_hAlign); EXPECT_EQ(1, t2->m_vAlign); EXPECT_EQ(14, t2->m_points);
    EXPECT_EQ(FW_BOLD, t2->m_logFont.lfWeight); EXPECT_EQ(1, t2->m_logFont.lfItalic);
    EXPECT_STREQ("宋体", t2->m_logFont.lfFaceName);
    EXPECT_FALSE(t2->m_transparent);
    EXPECT_EQ(DATA_SOURCE_TABLE, t2->m_dataSource);
    EXPECT_EQ(CString("C:\\pics\\logo.bmp"), p2->m_path);
    EXPECT_TRUE(p2->m_printBorder);
    EXPECT_STREQ("690123456789", b2->m_settings.text);
    EXPECT_EQ(0, memcmp(barcode->m_settings.values, b2->m_settings.values, sizeof barcode->m_settings.values));
    EXPECT_EQ(1, loaded.GetDataColumnCount());
    EXPECT_EQ(2, loaded.GetRecordCount());
    CString cell;
    ASSERT_TRUE(loaded.GetDataCell(CString(), t2->m_id, 1, cell));
    EXPECT_EQ(CString("第二"), cell);
    EXPECT_EQ(CString("back.jpg"), loaded.m_backgroundPath);
    EXPECT_EQ(6000, loaded.m_labelWidth);
    EXPECT_EQ(3000, loaded.m_labelHeight);
    EXPECT_EQ(1.5, loaded.m_zoom);
    // Saving the loaded document gives the same bytes.
    EXPECT_EQ(bytes, Save(loaded, "full.vly"));
}

TEST_F(LabelFileTest, EveryItemRecordCarriesTheCounter)
{
    doc.AddItem(new CShapeItem);
    doc.AddItem(new CShapeItem);
    g_nextItemId = 7;
    std::string bytes = Save(doc, "c.vly");
    // Record layout: tag, name (1 + n bytes), then the counter at offset 44 of the common part.
    size_t first = 4 + 4;
    size_t name1 = static_cast<unsigned char>(bytes[first]);
    int counter1;
    memcpy(&counter1, &bytes[first + 1 + name1 + 44], 4);
    EXPECT_EQ(7, counter1);
    g_nextItemId = 123;
    Load(doc, bytes, "c.vly");
    EXPECT_EQ(7, g_nextItemId);
}

TEST_F(LabelFileTest, AnUnknownTagEndsTheLoadKeepingWhatWasRead)
{
    doc.AddItem(new CShapeItem);
    doc.AddItem(new CShapeItem);
    doc.m_labelWidth = 1234;
    std::string bytes = Save(doc, "t.vly");
    // Rewrite the second record's tag to 2.
    size_t second = 4 + 4 + 1 + static_cast<unsigned char>(bytes[8]) + 52 + 32;
    bytes[second] = 2;
    CVellaryDoc loaded;
    Load(loaded, bytes, "t.vly");
    EXPECT_EQ(1, (int)loaded.m_items.GetCount());
    EXPECT_EQ(8500, loaded.m_labelWidth);
    EXPECT_EQ(5000, loaded.m_labelHeight);
    EXPECT_EQ(1.0, loaded.m_zoom);
    EXPECT_EQ(0, loaded.GetDataColumnCount());
}

TEST_F(LabelFileTest, AnInnerKindThatDiffersFromTheTagKeepsTheTagsKind)
{
    doc.AddItem(new CShapeItem);
    std::string bytes = Save(doc, "k.vly");
    size_t kindAt = 4 + 4 + 1 + static_cast<unsigned char>(bytes[8]);
    bytes[kindAt] = 5;
    Load(doc, bytes, "k.vly");
    ASSERT_EQ(1, (int)doc.m_items.GetCount());
    EXPECT_EQ(ITEM_KIND_SHAPE, doc.m_items.GetHead()->m_kind);
}

TEST_F(LabelFileTest, DamagedZoomAndSizesAreMadeSafe)
{
    std::string bytes = Save(doc, "z.vly");
    double nan = std::nan("");
    memcpy(&bytes[12], &nan, 8);
    int negative = -5;
    memcpy(&bytes[8], &negative, 4);    // record count
    memcpy(&bytes[20], &negative, 4);   // width
    Load(doc, bytes, "z.vly");
    EXPECT_EQ(1.0, doc.m_zoom);
    EXPECT_EQ(8500, doc.m_labelWidth);
    EXPECT_EQ(0, doc.m_recordCount);
}

// A stored zoom is kept to 0.01 .. 100; outside it (a tiny positive number
// that would overflow every scaled coordinate included) it is 1.0.
TEST_F(LabelFileTest, StoredZoomIsBoundedToASaneRange)
{
    const struct { double stored, loaded; } cases[] = {
        {1e-300, 1.0}, {1e300, 1.0}, {0.009, 1.0}, {100.5, 1.0}, {-2.0, 1.0}, {0.0, 1.0},
        {HUGE_VAL, 1.0}, {0.01, 0.01}, {100.0, 100.0}, {2.5, 2.5},
    };
    for (const auto& c : cases) {
        std::string bytes = Save(doc, "z.vly");
        memcpy(&bytes[12], &c.stored, 8);
        CVellaryDoc loaded;
        Load(loaded, bytes, "z.vly");
        EXPECT_EQ(c.loaded, loaded.m_zoom) << c.stored;
    }
    EXPECT_EQ(1.0, SaneZoom(std::nan("")));
}

// A label size from a file is kept to the bound a typed or dragged one has
// (0.01 mm to 10 m), so no view's canvas arithmetic overflows; a size of no
// length or a negative one still gives the default.
TEST_F(LabelFileTest, StoredLabelSizesAreKeptToTheBoundOfTypedOnes)
{
    const struct { int stored, width, height; } cases[] = {
        {1500000000, 1000000, 1000000}, {1000001, 1000000, 1000000}, {1000000, 1000000, 1000000},
        {1, 1, 1}, {0, 8500, 5000}, {-7, 8500, 5000}, {6000, 6000, 6000},
    };
    for (const auto& c : cases) {
        std::string bytes = Save(doc, "s.vly");
        memcpy(&bytes[20], &c.stored, 4);   // width
        memcpy(&bytes[24], &c.stored, 4);   // height
        CVellaryDoc loaded;
        Load(loaded, bytes, "s.vly");
        EXPECT_EQ(c.width, loaded.m_labelWidth) << c.stored;
        EXPECT_EQ(c.height, loaded.m_labelHeight) << c.stored;
    }
}

std::string Int32(int value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// Counts are read as the files hold them: a negative item, column or store
// count reads none, and a count larger than the file can hold does not fail a
// load that an unknown tag ends first.
TEST_F(LabelFileTest, FilesWithCountsThatLoopsReadAsNoneOpen)
{
    const std::string tail = Int32(0) + std::string("\0\0\0\0\0\0\xF0\x3F", 8) + Int32(6000) + Int32(3000) +
                             std::string(1, '\0');
    const std::string noItems = Int32(-1) + Int32(-3) + tail;
    Load(doc, noItems, "n.vly");
    EXPECT_EQ(0, (int)doc.m_items.GetCount());
    EXPECT_EQ(0, doc.GetDataColumnCount());
    EXPECT_EQ(6000, doc.m_labelWidth);

    CVellaryDoc packed;
    Load(packed, noItems + Int32(-2), "n.vlp");
    EXPECT_EQ(3000, packed.m_labelHeight);
    EXPECT_EQ(0, packed.m_resources.GetCount());

    // Count 2, one shape, then tag 2 and the end of the file.
    doc.OnNewDocument();
    doc.AddItem(new CShapeItem);
    std::string bytes = Save(doc, "s.vly");
    size_t firstRecord = 4 + 4 + 1 + static_cast<unsigned char>(bytes[8]) + 52 + 32;
    std::string cut = Int32(2) + bytes.substr(4, firstRecord - 4) + Int32(2);
    CVellaryDoc opened;
    Load(opened, cut, "s.vly");
    EXPECT_EQ(1, (int)opened.m_items.GetCount());
    EXPECT_EQ(8500, opened.m_labelWidth);
}

// A counter stored near INT_MAX gives the next items the last IDs and stops
// there instead of overflowing.
TEST_F(LabelFileTest, StoredCounterAtTheTopOfTheRangeDoesNotOverflow)
{
    doc.AddItem(new CShapeItem);
    g_nextItemId = INT_MAX - 1;
    std::string bytes = Save(doc, "c.vly");
    CVellaryDoc loaded;
    Load(loaded, bytes, "c.vly");
    ASSERT_EQ(INT_MAX - 1, g_nextItemId);
    CShapeItem a, b;
    EXPECT_EQ(INT_MAX - 1, a.m_id);
    EXPECT_EQ(INT_MAX, b.m_id);
    EXPECT_EQ(INT_MAX, g_nextItemId);
    CShapeItem c;
    EXPECT_EQ(INT_MAX, c.m_id);
    EXPECT_EQ(INT_MAX, g_nextItemId);
}

// A load tells the views to update, except one that an unknown tag ended.
TEST_F(LabelFileTest, LoadsTellTheViewsToUpdate)
{
    struct CountingView : CView {
        int updates = 0;
        void OnUpdate(CView*, LPARAM, CObject*) override { ++updates; }
    } view;
    doc.AddItem(new CShapeItem);
    std::string bytes = Save(doc, "v.vly");
    doc.AddView(&view);
    Load(doc, bytes, "v.vly");
    EXPECT_EQ(1, view.updates);
    bytes[4] = 9;   // the first record's tag
    Load(doc, bytes, "v.vly");
    EXPECT_EQ(1, view.updates);
    EXPECT_EQ(0, (int)doc.m_items.GetCount());
    doc.RemoveView(&view);
}

// Every truncation of a document with items of each kind, and counts that
// lie, fail with the archive's error and never crash.
TEST_F(LabelFileTest, TruncatedAndLyingFilesThrow)
{
    doc.AddItem(new CShapeItem);
    auto* text = new CTextItem;
    text->m_dataSource = DATA_SOURCE_TABLE;
    doc.AddItem(text);
    doc.AddItem(new CPictureItem);
    doc.AddItem(new CBarCodeItem);
    doc.AppendDataCell(CString(), text->m_id, CString("x"), 1);
    std::string bytes = Save(doc, "d.vlp");
    for (size_t n = 0; n < bytes.size(); ++n) {
        CVellaryDoc damaged;
        EXPECT_THROW(Load(damaged, bytes.substr(0, n), "d.vlp"), CArchiveException) << n;
    }
    std::string lying = bytes;
    int huge = 0x7FFFFFF0;
    memcpy(&lying[0], &huge, 4);
    CVellaryDoc damaged;
    EXPECT_THROW(Load(damaged, lying, "d.vlp"), CArchiveException);
}

// ---- packed files -----------------------------------------------------------

class PackedFileTest : public LabelFileTest {
protected:
    void SetUp() override
    {
        LabelFileTest::SetUp();
        bmpA = files.Write("a.bmp", picture_files::Bmp(8, 8, RGB(255, 0, 0), RGB(255, 0, 0)));
        bmpB = files.Write("b.bmp", picture_files::Bmp(8, 8, RGB(0, 255, 0), RGB(0, 255, 0)));
        bmpC = files.Write("c.bmp", picture_files::Bmp(8, 8, RGB(0, 0, 255), RGB(0, 0, 255)));
    }
    picture_files::ScratchFolder files;
    CString bmpA, bmpB, bmpC;
};

TEST_F(PackedFileTest, PackedSaveEmbedsEveryPictureOnceAndRewritesTheNames)
{
    auto* own = new CPictureItem;
    own->m_path = bmpA;
    auto* bound = new CPictureItem;
    bound->m_dataSource = DATA_SOURCE_TABLE;
    doc.AddItem(own);
    doc.AddItem(bound);
    doc.AppendDataCell(CString(), bound->m_id, bmpB, 1);
    doc.AppendDataCell(CString(), bound->m_id, bmpA, 2);
    doc.AppendDataCell(CString(), bound->m_id, CString(), 3);
    doc.m_backgroundPath = bmpC;

    std::string first = Save(doc, "p.vlp");
    EXPECT_EQ(CString("resource://") + bmpA, own->m_path);
    CString cell;
    doc.GetDataCell(CString(), bound->m_id, 0, cell);
    EXPECT_EQ(CString("resource://") + bmpB, cell);
    doc.GetDataCell(CString(), bound->m_id, 1, cell);
    EXPECT_EQ(CString("resource://") + bmpA, cell);
    doc.GetDataCell(CString(), bound->m_id, 2, cell);
    EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(CString("resource://") + bmpC, doc.m_backgroundPath);
    EXPECT_EQ(3, doc.m_resources.GetCount());

    // A second packed save embeds nothing new and writes the same store.
    std::string second = Save(doc, "p.vlp");
    EXPECT_EQ(3, doc.m_resources.GetCount());
    EXPECT_EQ(first, second);

    // A plain save writes the rewritten names without the store.
    std::string plain = Save(doc, "p.vly");
    EXPECT_LT(plain.size(), first.size());
}

// A packed file carries the pictures its own items, cells and background use:
// a picture an earlier document put into the session's store stays out of it,
// and the names this one uses stay in, also when they were embedded before.
TEST_F(PackedFileTest, APackedSaveCarriesOnlyThePicturesTheDocumentUses)
{
    auto* earlier = new CPictureItem;
    earlier->m_path = bmpA;
    doc.AddItem(earlier);
    Save(doc, "earlier.vlp");
    ASSERT_EQ(1, doc.m_resources.GetCount());

    // The next document in the same window: new contents, the same store.
    doc.DeleteContents();
    auto* own = new CPictureItem;
    own->m_path = bmpB;
    doc.AddItem(own);
    doc.m_backgroundPath = bmpC;
    std::string first = Save(doc, "next.vlp");
    EXPECT_EQ(3, doc.m_resources.GetCount());   // the session's store keeps what it held

    CVellaryDoc opened;
    Load(opened, first, "next.vlp");
    EXPECT_EQ(2, opened.m_resources.GetCount());
    EXPECT_EQ(nullptr, opened.m_resources.FindEntry(CString("resource://") + bmpA));
    EXPECT_NE(nullptr, opened.m_resources.FindEntry(CString("resource://") + bmpB));
    EXPECT_NE(nullptr, opened.m_resources.FindEntry(CString("resource://") + bmpC));

    // Saved again packed, already embedded names still carry their pictures.
    std::string again = Save(opened, "again.vlp");
    CVellaryDoc reopened;
    Load(reopened, again, "again.vlp");
    EXPECT_EQ(2, reopened.m_resources.GetCount());
}

TEST_F(PackedFileTest, PackedFileOpensWithoutThePictureFilesAndDrawsFromTheStore)
{
    auto* own = new CPictureItem;
    own->m_path = bmpA;
    own->m_left = 0; own->m_top = 0; own->m_width = 1000; own->m_height = 1000;
    doc.AddItem(own);
    std::string bytes = Save(doc, "p.vlp");
    for (const CString& f : {bmpA, bmpB, bmpC}) picture_files::ScratchFolder::Delete(f);

    CVellaryDoc opened;   // a fresh document with an empty store; it is the active one now
    Load(opened, bytes, "p.vlp");
    ASSERT_EQ(1, opened.m_resources.GetCount());
    auto* item = dynamic_cast<CPictureItem*>(opened.m_items.GetHead());
    ASSERT_NE(nullptr, item);
    int length = 0;
    EXPECT_NE(nullptr, opened.m_resources.GetResource(item->m_path, &length));
    EXPECT_GT(length, 0);

    MemoryCanvas canvas(64, 64);
    canvas.UseScreenMapping();
    item->m_designMode = FALSE;
    item->Draw(canvas.dc(), CRect(0, 0, 0, 0), 1.0, nullptr);
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(16, 16));
}

TEST_F(PackedFileTest, RenamedFilesFollowTheirNewExtension)
{
    auto* own = new CPictureItem;
    own->m_path = bmpA;
    doc.AddItem(own);
    std::string packed = Save(doc, "p.vlp");

    // A packed file renamed to .vly opens without its store.
    CVellaryDoc asPlain;
    int before = asPlain.m_resources.GetCount();
    Load(asPlain, packed, "p.vly");
    EXPECT_EQ(1, (int)asPlain.m_items.GetCount());
    EXPECT_EQ(before, asPlain.m_resources.GetCount());

    // A plain file renamed to .vlp fails with the end-of-file error.
    std::string plain = Save(doc, "q.vly");
    CVellaryDoc asPacked;
    try {
        Load(asPacked, plain, "q.vlp");
        ADD_FAILURE() << "no error";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
}

// One missing file named by a picture item, a thousand bound cells and the
// background is asked about once per save, not once per name; the embedding
// stops at the cells that exist whatever record count the document holds.
TEST_F(PackedFileTest, AMissingPictureIsReportedOncePerSave)
{
    CString missing = files.Path("missing.bmp");
    auto* own = new CPictureItem;
    own->m_path = missing;
    auto* bound = new CPictureItem;
    bound->m_dataSource = DATA_SOURCE_TABLE;
    doc.AddItem(own);
    doc.AddItem(bound);
    for (int key = 1; key <= 1000; ++key) doc.AppendDataCell(CString(), bound->m_id, key == 7 ? bmpA : missing, key);
    doc.m_backgroundPath = missing;
    doc.m_recordCount = 100000;   // as a file may say

    Save(doc, "m.vlp");
    EXPECT_EQ(1, g_messageCount);
    CString cell;
    doc.GetDataCell(CString(), bound->m_id, 6, cell);
    EXPECT_EQ(CString("resource://") + bmpA, cell);
    doc.GetDataCell(CString(), bound->m_id, 7, cell);
    EXPECT_EQ(missing, cell);
    EXPECT_EQ(1, doc.m_resources.GetCount());

    Save(doc, "m.vlp");   // the next save asks again, once
    EXPECT_EQ(2, g_messageCount);
}

TEST_F(PackedFileTest, AnUnreadablePictureIsReportedAndTheSaveGoesOn)
{
    auto* own = new CPictureItem;
    CString missing = files.Path("missing.bmp");
    own->m_path = missing;
    doc.AddItem(own);
    std::string bytes = Save(doc, "m.vlp");
    EXPECT_EQ(1, g_messageCount);
    EXPECT_EQ(missing, own->m_path);   // name left as it was
    EXPECT_EQ(0, doc.m_resources.GetCount());
}

} // namespace
