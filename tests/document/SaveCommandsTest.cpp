// The document's save commands, reached through its message map as the menu
// reaches them, with the save dialog answered by the common-dialog hook.
#include "CVellaryDoc.h"
#include "CFileDialog.h"
#include "FrameworkIds.h"
#include "AfxMessageBox.h"
#include "resource.h"
#include "PictureTestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Sends save commands to a document through OnCmdMsg while a hook stands in for the modal file
// dialog. SetUp hands the hook a pointer to the fixture's DialogAnswer, so a test sets the path
// first, sends the command, then reads back what the dialog offered and what reached the disk.
// File sizes tell the two formats apart: 29 bytes for a plain label, 33 with the store appended.
struct DialogAnswer {
    CString path;      // empty: the user cancels
    CString defExt;    // what the dialog offered
    std::wstring filter;
    int calls = 0;
};

INT_PTR AnswerFileDialog(CCommonDialog& dialog, void* context)
{
    auto* answer = static_cast<DialogAnswer*>(context);
    // The cast is unchecked, so only commands that open a file dialog may run under this hook.
    auto& file = static_cast<CFileDialog&>(dialog);
    ++answer->calls;
    answer->defExt = file.m_ofn.lpstrDefExt ? CString::FromWide(file.m_ofn.lpstrDefExt) : CString();
    if (file.m_ofn.lpstrFilter) {
        const wchar_t* p = file.m_ofn.lpstrFilter;
        // The filter is a run of null-terminated strings closed by an empty one; two strings
        // "*.vlp" become "*.vlp|*.vlp|". Text is appended, so a second dialog adds to what the
        // first one left.
        while (*p) { answer->filter += p; answer->filter += L'|'; p += wcslen(p) + 1; }
    }
    if (answer->path.IsEmpty()) return IDCANCEL;
    file.SetResultPath(answer->path);
    return IDOK;
}

size_t FileSize(const CString& path)
{
    // A file that cannot be opened counts as 0 bytes, so the expected sizes also prove that the
    // file was written.
    std::ifstream in(path.ToWide().c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}).size();
}

class SaveCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxSetCommonDialogHook(AnswerFileDialog, &answer);
        doc.OnNewDocument();
    }
    void TearDown() override { AfxSetCommonDialogHook(nullptr); }
    BOOL Command(UINT id) { return doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    DialogAnswer answer;
    picture_files::ScratchFolder folder;
    CVellaryDoc doc;
};

TEST_F(SaveCommandsTest, SaveAsPackedWithAPlainNameWritesAPlainLabelFile)
{
    answer.path = folder.Path("typed.vly");
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS_PACKED));
    EXPECT_EQ(1, answer.calls);
    EXPECT_EQ(CString("vlp"), answer.defExt);
    EXPECT_EQ(std::wstring(L"*.vlp|*.vlp|"), answer.filter);
    EXPECT_EQ(29u, FileSize(answer.path));
    EXPECT_EQ(answer.path, doc.GetPathName());
    EXPECT_FALSE(doc.m_packed);
    picture_files::ScratchFolder::Delete(answer.path);
}

TEST_F(SaveCommandsTest, SaveAsPackedWithAPackedNameAppendsTheStore)
{
    answer.path = folder.Path("label.vlp");
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS_PACKED));
    EXPECT_EQ(33u, FileSize(answer.path));
    EXPECT_TRUE(doc.m_packed);
    EXPECT_EQ(CString("label.vlp"), doc.GetTitle());
    picture_files::ScratchFolder::Delete(answer.path);
}

TEST_F(SaveCommandsTest, SaveAsOffersTheDocumentTypeAndCancelDoesNothing)
{
    // The command returns TRUE even when cancelled: the result says it was handled, not that
    // anything was saved.
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS));   // cancelled
    EXPECT_EQ(1, answer.calls);
    EXPECT_EQ(CString("vly"), answer.defExt);
    EXPECT_EQ(std::wstring(L"Vellary 文件 (*.vly)|*.vly|"), answer.filter);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());

    answer.path = folder.Path("saved.vlp");   // a packed name given to the plain save-as
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS));
    // The same 33 bytes as save-as-packed gives: here too the name's extension decides the format.
    EXPECT_EQ(33u, FileSize(answer.path));
    picture_files::ScratchFolder::Delete(answer.path);
}

} // namespace
