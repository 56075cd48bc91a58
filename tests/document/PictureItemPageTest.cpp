// The picture box's property page in a real property tree: its rows after the
// base rows, choosing a picture file in the file row, and the data-source row
// with the binding contract.
#include "CPictureItem.h"
#include "CVellaryDoc.h"
#include "CFileDialog.h"
#include "AfxMessageBox.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeFileRow.h"
#include "PropertyTreeHost.h"
#include "PictureTestFiles.h"

#include "BindingContractCheck.h"

#include <gtest/gtest.h>

using namespace picture_files;

namespace {

// Answers a file dialog in the user's place. The path argument is the pointer given to
// AfxSetCommonDialogHook and must point to a CString that is still alive when the dialog opens.
// The casts are unchecked, so install this hook only around an action that opens a file dialog.
INT_PTR ChooseFile(CCommonDialog& dialog, void* path)
{
    static_cast<CFileDialog&>(dialog).SetResultPath(*static_cast<const CString*>(path));
    return IDOK;
}


class PictureItemPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open());
        // This flag is global, so it is reset both before and after each test to keep one test's
        // setting from reaching the next.
        g_multiSelect = FALSE;
        // Each committed row is passed to the item, and the returned code is kept, so a test can
        // check both how many commits happened and what they answered.
        host.onCommit = [this](COptionTreeRow* row) { results.push_back(item.OnPropertyChanged(row)); };
    }
    void TearDown() override { g_multiSelect = FALSE; }
    // Kept out of SetUp so that a test can set the item's fields before the rows are built from
    // them.
    void Fill() { host.FillPage(item); }

    CVellaryDoc doc;
    CPropertyTreeHost host;
    CPictureItem item;
    std::vector<int> results;
};

TEST_F(PictureItemPageTest, PictureRowsFollowTheBaseRowsAndTheTreeIsShownAgain)
{
    item.m_path = "D:\\图\\logo.gif";
    item.m_dataSource = DATA_SOURCE_TABLE;
    Fill();
    // The whole list is compared, so an extra, missing or moved row fails the test.
    const std::vector<CString> expected = {"控件属性", "ID", "名称", "类型", "左侧位置", "顶部位置", "控件高度",
                                           "控件宽度", "打印边框", "背景透明", "图像文件", "数据来源"};
    EXPECT_EQ(expected, host.Labels());

    COptionTreeFileRow* file = COptionTreeFileRow::FromRow(host.tree.FindRow("图像文件"));
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(CString("选择磁盘中的图像文件\n当前文件: D:\\图\\logo.gif"), file->GetDescription());
    ASSERT_EQ(1, file->GetPaths().GetSize());
    EXPECT_EQ(item.m_path, file->GetPaths().GetAt(0));

    COptionTreeComboRow* source = COptionTreeComboRow::FromRow(host.tree.FindRow("数据来源"));
    ASSERT_NE(nullptr, source);
    EXPECT_EQ(2, source->GetCount());
    CString shown;
    source->GetWindowText(shown);
    EXPECT_EQ(g_dataSourceNames[DATA_SOURCE_TABLE], shown);

    // Only the result matters here, so no cell rectangles are asked for.
    EXPECT_TRUE(host.tree.GetRowCells(source, nullptr, nullptr, nullptr));   // expanded: shown
    EXPECT_TRUE(CPropertyTreeHost::Unlocked(host));
}

TEST_F(PictureItemPageTest, ChoosingAFileLoadsItAtOnce)
{
    ScratchFolder folder;
    CString path = folder.Write("chosen.bmp", Bmp(4, 4, RGB(255, 0, 0), RGB(0, 0, 255)));
    Fill();
    COptionTreeFileRow* file = COptionTreeFileRow::FromRow(host.tree.FindRow("图像文件"));
    ASSERT_NE(nullptr, file);
    // The hook is global: it is set just before the row opens its dialog and removed right after,
    // so no later dialog gets this answer.
    AfxSetCommonDialogHook(ChooseFile, &path);
    file->Activate();
    AfxSetCommonDialogHook(nullptr);
    // Exactly one commit, answered with 0.
    ASSERT_EQ(std::vector<int>{0}, results);
    EXPECT_EQ(path, item.m_path);
    EXPECT_TRUE(item.m_loaded);
    EXPECT_TRUE(item.m_picture->HasPicture());

    // A file that is no picture is taken as the path, and fails to load.
    CString bad = folder.Write("bad.jpg", "no jpeg here");
    // The item holds a loaded picture at this point, so m_loaded must go back to false while the
    // new path is still taken.
    AfxSetCommonDialogHook(ChooseFile, &bad);
    file->Activate();
    AfxSetCommonDialogHook(nullptr);
    EXPECT_EQ(bad, item.m_path);
    EXPECT_FALSE(item.m_loaded);
}

// The file dialog offers every kind of file the picture box loads.
std::wstring g_filterSeen;
INT_PTR CancelAndKeepFilter(CCommonDialog& dialog, void*)
{
    CFileDialog* files = dynamic_cast<CFileDialog*>(&dialog);
    if (files != nullptr && files->m_ofn.lpstrFilter != nullptr) {
        g_filterSeen.clear();
        // A dialog filter is a run of strings, each ended by a null, with an empty string closing
        // the run. Each step skips one string and its null, so "A", "*.a" becomes "A|*.a|". The
        // copy lets the test search the text after the dialog is gone.
        for (const wchar_t* at = files->m_ofn.lpstrFilter; *at; at += wcslen(at) + 1)
            g_filterSeen += std::wstring(at) + L"|";
    }
    return IDCANCEL;
}

TEST_F(PictureItemPageTest, TheFileDialogListsEveryKindThatLoads)
{
    Fill();
    COptionTreeFileRow* file = COptionTreeFileRow::FromRow(host.tree.FindRow("图像文件"));
    ASSERT_NE(nullptr, file);
    // Cleared first, so a hook that never runs fails the search below instead of passing on old
    // text.
    g_filterSeen.clear();
    AfxSetCommonDialogHook(CancelAndKeepFilter, nullptr);
    file->Activate();
    AfxSetCommonDialogHook(nullptr);
    // "*.jpg" is not part of "*.jpeg", so each pattern has to be listed in its own right.
    for (const wchar_t* pattern : {L"*.jpg", L"*.jpeg", L"*.bmp", L"*.gif", L"*.png"})
        EXPECT_NE(std::wstring::npos, g_filterSeen.find(pattern)) << CString::FromWide(pattern).GetString();
    // A cancelled dialog must not commit the row.
    EXPECT_TRUE(results.empty());
}

TEST_F(PictureItemPageTest, DataSourceRowFollowsTheBindingContract)
{
    Fill();
    COptionTreeComboRow* source = COptionTreeComboRow::FromRow(host.tree.FindRow("数据来源"));
    binding_contract::Check(item, source);

    // Rows of the base go to the base.
    COptionTreeEditRow* left = COptionTreeEditRow::FromRow(host.tree.FindRow("左侧位置"));
    ASSERT_NE(nullptr, left);
    // The left row is handed to the picture item's own handler, which must answer 0 and store 1234
    // in m_left.
    left->SetNumber(1234);
    EXPECT_EQ(0, item.OnPropertyChanged(left));
    EXPECT_EQ(1234, item.m_left);
}

} // namespace
