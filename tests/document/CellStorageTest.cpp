// The column's compact cell storage at its edges: texts at every length
// prefix boundary, keys that fall along the column, duplicate keys across
// blocks, deleting every record in each order and appending again, and a
// cell accessor that cannot reorder the keys.
#include "CVellaryDoc.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const int kBlock = CCellSequence::kBlockSize;

CString TextOf(int length, int seed)
{
    CString text;
    char* p = length > 0 ? text.GetBufferSetLength(length) : nullptr;
    for (int i = 0; i < length; ++i) p[i] = static_cast<char>('a' + (i * 7 + seed) % 26);
    return text;
}

std::string Stored(const CDynamicData& column)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const_cast<CDynamicData&>(column).Serialize(ar);
        ar.Close();
    }
    return std::string(reinterpret_cast<const char*>(file.GetBuffer()), static_cast<size_t>(file.GetLength()));
}

void Load(CDynamicData& column, const std::string& bytes, int bufferSize = 4096)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, bufferSize);
    column.Serialize(ar);
}

// The model the column must agree with: (key, text) in record order.
typedef std::vector<std::pair<int, std::string>> Model;

void ExpectSame(const Model& model, const CDynamicData& column)
{
    ASSERT_EQ(static_cast<int>(model.size()), column.GetCount());
    for (size_t p = 0; p < model.size(); ++p) {
        int key = -1;
        CString text;
        ASSERT_TRUE(column.GetKeyAt(static_cast<int>(p), &key));
        ASSERT_TRUE(column.GetTextAt(static_cast<int>(p), text));
        ASSERT_EQ(model[p].first, key) << "position " << p;
        ASSERT_EQ(model[p].second, std::string(text.GetString(), text.GetLength())) << "position " << p;
    }
}

// The column's longest texts: as long as the model's longest, longest first,
// each one a text the column holds; its largest key is the model's.
void ExpectLongest(const Model& model, const CDynamicData& column)
{
    std::vector<size_t> lengths;
    for (const auto& cell : model) lengths.push_back(cell.second.size());
    std::sort(lengths.rbegin(), lengths.rend());
    lengths.resize(std::min(lengths.size(), static_cast<size_t>(CCellSequence::kLongestTexts)));
    std::vector<CString> longest;
    column.GetLongestTexts(longest);
    std::vector<size_t> got;
    for (const CString& text : longest) {
        got.push_back(static_cast<size_t>(text.GetLength()));
        bool held = false;
        for (const auto& cell : model) held = held || cell.second == std::string(text.GetString(), text.GetLength());
        EXPECT_TRUE(held) << "a text the column no longer holds: " << text.GetString();
    }
    EXPECT_EQ(lengths, got);
    int largest = 0;
    for (const auto& cell : model) largest = std::max(largest, cell.first);
    int key = 0;
    EXPECT_EQ(!model.empty(), column.GetLargestKey(&key) != FALSE);
    if (!model.empty()) EXPECT_EQ(largest, key);
}

int FirstWithKey(const Model& model, int key)
{
    for (size_t p = 0; p < model.size(); ++p)
        if (model[p].first == key) return static_cast<int>(p);
    return -1;
}

// Every length where the file's prefix changes, side by side in one column:
// read back, rewritten longer and shorter in place, and saved with the same
// bytes a CString of that length gives.
TEST(CellStorageTest, TextsAtEveryPrefixBoundary)
{
    const int lengths[] = {0, 1, 254, 255, 65533, 65534, 70000};
    CDynamicData column(CString("T"), 3);
    Model model;
    int key = 1;
    for (int length : lengths) {
        column.Add(TextOf(length, key), key);
        model.emplace_back(key, std::string(TextOf(length, key).GetString(), length));
        ++key;
    }
    ExpectSame(model, column);

    // Each text takes the next one's length, the last the first's.
    for (size_t i = 0; i < model.size(); ++i) {
        int length = lengths[(i + 1) % model.size()];
        CString text = TextOf(length, 100 + static_cast<int>(i));
        ASSERT_TRUE(column.SetTextByKey(model[i].first, text));
        model[i].second.assign(text.GetString(), length);
    }
    ExpectSame(model, column);

    std::string expected;
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        ar << CString("T") << 3 << static_cast<int>(model.size());
        for (const auto& cell : model) ar << cell.first << CString(cell.second.data(), static_cast<int>(cell.second.size()));
        ar.Close();
        expected.assign(reinterpret_cast<const char*>(file.GetBuffer()), static_cast<size_t>(file.GetLength()));
    }
    std::string bytes = Stored(column);
    EXPECT_TRUE(bytes == expected);

    for (int buffer : {16, 4096, CArchive::kFileBufferSize}) {
        SCOPED_TRACE(buffer);
        CDynamicData loaded;
        Load(loaded, bytes, buffer);
        EXPECT_EQ(CString("T"), loaded.m_name);
        EXPECT_EQ(3, loaded.m_itemId);
        ExpectSame(model, loaded);
    }
}

// A text held as UTF-16 in the file arrives in code page 936.
TEST(CellStorageTest, LoadsAUtf16CellText)
{
    const unsigned char bytes[] = {0x01, 'T', 3, 0, 0, 0, 1, 0, 0, 0,                 // name, item ID, one cell
                                   7, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x02, 0x2D, 0x4E, 0x87, 0x65};
    CDynamicData column;
    Load(column, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    CString text;
    ASSERT_TRUE(column.GetTextAt(0, text));
    EXPECT_EQ(CString("中文"), text);
    EXPECT_EQ(0, column.FindKey(7));
}

// Keys that fall along the column are found by the first cell that carries
// them, before and after the falling cell goes, over many blocks.
TEST(CellStorageTest, KeysFallingAlongTheColumn)
{
    const int n = 3 * kBlock + 10;
    CDynamicData column;
    Model model;
    for (int i = 0; i < n; ++i) {
        int key = i == kBlock + 3 ? 2 : 10 + i;   // one key falls back to a low value
        column.Add(TextOf(i % 5, i), key);
        model.emplace_back(key, std::string(TextOf(i % 5, i).GetString(), i % 5));
    }
    column.Add(CString("again"), 2);             // a second cell with the fallen key
    model.emplace_back(2, "again");
    for (int key : {2, 10, 10 + kBlock + 2, 10 + n - 1, 5, 10 + kBlock + 3})
        EXPECT_EQ(FirstWithKey(model, key), column.FindKey(key)) << key;

    ASSERT_TRUE(column.RemoveByKey(2));          // the falling cell
    model.erase(model.begin() + FirstWithKey(model, 2));
    EXPECT_EQ(FirstWithKey(model, 2), column.FindKey(2));
    ASSERT_TRUE(column.SetTextByKey(2, CString("last")));
    model.back().second = "last";
    ExpectSame(model, column);

    // A whole block goes while the keys still fall, then the last falling
    // cell: the keys rise again and are found as before.
    for (int i = 0; i < kBlock; ++i) {
        ASSERT_TRUE(column.RemoveAt(2 * kBlock - 1));
        model.erase(model.begin() + 2 * kBlock - 1);
    }
    ASSERT_TRUE(column.RemoveByKey(2));
    model.pop_back();
    for (int key = 0; key < 10 + n + 2; ++key) ASSERT_EQ(FirstWithKey(model, key), column.FindKey(key)) << key;
    column.Add(CString("next"), 10 + n);
    model.emplace_back(10 + n, "next");
    EXPECT_EQ(static_cast<int>(model.size()) - 1, column.FindKey(10 + n));
    ExpectSame(model, column);
}

// A block of high keys between two of lower ones: while it is there the keys
// fall after it; once it has gone they rise, and every key left is found.
TEST(CellStorageTest, KeysRiseAgainWhenTheHighBlockGoes)
{
    CDynamicData column;
    Model model;
    auto add = [&](int key) {
        column.Add(CString("t"), key);
        model.emplace_back(key, "t");
    };
    for (int key = 1; key <= kBlock; ++key) add(key);
    for (int key = 1001; key < 1001 + kBlock; ++key) add(key);
    for (int key = 300; key < 300 + 2 * kBlock; ++key) add(key);
    for (int i = 0; i < kBlock; ++i) {
        ASSERT_TRUE(column.RemoveByKey(1001 + i));
        model.erase(model.begin() + kBlock);
    }
    // From the top down, so that no search starts from the block found last.
    for (int key = 300 + 2 * kBlock + 5; key >= 0; --key) ASSERT_EQ(FirstWithKey(model, key), column.FindKey(key)) << key;
    ExpectSame(model, column);
}

// With rising keys the search is a binary one: a key repeated across a block
// boundary, and blocks emptied in between, still give the first cell.
TEST(CellStorageTest, RisingKeysRepeatedAcrossBlocks)
{
    CDynamicData column;
    Model model;
    for (int i = 0; i < 4 * kBlock; ++i) {
        int key = i / 3;   // each key three times; some triples span two blocks
        column.Add(TextOf(1, i), key);
        model.emplace_back(key, std::string(TextOf(1, i).GetString(), 1));
    }
    // The second block empties from its front; each key it held is still
    // found where the model has it (in the first or the third block, or not).
    for (int i = 0; i < kBlock; ++i) {
        int key = model[kBlock].first;
        ASSERT_TRUE(column.RemoveAt(kBlock));
        model.erase(model.begin() + kBlock);
        EXPECT_EQ(FirstWithKey(model, key), column.FindKey(key)) << key;
    }
    for (int key = 0; key <= 4 * kBlock / 3 + 1; ++key)
        ASSERT_EQ(FirstWithKey(model, key), column.FindKey(key)) << key;
    ExpectSame(model, column);
}

// Deleting every record one by one, from the front, the back, the middle and
// at random, leaves an empty table that takes new records as a new one does.
TEST(CellStorageTest, DeletingEveryRecordAndAppendingAgain)
{
    enum Order { front, back, middle, scattered };
    for (Order order : {front, back, middle, scattered}) {
        SCOPED_TRACE(order);
        CVellaryDoc doc;
        doc.OnNewDocument();
        for (int id = 0; id < 3; ++id) doc.AddDataColumn(CString("c"), id);
        const int n = 5 * kBlock + 7;
        for (int key = 1; key <= n; ++key)
            for (int id = 0; id < 3; ++id) {
                CString text;
                text.Format("%d-%d", key, id);
                ASSERT_TRUE(doc.AppendDataCell(CString(), id, text, key));
            }
        ASSERT_EQ(n, doc.GetRecordCount());

        unsigned seed = 7;
        std::vector<int> keys;
        for (int key = 1; key <= n; ++key) keys.push_back(key);
        while (!keys.empty()) {
            size_t at = order == front ? 0 : order == back ? keys.size() - 1 : order == middle ? keys.size() / 2
                                                                                               : (seed = seed * 1103515245u + 12345u) % keys.size();
            int key = 0;
            ASSERT_TRUE(doc.GetDataCellKeyAt(2, static_cast<int>(at), &key));
            ASSERT_EQ(keys[at], key);
            ASSERT_TRUE(doc.DeleteRecord(key));
            keys.erase(keys.begin() + at);
            if (keys.size() % 97 == 0 && !keys.empty()) {
                // The cells left still read by position and by key.
                int p = static_cast<int>(keys.size() / 3);
                CString text;
                ASSERT_TRUE(doc.GetDataCellAt(1, p, text));
                CString expected;
                expected.Format("%d-1", keys[p]);
                ASSERT_EQ(expected, text);
                ASSERT_TRUE(doc.SetDataCell(0, keys[p], CString("set")));
                ASSERT_TRUE(doc.GetDataCellAt(0, p, text));
                ASSERT_EQ(CString("set"), text);
            }
        }
        EXPECT_EQ(0, doc.GetRecordCount());
        for (int id = 0; id < 3; ++id) EXPECT_EQ(0, doc.GetDataColumnAt(id)->GetCount());
        EXPECT_FALSE(doc.DeleteRecord(1));

        // Keys start at 1 again.
        for (int key = 1; key <= 2 * kBlock; ++key)
            for (int id = 0; id < 3; ++id) ASSERT_TRUE(doc.AppendDataCell(CString(), id, CString("new"), key));
        EXPECT_EQ(2 * kBlock, doc.GetRecordCount());
        ASSERT_TRUE(doc.SetDataCell(1, kBlock + 1, CString("found")));
        CString text;
        ASSERT_TRUE(doc.GetDataCellAt(1, kBlock, text));
        EXPECT_EQ(CString("found"), text);
        ASSERT_TRUE(doc.DeleteRecord(kBlock + 1));
        int key = 0;
        ASSERT_TRUE(doc.GetDataCellKeyAt(0, kBlock, &key));
        EXPECT_EQ(kBlock + 2, key);
    }
}

// Mixed edits against the model: texts grow and shrink, most records go and
// new ones come, so blocks are freed, repacked and their text runs compacted.
TEST(CellStorageTest, AgreesWithTheModelThroughMixedEdits)
{
    CDynamicData column;
    Model model;
    unsigned seed = 99;
    auto next = [&seed](unsigned range) { seed = seed * 1103515245u + 12345u; return (seed >> 8) % range; };
    int key = 1;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 3 * kBlock; ++i) {
            int length = next(10) == 0 ? 300 + static_cast<int>(next(200)) : static_cast<int>(next(20));
            CString text = TextOf(length, key);
            column.Add(text, key);
            model.emplace_back(key, std::string(text.GetString(), length));
            ++key;
        }
        for (int i = 0; i < 2 * kBlock; ++i) {
            CString text = TextOf(static_cast<int>(next(40)), i);
            int at = static_cast<int>(next(static_cast<unsigned>(model.size())));
            ASSERT_TRUE(column.SetTextByKey(model[at].first, text));
            model[at].second.assign(text.GetString(), text.GetLength());
        }
        // Most records go, in runs and one by one.
        while (model.size() > static_cast<size_t>(kBlock / 2 + round * 10)) {
            size_t at = next(4) == 0 ? 0 : next(static_cast<unsigned>(model.size()));
            ASSERT_TRUE(column.RemoveByKey(model[at].first));
            model.erase(model.begin() + at);
        }
        ExpectSame(model, column);
        ExpectLongest(model, column);
        for (int probe = 0; probe < 50; ++probe) {
            int k = 1 + static_cast<int>(next(static_cast<unsigned>(key)));
            ASSERT_EQ(FirstWithKey(model, k), column.FindKey(k)) << k;
        }
    }
    CDynamicData loaded;
    Load(loaded, Stored(column));
    ExpectSame(model, loaded);
    ExpectLongest(model, loaded);
    loaded.RemoveAll();
    ExpectLongest(Model(), loaded);
}

// A cell handed out reads its key and reads and writes its text; nothing in
// it writes the key, so a caller cannot break the order the key search uses.
template <class T, class = void> struct KeyIsAssignable : std::false_type {};
template <class T>
struct KeyIsAssignable<T, std::void_t<decltype(std::declval<T&>().m_key = 0)>> : std::true_type {};
template <class T, class = void> struct HasSetKey : std::false_type {};
template <class T> struct HasSetKey<T, std::void_t<decltype(std::declval<T&>().SetKey(0))>> : std::true_type {};

TEST(CellStorageTest, TheCellAccessorCannotChangeAKey)
{
    static_assert(!KeyIsAssignable<CDataCell>::value, "a cell must not expose a writable key");
    static_assert(!HasSetKey<CDataCell>::value, "a cell must not offer a key writer");
    static_assert(std::is_same<int, decltype(std::declval<const CDataCell&>().GetKey())>::value,
                  "a cell gives its key by value");

    CDynamicData column;
    for (int key = 1; key <= 2 * kBlock; ++key) column.Add(CString("x"), key);
    CDataCell cell = column.GetCellAt(kBlock);
    ASSERT_FALSE(cell.IsNull());
    EXPECT_EQ(kBlock + 1, cell.GetKey());
    cell.SetText(CString("changed"));
    EXPECT_EQ(CString("changed"), cell.GetText());
    EXPECT_EQ(kBlock, column.FindKey(kBlock + 1));
    CString text;
    column.GetTextAt(kBlock, text);
    EXPECT_EQ(CString("changed"), text);
    EXPECT_TRUE(column.GetCellAt(-1) == nullptr);
    EXPECT_TRUE(column.GetCellAt(2 * kBlock).IsNull());
}

// A column block that ends early fails with the end-of-file error.
TEST(CellStorageTest, ATruncatedColumnThrowsEndOfFile)
{
    CDynamicData column(CString("T"), 3);
    for (int key = 1; key <= 300; ++key) column.Add(TextOf(key % 7, key), key);
    std::string bytes = Stored(column);
    for (size_t cut : {bytes.size() - 1, bytes.size() / 2, static_cast<size_t>(9)}) {
        CDynamicData loaded;
        try {
            Load(loaded, bytes.substr(0, cut));
            ADD_FAILURE() << "no error at " << cut;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(CArchiveException::endOfFile, e.m_cause) << cut;
        }
    }
}

} // namespace
