// The result block's growth: zero-terminated texts, 4096-byte steps, and
// always a zero byte behind the last text.
#include "ImportResultBlock.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <string>
#include <vector>

namespace {

// Checks the memory block that carries imported texts, from the writer that grows it to the reader
// that walks it. The growth test appends texts of given lengths and compares capacity, heap size,
// content and zero tail with a GrowthCase. The other test writes four texts and reads them back in
// order.
struct GrowthCase {
    const char* name;
    std::vector<size_t> lengths;   // texts appended, in order
    size_t capacity;
};

TEST(ImportResultBlockTest, GrowsByWholeStepsSoThatAZeroByteAlwaysFollows)
{
    // Needed is the sum of length + 1 per text, plus one zero byte, rounded up to 4096. 4094 gives
    // 4096 and fits; 4095 gives 4097 and takes 8192; 99 and 10000 give 10102, three steps; 10000
    // texts of 9 give 100001, 25 steps.
    const GrowthCase cases[] = {
        {"nothing", {}, 4096},
        {"4094 bytes fit the first block", {4094}, 4096},
        {"4095 bytes need a second step", {4095}, 8192},
        {"10000 bytes after 100 take as many steps as needed", {99, 10000}, 12288},
        {"many small texts end in the smallest block that holds them", std::vector<size_t>(10000, 9), 102400},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        char* block = nullptr;
        CImportBlockWriter writer(&block);
        std::string expected;
        char fill = 'a';
        for (size_t length : c.lengths) {
            std::string text(length, fill);
            // The letter changes from text to text, so misplaced neighbours would show in the
            // comparison.
            fill = fill == 'z' ? 'a' : fill + 1;
            writer.Append(text.data(), text.size());
            expected += text;
            expected += '\0';
        }
        writer.Finish();
        ASSERT_NE(nullptr, block);
        EXPECT_EQ(c.capacity, writer.Capacity());
        EXPECT_EQ(c.capacity, _msize(block));
        EXPECT_EQ(expected, std::string(block, expected.size()));
        EXPECT_EQ(std::string(c.capacity - expected.size(), '\0'), std::string(block + expected.size(),
                                                                                 c.capacity - expected.size()));
        ImportBlockFree(block);
    }
}

TEST(ImportResultBlockTest, TheReaderWalksTheTextsInOrder)
{
    char* block = nullptr;
    CImportBlockWriter writer(&block);
    for (const char* text : {"1", "x", "", "二"})
        writer.Append(text, std::char_traits<char>::length(text));
    EXPECT_EQ(std::string("1\0x\0\0二", 7), std::string(block, 7));
    CImportBlockReader reader(block, ImportBlockSize(block));
    size_t length = 9;
    EXPECT_STREQ("1", reader.Next(&length));
    EXPECT_EQ(1u, length);
    EXPECT_STREQ("x", reader.Next(nullptr));
    EXPECT_STREQ("", reader.Next(&length));
    EXPECT_EQ(0u, length);
    EXPECT_STREQ("二", reader.Next(&length));
    EXPECT_EQ(2u, length);
    ImportBlockFree(block);
}

TEST(ImportResultBlockTest, TheReaderStopsAtTheEndOfTheBlock)
{
    // A block whose last byte is no zero: nothing behind it is read.
    const char bytes[] = {'a', '\0', 'b', '\0', 'c', 'd'};
    CImportBlockReader reader(bytes, sizeof(bytes));
    EXPECT_STREQ("a", reader.Next(nullptr));
    EXPECT_STREQ("b", reader.Next(nullptr));
    size_t length = 9;
    EXPECT_EQ(nullptr, reader.Next(&length));
    EXPECT_EQ(0u, length);
    EXPECT_EQ(nullptr, reader.Next(&length));

    char* block = nullptr;
    CImportBlockWriter writer(&block);
    writer.Append("x", 1);
    writer.Finish();
    EXPECT_LE(size_t(IMPORT_BLOCK_STEP), ImportBlockSize(block));
    ImportBlockFree(block);
}

} // namespace
