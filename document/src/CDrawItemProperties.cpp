// The item base's part of the property page and the handling of its rows,
// and the binding contract shared by the kinds that can read from the table.
#include "CDrawItem.h"
#include "CVellaryDoc.h"
#include "AfxMessageBox.h"
#include "COptionTree.h"
#include "COptionTreeStaticRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeCheckRow.h"
#include "COptionTreeComboRow.h"

namespace {

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// The value is set only once the row's control exists; the other Append helpers keep the same
// order.
void AppendStaticRow(COptionTree* tree, COptionTreeRow* parent, const char* label, const char* description,
                     const CString& value)
{
    COptionTreeStaticRow* row = tree->AppendNewRow<COptionTreeStaticRow>(parent, label, description);
    if (row != NULL && row->CreateStaticRow(NULL))
        row->SetStaticText(value);
}

void AppendEditRow(COptionTree* tree, COptionTreeRow* parent, const char* label, const char* description,
                   const CString& value)
{
    COptionTreeEditRow* row = tree->AppendNewRow<COptionTreeEditRow>(parent, label, description);
    if (row != NULL && row->CreateEditRow(0, 0))
        row->SetWindowText(value);
}

void AppendNumberRow(COptionTree* tree, COptionTreeRow* parent, const char* label, const char* description,
                     int value)
{
    COptionTreeEditRow* row = tree->AppendNewRow<COptionTreeEditRow>(parent, label, description);
    if (row != NULL && row->CreateEditRow(OT_EDIT_NUMERIC, 0))
        row->SetNumber(value);
}

void AppendCheckRow(COptionTree* tree, COptionTreeRow* parent, const char* label, const char* description,
                    const char* checkedText, const char* uncheckedText, BOOL value)
{
    COptionTreeCheckRow* row = tree->AppendNewRow<COptionTreeCheckRow>(parent, label, description);
    if (row != NULL && row->CreateCheckRow(FALSE, OT_CHECK_SHOW_BOX | OT_CHECK_SHOW_TEXT)) {
        row->SetCheckTexts(checkedText, uncheckedText);
        row->SetChecked(value);
    }
}

// The number of a committed numeric row: 0 for a text that is no number.
int RowNumber(COptionTreeRow* row)
{
    // Stays 0 as well when the row is not an edit row.
    int value = 0;
    COptionTreeEditRow* edit = COptionTreeEditRow::FromRow(row);
    if (edit != NULL)
        edit->GetNumber(&value);
    return value;
}

} // namespace

// The labels double as keys: OnPropertyChanged compares them literally, so a label changed here
// must be changed there too.
void CDrawItem::FillProperties(COptionTree* tree, COptionTreeRow*& category)
{
    if (tree == NULL)
        return;
    // ID, name and kind belong to a single item, so they are left out while several are selected.
    if (!g_multiSelect) {
        AppendStaticRow(tree, category, "ID", "控件ID,控件的唯一表示", Decimal(m_id));
        AppendEditRow(tree, category, "名称", "控件名称", m_name);
        AppendStaticRow(tree, category, "类型", "控件类型", TableEntry(g_itemKindNames, ITEM_KIND_COUNT, m_kind));
    }
    AppendNumberRow(tree, category, "左侧位置", "控件左侧位置,单位:0.01mm", m_left);
    AppendNumberRow(tree, category, "顶部位置", "控件顶部位置,单位:0.01mm", m_top);
    AppendNumberRow(tree, category, "控件高度", "控件高度,单位:0.01mm", m_height);
    AppendNumberRow(tree, category, "控件宽度", "控件宽度,单位:0.01mm", m_width);
    AppendCheckRow(tree, category, "打印边框", "选择是否打印边框", "是", "否", m_printBorder);
    AppendCheckRow(tree, category, "背景透明", "设置背景是否透明\n如果打勾则背景颜色设置无效", "透明", "不透明",
                   m_transparent);
}

// Finds the field by the row's label and writes the committed value into it. Labels without a
// branch, such as those of the static rows, change nothing. The result here is 0 in every case;
// the data source methods below use other codes.
int CDrawItem::OnPropertyChanged(COptionTreeRow* row)
{
    if (row == NULL)
        return 0;
    const CString label = row->GetLabel();
    if (label == "名称") {
        COptionTreeEditRow* edit = COptionTreeEditRow::FromRow(row);
        if (edit == NULL)
            return 0;
        // The member is updated first, because the column is then renamed from it, found by the
        // item's ID.
        edit->GetWindowText(m_name);
        // The item's data-table column carries the item's name.
        CVellaryDoc* doc = CVellaryDoc::GetActive();
        if (doc != NULL)
            doc->RenameDataColumn(m_id, m_name);
    } else if (label == "左侧位置") {
        m_left = RowNumber(row);
    } else if (label == "顶部位置") {
        m_top = RowNumber(row);
    } else if (label == "控件高度") {
        m_height = RowNumber(row);
    } else if (label == "控件宽度") {
        m_width = RowNumber(row);
    } else if (label == "打印边框" || label == "背景透明") {
        COptionTreeCheckRow* check = COptionTreeCheckRow::FromRow(row);
        // The conditional picks the member itself, not its value, so one assignment serves both
        // check rows.
        if (check != NULL)
            (label == "打印边框" ? m_printBorder : m_transparent) = check->IsChecked();
    }
    return 0;
}

// Returns 0 when nothing has to follow, 1 when the item has just been bound to the table, and 2
// when the user agreed to give the binding up. Choosing "2 动态表格" on a static item gives index 1
// and returns 1; choosing "1 静态数据" afterwards asks first and returns 2 on Yes.
int CDrawItem::ApplyDataSourceChoice(const char* committedText)
{
    int choice = ChoiceIndexFromText(committedText);
    if (choice != DATA_SOURCE_STATIC && choice != DATA_SOURCE_TABLE)
        return 0;   // not one of the row's entries
    // Only leaving the table needs consent; choosing the table again is no change and asks
    // nothing.
    if (m_dataSource == DATA_SOURCE_TABLE) {
        if (choice == DATA_SOURCE_TABLE)
            return 0;
        if (AfxMessageBox("此操作将删除保存的数据,继续吗?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return 0;
        // No data is deleted here; the 2 tells the caller that the item has left the table.
        m_dataSource = choice;
        return 2;
    }
    m_dataSource = choice;
    return choice == DATA_SOURCE_TABLE ? 1 : 0;
}

// The row must not be null; AppendDataSourceRow checks that before calling.
void CDrawItem::FillChoiceRow(COptionTreeComboRow* row, const CString* table, int count, int index)
{
    if (!row->CreateComboRow(0))
        return;
    for (int i = 0; i < count; ++i)
        row->AddString(table[i]);
    // Selected by text rather than by position, so the choice holds even if the control orders its
    // strings differently. An index outside the table selects the first entry's text.
    row->SetCurSel(row->FindStringExact(-1, TableEntry(table, count, index)));
}

// The entries' leading digits are what ApplyDataSourceRow later reads back from the committed
// text.
void CDrawItem::AppendDataSourceRow(COptionTree* tree, COptionTreeRow* category, const char* description)
{
    COptionTreeComboRow* source = tree->AppendNewRow<COptionTreeComboRow>(category, "数据来源", description);
    if (source != NULL)
        FillChoiceRow(source, g_dataSourceNames, DATA_SOURCE_COUNT, m_dataSource);
}

// Passes on the codes of ApplyDataSourceChoice. A row that is not a combo row gives 0, the same as
// no change.
int CDrawItem::ApplyDataSourceRow(COptionTreeRow* row)
{
    COptionTreeComboRow* source = COptionTreeComboRow::FromRow(row);
    if (source == NULL)
        return 0;
    CString choice;
    source->GetWindowText(choice);
    return ApplyDataSourceChoice(choice);
}
