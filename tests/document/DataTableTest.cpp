// The document's data table: columns follow the bound items, records are
// appended and deleted in every column, and the record count follows the
// table's rules.
#include "CVellaryDoc.h"
#include "TestItem.h"

#include <gtest/gtest.h>

namespace {

// The tests act on the table of one CVellaryDoc, which SetUp starts as a new document. AddBound
// gives the document an item tied to the table, and so a column, AppendRecord then fills one cell
// in each column under a shared key, and Keys reads a column back. Columns have to exist before
// records are appended, since the append loop runs over the present columns. Positions count cells
// from 0 while keys name records, so after a deletion the two no longer match.
class DataTableTest : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }

    // Appends a record as the callers do: one cell per column, first column first.
    void AppendRecord(int key, const char* prefix = "r")
    {
        for (int c = 0; c < doc.GetDataColumnCount(); ++c) {
            CString name; int id = 0;
            doc.GetDataColumnInfo(c, name, &id);
            // The text carries key and column, so key 2 in column 0 reads "r2-0" and a mixed-up
            // cell shows at once.
            CString text; text.Format("%s%d-%d", prefix, key, c);
            // A failed ASSERT leaves only this helper, not the calling test, which goes on with a
            // partly filled record.
            ASSERT_TRUE(doc.AppendDataCell(name, id, text, key));
        }
    }
    CTestItem* AddBound(const char* name = nullptr)
    {
        auto* item = new CTestItem(ITEM_KIND_TEXT);
        if (name) item->m_name = name;
        // The data source has to be set before AddItem, which adds a column only for an item
        // already bound to the table.
        item->m_dataSource = DATA_SOURCE_TABLE;
        doc.AddItem(item);
        return item;
    }
    std::vector<int> Keys(int column)
    {
        std::vector<int> keys;
        int key;
        // The loop ends at the first position without a cell and does not consult the record
        // count, so it shows a column's true length even where the two differ.
        for (int p = 0; doc.GetDataCellKeyAt(column, p, &key); ++p) keys.push_back(key);
        return keys;
    }

    CVellaryDoc doc;
};

TEST_F(DataTableTest, NewDocumentHasNoTableAndCountsZeroWithoutColumns)
{
    EXPECT_EQ(0, doc.GetDataColumnCount());
    EXPECT_EQ(0, doc.GetRecordCount());
    doc.m_recordCount = 12;   // a count without columns is not reported
    EXPECT_EQ(0, doc.GetRecordCount());
}

TEST_F(DataTableTest, NewColumnTakesTheFirstColumnsKeysWithEmptyTexts)
{
    CTestItem* first = AddBound();
    for (int key : {1, 2, 3, 4}) AppendRecord(key);
    // Deleting key 3 leaves a gap. A new column that numbered its cells afresh would show 1, 2, 3
    // instead of the expected 1, 2, 4.
    ASSERT_TRUE(doc.DeleteRecord(3));
    ASSERT_EQ(3, doc.GetRecordCount());

    CTestItem* second = AddBound();
    EXPECT_EQ(2, doc.GetDataColumnCount());
    EXPECT_EQ((std::vector<int>{1, 2, 4}), Keys(1));
    // The old content makes sure that the empty text comes from the new cell and not from a fresh
    // string.
    CString text("untouched");
    for (int p = 0; p < 3; ++p) {
        ASSERT_TRUE(doc.GetDataCell(CString(), second->m_id, p, text));
        EXPECT_TRUE(text.IsEmpty());
    }
    EXPECT_EQ(3, doc.GetRecordCount());
    // Binding the same item again adds nothing.
    doc.AddDataColumn(first->m_name, first->m_id);
    EXPECT_EQ(2, doc.GetDataColumnCount());
}

TEST_F(DataTableTest, RemovingTheLastBoundItemResetsTheRecordCount)
{
    CTestItem* a = AddBound();
    CTestItem* b = AddBound();
    AppendRecord(1);
    AppendRecord(2);
    ASSERT_TRUE(doc.RemoveItem(a->m_id));
    // One column is left and still holds both records, so the count stays 2.
    EXPECT_EQ(2, doc.GetRecordCount());
    EXPECT_EQ(1, doc.GetDataColumnCount());
    ASSERT_TRUE(doc.RemoveItem(b->m_id));
    // The member is read directly because GetRecordCount answers 0 without columns anyway and
    // would hide a stale count of 2.
    EXPECT_EQ(0, doc.m_recordCount);
    EXPECT_FALSE(doc.RemoveItem(b->m_id));
    EXPECT_FALSE(doc.RemoveDataColumn(CString(), 999));
}

TEST_F(DataTableTest, AppendingARecordCountsOnceAlsoAfterTheFirstColumnWent)
{
    CTestItem* a = AddBound();
    AddBound();
    AddBound();
    AppendRecord(1);
    // Three cells were appended under one key, yet the count rises by one and not by three.
    EXPECT_EQ(1, doc.GetRecordCount());
    // The former first column's item becomes static: the next column is first now.
    ASSERT_TRUE(doc.RemoveDataColumn(a->m_name, a->m_id));
    // Two columns are left. The count must still go from 1 to 2, so counting cannot depend on the
    // column that was first when the table was built.
    AppendRecord(2);
    EXPECT_EQ(2, doc.GetRecordCount());
    EXPECT_FALSE(doc.AppendDataCell(CString(), 12345, CString("x"), 3));

    // And in a document opened after another one.
    doc.OnNewDocument();
    AddBound(); AddBound(); AddBound();
    AppendRecord(1);
    EXPECT_EQ(1, doc.GetRecordCount());
}

TEST_F(DataTableTest, DeleteRecordDeletesFromEveryColumnOrFromNone)
{
    CTestItem* a = AddBound();
    CTestItem* b = AddBound();
    for (int key : {1, 2, 3}) AppendRecord(key);
    // Only the first column holds key 2 now.
    ASSERT_TRUE(doc.DeleteDataCell(CString(), b->m_id, 2));
    EXPECT_FALSE(doc.DeleteRecord(2));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Keys(0));   // nothing was deleted
    EXPECT_EQ(3, doc.GetRecordCount());

    // Key 3 is present in both columns, so both lose it: the first keeps 1 and 2, the second only
    // 1, and the count falls from 3 to 2.
    EXPECT_TRUE(doc.DeleteRecord(3));
    EXPECT_EQ((std::vector<int>{1, 2}), Keys(0));
    EXPECT_EQ((std::vector<int>{1}), Keys(1));
    EXPECT_EQ(2, doc.GetRecordCount());
    CString text;
    EXPECT_TRUE(doc.GetDataCell(CString(), a->m_id, 1, text));
    EXPECT_EQ(CString("r2-0"), text);
}

TEST_F(DataTableTest, DeleteRecordOnAnEmptyTableSucceedsAndKeepsZero)
{
    // Without columns there is none that lacks the key, so the call succeeds. The count must not
    // drop to -1.
    EXPECT_TRUE(doc.DeleteRecord(1));
    EXPECT_EQ(0, doc.m_recordCount);
}

TEST_F(DataTableTest, LookupsUseTheItemIdAndIgnoreTheName)
{
    // Both items share a name, so a lookup by name could not tell their columns apart.
    CTestItem* a = AddBound("same");
    CTestItem* b = AddBound("same");
    ASSERT_NE(a->m_id, b->m_id);
    AppendRecord(1);
    CString text;
    ASSERT_TRUE(doc.GetDataCell(CString("wrong name"), b->m_id, 0, text));
    EXPECT_EQ(CString("r1-1"), text);
    EXPECT_EQ(doc.GetDataColumnAt(1), doc.FindDataColumn(CString("other"), b->m_id));
    // The second argument is the key, not the position: key 1 sits at position 0, where the new
    // text is read back.
    EXPECT_TRUE(doc.SetDataCell(a->m_id, 1, CString("new")));
    ASSERT_TRUE(doc.GetDataCellAt(0, 0, text));
    EXPECT_EQ(CString("new"), text);

    ASSERT_TRUE(doc.RenameDataColumn(b->m_id, CString("renamed")));
    CString name; int id = -1;
    ASSERT_TRUE(doc.GetDataColumnInfo(1, name, &id));
    EXPECT_EQ(CString("renamed"), name);
    EXPECT_EQ(b->m_id, id);
}

TEST_F(DataTableTest, MissingColumnsCellsAndKeysAnswerFalseAndChangeNothing)
{
    CTestItem* a = AddBound();
    AppendRecord(1);
    // The text and the key -7 serve as markers: a failed read must leave its output argument as it
    // was.
    CString text("kept");
    int key = -7;
    EXPECT_FALSE(doc.GetDataCell(CString(), 999, 0, text));
    // The column has one cell, at position 0, so position 1 is the first one past the end.
    EXPECT_FALSE(doc.GetDataCell(CString(), a->m_id, 1, text));
    EXPECT_FALSE(doc.GetDataCellAt(1, 0, text));
    EXPECT_FALSE(doc.GetDataCellAt(-1, 0, text));
    EXPECT_FALSE(doc.GetDataCellKeyAt(0, 5, &key));
    EXPECT_EQ(CString("kept"), text);
    EXPECT_EQ(-7, key);
    EXPECT_FALSE(doc.SetDataCell(a->m_id, 42, CString("x")));
    EXPECT_FALSE(doc.DeleteDataCell(CString(), a->m_id, 42));
    EXPECT_FALSE(doc.RenameDataColumn(999, CString("x")));
    CString name;
    EXPECT_FALSE(doc.GetDataColumnInfo(3, name, nullptr));
    EXPECT_EQ(nullptr, doc.GetDataColumnAt(1));
}

TEST_F(DataTableTest, ClearAllRecordsKeepsTheColumns)
{
    AddBound(); AddBound();
    AppendRecord(1); AppendRecord(2);
    EXPECT_TRUE(doc.ClearAllRecords());
    EXPECT_EQ(2, doc.GetDataColumnCount());
    // The columns are still there, so this 0 is the real count and not the answer given for a
    // table without columns.
    EXPECT_EQ(0, doc.GetRecordCount());
    EXPECT_TRUE(Keys(0).empty());
    EXPECT_TRUE(doc.DeleteAllColumns());
    EXPECT_EQ(0, doc.GetDataColumnCount());
}

TEST_F(DataTableTest, AddItemBindsOnlyTableItems)
{
    auto* item = new CTestItem(ITEM_KIND_TEXT);
    doc.AddItem(item);
    EXPECT_EQ(0, doc.GetDataColumnCount());
    AddBound("bound");
    ASSERT_EQ(1, doc.GetDataColumnCount());
    CString name;
    // A null pointer may be passed for the ID when only the name is wanted.
    doc.GetDataColumnInfo(0, name, nullptr);
    EXPECT_EQ(CString("bound"), name);
}

} // namespace
