// The picture store: what it reads and when, how names are looked up, and its
// block in the packed label file, both directions and damaged.
#include "CResourceManager.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemFile.h"
#include "AfxMessageBox.h"
#include "PictureTestFiles.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace picture_files;

namespace {

// Shared by the whole file, so a test must zero it before counting.
int g_boxes = 0;
// Returns IDOK at once, so an error box raised by the store needs no user to close it.
int CountBox(const CString&, UINT) { ++g_boxes; return IDOK; }

std::string Bytes(const BYTE* data, int length)
{
    return data ? std::string(reinterpret_cast<const char*>(data), length) : std::string("<none>");
}

// The bytes held under name, or "<none>".
std::string Entry(const CResourceManager& store, const char* name)
{
    int length = 0;
    const BYTE* data = store.GetResource(name, &length);
    return Bytes(data, length);
}

// Returns what the store writes. The archive buffers its output, so it is closed before the memory
// file's buffer is read; otherwise the tail of the block could be absent.
std::string Block(CResourceManager& store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store.Serialize(ar);
        ar.Close();
    }
    return std::string(reinterpret_cast<const char*>(file.GetBuffer()), static_cast<size_t>(file.GetLength()));
}

// CMemFile wants a writable buffer, hence the copy. It is declared first so that it outlives the
// file and archive reading from it. Exceptions from Serialize pass through to the caller, which
// the damaged-block test relies on.
void Load(CResourceManager& store, const std::string& block)
{
    std::string copy = block;
    CMemFile file(reinterpret_cast<BYTE*>(&copy[0]), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    store.Serialize(ar);
}

// The integer's bytes as they lie in memory, low byte first on Windows: 3 becomes 03 00 00 00.
std::string Int32(int v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
// A string with a one-byte length in front. This holds only for short strings, since MFC's archive
// format switches to a longer prefix from 255 bytes on.
std::string Str(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

TEST(ResourceManagerTest, AddingAPathTwiceReadsTheFileOnce)
{
    ScratchFolder folder;
    CString path = folder.Write("a.bmp", "first bytes");
    CResourceManager store;
    EXPECT_TRUE(store.AddResource(path));
    // The new content differs in both bytes and length, so a second read of the file would show in
    // the final comparison.
    folder.Write("a.bmp", "other bytes, longer");
    EXPECT_TRUE(store.AddResource(path));
    ScratchFolder::Delete(path);
    EXPECT_TRUE(store.AddResource(path));   // held: the file is not needed again

    EXPECT_EQ(1, store.GetCount());
    int length = -1;
    const BYTE* data = store.GetResource("resource://" + path, &length);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("first bytes", Bytes(data, length));
}

TEST(ResourceManagerTest, NamesAreWholeAndCaseSensitive)
{
    ScratchFolder folder;
    CString lower = folder.Write("pic.bmp", "xyz");
    CString upper = folder.Path("PIC.bmp");   // the same file: the file system ignores case
    CResourceManager store;
    ASSERT_TRUE(store.AddResource(lower));
    ASSERT_TRUE(store.AddResource(upper));
    EXPECT_EQ(2, store.GetCount());

    // 77 is a marker: a hit must overwrite it with the real length 3, while the three misses below
    // must leave it untouched.
    int length = 77;
    EXPECT_NE(nullptr, store.GetResource("resource://" + lower, &length));
    EXPECT_EQ(3, length);
    // Not the path alone, not another spelling of the prefix, not a name never added.
    length = 77;
    EXPECT_EQ(nullptr, store.GetResource(lower, &length));
    EXPECT_EQ(nullptr, store.GetResource("RESOURCE://" + lower, &length));
    EXPECT_EQ(nullptr, store.GetResource("resource://" + folder.Path("never.bmp"), &length));
    EXPECT_EQ(77, length);
}

TEST(ResourceManagerTest, AMissingFileShowsTheFileErrorAndAddsNothing)
{
    ScratchFolder folder;
    CResourceManager store;
    g_boxes = 0;
    // The previous hook is put back after the call, so other tests keep their own message box
    // handling.
    AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(CountBox);
    EXPECT_FALSE(store.AddResource(folder.Path("missing.bmp")));
    AfxSetMessageBoxHook(old);
    EXPECT_EQ(1, g_boxes);
    EXPECT_EQ(0, store.GetCount());
}

TEST(ResourceManagerTest, BlockIsCountThenNameLengthAndBytes)
{
    ScratchFolder folder;
    CString path = folder.Write("p.gif", "GIF");
    CResourceManager store;
    EXPECT_EQ(Int32(0), Block(store));
    ASSERT_TRUE(store.AddResource(path));
    CString name = "resource://" + path;
    // For a name of n bytes the block is 4 + 1 + n + 4 + 3 = n + 12 bytes: count, name length,
    // name, data length, data.
    EXPECT_EQ(Int32(1) + Str(std::string(name, name.GetLength())) + Int32(3) + "GIF", Block(store));
}

TEST(ResourceManagerTest, LoadingReplacesHeldNamesAndKeepsTheOthers)
{
    // This second block replaces a, adds b with no bytes and does not mention c, so the store
    // should go from two entries to three.
    std::string block = Int32(2) + Str("resource://a") + Int32(2) + "A2" + Str("resource://b") + Int32(0);
    CResourceManager store;
    Load(store, Int32(2) + Str("resource://a") + Int32(2) + "A1" + Str("resource://c") + Int32(1) + "C");
    const CResourceEntry* before = store.FindEntry("resource://a");
    ASSERT_NE(nullptr, before);
    // The stamp is copied out now, so the later comparison does not depend on this entry pointer
    // surviving the second load.
    unsigned stampBefore = before->m_stamp;

    Load(store, block);
    EXPECT_EQ(3, store.GetCount());
    EXPECT_EQ("A2", Entry(store, "resource://a"));
    // A1 and A2 have the same length, so the stamp is what tells a user of the entry that its
    // bytes were replaced.
    EXPECT_NE(stampBefore, store.FindEntry("resource://a")->m_stamp);
    int length = 9;
    EXPECT_NE(nullptr, store.GetResource("resource://b", &length));   // held, though empty
    EXPECT_EQ(0, length);
    EXPECT_EQ("C", Entry(store, "resource://c"));

    // What is written reads back the same.
    CResourceManager copy;
    Load(copy, Block(store));
    EXPECT_EQ(3, copy.GetCount());
    EXPECT_EQ("A2", Entry(copy, "resource://a"));
}

// Entries are read only for a count above 0: a negative count is a block
// with no entries.
TEST(ResourceManagerTest, NegativeCountReadsNoEntries)
{
    CResourceManager store;
    Load(store, Int32(1) + Str("resource://x") + Int32(1) + "k");
    // The block ends right after the count, so any attempt to read an entry would run off its end
    // and throw.
    Load(store, Int32(-1));
    EXPECT_EQ(1, store.GetCount());
    EXPECT_EQ("k", Entry(store, "resource://x"));
}

TEST(ResourceManagerTest, DamagedBlocksThrowAndLeaveTheStoreAsItWas)
{
    const std::string good = Str("resource://x") + Int32(3) + "abc";
    // Each block breaks one promise: the fifth announces 4 bytes but has 3, and the last announces
    // a name of 0x30 = 48 bytes but has 11. In the second, the first entry is whole, so entries
    // may not be stored until the entire block has been read.
    const struct { const char* what; std::string block; } cases[] = {
        {"count beyond the file", Int32(0x7FFFFFFF) + good},
        {"second entry missing", Int32(2) + good},
        {"negative length", Int32(1) + Str("resource://x") + Int32(-5) + "abc"},
        {"length beyond the file", Int32(1) + Str("resource://x") + Int32(0x7FFFFFF0) + "abc"},
        {"bytes cut short", Int32(1) + Str("resource://x") + Int32(4) + "abc"},
        {"name cut short", Int32(1) + std::string(1, '\x30') + "resource://"},
    };
    for (const auto& c : cases) {
        CResourceManager store;
        // The damaged blocks use this same name, so a load applied halfway would replace "k" and
        // be noticed.
        Load(store, Int32(1) + Str("resource://x") + Int32(1) + "k");
        // The huge and negative lengths must also end in an archive exception, so they have to be
        // rejected before they can fail as a memory allocation.
        EXPECT_THROW(Load(store, c.block), CArchiveException) << c.what;
        EXPECT_EQ("k", Entry(store, "resource://x")) << c.what;
        EXPECT_EQ(1, store.GetCount()) << c.what;
    }
}

} // namespace
