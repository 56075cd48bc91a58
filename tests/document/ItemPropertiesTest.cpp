// The item base's rows of the property page in a real tree: rows, labels,
// descriptions and values as built, the multi-selection page, the effects of
// committed rows on the item and its data-table column, and the binding
// contract of the "数据来源" row.
#include "CVellaryDoc.h"
#include "TestItem.h"
#include "PropertyTreeHost.h"
#include "AfxMessageBox.h"
#include "COptionTreeStaticRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeCheckRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The contract's helper is for the kinds; the test reaches it as a kind would.
class CBindableItem : public CTestItem {
public:
    // The kind is fixed to text here, which is why the "类型" row is expected to read "文本输入框".
    CBindableItem() : CTestItem(ITEM_KIND_TEXT) {}
    using CDrawItem::ApplyDataSourceChoice;
};

// The framework builds a fresh host and item for each test, so edits made in one test do not reach
// the next. Only the global g_multiSelect outlives the fixture.
class ItemPropertiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a tree
        // that did not open.
        ASSERT_TRUE(host.Open(40, 40, 320, 480));
        item.m_id = 7;
        item.m_name = "文本_7";
        // The order is left, top, width, height: the page must show 5600 as width and 780 as
        // height, though its height row comes first.
        item.Place(1200, 3400, 5600, 780);
        // The two flags start opposite, so the page shows one unchecked and one checked row, and a
        // click has to flip each in a different direction.
        item.m_printBorder = FALSE;
        item.m_transparent = TRUE;
    }
    // This runs even when an ASSERT ended the test early, so a multi-selection page cannot leak
    // into later tests.
    void TearDown() override { g_multiSelect = FALSE; }

    // The page as the selection tracker builds it for one item.
    void BuildPage()
    {
        // Old rows are cleared first, so the new category becomes the first root row, which is
        // where ValueRows looks. Updates stay locked while rows are added, and the redraw comes
        // after unlocking because a locked window does not paint.
        COptionTree& tree = host.tree;
        tree.LockWindowUpdate();
        tree.ClearRows();
        COptionTreeRow* category = tree.AppendRow(new COptionTreeRow);
        category->SetLabel("控件属性");
        item.FillProperties(&tree, category);
        tree.ExpandAll();
        tree.UnlockWindowUpdate();
        tree.RedrawWindow();
    }
    std::vector<COptionTreeRow*> ValueRows()
    {
        std::vector<COptionTreeRow*> rows;
        // BuildPage must have run before this, since the first root row is used without a null
        // check. Only direct children of the category are collected, in page order.
        for (COptionTreeRow* r = host.tree.GetFirstRootRow()->GetFirstChildRow(); r; r = r->GetNextSiblingRow())
            rows.push_back(r);
        return rows;
    }
    COptionTreeRow* Row(const char* label) { return host.tree.FindRow(label); }

    CPropertyTreeHost host;
    CBindableItem item;
};

TEST_F(ItemPropertiesTest, SingleItemPageHasTheBaseRowsInOrderWithTheItemsValues)
{
    BuildPage();
    // For check rows, value is the text of the current state. The options of static rows are not
    // compared; their 0 only fills the column.
    struct Expected { const char* label; const char* description; int type; DWORD options; const char* value; };
    const Expected expected[] = {
        { "ID", "控件ID,控件的唯一表示", OT_ROW_STATIC, 0, "7" },
        { "名称", "控件名称", OT_ROW_EDIT, 0, "文本_7" },
        { "类型", "控件类型", OT_ROW_STATIC, 0, "文本输入框" },
        { "左侧位置", "控件左侧位置,单位:0.01mm", OT_ROW_EDIT, OT_EDIT_NUMERIC, "1200" },
        { "顶部位置", "控件顶部位置,单位:0.01mm", OT_ROW_EDIT, OT_EDIT_NUMERIC, "3400" },
        { "控件高度", "控件高度,单位:0.01mm", OT_ROW_EDIT, OT_EDIT_NUMERIC, "780" },
        { "控件宽度", "控件宽度,单位:0.01mm", OT_ROW_EDIT, OT_EDIT_NUMERIC, "5600" },
        { "打印边框", "选择是否打印边框", OT_ROW_CHECK, 0x40400, "否" },
        { "背景透明", "设置背景是否透明\n如果打勾则背景颜色设置无效", OT_ROW_CHECK, 0x40400, "透明" },
    };
    std::vector<COptionTreeRow*> rows = ValueRows();
    // The ASSERT guards the indexing below: a tenth row would run past expected, and a missing one
    // would break rows[7] and rows[8].
    ASSERT_EQ(9u, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        COptionTreeRow* row = rows[i];
        SCOPED_TRACE(e.label);
        EXPECT_EQ(CString(e.label), row->GetLabel());
        EXPECT_EQ(CString(e.description), row->GetDescription());
        // A wrong type has to stop the test here, because a row matching none of the casts below
        // would skip its value check without a failure.
        ASSERT_EQ(e.type, row->GetRowType());
        if (auto* text = COptionTreeStaticRow::FromRow(row)) {
            EXPECT_EQ(CString(e.value), text->GetStaticText());
        } else if (auto* edit = COptionTreeEditRow::FromRow(row)) {
            EXPECT_EQ(e.options, edit->GetEditOptions());
            // The text is read from the edit's window, so this checks what the user sees.
            EXPECT_EQ(CString(e.value), CPropertyTreeHost::TextOf(edit->m_hWnd));
        } else if (auto* check = COptionTreeCheckRow::FromRow(row)) {
            EXPECT_EQ(e.options, check->GetCheckOptions());
            EXPECT_EQ(CString(e.value), check->GetCheckText(check->IsChecked()));
        }
    }
    // The loop saw only the text of each row's current state. Here the other one is checked: "是"
    // for the unchecked border, "不透明" for the checked background.
    auto* border = COptionTreeCheckRow::FromRow(rows[7]);
    EXPECT_EQ(CString("是"), border->GetCheckText(TRUE));
    auto* transparent = COptionTreeCheckRow::FromRow(rows[8]);
    EXPECT_EQ(CString("不透明"), transparent->GetCheckText(FALSE));
    EXPECT_TRUE(transparent->IsChecked());
}

TEST_F(ItemPropertiesTest, CommittedRowsChangeTheItem)
{
    BuildPage();
    std::vector<int> results;
    // Each commit is passed to the item and its return value kept, so the size of results counts
    // commits.
    host.onCommit = [&](COptionTreeRow* row) { results.push_back(item.OnPropertyChanged(row)); };

    // Typed numbers, and texts that are no number (set as a paste would).
    struct Entry { const char* label; const wchar_t* typed; const wchar_t* set; int* field; int value; };
    // Setting the window text bypasses the keystrokes. "12a" must give 0, not 12, and "-3" must
    // give 0; the fields held 3400 and 780 before, so a 0 proves that the commit wrote them.
    const Entry entries[] = {
        { "左侧位置", L"1234", nullptr, &item.m_left, 1234 },
        { "顶部位置", nullptr, L"12a", &item.m_top, 0 },
        { "控件高度", nullptr, L"-3", &item.m_height, 0 },
        { "控件宽度", L"77", nullptr, &item.m_width, 77 },
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.label);
        host.ClickValue(Row(e.label));
        HWND edit = ::GetFocus();
        // The keys and the text below go to the focused window, so it must be this row's own edit.
        ASSERT_EQ(COptionTreeEditRow::FromRow(Row(e.label))->m_hWnd, edit);
        if (e.typed)
            CPropertyTreeHost::Type(e.typed);
        else
            ::SetWindowTextW(edit, e.set);
        CPropertyTreeHost::Key(VK_RETURN);
        EXPECT_EQ(e.value, *e.field);
    }
    // Four edits give four commits: clicking the next row after Enter must not commit the previous
    // one again.
    EXPECT_EQ(4u, results.size());

    // The check rows: a click in the box, then on another row.
    for (const char* label : { "打印边框", "背景透明" }) {
        COptionTreeCheckRow* check = COptionTreeCheckRow::FromRow(Row(label));
        RECT value;
        ASSERT_TRUE(host.tree.GetRowCells(check, NULL, NULL, &value));
        // The click offset is counted from the left edge of the value cell, so the box centre is
        // converted: a centre at x 160 in a cell starting at 150 would give 10.
        host.ClickValue(check, check->GetBoxRect(value).CenterPoint().x - value.left);
        // Leaving the check row must complete its commit. "ID" is a static row, so clicking its
        // label starts no other edit.
        host.ClickLabel(Row("ID"));
    }
    EXPECT_TRUE(item.m_printBorder);
    EXPECT_FALSE(item.m_transparent);
    // Four edit commits plus one for each check row.
    EXPECT_EQ(6u, results.size());
    for (int result : results)
        EXPECT_EQ(0, result);

    // A row the base does not know changes nothing.
    COptionTreeRow stranger;
    // This row was never added to the tree. The item must ignore its unknown label, and a null row
    // as well, so m_left keeps the 1234 typed earlier.
    stranger.SetLabel("文本内容");
    EXPECT_EQ(0, item.OnPropertyChanged(&stranger));
    EXPECT_EQ(0, item.OnPropertyChanged(NULL));
    EXPECT_EQ(1234, item.m_left);
}

TEST_F(ItemPropertiesTest, RenamingTheItemRenamesItsDataTableColumnOnly)
{
    CVellaryDoc doc;
    doc.OnNewDocument();
    CVellaryDoc* previous = CVellaryDoc::GetActive();
    // The item is never handed the document, so the rename has to reach the column through the
    // active one.
    CVellaryDoc::SetActive(&doc);
    // Column ID 7 matches the item's m_id from SetUp; column 8 is there to show that other columns
    // keep their names.
    doc.AddDataColumn("文本_7", 7);
    doc.AddDataColumn("other", 8);
    BuildPage();
    host.onCommit = [&](COptionTreeRow* row) { item.OnPropertyChanged(row); };

    host.ClickValue(Row("名称"));
    CPropertyTreeHost::Type(L"新名");
    CPropertyTreeHost::Key(VK_RETURN);
    EXPECT_EQ(CString("新名"), item.m_name);
    CString name;
    int id = 0;
    ASSERT_TRUE(doc.GetDataColumnInfo(0, name, &id));
    EXPECT_EQ(CString("新名"), name);
    EXPECT_EQ(7, id);
    ASSERT_TRUE(doc.GetDataColumnInfo(1, name, &id));
    EXPECT_EQ(CString("other"), name);

    // An item without a column only changes its own name.
    item.m_id = 99;
    // The item's name still equals that of column 0, but its ID is now 99. Column 0 must stay
    // "新名", which shows that the column is matched by ID and not by name.
    host.ClickValue(Row("名称"));
    CPropertyTreeHost::Type(L"孤立");
    host.ClickLabel(Row("ID"));
    EXPECT_EQ(CString("孤立"), item.m_name);
    // Still two: a rename without a matching column must not create one.
    EXPECT_EQ(2, doc.GetDataColumnCount());
    ASSERT_TRUE(doc.GetDataColumnInfo(0, name, &id));
    EXPECT_EQ(CString("新名"), name);

    // The active document must not remain pointing at the local doc, which is destroyed when the
    // test returns.
    CVellaryDoc::SetActive(previous);
}

// The hook is a plain function without a context argument, so the answer to give and the record of
// the call are kept in a global.
struct BoxRecord {
    int shown = 0;
    std::string text;
    UINT type = 0;
    int answer = IDNO;
} g_box;

int AnswerBox(const CString& text, UINT type)
{
    ++g_box.shown;
    g_box.text = text.GetString();
    g_box.type = type;
    return g_box.answer;
}

TEST(BindingContract, AnswersByTheCurrentAndTheChosenSource)
{
    // The result is 0 when the source stays as it was, 1 for static to table and 2 for table to
    // static. Only the last asks first, and IDNO then leaves the table source in place.
    struct Case { int source; const char* text; int answer; int result; int after; bool asks; };
    const Case cases[] = {
        { DATA_SOURCE_TABLE, "2 动态表格", IDYES, 0, DATA_SOURCE_TABLE, false },
        { DATA_SOURCE_TABLE, "1 静态数据", IDYES, 2, DATA_SOURCE_STATIC, true },
        { DATA_SOURCE_TABLE, "1 静态数据", IDNO, 0, DATA_SOURCE_TABLE, true },
        { DATA_SOURCE_STATIC, "2 动态表格", IDNO, 1, DATA_SOURCE_TABLE, false },
        { DATA_SOURCE_STATIC, "1 静态数据", IDNO, 0, DATA_SOURCE_STATIC, false },
        { DATA_SOURCE_STATIC, "", IDNO, 0, DATA_SOURCE_STATIC, false },
    };
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&AnswerBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + c.text);
        CBindableItem item;
        item.m_dataSource = c.source;
        // The reset makes shown count this case's boxes only; the answer is set after it, or it
        // would fall back to IDNO.
        g_box = BoxRecord();
        g_box.answer = c.answer;
        EXPECT_EQ(c.result, item.ApplyDataSourceChoice(c.text));
        EXPECT_EQ(c.after, item.m_dataSource);
        EXPECT_EQ(c.asks ? 1 : 0, g_box.shown);
        if (c.asks) {
            EXPECT_EQ(std::string("此操作将删除保存的数据,继续吗?"), g_box.text);
            EXPECT_EQ((UINT)(MB_YESNO | MB_ICONEXCLAMATION), g_box.type);
        }
    }
    // The loop uses only EXPECT checks, so a failed case still reaches this line and the hook does
    // not stay installed for later tests.
    AfxSetMessageBoxHook(previous);
}

} // namespace
