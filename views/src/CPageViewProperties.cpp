// The print view's property page and its committed rows.
// CViewHost.h first: a system header defines s_host as a macro.
#include "CViewHost.h"
#include "CPageView.h"
#include "CPrinterServices.h"
#include "CPropertyBar.h"
#include "COptionTree.h"
#include "COptionTreeCheckRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeLinkRow.h"
#include "COptionTreeStaticRow.h"
#include "CWaitCursor.h"

namespace {

// Fills the property page with the view's print settings and takes committed edits back. Showing
// the page clears the tree, builds its rows from the current members and makes this view the
// target of its notifications. A committed row comes back as a notification, and its label alone
// decides which member is set, so the label texts serve as keys in both methods. A changed number
// or a committed border choice invalidates the view, and the next paint lays the sheet out with
// the new values.
const COLORREF kCategoryColor = RGB(0, 150, 200);

// The arguments are variadic and not checked against the format, so a CString has to be cast to
// const char* by the caller.
CString Text(const char* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}

// A fixed-width text field of the printer record (not always terminated).
CString Field(const BYTE* bytes, int size)
{
    int length = 0;
    while (length < size && bytes[length]) ++length;
    // The length is passed on, so a field filled to its last byte is not read past its end.
    return CString(reinterpret_cast<const char*>(bytes), length);
}

COptionTreeRow* AppendCategory(COptionTree* tree, COptionTreeRow* parent, const char* label,
                               const char* description, BOOL coloured)
{
    COptionTreeRow* row = tree->AppendNewRow<COptionTreeRow>(parent, label, description);
    if (row && coloured)
        row->SetLabelCellColor(kCategoryColor);
    return row;
}

void AppendStatic(COptionTree* tree, COptionTreeRow* parent, const char* label, const char* description,
                  const CString& value)
{
    COptionTreeStaticRow* row = tree->AppendNewRow<COptionTreeStaticRow>(parent, label, description);
    if (row && row->CreateStaticRow(NULL))
        row->SetStaticText(value);
}

// Returns the row so that the caller can change it further, as ShowProperties does to make the
// label count read-only. It may be null.
COptionTreeEditRow* AppendNumber(COptionTree* tree, COptionTreeRow* parent, const char* label,
                                 const char* description, int value)
{
    COptionTreeEditRow* row = tree->AppendNewRow<COptionTreeEditRow>(parent, label, description);
    if (row && row->CreateEditRow(OT_EDIT_NUMERIC, 0))
        row->SetNumber(value);
    return row;
}

// Gives 0 when the row is not an edit row.
int RowNumber(COptionTreeRow* row)
{
    int value = 0;
    if (COptionTreeEditRow* edit = COptionTreeEditRow::FromRow(row))
        edit->GetNumber(&value);
    return value;
}

} // namespace

COptionTree* CPageView::PropertyTree() const
{
    CViewHost* host = CViewHost::Get();
    CPropertyBar* bar = host ? host->GetPropertyBar() : nullptr;
    return bar ? bar->GetPage(const_cast<CPageView*>(this)) : nullptr;
}

CString CPageView::PageShape() const
{
    CString shape = Text("%s|%s|%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", (const char*)Field(m_devMode.dmDeviceName, CCHDEVICENAME),
                         (const char*)Field(m_devMode.dmFormName, CCHFORMNAME), m_paperWidth, m_paperHeight,
                         m_labelWidth, m_labelHeight, m_labelCount, m_columnCount > 0, m_printBorder, m_hSpacing,
                         m_vSpacing, m_offsetX, m_offsetY, m_marginTop, m_marginBottom, m_marginLeft, m_marginRight);
    return shape;
}

void CPageView::ShowProperties()
{
    COptionTree* tree = PropertyTree();
    if (!tree || !tree->m_hWnd)
        return;
    // A page that shows these values already is kept as it is.
    CString shape = PageShape();
    if (shape == m_pageShape && tree->GetRowCount() == m_pageRows && tree->GetFirstRootRow() != nullptr &&
        tree->GetFirstRootRow()->GetLabel() == CString("打印视图属性")) {
        tree->SetNotifyTarget(TRUE, this);
        return;
    }
    CWaitCursor wait;
    tree->LockWindowUpdate();
    tree->SetNotifyTarget(TRUE, this);
    tree->ClearRows();

    COptionTreeRow* root = AppendCategory(tree, nullptr, "打印视图属性", "打印视图属性", FALSE);
    COptionTreeRow* page = AppendCategory(tree, root, "页面属性", "页面属性", TRUE);
    COptionTreeLinkRow* setup = tree->AppendNewRow<COptionTreeLinkRow>(page, "打印机设置", "打印机设置对话框");
    if (setup)
        setup->CreateLinkRow(OT_LINK_NOTIFY, "打开打印设置页面", RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 255));
    AppendStatic(tree, page, "当前打印机", "当前打印机名称", Field(m_devMode.dmDeviceName, CCHDEVICENAME));
    AppendStatic(tree, page, "纸张尺寸", "打印纸的尺寸,单位:mm",
                 Text("%s  %.2f×%.2f mm", (const char*)Field(m_devMode.dmFormName, CCHFORMNAME),
                      m_paperWidth * 0.01, m_paperHeight * 0.01));
    AppendStatic(tree, page, "标签宽度", "标签的宽度,单位:mm", Text("%.2f", m_labelWidth * 0.01));
    AppendStatic(tree, page, "标签高度", "标签的高度,单位:mm", Text("%.2f", (m_labelHeight < 0 ? -m_labelHeight : m_labelHeight) * 0.01));
    COptionTreeEditRow* count = AppendNumber(tree, page, "打印标签数量", "设置/显示当前打印标签的数量", m_labelCount);
    if (count && m_columnCount > 0)
        count->SetReadOnly(TRUE);
    COptionTreeCheckRow* border = tree->AppendNewRow<COptionTreeCheckRow>(page, "是否打印边框", "设置是否打印边框");
    if (border && border->CreateCheckRow(FALSE, OT_CHECK_SHOW_BOX | OT_CHECK_SHOW_TEXT)) {
        border->SetCheckTexts("是", "否");
        border->SetChecked(m_printBorder);
    }

    COptionTreeRow* layout = AppendCategory(tree, root, "排版属性", "排版属性", TRUE);
    COptionTreeRow* spacing = AppendCategory(tree, layout, "间距", "排版属性", TRUE);
    AppendNumber(tree, spacing, "水平", "设置标签水平间距,单位:0.01mm", m_hSpacing);
    AppendNumber(tree, spacing, "垂直", "设置标签垂直间距,单位:0.01mm", m_vSpacing);
    COptionTreeRow* margins = AppendCategory(tree, layout, "页边距", "页边距属性", TRUE);
    AppendStatic(tree, margins, "物理边界(左右)", "当前打印机的物理边界,单位:0.01mm", Text("%d", m_offsetX));
    AppendStatic(tree, margins, "物理边界(上下)", "当前打印机的物理边界,单位:0.01mm", Text("%d", m_offsetY));
    AppendNumber(tree, margins, "上", "设置纸张上页边距,单位:0.01mm", m_marginTop);
    AppendNumber(tree, margins, "下", "设置纸张下页边距,单位:0.01mm", m_marginBottom);
    AppendNumber(tree, margins, "左", "设置纸张左页边距,单位:0.01mm", m_marginLeft);
    AppendNumber(tree, margins, "右", "设置纸张右页边距,单位:0.01mm", m_marginRight);

    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->UpdateWindow();
    m_pageShape = shape;
    m_pageRows = tree->GetRowCount();
}

void CPageView::OnPropertyChanged(NMHDR* notify, LRESULT* result)
{
    // The page shows what was committed: it is up to date with the values.
    struct KeepPage {
        CPageView* view;
        ~KeepPage() { view->m_pageShape = view->PageShape(); }
    } keep = {this};
    *result = 0;
    COptionTreeRow* row = notify ? reinterpret_cast<NMOPTIONTREE*>(notify)->row : nullptr;
    if (!row)
        return;
    const CString label = row->GetLabel();
    // Each number row and the member it sets; a repaint only when it changed.
    struct NumberRow {
        const char* label;
        int* value;
    } numbers[] = {
        {"打印标签数量", &m_labelCount}, {"水平", &m_hSpacing},     {"垂直", &m_vSpacing},
        {"上", &m_marginTop},            {"下", &m_marginBottom},   {"左", &m_marginLeft},
        {"右", &m_marginRight},
    };
    if (label == "打印机设置") {
        if (CPrinterServices* printer = CPrinterServices::Get())
            printer->DoPrintSetup();
        return;
    }
    if (label == "是否打印边框") {
        if (COptionTreeCheckRow* check = COptionTreeCheckRow::FromRow(row))
            m_printBorder = check->IsChecked();
        Invalidate();
        return;
    }
    for (const NumberRow& number : numbers) {
        if (label != number.label)
            continue;
        int value = RowNumber(row);
        if (value != *number.value) {
            *number.value = value;
            Invalidate();
        }
        return;
    }
}
