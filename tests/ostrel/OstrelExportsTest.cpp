// The text-file plug-in's descriptive entry points and its free function,
// called on the real library.
#include "OstrelLibrary.h"
#include "CWinApp.h"
#include "ImportResultBlock.h"
#include "RuntimeHeap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Loads the real library through OstrelLibrary for each test and checks what it exports: names and
// ordinals, the two descriptive texts, the free function and its effect on the program's
// application object. The tests assert first that the module or the entry they call was found,
// because the pointers stay null after a failed load.
TEST(OstrelExportsTest, ExportsEveryEntryPointByItsPlainName)
{
    OstrelLibrary ostrel;
    ASSERT_NE(nullptr, ostrel.module);
    EXPECT_NE(nullptr, ostrel.importRecords);
    EXPECT_NE(nullptr, ostrel.freeBlock);
    EXPECT_NE(nullptr, ostrel.getPluginName);
    EXPECT_NE(nullptr, ostrel.getInfo);
    // The export table's ordinals.
    EXPECT_EQ(ostrel.importRecords, PluginEntry<PFN_ImportRecords>(ostrel.module, MAKEINTRESOURCEA(1)));
    EXPECT_EQ(ostrel.freeBlock, PluginEntry<PFN_FreeImportBlock>(ostrel.module, MAKEINTRESOURCEA(2)));
    EXPECT_EQ(ostrel.getInfo, PluginEntry<PFN_GetInfo>(ostrel.module, MAKEINTRESOURCEA(3)));
    EXPECT_EQ(ostrel.getPluginName, PluginEntry<PFN_GetPluginName>(ostrel.module, MAKEINTRESOURCEA(4)));
}

struct TextCase {
    bool name;          // GetPluginName, else GetInfo
    int size;
    int result;
    const char* text;   // what the buffer holds afterwards
};

TEST(OstrelExportsTest, NameAndInfoAreCopiedOnlyWhenTheyFitWithTheirZeroByte)
{
    OstrelLibrary ostrel;
    ASSERT_NE(nullptr, ostrel.getPluginName);
    // An array and not a pointer, so that sizeof counts the zero byte: sizeof(info) is the
    // smallest size that fits.
    const char info[] = "Ostrel Support Plugin for Vellary release 1.0";
    // The name is eight double-byte characters, so 16 bytes lack room for the zero byte and 17 are
    // enough.
    const TextCase cases[] = {
        {true, 16, 0, "untouched"},   // the name has 16 bytes
        {true, 17, 1, "文件操作基本插件"},
        {true, 1024, 1, "文件操作基本插件"},
        {false, static_cast<int>(sizeof(info)) - 1, 0, "untouched"},
        {false, static_cast<int>(sizeof(info)), 1, info},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[1024];
        std::memset(buffer, 0, sizeof(buffer));
        // Known content beforehand shows that a refused call writes nothing.
        std::strcpy(buffer, "untouched");
        int result = c.name ? ostrel.getPluginName(buffer, c.size) : ostrel.getInfo(buffer, c.size);
        EXPECT_EQ(c.result, result);
        EXPECT_STREQ(c.text, buffer);
    }
}

TEST(OstrelExportsTest, TheLibrarysApplicationObjectIsNotTheProgramsOne)
{
    // Read before the library is loaded; a load that replaced the program's application object
    // would make the later comparison fail.
    CWinApp* before = AfxGetApp();
    OstrelLibrary ostrel;
    ASSERT_NE(nullptr, ostrel.module);
    EXPECT_EQ(before, AfxGetApp());
}

TEST(OstrelExportsTest, FreeAcceptsNullAndABlockOfTheLibrary)
{
    OstrelLibrary ostrel;
    ASSERT_NE(nullptr, ostrel.freeBlock);
    ostrel.freeBlock(nullptr);
    EXPECT_TRUE(::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr)) << "the heap is whole";
    char* block = nullptr;
    CImportBlockWriter writer(&block);
    writer.Append("x", 1);
    ASSERT_TRUE(AllocatedInRuntimeHeap(block));
    ostrel.freeBlock(block);   // one runtime heap for every module
    EXPECT_FALSE(AllocatedInRuntimeHeap(block)) << "the library's free left the block allocated";
    EXPECT_TRUE(::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr)) << "the heap is whole";
}

} // namespace
