// CRecentFileList: the File menu's recent files in the profile.
#include "CRecentFileList.h"
#include "CCmdUI.h"
#include "CFile.h"
#include "CWinApp.h"

#include <shlwapi.h>

#include <string>

namespace {
void SetItem(HMENU menu, UINT position, UINT id, const CString& caption, bool enabled)
{
    std::wstring wide = caption.ToWide();
    ::ModifyMenuW(menu, position, MF_BYPOSITION | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, wide.c_str());
}
} // namespace

// The list runs from newest to oldest. The path at index i has the menu id m_nStart + i and is
// stored in the profile as entry i + 1.
CRecentFileList::CRecentFileList(UINT nStart, const char* section, const char* entryFormat, int nSize)
    : m_nStart(nStart), m_strSectionName(section), m_strEntryFormat(entryFormat), m_nSize(nSize)
{
}

CRecentFileList::~CRecentFileList() {}

void CRecentFileList::Add(const char* path)
{
    if (path == nullptr || *path == '\0') return;
    // Made full before the comparison, so a relative and a full spelling count as one file. Adding
    // b to a, b, c gives b, a, c; a list that grows past m_nSize loses its oldest path.
    CString full = CFile::FullPathOf(path);
    for (int i = 0; i < m_paths.GetSize(); ++i) {
        if (m_paths.GetAt(i).CompareNoCase(full) == 0) {
            m_paths.RemoveAt(i);
            break;
        }
    }
    m_paths.InsertAt(0, full);
    while (m_paths.GetSize() > m_nSize) m_paths.RemoveAt(m_paths.GetSize() - 1);
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_paths.GetSize()) m_paths.RemoveAt(index);
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    m_paths.RemoveAll();
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        CString path = app->GetProfileString(m_strSectionName, entry);
        // Empty entries are skipped, so the list closes up: entries 1 and 3 become indexes 0 and
        // 1.
        if (!path.IsEmpty()) m_paths.Add(path);
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    // Covers every slot and not just the paths held, because a longer list may have been written
    // earlier. Slots past the end are passed nullptr.
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, i < m_paths.GetSize() ? (const char*)m_paths.GetAt(i) : nullptr);
    }
}

CString CRecentFileList::GetDisplayName(int index) const
{
    if (index < 0 || index >= m_paths.GetSize()) return CString();
    std::wstring path = m_paths.GetAt(index).ToWide();
    wchar_t compact[MAX_PATH + kMaxDisplayLength + 1] = L"";
    // The length is counted in wide characters. PathCompactPathExW includes the terminating null
    // in its limit, hence the + 1; if it fails, the whole path is shown.
    CString shown = path.size() <= static_cast<size_t>(kMaxDisplayLength) ||
                            !::PathCompactPathExW(compact, path.c_str(), kMaxDisplayLength + 1, 0)
                        ? m_paths.GetAt(index)
                        : CString::FromWide(compact);
    // '&' (0x26) is never the second byte of a code page 936 character.
    shown.Replace("&", "&&");
    return shown;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    HMENU menu = pCmdUI->m_hMenu;
    if (menu == NULL) {
        pCmdUI->Enable(GetCount() > 0);
        return;
    }
    UINT position = pCmdUI->m_nIndex;
    // The resource's own caption is saved before the first path overwrites it, because an empty
    // list shows it again, grayed.
    if (m_strOriginal.IsEmpty()) {
        wchar_t caption[256] = L"";
        ::GetMenuStringW(menu, position, caption, 256, MF_BYPOSITION);
        m_strOriginal = CString::FromWide(caption);
    }
    // The items of the former list (they follow the first one) go.
    for (int i = 1; i < m_nSize; ++i) {
        // Each deletion moves the next item up, so the same position is read every time. The walk
        // stops at the first id outside m_nStart + 1 to m_nStart + m_nSize - 1, which keeps
        // separators and other commands in the menu.
        UINT next = ::GetMenuItemID(menu, (int)position + 1);
        if (next < m_nStart + 1 || next >= m_nStart + (UINT)m_nSize) break;
        ::DeleteMenu(menu, position + 1, MF_BYPOSITION);
    }
    if (m_paths.GetSize() == 0) {
        SetItem(menu, position, m_nStart, m_strOriginal, false);
        pCmdUI->m_nIndex = position;
        return;
    }
    for (int i = 0; i < m_paths.GetSize(); ++i) {
        CString caption;
        caption.Format("&%d %s", i + 1, (const char*)GetDisplayName(i));
        if (i == 0) {
            SetItem(menu, position, m_nStart, caption, true);
        } else {
            std::wstring wide = caption.ToWide();
            ::InsertMenuW(menu, position + (UINT)i, MF_BYPOSITION | MF_STRING, m_nStart + (UINT)i, wide.c_str());
        }
    }
    // Leaves the index on the last item written, where OnInitMenuPopup picks it up: three paths
    // from position 5 give 7, and its loop goes on at 8 without visiting the new items.
    pCmdUI->m_nIndex = position + (UINT)m_paths.GetSize() - 1;
    pCmdUI->m_bEnableChanged = TRUE;
}
