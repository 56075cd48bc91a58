// CTextImportDlg: initialisation, the file, separator and field handlers,
// reading the file into the grid, the preview, and packing the grid on OK.
#include "CTextImportDlg.h"
#include "CTextPreviewDlg.h"
#include "CFileDialog.h"
#include "CFileException.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeStaticRow.h"
#include "CStdioFile.h"
#include "ImportResultBlock.h"
#include "OstrelIds.h"

#include <cstdlib>

namespace {

// The separator choices: display text (combo box list) -> separator set.
struct SeparatorChoice {
    const char* display;
    const char* separators;
};
// The display text doubles as the key of m_mapSeparator, so no two entries may share one. The tab
// entry shows the characters \x09 in the list, while its separator set holds a real tab.
const SeparatorChoice kSeparators[] = {
    {"空格    ( ' ' )", " "},
    {"tab键   ( '\\x09' )", "\t"},
    {"逗号    ( ',' )", ","},
    {"竖线    ( '|' )", "|"},
};

const char kTreeTitle[] = "动态数据控件列表";
const int kTreeOptions = 25;   // as the property bar's tree
const COLORREF kStaticRowColour = RGB(192, 192, 192);
const int kPreviewLines = 18;

// A frame control's rectangle in the dialog's client coordinates.
CRect FrameRect(CWnd* dialog, int id)
{
    // A control that is missing from the template gives an empty rectangle.
    CRect rect(0, 0, 0, 0);
    if (CWnd* frame = dialog->GetDlgItem(id)) {
        frame->GetWindowRect(&rect);
        dialog->ScreenToClient(&rect);
    }
    return rect;
}

} // namespace

BEGIN_MESSAGE_MAP(CTextImportDlg, CDialog)
    ON_BN_CLICKED(IDC_TEXT_BROWSE, OnBrowse)
    ON_CONTROL(CBN_EDITCHANGE, IDC_TEXT_SEPARATOR, OnEditchangeSeparator)
    ON_CBN_SELCHANGE(IDC_TEXT_SEPARATOR, OnSelchangeSeparator)
    ON_BN_CLICKED(IDC_TEXT_READ_FILE, OnReadFile)
    ON_BN_CLICKED(IDC_TEXT_PREVIEW, OnPreview)
    ON_NOTIFY(OT_NOTIFY_VALUE_COMMITTED, IDC_TEXT_FIELD_TREE, OnTreeItemChanged)
END_MESSAGE_MAP()

CTextImportDlg::CTextImportDlg(const CStringArray* itemNames, char** ppBlock, int* pnRecords, CWnd* parent)
    : CDialog(IDD_TEXT_IMPORT, parent), m_pItemField(nullptr), m_pItemNames(itemNames), m_pTreeRoot(nullptr),
      m_ppResult(ppBlock), m_pnRecordCount(pnRecords), m_pPreviewDlg(nullptr), m_hPathEdit(nullptr)
{
    // At least one element is allocated even without item names. Every item starts at field 1, so
    // the file can be read before any assignment is made.
    int count = ItemCount();
    m_pItemField = new int[count > 0 ? count : 1];
    for (int i = 0; i < count; ++i)
        m_pItemField[i] = 1;
    CGridCtrl::RegisterWindowClass();
}

CTextImportDlg::~CTextImportDlg()
{
    // OnPreview makes the preview with new and this dialog owns it. Its window has to go before
    // the object that serves its messages.
    if (m_pPreviewDlg != nullptr) {
        if (m_pPreviewDlg->m_hWnd != nullptr)
            m_pPreviewDlg->DestroyWindow();
        delete m_pPreviewDlg;
    }
    delete[] m_pItemField;
}

BOOL CTextImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The path box first: the tree that follows takes the same id.
    m_hPathEdit = ::GetDlgItem(m_hWnd, IDC_TEXT_FILE_PATH);
    m_comboSeparator.SubclassDlgItem(IDC_TEXT_SEPARATOR, this);

    if (!m_tree.Create(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, FrameRect(this, IDC_TEXT_TREE_FRAME), this,
                       kTreeOptions, IDC_TEXT_FIELD_TREE))
        return FALSE;
    m_tree.SetNotifyTarget(TRUE, this);

    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (m_grid.Create(FrameRect(this, IDC_TEXT_GRID_FRAME), this, IDC_GRID,
                      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP)) {
        // The title row comes before the columns, so that each title has a cell to go into. Column
        // 0 takes the record number, which puts item k (counted from 1) into column k; OnReadFile
        // relies on this.
        m_grid.SetFixedRowCount(1);
        m_grid.InsertColumn("#", centred);
        for (int i = 0; i < ItemCount(); ++i)
            m_grid.InsertColumn(m_pItemNames->GetAt(i), centred);
        m_grid.SetFixedColumnCount(1);
        m_grid.AutoSize();
    }

    // The first entry in the list's own order, without a selection
    // notification: no separator is chosen yet.
    for (const SeparatorChoice& choice : kSeparators)
        m_comboSeparator.AddString(choice.display);
    m_comboSeparator.SetCurSel(0);
    // Choices are found again by their text and not by their list index, so a combo box that sorts
    // its entries still yields the right separators.
    for (const SeparatorChoice& choice : kSeparators)
        m_mapSeparator.SetAt(choice.display, choice.separators);
    return TRUE;
}

void CTextImportDlg::ShowFilePath()
{
    if (m_hPathEdit != nullptr)
        ::SetWindowTextW(m_hPathEdit, m_strFilePath.ToWide().c_str());
}

void CTextImportDlg::OnBrowse()
{
    CFileDialog dialog(TRUE, "txt", nullptr, 0, "文本文件|*.txt|所有文件|*.*|", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strFilePath = dialog.GetPathName();
    ShowFilePath();
    // Called by hand, since a new file needs a new field tree even when the separator stays the
    // same.
    OnSelchangeSeparator();
}

// While the selection is changing, the edit part of the combo box still shows the old text, so the
// new choice is read from the list. With no list entry selected, m_strSeparator keeps its value,
// for example a set typed by the user.
void CTextImportDlg::OnSelchangeSeparator()
{
    int selected = m_comboSeparator.GetCurSel();
    if (selected >= 0) {
        CString display;
        m_comboSeparator.GetLBText(selected, display);
        CString separators;
        if (m_mapSeparator.Lookup(display, separators))
            m_strSeparator = separators;
    }
    BuildFieldTree();
}

void CTextImportDlg::OnEditchangeSeparator()
{
    // Typed text is itself the separator set: ",;" ends a field at either character.
    m_comboSeparator.GetWindowText(m_strSeparator);
    BuildFieldTree();
}

BOOL CTextImportDlg::OpenFile(CStdioFile& file)
{
    // The tree, the grid and the preview each open the file anew, so each starts at its first
    // line.
    CFileException error;
    if (file.Open(m_strFilePath, CFile::modeRead | CFile::shareDenyNone | CFile::typeText, &error))
        return TRUE;
    error.ReportError();
    return FALSE;
}

void CTextImportDlg::BuildFieldTree()
{
    CStdioFile file;
    if (!OpenFile(file))
        return;
    CString first;
    try {
        // Up to here nothing has changed: a file that can't be opened or read, or whose first line
        // is blank, leaves the former tree and its assignments in place.
        if (!file.ReadString(first) || first.IsEmpty())
            return;
    } catch (const CFileException& e) {
        e.ReportError();
        return;
    }
    // The first line alone decides how many fields the drop-downs offer. With "," the line "a,,b"
    // counts 2 fields, so each row lists 1 and 2.
    int fields = CountFields(first, m_strSeparator);

    m_tree.ClearRows();
    m_pTreeRoot = m_tree.AppendNewRow<COptionTreeRow>(nullptr, kTreeTitle, kTreeTitle);
    if (auto* title = m_tree.AppendNewRow<COptionTreeStaticRow>(m_pTreeRoot, "动态数据控件:", "")) {
        title->CreateStaticRow("关联到文件域:");
        title->SetLabelCellColor(kStaticRowColour);
        title->SetValueCellColor(kStaticRowColour);
    }
    for (int k = 1; k <= ItemCount(); ++k) {
        CString label;
        // OnTreeItemChanged gets the item back from this label, so the leading # and the number
        // must stay. Item 2 named Price becomes #2 "Price", and atoi, started after the #, stops
        // at the space with 2.
        label.Format("#%d \"%s\"", k, m_pItemNames->GetAt(k - 1).GetString());
        auto* row = m_tree.AppendNewRow<COptionTreeComboRow>(m_pTreeRoot, label, "");
        if (row == nullptr || !row->CreateComboRow(0))
            continue;
        for (int f = 1; f <= fields; ++f) {
            CString entry;
            entry.Format("%d", f);
            row->AddString(entry);
        }
        // The shown choice and m_pItemField are reset together, so a rebuilt tree drops earlier
        // assignments. A row that could not be created skips this and keeps its old field.
        row->SetCurSel(0);
        m_pItemField[k - 1] = 1;
    }
    m_tree.ExpandAll();
}

void CTextImportDlg::OnTreeItemChanged(NMHDR* nmhdr, LRESULT* result)
{
    *result = 0;
    COptionTreeRow* row = reinterpret_cast<NMOPTIONTREE*>(nmhdr)->row;
    if (row == nullptr)
        return;
    // The title rows have labels without a leading # and are ignored here, as are rows that are
    // not drop-downs.
    CString label = row->GetLabel();
    COptionTreeComboRow* combo = COptionTreeComboRow::FromRow(row);
    if (combo == nullptr || label.IsEmpty() || label[0] != '#')
        return;
    CString value;
    combo->GetWindowText(value);
    int k = std::atoi(label.GetString() + 1);
    // Only the rows this dialog built carry item numbers.
    if (k >= 1 && k <= ItemCount())
        m_pItemField[k - 1] = std::atoi(value);
}

void CTextImportDlg::OnReadFile()
{
    // Cuts the grid back to its title row, so a second read replaces the records and does not
    // append to them. This comes before opening, so a file that fails to open leaves no records.
    m_grid.SetRowCount(1);
    CStdioFile file;
    if (!OpenFile(file)) {
        m_grid.Invalidate();
        return;
    }
    // Numbers the records, not the lines of the file: blank lines are skipped without a gap, so
    // "a", "", "b" become records 1 and 2.
    int n = 1;
    CString line;
    try {
        while (file.ReadString(line)) {
            if (line.IsEmpty())
                continue;
            CString header;
            header.Format("%d", n++);
            int row = m_grid.InsertRow(header);
            // Fields are stored from 1 but GetField counts from 0. If item 2 is assigned field 3,
            // the line "x,y,z" is asked for index 2 and "z" goes into column 2. A line with too
            // few fields gives an empty cell.
            for (int i = 1; i <= ItemCount(); ++i)
                m_grid.SetItemText(row, i, GetField(line, m_pItemField[i - 1] - 1, m_strSeparator));
        }
    } catch (const CFileException& e) {
        e.ReportError();   // the rows read so far stay
    }
    m_grid.AutoSize();
    m_grid.Invalidate();
}

void CTextImportDlg::OnPreview()
{
    // Created at the first use and kept for later clicks. After a failed creation the pointer is
    // null again, so the next click makes a new attempt.
    if (m_pPreviewDlg == nullptr) {
        m_pPreviewDlg = new CTextPreviewDlg(this);
        if (!m_pPreviewDlg->Create(IDD_TEXT_PREVIEW, this)) {
            delete m_pPreviewDlg;
            m_pPreviewDlg = nullptr;
            return;
        }
    }
    CStdioFile file;
    if (!OpenFile(file))
        return;
    CString text;
    CString line;
    try {
        // The count is tested before the read, so at most kPreviewLines lines are taken from the
        // file. ReadString drops the line end, and an edit control needs both CR and LF to break a
        // line.
        for (int i = 0; i < kPreviewLines && file.ReadString(line); ++i) {
            text += line;
            text += "\r\n";
        }
    } catch (const CFileException& e) {
        e.ReportError();
        return;
    }
    text += "\r\n\r\n\t\t\t......";
    m_pPreviewDlg->m_strContent = text;
    // Copies m_strContent into the edit control through DoDataExchange; setting the member alone
    // would not change what is shown.
    m_pPreviewDlg->UpdateData(FALSE);
    m_pPreviewDlg->ShowWindow(SW_SHOW);
}

void CTextImportDlg::OnOK()
{
    // The records are packed before the base class ends the dialog. Cancel does not come through
    // here, so it packs nothing.
    PackGridIntoBlock(m_grid, m_ppResult, m_pnRecordCount);
    CDialog::OnOK();
}
