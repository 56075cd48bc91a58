// The property tree as a page builder uses it: rows appended in order with
// their values, the append and clear notifications, the create operations'
// refusals, and the number rule of the numeric rows.
#include "PropertyTreeHost.h"
#include "COptionTreeStaticRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeCheckRow.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeFontRow.h"
#include "COptionTreeLinkRow.h"
#include "COptionTreeFileRow.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

TEST(OptionTreeNumber, ReadsTheLeadingIntegerOfATextWithoutRejectedCharacters)
{
    struct Case { const char* text; int value; BOOL ok; };
    const Case cases[] = {
        { "1250", 1250, TRUE }, { "12.5", 12, TRUE }, { "", 0, FALSE }, { "-3", 0, FALSE },
        { "7a", 0, FALSE },     { "abc", 0, FALSE },  { " 42", 42, TRUE }, { "3 4", 3, TRUE },
        { "5,000", 0, FALSE },  { "(9)", 0, TRUE },   { "99999999999", INT_MAX, TRUE },
    };
    for (const Case& c : cases) {
        int value = -1;
        EXPECT_EQ(c.ok, COptionTreeEditRow::ParseNumber(c.text, &value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
}

class OptionTreePageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Open()); }
    CPropertyTreeHost host;
};

TEST_F(OptionTreePageTest, BuildsRowsInOrderWithTheirValuesAndNotifiesEachAppend)
{
    COptionTree& tree = host.tree;
    tree.LockWindowUpdate();
    tree.ClearRows();
    COptionTreeRow* root = tree.AppendRow(new COptionTreeRow);
    root->SetLabel("控件属性");

    auto* id = tree.AppendNewRow<COptionTreeStaticRow>(root, "ID", "控件ID,控件的唯一表示");
    ASSERT_TRUE(id->CreateStaticRow(NULL));
    id->SetStaticText("7");
    auto* name = tree.AppendNewRow<COptionTreeEditRow>(root, "名称", "控件名称");
    ASSERT_TRUE(name->CreateEditRow(0, 0));
    name->SetWindowText("文本_7");
    auto* left = tree.AppendNewRow<COptionTreeEditRow>(root, "左侧位置", "单位:0.01mm");
    ASSERT_TRUE(left->CreateEditRow(OT_EDIT_NUMERIC, 0));
    left->SetNumber(1250);
    auto* border = tree.AppendNewRow<COptionTreeCheckRow>(root, "打印边框", "选择是否打印边框");
    ASSERT_TRUE(border->CreateCheckRow(FALSE, 0x40400));
    border->SetCheckTexts("是", "否");
    border->SetChecked(TRUE);
    auto* source = tree.AppendNewRow<COptionTreeComboRow>(root, "数据来源", "设置数据来源");
    ASSERT_TRUE(source->CreateComboRow(0));
    source->AddString("1 静态数据");
    source->AddString("2 动态表格");
    source->SetCurSel(1);
    LOGFONTA lf = {};
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, "宋体");
    auto* font = tree.AppendNewRow<COptionTreeFontRow>(root, "文字属性", "字体");
    ASSERT_TRUE(font->CreateFontRow(lf, 0xFF0000, 1024));
    font->SetTextColor(RGB(1, 2, 3));
    auto* link = tree.AppendNewRow<COptionTreeLinkRow>(root, "绘制属性", "绘制属性对话框");
    ASSERT_TRUE(link->CreateLinkRow(0x80000000, "打开绘制属性", 0xFF0000, 0, 0));
    link->SetLinkTarget("打开绘制设置页面");
    auto* file = tree.AppendNewRow<COptionTreeFileRow>(root, "图像文件", "选择磁盘中的图像文件");
    ASSERT_TRUE(file->CreateFileRow("", "", "JPEG文件|*.jpg|", 0x20400, 2));
    tree.ExpandAll();
    tree.UnlockWindowUpdate();
    tree.RedrawWindow();

    // Order, labels, descriptions and running numbers.
    const char* labels[] = { "控件属性", "ID", "名称", "左侧位置", "打印边框", "数据来源", "文字属性", "绘制属性", "图像文件" };
    int n = 0;
    for (COptionTreeRow* row = tree.GetFirstRootRow(); row != NULL; row = tree.GetNextRow(row), ++n) {
        ASSERT_LT(n, 9);
        EXPECT_EQ(CString(labels[n]), row->GetLabel());
        EXPECT_EQ(n + 1, row->GetRowNumber());
        EXPECT_EQ(n == 0 ? 0 : 1, row->GetDepth());
        RECT cell;
        EXPECT_TRUE(tree.GetRowCells(row, NULL, NULL, &cell)) << labels[n];
    }
    EXPECT_EQ(9, n);
    EXPECT_EQ(9, tree.GetRowCount());
    EXPECT_EQ(CString("控件名称"), name->GetDescription());

    // Values as the handlers read them back.
    EXPECT_EQ(CString("7"), id->GetStaticText());
    EXPECT_EQ(CString("文本_7"), CPropertyTreeHost::TextOf(name->m_hWnd));
    int number = 0;
    EXPECT_TRUE(left->GetNumber(&number));
    EXPECT_EQ(1250, number);
    EXPECT_TRUE(border->IsChecked());
    EXPECT_EQ(CString("2 动态表格"), CPropertyTreeHost::TextOf(source->m_hWnd));
    LOGFONTA back = {};
    font->GetLogFont(&back);
    EXPECT_EQ(0, std::memcmp(&lf, &back, sizeof(lf)));
    EXPECT_EQ(RGB(1, 2, 3), font->GetTextColor());
    EXPECT_EQ(12, font->GetPointSize());
    EXPECT_EQ(CString("打开绘制设置页面"), CPropertyTreeHost::TextOf(link->m_hWnd));
    EXPECT_EQ(CString("未选择文件."), file->GetDisplayText());

    // Editing windows stay hidden until a row is edited; FromRow tells the kinds apart.
    EXPECT_FALSE(::IsWindowVisible(name->m_hWnd));
    EXPECT_EQ(name, COptionTreeEditRow::FromRow(name));
    EXPECT_EQ(nullptr, COptionTreeEditRow::FromRow(border));

    // One -1101 per appended row, from the tree with its id; one -1102.
    EXPECT_EQ(9, host.Count(OT_NOTIFY_ROW_APPENDED));
    EXPECT_EQ(1, host.Count(OT_NOTIFY_ROWS_CLEARED));
    EXPECT_EQ(0, host.Commits());
    EXPECT_EQ(tree.m_hWnd, host.notes.back().from);
    EXPECT_EQ(102u, host.notes.back().id);

    tree.ClearRows();
    EXPECT_EQ(2, host.Count(OT_NOTIFY_ROWS_CLEARED));
    EXPECT_EQ(nullptr, tree.GetFirstRootRow());
    EXPECT_EQ(0, tree.GetRowCount());
}

TEST_F(OptionTreePageTest, CreateOperationsRefuseRowsOutsideATreeAndSecondCreations)
{
    COptionTreeEditRow loose;
    EXPECT_FALSE(loose.CreateEditRow(0, 0));
    EXPECT_EQ(nullptr, loose.m_hWnd);
    COptionTreeFileRow looseFile;
    EXPECT_FALSE(looseFile.CreateFileRow("a.jpg", "", "", 0, 0));
    EXPECT_EQ(0, looseFile.GetPaths().GetSize());

    auto* edit = host.tree.AppendNewRow<COptionTreeEditRow>(NULL, "e", "");
    EXPECT_TRUE(edit->CreateEditRow(0, 0));
    HWND first = edit->m_hWnd;
    EXPECT_FALSE(edit->CreateEditRow(0, 0));
    EXPECT_EQ(first, edit->m_hWnd);
    auto* check = host.tree.AppendNewRow<COptionTreeCheckRow>(NULL, "c", "");
    EXPECT_TRUE(check->CreateCheckRow(TRUE, 0x40400));
    EXPECT_FALSE(check->CreateCheckRow(FALSE, 0));
    EXPECT_TRUE(check->IsChecked());

    // A row is appended once; a parent from elsewhere is refused.
    EXPECT_EQ(nullptr, host.tree.AppendRow(edit));
    EXPECT_EQ(nullptr, host.tree.AppendRow(NULL));
    COptionTreeRow stranger;
    COptionTreeRow* orphan = new COptionTreeRow;
    EXPECT_EQ(nullptr, host.tree.AppendRow(orphan, &stranger));
    delete orphan;
    EXPECT_EQ(2, host.tree.GetRowCount());
}

TEST_F(OptionTreePageTest, SendsNothingWhileNotificationsAreOffOrTheTargetIsGone)
{
    host.tree.SetNotifyTarget(FALSE, &host);
    host.tree.AppendRow(new COptionTreeRow);
    host.tree.ClearRows();
    EXPECT_TRUE(host.notes.empty());

    CWnd gone;
    ASSERT_TRUE(gone.CreateEx(0, NULL, "gone", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    host.tree.SetNotifyTarget(TRUE, &gone);
    gone.DestroyWindow();
    host.tree.AppendRow(new COptionTreeRow);
    host.tree.ClearRows();

    host.tree.SetNotifyTarget(TRUE, &host);
    host.tree.AppendRow(new COptionTreeRow);
    EXPECT_EQ(1u, host.notes.size());
}

TEST_F(OptionTreePageTest, KeysMoveTheSelectionAndCollapseOrExpandCategories)
{
    COptionTree& tree = host.tree;
    COptionTreeRow* root = tree.AppendNewRow<COptionTreeRow>(NULL, "root", "");
    auto* a = tree.AppendNewRow<COptionTreeStaticRow>(root, "a", "first row");
    auto* b = tree.AppendNewRow<COptionTreeStaticRow>(root, "b", "second row");
    a->CreateStaticRow("1");
    b->CreateStaticRow("2");
    tree.ExpandAll();
    host.ClickLabel(a);
    EXPECT_EQ(a, tree.GetSelectedRow());
    EXPECT_EQ(host.RowArea(), ::GetFocus());

    CPropertyTreeHost::Key(VK_DOWN);
    EXPECT_EQ(b, tree.GetSelectedRow());
    CPropertyTreeHost::Key(VK_DOWN);
    EXPECT_EQ(b, tree.GetSelectedRow());
    CPropertyTreeHost::Key(VK_HOME);
    EXPECT_EQ(root, tree.GetSelectedRow());
    CPropertyTreeHost::Key(VK_LEFT);
    EXPECT_FALSE(root->IsExpanded());
    RECT cell;
    EXPECT_FALSE(tree.GetRowCells(a, NULL, NULL, &cell));
    CPropertyTreeHost::Key(VK_RIGHT);
    EXPECT_TRUE(root->IsExpanded());
    CPropertyTreeHost::Key(VK_RIGHT);
    EXPECT_EQ(a, tree.GetSelectedRow());
    CPropertyTreeHost::Key(VK_LEFT);
    EXPECT_EQ(root, tree.GetSelectedRow());
}

} // namespace
