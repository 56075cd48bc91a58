// CTextImportDlg: initialisation, the file, separator and field handlers,
// reading the file into the grid, the preview, and packing the grid on OK.
#include "CTextImportDlg.h"
#include "CTextPreviewDlg.h"
#include "CFileDialog.h"
#include "CFileException.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeStaticRow.h"
#include "CFile.h"
#include "CTextFileRecords.h"
#include "AfxMessageBox.h"
#include "ImportResultBlock.h"
#include "OstrelIds.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The separator choices: display text (combo box list) -> separator set.
struct SeparatorChoice {
    const char* display;
    // Each character in the set separates by itself; the string is not one long separator.
    const char* separators;
};
// The display text is also the key by which SelectSeparator finds the set, so each must be unique.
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
const int kFieldListWidth = 48;   // a field number's drop-down

// A frame control's rectangle in the dialog's client coordinates.
CRect FrameRect(CWnd* dialog, int id)
{
    // Stays empty when the dialog has no such control.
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
    // One field number per item, owned by the dialog. At least one element is allocated even
    // without items, and each item starts at field 1. The item names are only pointed to and must
    // outlive the dialog.
    int count = ItemCount();
    m_pItemField = new int[count > 0 ? count : 1];
    for (int i = 0; i < count; ++i)
        m_pItemField[i] = 1;
    CGridCtrl::RegisterWindowClass();
}

CTextImportDlg::~CTextImportDlg()
{
    if (m_pPreviewDlg != nullptr) {
        // The preview is modeless and may still be open, so its window goes before the object that
        // handles its messages.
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
    // Without this the tree's committed values would not reach OnTreeItemChanged, and m_pItemField
    // would stay at its defaults.
    m_tree.SetNotifyTarget(TRUE, this);

    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (m_grid.Create(FrameRect(this, IDC_TEXT_GRID_FRAME), this, IDC_GRID,
                      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP)) {
        m_grid.SetFixedRowCount(1);
        // The numbering column comes first, so item i, counted from 1, is in grid column i.
        // OnReadFile fills the cells by that rule.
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
    for (const SeparatorChoice& choice : kSeparators)
        m_mapSeparator.SetAt(choice.display, choice.separators);
    return TRUE;
}

void CTextImportDlg::ShowFilePath()
{
    // The kept handle is used because the path box shares its id with the tree. The wide call
    // shows the path whatever the system's code page is.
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
    // Takes the separator from the list before the file is split. Until the first file is chosen,
    // m_strSeparator may still be empty because OnInitDialog only selects the entry.
    SelectSeparator();
    if (BuildFieldTree())
        return;
    // A file that was read but gave no fields: say that it holds nothing.
    CString text;
    int unmappable = 0;
    // This second read keeps silent if it fails. The message appears only when the whole text
    // holds no record; a file that merely starts with an empty line gets none and leaves the tree
    // as it was.
    if (ReadText(text, &unmappable, FALSE) && !CTextFileRecords(text, m_strSeparator).Next(m_fields))
        ReportEmptyFile();
}

void CTextImportDlg::SelectSeparator()
{
    int selected = m_comboSeparator.GetCurSel();
    // Without a selection, or with a text that is not in the map, the previous separator stays in
    // force.
    if (selected >= 0) {
        CString display;
        m_comboSeparator.GetLBText(selected, display);
        CString separators;
        if (m_mapSeparator.Lookup(display, separators))
            m_strSeparator = separators;
    }
}

void CTextImportDlg::OnSelchangeSeparator()
{
    SelectSeparator();
    BuildFieldTree();
}

void CTextImportDlg::OnEditchangeSeparator()
{
    // Typed text is used as the set itself: ";|" separates at either character. With an empty set
    // each line is a single field.
    m_comboSeparator.GetWindowText(m_strSeparator);
    BuildFieldTree();
}

BOOL CTextImportDlg::ReadText(CString& text, int* unmappable, BOOL report)
{
    *unmappable = 0;
    CFile file;
    CFileException error;
    // Sharing is not denied, so a file that another program has open for writing can still be read
    // if that program allows it.
    if (!file.Open(m_strFilePath, CFile::modeRead | CFile::shareDenyNone, &error)) {
        if (report)
            error.ReportError();
        return FALSE;
    }
    try {
        // All bytes are gathered before decoding, because a multi-byte character may lie across
        // two buffers and the encoding is judged from the whole file.
        std::string bytes;
        char buffer[65536];
        for (UINT n; (n = file.Read(buffer, sizeof(buffer))) > 0;)
            bytes.append(buffer, n);
        text = CTextFileRecords::Decode(bytes, unmappable);
    } catch (const CFileException& e) {
        if (report)
            e.ReportError();
        return FALSE;
    }
    return TRUE;
}

void CTextImportDlg::ReportEmptyFile()
{
    CString message;
    message.Format("文件“%s”中没有可读取的数据（文件是空的，或只有空行）。", m_strFilePath.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}

BOOL CTextImportDlg::BuildFieldTree()
{
    CString text;
    int unmappable = 0;
    if (!ReadText(text, &unmappable))
        return FALSE;
    // The first line decides the fields; an empty one leaves the tree as it was.
    if (text.IsEmpty() || text[0] == '\n' || (text[0] == '\r' && text.GetLength() > 1 && text[1] == '\n'))
        return FALSE;
    // m_fields now holds the first record, whose field count sets the choices below. Later records
    // may be longer or shorter.
    if (!CTextFileRecords(text, m_strSeparator).Next(m_fields))
        return FALSE;
    // A first line of blanks is a record without fields; the lists then still offer field 1.
    int fields = m_fields.empty() ? 1 : static_cast<int>(m_fields.size());

    m_tree.ClearRows();
    // The former rows are gone, so the root is taken anew before anything is attached to it.
    m_pTreeRoot = m_tree.AppendNewRow<COptionTreeRow>(nullptr, kTreeTitle, kTreeTitle);
    if (auto* title = m_tree.AppendNewRow<COptionTreeStaticRow>(m_pTreeRoot, "动态数据控件:", "")) {
        title->CreateStaticRow("关联到文件域:");
        title->SetLabelCellColor(kStaticRowColour);
        title->SetValueCellColor(kStaticRowColour);
    }
    for (int k = 1; k <= ItemCount(); ++k) {
        CString label;
        // OnTreeItemChanged reads the item number back from this label, so the leading "#" and the
        // number must stay in front.
        label.Format("#%d \"%s\"", k, m_pItemNames->GetAt(k - 1).GetString());
        auto* row = m_tree.AppendNewRow<COptionTreeComboRow>(m_pTreeRoot, label, "");
        if (row == nullptr || !row->CreateComboRow(0))
            continue;
        for (int f = 1; f <= fields; ++f) {
            CString entry;
            entry.Format("%d", f);
            row->AddString(entry);
        }
        row->SetCurSel(0);
        // Set together with the list's selection so that both agree: rebuilding the tree discards
        // earlier assignments.
        m_pItemField[k - 1] = 1;
    }
    m_tree.ExpandAll();
    // Whole item names beside their field lists (which need little room).
    m_tree.GetRowArea()->FitLabels(kFieldListWidth);
    return TRUE;
}

void CTextImportDlg::OnTreeItemChanged(NMHDR* nmhdr, LRESULT* result)
{
    *result = 0;
    COptionTreeRow* row = reinterpret_cast<NMOPTIONTREE*>(nmhdr)->row;
    if (row == nullptr)
        return;
    CString label = row->GetLabel();
    COptionTreeComboRow* combo = COptionTreeComboRow::FromRow(row);
    // The root and the title row do not start with "#" and are ignored here.
    if (combo == nullptr || label.IsEmpty() || label[0] != '#')
        return;
    CString value;
    combo->GetWindowText(value);
    // atoi stops at the blank after the digits, so the label #3 "Name" gives 3 whatever the name
    // contains.
    int k = std::atoi(label.GetString() + 1);
    // Only the rows this dialog built carry item numbers.
    if (k >= 1 && k <= ItemCount())
        m_pItemField[k - 1] = std::atoi(value);
}

void CTextImportDlg::OnReadFile()
{
    // Keeps the header row and drops the earlier records, so a failed read leaves an empty grid
    // and not the old data.
    m_grid.SetRowCount(1);
    CString text;
    int unmappable = 0;
    if (!ReadText(text, &unmappable)) {
        m_grid.Invalidate();
        return;
    }
    CTextFileRecords records(text, m_strSeparator);
    int n = 1;
    // The separator and the field numbers are applied now. Changing either later leaves the grid
    // as it is until the file is read again.
    while (records.Next(m_fields)) {
        CString header;
        header.Format("%d", n++);
        int row = m_grid.InsertRow(header);
        for (int i = 1; i <= ItemCount(); ++i) {
            // Field numbers count from 1. A number of 0 turns into a huge index, so it fails the
            // range test below just as a field beyond a short record does, and the cell stays
            // empty.
            size_t field = static_cast<size_t>(m_pItemField[i - 1] - 1);
            m_grid.SetItemText(row, i, field < m_fields.size() ? m_fields[field] : CString());
        }
    }
    m_grid.AutoSize();
    m_grid.Invalidate();
    // n counts from 1 and grows with each record, so 1 here means that none was read.
    if (n == 1) {
        ReportEmptyFile();
    } else if (unmappable > 0) {
        // Only a warning: the rows are already in the grid and remain, with the replaced
        // characters.
        CString message;
        message.Format("文件中有 %d 个字符无法用简体中文（代码页 936）表示，已换成“?”。", unmappable);
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    }
}

void CTextImportDlg::OnPreview()
{
    // Created at the first use and kept for later clicks. After a failed creation the pointer is
    // cleared, so that the next click tries again and the destructor has nothing to delete.
    if (m_pPreviewDlg == nullptr) {
        m_pPreviewDlg = new CTextPreviewDlg(this);
        if (!m_pPreviewDlg->Create(IDD_TEXT_PREVIEW, this)) {
            delete m_pPreviewDlg;
            m_pPreviewDlg = nullptr;
            return;
        }
    }
    CString content;
    int unmappable = 0;
    // A failed read leaves the preview's earlier content untouched.
    if (!ReadText(content, &unmappable))
        return;
    // The first lines as the file has them: a last line without a line
    // break is a line, the end right after one is none.
    CString text;
    const char* bytes = content.GetString();
    int length = content.GetLength();
    // For "a\r\nb" the first pass finds the break at 2, copies "a" and moves to 3. The second
    // finds none, copies "b" up to 4 and moves to 5, past the end. These are plain lines, so a
    // break inside a quoted field also counts.
    for (int i = 0, at = 0; i < kPreviewLines && at < length; ++i) {
        const char* end = static_cast<const char*>(std::memchr(bytes + at, '\n', length - at));
        int stop = end != nullptr ? static_cast<int>(end - bytes) : length;
        // The test stop > at keeps an empty line from looking at the byte before its own start.
        int lineEnd = stop > at && bytes[stop - 1] == '\r' ? stop - 1 : stop;
        text += CString(bytes + at, lineEnd - at);
        // Each line gets "\r\n" whatever the file used, since an edit control does not break lines
        // at a lone "\n".
        text += "\r\n";
        at = stop + 1;
    }
    text += "\r\n\r\n\t\t\t......";
    m_pPreviewDlg->m_strContent = text;
    // Moves m_strContent into the control; setting the member alone would not change what is
    // shown.
    m_pPreviewDlg->UpdateData(FALSE);
    m_pPreviewDlg->ShowWindow(SW_SHOW);
}

void CTextImportDlg::OnOK()
{
    // The result is what the grid holds, not the file read afresh. It is packed before the base
    // class ends the dialog.
    PackGridIntoBlock(m_grid, m_ppResult, m_pnRecordCount);
    CDialog::OnOK();
}
