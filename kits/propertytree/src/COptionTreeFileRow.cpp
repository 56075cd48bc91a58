// The file-chooser row of the property tree.
#include "COptionTreeFileRow.h"
#include "COptionTree.h"
#include "CDC.h"
#include "CFileDialog.h"

#include <cstdlib>

namespace {

// The file name (name and extension) of a path that names an existing
// file, or the empty text.
CString ExistingFileName(const CString& path)
{
    if (path.IsEmpty())
        return CString();
    WIN32_FIND_DATAW found;
    // Asking the disk gives the name as it is stored there, whatever letter case the path uses.
    HANDLE search = ::FindFirstFileW(path.ToWide().c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return CString();
    ::FindClose(search);
    return CString::FromWide(found.cFileName);
}

} // namespace

// This row has no window of its own; m_created does the work that the window handle does in the
// edit and link rows.
COptionTreeFileRow::COptionTreeFileRow()
    : COptionTreeRow(OT_ROW_FILE), m_options(0), m_dialogFlags(0), m_baseHeight(0),
      m_folderTitle("Select Folder"), m_created(FALSE)
{
}

// Works once, and only for a row that is already in a tree. The path is stored even when empty,
// and the height at this moment becomes the floor that FitHeight never goes below.
BOOL COptionTreeFileRow::CreateFileRow(CString path, CString defaultExt, CString filter, DWORD options,
                                       DWORD dialogFlags)
{
    if (GetOptionTree() == NULL || m_created)
        return FALSE;
    m_created = TRUE;
    m_options = options;
    m_dialogFlags = dialogFlags;
    m_defaultExt = defaultExt;
    m_filter = filter;
    m_paths.Add(path);
    m_baseHeight = GetRowHeight();
    InvalidateRow();
    return TRUE;
}

CString COptionTreeFileRow::GetDisplayText() const
{
    CString text;
    bool first = true;
    for (int i = 0; i < m_paths.GetSize(); ++i) {
        CString name = ExistingFileName(m_paths.GetAt(i));
        if (name.IsEmpty())
            continue;
        // A flag rather than the index, since skipped paths before the first shown one must not
        // leave an empty line.
        if (!first)
            text += "\n";
        first = false;
        // The shown form: the file name (option 0x400), else the whole path.
        text += (m_options & OT_FILE_SHOW_NAME) ? name : m_paths.GetAt(i);
    }
    if (text.IsEmpty())
        text = "未选择文件.";
    return text;
}

void COptionTreeFileRow::DrawValue(CDC* dc, RECT valueCell)
{
    COptionTree* tree = GetOptionTree();
    CFont* oldFont = tree != NULL ? dc->SelectObject(tree->GetTreeFont()) : NULL;
    COLORREF oldColor = dc->SetTextColor(GetValueTextColor());
    int oldMode = dc->SetBkMode(TRANSPARENT);
    CRect rect(valueCell);
    rect.OffsetRect(1, 1);
    // Without the single-line flag the line breaks in the text take effect, giving one line per
    // file.
    dc->DrawText(GetDisplayText(), &rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    if (oldFont != NULL)
        dc->SelectObject(oldFont);
}

void COptionTreeFileRow::Activate()
{
    COptionTree* tree = GetOptionTree();
    if (!m_created || IsReadOnly() || tree == NULL)
        return;
    CString initial = m_paths.GetSize() > 0 ? m_paths.GetAt(0) : CString();
    CFileDialog dialog((m_options & OT_FILE_OPEN) ? TRUE : FALSE, m_defaultExt, initial, m_dialogFlags, m_filter,
                       tree);
    COptionTree* held = EnterModal();
    INT_PTR answer = dialog.DoModal();
    // After a failed LeaveModal no member is touched; after a cancelled dialog the old paths stay.
    if (!LeaveModal(held) || answer != IDOK)
        return;

    m_paths.RemoveAll();
    POSITION pos = dialog.GetStartPosition();
    while (pos != NULL)
        m_paths.Add(dialog.GetNextPathName(pos));
    // When the selection walk yields nothing, the dialog's single path is used, so index 0 exists
    // below.
    if (m_paths.GetSize() == 0)
        m_paths.Add(dialog.GetPathName());
    // Set before the notification, so that its handler can already read the new choice.
    m_chosenPath = m_paths.GetAt(0);
    // FALSE means the row must not be used any further, so the height and repaint are left out.
    if (!NotifyCommitted())
        return;
    FitHeight();
    InvalidateRow();
}

void COptionTreeFileRow::FitHeight()
{
    COptionTree* tree = GetOptionTree();
    if (tree == NULL)
        return;
    LOGFONTW lf = {};
    tree->GetTreeFont()->GetLogFont(&lf);
    // A font height of -11 and three paths need (11 + 3) * 3 = 42 pixels; over a base of 20 the
    // row becomes 47 high. One path needs 14, so the base height stays.
    int need = (std::abs(lf.lfHeight) + 3) * m_paths.GetSize();
    SetRowHeight(need > m_baseHeight ? need + 5 : m_baseHeight);
}
