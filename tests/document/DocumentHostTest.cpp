// The document's life cycle through the class library's document host:
// clearing (with the synchronous clear-selection message), safe saving, and
// loads that fail.
#include "CVellaryDoc.h"
#include "CArchive.h"
#include "CArchiveException.h"
#include "CFile.h"
#include "CMemFile.h"
#include "AfxMainWnd.h"
#include "AfxMessageBox.h"
#include "MessageBoxRecorder.h"
#include "TestItem.h"
#include "CPictureItem.h"
#include "CFileException.h"
#include "AllocationLimit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <iterator>
#include <string>
#include <vector>

namespace {

class TempFolder {
public:
    TempFolder()
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        wchar_t name[MAX_PATH];
        GetTempFileNameW(base, L"vdt", 0, name);
        DeleteFileW(name);
        CreateDirectoryW(name, nullptr);
        m_path = CString::FromWide(name) + "\\";
    }
    ~TempFolder()
    {
        WIN32_FIND_DATAW data;
        std::wstring pattern = (m_path + "*").ToWide();
        HANDLE find = FindFirstFileW(pattern.c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do DeleteFileW(((m_path.ToWide()) + data.cFileName).c_str());
            while (FindNextFileW(find, &data));
            FindClose(find);
        }
        RemoveDirectoryW(m_path.ToWide().c_str());
    }
    CString operator/(const char* name) const { return m_path + name; }
    int FileCount() const
    {
        int count = 0;
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((m_path + "*").ToWide().c_str(), &data);
        if (find == INVALID_HANDLE_VALUE) return 0;
        do if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
        while (FindNextFileW(find, &data));
        FindClose(find);
        return count;
    }
private:
    CString m_path;
};

std::string ReadBytes(const CString& path)
{
    std::ifstream in(path.ToWide().c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const CString& path, const std::string& bytes)
{
    std::ofstream out(path.ToWide().c_str(), std::ios::binary);
    out << bytes;
}

class DocumentHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
    }

    TempFolder folder;
    CVellaryDoc doc;
    MessageBoxRecorder messageBoxes;
};

const char kEmptyLabel[] =
    "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\xF0\x3F" "\x34\x21\x00\x00" "\x88\x13\x00\x00" "\x00";

TEST_F(DocumentHostTest, NewEmptyLabelSavesAsTwentyNineBytesAndTakesThePath)
{
    CString path = folder / "空标签.vly";
    ASSERT_TRUE(doc.DoSave(path));
    EXPECT_EQ(std::string(kEmptyLabel, 29), ReadBytes(path));
    EXPECT_EQ(path, doc.GetPathName());
    EXPECT_EQ(CString("空标签.vly"), doc.GetTitle());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(1, folder.FileCount());   // no temporary file is left behind
    EXPECT_TRUE(messageBoxes.texts.empty());
}

TEST_F(DocumentHostTest, OpenReadsTheFileAfterClearing)
{
    CString path = folder / "label.vly";
    std::string bytes(kEmptyLabel, 29);
    bytes[20] = 0x10;   // width 8464
    bytes[28] = 3;      // background "a.b" follows
    bytes += "a.b";
    WriteBytes(path, bytes);
    doc.m_labelHeight = 1;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(0x2110, doc.m_labelWidth);
    EXPECT_EQ(5000, doc.m_labelHeight);
    EXPECT_EQ(CString("a.b"), doc.m_backgroundPath);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentHostTest, FailedSaveLeavesThePreviousFileIntact)
{
    CString path = folder / "keep.vly";
    WriteBytes(path, "previous content");
    // A column count that the archive refuses to write makes Serialize throw
    // half-way; simulate it with a document whose Serialize fails.
    struct FailingDoc : CVellaryDoc {
        void Serialize(CArchive& ar) override
        {
            ar << 1 << 2 << 3;
            throw CArchiveException(CArchiveException::genericException, CString("keep.vly"));
        }
    } failing;
    EXPECT_FALSE(failing.OnSaveDocument(path));
    EXPECT_EQ(std::string("previous content"), ReadBytes(path));
    EXPECT_EQ(1, folder.FileCount());
    EXPECT_EQ(1u, messageBoxes.texts.size());
}

// Failures that are no exception of the class library (an allocation that
// fails) are handled alike: the save fails with a message, the temporary
// file goes, the previous file stays; an open leaves a cleared document.
TEST_F(DocumentHostTest, AllocationFailureFailsTheSaveOrOpenAndLosesNothing)
{
    struct OutOfMemoryDoc : CVellaryDoc {
        void Serialize(CArchive& ar) override
        {
            if (ar.IsStoring()) ar << 1 << 2 << 3;
            else CVellaryDoc::Serialize(ar);
            throw std::bad_alloc();
        }
    } failing;
    CString path = folder / "keep.vly";
    WriteBytes(path, "previous content");
    EXPECT_FALSE(failing.OnSaveDocument(path));
    EXPECT_EQ(std::string("previous content"), ReadBytes(path));
    EXPECT_EQ(1, folder.FileCount());
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_EQ(CString("内存不足。"), messageBoxes.texts[0]);

    messageBoxes.texts.clear();
    WriteBytes(path, std::string(kEmptyLabel, 29));
    failing.m_labelWidth = 1;
    EXPECT_FALSE(failing.OnOpenDocument(path));
    EXPECT_EQ(8500, failing.m_labelWidth);
    EXPECT_EQ(1u, messageBoxes.texts.size());
}

// A packed save of a picture too large to be held fails the save and keeps
// the file that was there.
TEST_F(DocumentHostTest, PackedSaveOfAHugePictureKeepsThePreviousFile)
{
    CString picture = folder / "huge.bmp";
    WriteBytes(picture, std::string(256 * 1024, 'x'));
    auto* item = new CPictureItem;
    item->m_path = picture;
    doc.AddItem(item);
    CString path = folder / "keep.vlp";
    WriteBytes(path, "previous content");
    {
        allocation_limit::Scope limit(64 * 1024);
        EXPECT_FALSE(doc.OnSaveDocument(path));
    }
    EXPECT_EQ(std::string("previous content"), ReadBytes(path));
    EXPECT_EQ(2, folder.FileCount());   // the picture and the kept file
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_EQ(CString("内存不足。"), messageBoxes.texts[0]);
}

// A read-only target is never replaced: the save fails with the message a
// direct open of the file for writing gives.
TEST_F(DocumentHostTest, ReadOnlyTargetIsRefusedWithTheFileError)
{
    CString path = folder / "readonly.vly";
    WriteBytes(path, "previous content");
    ASSERT_TRUE(SetFileAttributesW(path.ToWide().c_str(), FILE_ATTRIBUTE_READONLY));
    // What opening a read-only file for writing gives on Windows (under Wine a
    // privileged user may open it).
    CFileException directError(CFileException::accessDenied, ERROR_ACCESS_DENIED, path);
    char expected[512] = {};
    directError.GetErrorMessage(expected, sizeof expected - 1);

    EXPECT_FALSE(doc.DoSave(path));
    SetFileAttributesW(path.ToWide().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(std::string("previous content"), ReadBytes(path));
    EXPECT_EQ(1, folder.FileCount());
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_EQ(CString(expected), messageBoxes.texts[0]);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(DocumentHostTest, SaveIntoAMissingFolderFailsWithAMessage)
{
    CString path = folder / "no such folder\\x.vly";
    EXPECT_FALSE(doc.DoSave(path));
    EXPECT_EQ(1u, messageBoxes.texts.size());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(DocumentHostTest, TruncatedOrLyingFilesFailToOpenAndLeaveAClearedDocument)
{
    // Every truncation of the empty label, and a background length that lies.
    std::vector<std::string> damaged;
    for (size_t n = 0; n < 29; ++n) damaged.emplace_back(kEmptyLabel, n);
    std::string lying(kEmptyLabel, 28);
    lying += "\xFF\xFF\xFF\x00\x00\x00\x70";   // 4-byte length 0x70000000
    damaged.push_back(lying);

    CString path = folder / "bad.vly";
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        WriteBytes(path, bytes);
        messageBoxes.texts.clear();
        doc.m_labelWidth = 1;
        doc.m_backgroundPath = "old";
        EXPECT_FALSE(doc.OnOpenDocument(path));
        ASSERT_EQ(1u, messageBoxes.texts.size());
        EXPECT_NE(-1, messageBoxes.texts[0].Find("格式"));
        EXPECT_EQ(8500, doc.m_labelWidth);
        EXPECT_TRUE(doc.m_backgroundPath.IsEmpty());
    }
}

// An item count larger than the file holds is read as far as the file
// goes: here the next number, 0, is an unknown tag, which ends the load.
TEST_F(DocumentHostTest, ItemCountLargerThanTheFileOpensWhatTheFileHolds)
{
    std::string hugeCount("\xFF\xFF\xFF\x7F", 4);   // 2147483647 items
    CString path = folder / "count.vly";
    WriteBytes(path, hugeCount + std::string(kEmptyLabel + 4, 25));
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(0, (int)doc.m_items.GetCount());
    EXPECT_TRUE(messageBoxes.texts.empty());
}

TEST_F(DocumentHostTest, OpeningAMissingFileReportsIt)
{
    EXPECT_FALSE(doc.OnOpenDocument(folder / "missing.vly"));
    EXPECT_EQ(1u, messageBoxes.texts.size());
}

// The main window receives WM_CLEAR_SELECTION while the items still exist.
int g_itemsWhenCleared = -1;
int g_clearMessages = 0;
CVellaryDoc* g_clearedDoc = nullptr;
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_CLEAR_SELECTION) {
        ++g_clearMessages;
        g_itemsWhenCleared = static_cast<int>(g_clearedDoc->m_items.GetCount());
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST_F(DocumentHostTest, ClearingSendsClearSelectionBeforeDeletingItems)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ClearSelectionTarget";
    RegisterClassW(&wc);
    HWND main = CreateWindowW(wc.lpszClassName, L"main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                              nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, main);
    AfxSetMainWndHandle(main);
    g_clearedDoc = &doc;
    g_clearMessages = 0;

    doc.AddItem(new CTestItem);
    doc.AddItem(new CTestItem);
    doc.m_backgroundPath = "back.bmp";
    doc.m_zoom = 2.0;
    g_nextItemId = 40;
    g_textItemCount = 3;
    doc.OnNewDocument();

    EXPECT_EQ(1, g_clearMessages);
    EXPECT_EQ(2, g_itemsWhenCleared);
    EXPECT_EQ(0, (int)doc.m_items.GetCount());
    EXPECT_TRUE(doc.m_backgroundPath.IsEmpty());
    EXPECT_EQ(1.0, doc.m_zoom);
    EXPECT_EQ(0, g_nextItemId);
    EXPECT_EQ(0, g_textItemCount);

    AfxSetMainWndHandle(nullptr);
    DestroyWindow(main);
}

TEST_F(DocumentHostTest, ItemListOrderOperations)
{
    CTestItem* a = new CTestItem; CTestItem* b = new CTestItem; CTestItem* c = new CTestItem;
    doc.AddItem(a); doc.AddItem(b); doc.AddItem(c);
    auto order = [&] {
        std::vector<int> ids;
        for (POSITION pos = doc.m_items.GetHeadPosition(); pos;) ids.push_back(doc.m_items.GetNext(pos)->m_id);
        return ids;
    };
    EXPECT_NE(nullptr, doc.MoveItemToBack(c->m_id));
    EXPECT_EQ((std::vector<int>{c->m_id, a->m_id, b->m_id}), order());
    EXPECT_NE(nullptr, doc.MoveItemToFront(a->m_id));
    EXPECT_EQ((std::vector<int>{c->m_id, b->m_id, a->m_id}), order());
    EXPECT_EQ(nullptr, doc.MoveItemToFront(999));
    EXPECT_TRUE(doc.RemoveItem(b->m_id));
    EXPECT_EQ((std::vector<int>{c->m_id, a->m_id}), order());
    EXPECT_EQ(a, doc.FindItem(a->m_id));
}

} // namespace
