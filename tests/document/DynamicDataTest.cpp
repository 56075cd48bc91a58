// One data-table column: position access, key access on the first matching
// cell, and key copies.
#include "CDynamicData.h"
#include "CArchive.h"
#include "CMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A column is filled with pairs of text and key and then read by position, changed by key, copied,
// emptied and loaded from an archive. Keys walks the positions until GetKeyAt fails, which gives
// the tests the whole key order to compare. Keys may repeat and need not rise, so an operation by
// key has to settle on the first match. The longer test repeats this against a plain vector that
// undergoes the same appends and removals.
std::vector<int> Keys(const CDynamicData& column)
{
    std::vector<int> keys;
    int key;
    for (int p = 0; column.GetKeyAt(p, &key); ++p) keys.push_back(key);
    return keys;
}

TEST(DynamicDataTest, PositionAccessStopsAtBothEnds)
{
    CDynamicData column(CString("c"), 1);
    column.Add(CString("a"), 1);
    column.Add(CString("b"), 2);
    CString text("untouched");
    // Positions -1 and 2 lie just outside the two cells. Both reads must fail and leave the text
    // alone.
    EXPECT_FALSE(column.GetTextAt(-1, text));
    EXPECT_FALSE(column.GetTextAt(2, text));
    EXPECT_EQ(CString("untouched"), text);
    EXPECT_TRUE(column.GetTextAt(1, text));
    EXPECT_EQ(CString("b"), text);
    EXPECT_EQ(nullptr, column.GetCellAt(2));
}

TEST(DynamicDataTest, CopyKeysFromReplacesEverything)
{
    CDynamicData source, column;
    source.Add(CString("x"), 3);
    source.Add(CString("y"), 7);
    column.Add(CString("old"), 1);
    column.Add(CString("old"), 2);
    // The target has one cell more than the source, so a copy that only overwrote cells would
    // leave key 9 behind.
    column.Add(CString("old"), 9);
    EXPECT_TRUE(column.CopyKeysFrom(&source));
    EXPECT_EQ((std::vector<int>{3, 7}), Keys(column));
    CString text("x");
    column.GetTextAt(0, text);
    EXPECT_TRUE(text.IsEmpty());
    // A copy that emptied the column before reading its source would lose the keys here.
    EXPECT_TRUE(column.CopyKeysFrom(&column));   // from itself keeps its keys
    EXPECT_EQ((std::vector<int>{3, 7}), Keys(column));
}

// Key operations act on the first cell with the key, whether the keys rise
// along the column or not.
TEST(DynamicDataTest, KeyOperationsTouchTheFirstMatchingCell)
{
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending keys" : "falling keys");
        CDynamicData column;
        // A leading 9 breaks the rising order: the keys are 9, 5, 5, 6 instead of 5, 5, 6. A
        // search that relied on sorted keys would go wrong in this case.
        if (!ascending) column.Add(CString("first"), 9);
        column.Add(CString("a"), 5);
        column.Add(CString("b"), 5);
        column.Add(CString("c"), 6);
        // The extra cell in front moves each later cell by one position.
        int offset = ascending ? 0 : 1;
        EXPECT_TRUE(column.SetTextByKey(5, CString("A")));
        CString text;
        column.GetTextAt(offset, text);
        EXPECT_EQ(CString("A"), text);
        column.GetTextAt(offset + 1, text);
        EXPECT_EQ(CString("b"), text);
        // Only the first of the two cells with key 5 goes, so "b" moves up into its position.
        EXPECT_TRUE(column.RemoveByKey(5));
        column.GetTextAt(offset, text);
        EXPECT_EQ(CString("b"), text);
        EXPECT_TRUE(column.RemoveByKey(5));
        EXPECT_FALSE(column.RemoveByKey(5));
        EXPECT_FALSE(column.SetTextByKey(4, CString("none")));
        // The cell "c" remains, and in the second case "first" as well, which makes 1 or 2.
        EXPECT_EQ(offset + 1, column.GetCount());
    }
}

TEST(DynamicDataTest, RemoveAllLeavesAnEmptyUsableColumn)
{
    CDynamicData column;
    // Emptying a column that never held a cell is allowed.
    column.RemoveAll();
    EXPECT_EQ(0, column.GetCount());
    column.Add(CString("a"), 4);
    column.RemoveAll();
    column.Add(CString("b"), 1);   // keys may start low again
    EXPECT_TRUE(column.SetTextByKey(1, CString("c")));
    EXPECT_EQ((std::vector<int>{1}), Keys(column));
}

} // namespace

namespace {

// The column against a plain vector model, over many blocks: appends,
// removals by key (front, middle, back, absent) and position reads agree.
TEST(DynamicDataTest, AgreesWithAPlainListOverManyBlocks)
{
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "rising keys" : "shuffled keys");
        CDynamicData column;
        std::vector<int> model;
        // The length is tied to the block size, so the column spans more than five blocks even if
        // that constant changes.
        const int n = 5 * CCellSequence::kBlockSize + 17;
        for (int i = 0; i < n; ++i) {
            // Rising keys come in threes: 1, 1, 1, 2, 2, 2. The others start 0, 828, 643 and stay
            // below 1013.
            int key = ascending ? 1 + i / 3 : (i * 7919) % 1013;   // duplicates in both
            CString text;
            text.Format("%d", i);
            column.Add(text, key);
            model.push_back(key);
        }
        unsigned seed = 12345;
        for (int round = 0; round < 3000; ++round) {
            // The fixed seed gives the same removals in each run, so a failure can be repeated.
            // The arithmetic is unsigned, where overflow wraps and is well defined.
            seed = seed * 1103515245u + 12345u;
            // Keys reach up to 1099, beyond the largest shuffled key of 1012, so removals of
            // absent keys are covered too.
            int key = static_cast<int>((seed >> 8) % 1100);
            auto it = std::find(model.begin(), model.end(), key);
            ASSERT_EQ(it != model.end(), column.RemoveByKey(key) != FALSE) << key;
            // std::find yields the first match, the same cell that RemoveByKey has to take. With
            // repeated keys, removing another one would change the order.
            if (it != model.end()) model.erase(it);
            // Comparing all positions is slow, so it is done in 31 of the 3000 rounds.
            if (round % 97 == 0) {
                ASSERT_EQ(static_cast<int>(model.size()), column.GetCount());
                for (size_t p = 0; p < model.size(); ++p) {
                    int k = -1;
                    ASSERT_TRUE(column.GetKeyAt(static_cast<int>(p), &k));
                    ASSERT_EQ(model[p], k) << p;
                }
            }
        }
        int k = 0;
        EXPECT_FALSE(column.GetKeyAt(static_cast<int>(model.size()), &k));
        // Taking the front key each time empties the column from its start, through each block
        // that still has cells.
        while (!model.empty()) {
            ASSERT_TRUE(column.RemoveByKey(model.front()));
            model.erase(model.begin());
        }
        EXPECT_EQ(0, column.GetCount());
        column.Add(CString("again"), 1);
        EXPECT_TRUE(column.SetTextByKey(1, CString("x")));
    }
}

// A stored column whose cell count is negative reads as one without cells.
TEST(DynamicDataTest, ANegativeCellCountReadsAsNone)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        // The stored order is name, item ID and cell count. No cells follow, so a load that tried
        // to read some would run into the end of the file.
        out << CString("文本_1") << 7 << -4;
        out.Close();
    }
    // Writing left the position at the end, and loading has to start from the first byte.
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CDynamicData column;
    column.Serialize(in);
    EXPECT_EQ(7, column.m_itemId);
    EXPECT_EQ(0, column.GetCount());
}

} // namespace
