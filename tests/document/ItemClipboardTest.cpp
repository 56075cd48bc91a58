// The item copy buffer (clones by kind, pastes 5 mm further each time) and
// the page tracker (one handle, default size, its five stored values).
#include "CArchive.h"
#include "CBarCodeItem.h"
#include "CItemClipboard.h"
#include "CMemFile.h"
#include "CPictureItem.h"
#include "CRectTrackerEx.h"
#include "CShapeItem.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"

#include "DocumentItems.h"
#include "TestItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Items are placed in a document, cloned into a CItemClipboard with Add and put back as further
// clones with Paste. The buffer keeps a running offset that grows with each paste and starts again
// after Clear, so a new copy begins with Clear followed by Add. The document gives pasted items
// their place at the end of its list and, if they are bound to the table, a column. The tracker
// tests stand apart from this and check hit testing and an archive round trip of CRectTrackerEx.
class ItemClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }

    template <class Kind>
    Kind* Place(int left, int top)
    {
        Kind* item = new Kind;
        item->m_left = left;
        item->m_top = top;
        item->m_width = 1000;
        item->m_height = 500;
        // The document holds this very object and not a copy, so tests can go on reading the item
        // through the returned pointer.
        doc.AddItem(item);
        return item;
    }
    std::vector<CDrawItem*> Items() { return DocumentItems(doc); }

    CVellaryDoc doc;
    CItemClipboard buffer;
};

TEST_F(ItemClipboardTest, ThreePastesOfTwoItemsStepBy500)
{
    CTextItem* text = Place<CTextItem>(100, 200);
    text->m_text = "标签文字";
    CShapeItem* shape = Place<CShapeItem>(3000, 1000);
    buffer.Clear();
    ASSERT_TRUE(buffer.Add(text));
    ASSERT_TRUE(buffer.Add(shape));
    for (int i = 0; i < 3; ++i) buffer.Paste(&doc);

    std::vector<CDrawItem*> items = Items();
    // Two originals and three pastes of two items make eight.
    ASSERT_EQ(8u, items.size());
    for (int paste = 0; paste < 3; ++paste) {
        int offset = 500 * (paste + 1);
        // Pastes follow the two originals in pairs, in the order of Add: the second paste, with
        // paste = 1, is at 4 and 5. Its text item lies at 100 + 1000 = 1100.
        CDrawItem* pastedText = items[2 + 2 * paste];
        CDrawItem* pastedShape = items[3 + 2 * paste];
        EXPECT_EQ(100 + offset, pastedText->m_left);
        EXPECT_EQ(200 + offset, pastedText->m_top);
        EXPECT_EQ(3000 + offset, pastedShape->m_left);
        EXPECT_EQ(1000 + offset, pastedShape->m_top);
        // The name is copied unchanged although the ID is new, so names do not identify an item
        // after a paste.
        EXPECT_EQ(text->m_name, pastedText->m_name);
        EXPECT_EQ(shape->m_name, pastedShape->m_name);
        EXPECT_EQ(ITEM_KIND_TEXT, pastedText->m_kind);
        EXPECT_EQ(CString("标签文字"), static_cast<CTextItem*>(pastedText)->m_text);
        EXPECT_NE(nullptr, dynamic_cast<CShapeItem*>(pastedShape));
    }
    // Every item has an ID of its own.
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) EXPECT_NE(items[i]->m_id, items[j]->m_id);
    // The stored clones never move.
    EXPECT_EQ(100, buffer.m_items.GetHead()->m_left);
}

TEST_F(ItemClipboardTest, ANewCopyStartsAgainAt500)
{
    CBarCodeItem* code = Place<CBarCodeItem>(0, 0);
    buffer.Clear();
    buffer.Add(code);
    buffer.Paste(&doc);
    buffer.Paste(&doc);
    // Two pastes have moved the offset on. Clear has to reset it, or the next paste would land at
    // 1500.
    buffer.Clear();
    buffer.Add(code);
    buffer.Paste(&doc);
    EXPECT_EQ(500, Items().back()->m_left);
    // The member holds the offset for the next paste, so it is already one step ahead of the item
    // just placed at 500.
    EXPECT_EQ(1000, buffer.m_pasteOffset);
}

TEST_F(ItemClipboardTest, KindsWithoutAClassAreNotStored)
{
    CTestItem noKind(ITEM_KIND_STATIC_TEXT);
    buffer.Clear();
    // Add reports the refusal and stores nothing, so the count stays 0.
    EXPECT_FALSE(buffer.Add(&noKind));
    EXPECT_EQ(0, buffer.GetCount());
    // A kind code that does not match the object's class is refused too.
    CTestItem fakeText(ITEM_KIND_TEXT);
    // The object claims to be a text item but is a CTestItem. Clone must look at the class as
    // well, because treating it as a CTextItem would read fields it does not have.
    EXPECT_EQ(nullptr, CItemClipboard::Clone(&fakeText));
}

TEST_F(ItemClipboardTest, ShapeCloneCarriesBlockAndEngine)
{
    CShapeItem* shape = Place<CShapeItem>(10, 20);
    shape->m_settings.values[0] = 7;
    shape->m_settings.values[5] = 42;
    shape->m_pluginName = "测试图形";
    CDrawItem* clone = CItemClipboard::Clone(shape);
    CShapeItem* copy = dynamic_cast<CShapeItem*>(clone);
    ASSERT_NE(nullptr, copy);
    // The whole block is compared, so values the test never set must match as well as the 7 and
    // the 42.
    EXPECT_EQ(0, memcmp(&shape->m_settings, &copy->m_settings, sizeof(ShapeSettingBlock)));
    EXPECT_EQ(CString("测试图形"), copy->m_pluginName);
    EXPECT_NE(shape->m_id, copy->m_id);
    // Clone hands the new object to its caller, and here no document or buffer takes it over.
    delete clone;
}

TEST_F(ItemClipboardTest, PastedTableItemGetsAColumnOfItsOwn)
{
    CTextItem* bound = new CTextItem;
    bound->m_dataSource = DATA_SOURCE_TABLE;
    doc.AddItem(bound);
    doc.AppendDataCell(bound->m_name, bound->m_id, "第一行", 1);
    buffer.Clear();
    buffer.Add(bound);
    buffer.Paste(&doc);
    CDrawItem* pasted = Items().back();
    ASSERT_NE(bound, pasted);
    // The pasted item has the same name as its source, so only the ID leads to the right column.
    CDynamicData* column = doc.FindDataColumn(pasted->m_name, pasted->m_id);
    ASSERT_NE(nullptr, column);
    EXPECT_NE(doc.FindDataColumn(bound->m_name, bound->m_id), column);
    EXPECT_EQ(2, doc.GetDataColumnCount());
}

TEST(PageTrackerTest, DefaultRectStyleAndOneHandle)
{
    CRectTrackerEx page;
    // 95 mm x 60 mm at 3.2 pixels per millimetre.
    EXPECT_EQ(CRect(0, 0, 304, 192), page.m_rect);
    EXPECT_EQ(17u, page.m_nStyle);
    EXPECT_EQ(5, page.m_nHandleSize);
    // Mask 4 is bit 2 alone, matching the handle number 2 that HitTest returns at the bottom right
    // corner.
    EXPECT_EQ(4u, page.GetHandleMask());
    // This point is two pixels outside the corner (304, 192) and still within the handle of size
    // 5.
    EXPECT_EQ(2, page.HitTest(CPoint(306, 194)));
    EXPECT_EQ(-1, page.HitTest(CPoint(-3, -3)));       // where the top-left handle would be
    EXPECT_EQ(-1, page.HitTest(CPoint(306, 96)));      // where the right handle would be
    // A point inside the rectangle and away from the handle answers 8.
    EXPECT_EQ(8, page.HitTest(CPoint(100, 100)));
    EXPECT_STREQ("CRectTrackerEx", page.GetRuntimeClass()->m_lpszClassName);
}

TEST(PageTrackerTest, SerializeWritesStyleAndFourCoordinates)
{
    CRectTrackerEx page;
    page.m_rect.SetRect(1, 2, 300, 400);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        page.Serialize(ar);
        // Closing writes out what the archive still buffers; the length and the bytes are only
        // complete after that.
        ar.Close();
    }
    // Five values of four bytes each: the style, then left, top, right and bottom, so index 4 is
    // the bottom, 400.
    ASSERT_EQ(20u, file.GetLength());
    const int* values = reinterpret_cast<const int*>(file.GetBuffer());
    EXPECT_EQ(17, values[0]);
    EXPECT_EQ(400, values[4]);
    file.SeekToBegin();
    // A new tracker starts with its default rectangle, so the values compared below can only come
    // from the file.
    CRectTrackerEx loaded;
    CArchive in(&file, CArchive::load);
    loaded.Serialize(in);
    EXPECT_EQ(CRect(1, 2, 300, 400), loaded.m_rect);
}

} // namespace
