// CRecentFileList: the recent-file list of the File menu: up to m_nSize full
// paths, the newest first, kept in the application's profile section
// "Recent File List" as "File1", "File2", ... A path is kept once, whatever
// its letter case.
#pragma once

#include "CString.h"
#include "CStringArray.h"

class CCmdUI;

class FX_API CRecentFileList {
public:
    CRecentFileList(UINT nStart, const char* section, const char* entryFormat, int nSize);
    virtual ~CRecentFileList();

    int GetSize() const { return m_nSize; }
    int GetCount() const { return (int)m_paths.GetSize(); }
    CString operator[](int index) const { return m_paths.GetAt(index); }

    // Puts path (made a full path) at the top, dropping its older entry and
    // the oldest entry when the list is full.
    virtual void Add(const char* path);
    virtual void Remove(int index);
    virtual void ReadList();
    virtual void WriteList();
    // An entry as its menu item shows it: the path shortened to
    // kMaxDisplayLength characters by the shell's own path compaction (the
    // file name kept, folders in the middle given as "..."), with every "&"
    // doubled so that it shows as itself. Empty outside the list.
    CString GetDisplayName(int index) const;
    static const int kMaxDisplayLength = 40;
    // Rebuilds the menu items from the update's item on: one item per entry
    // ("&1 " and its display name) with ids m_nStart, m_nStart + 1, ...;
    // without entries the item keeps its caption and is disabled. Leaves pCmdUI->m_nIndex on the
    // last item written.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    UINT m_nStart;

protected:
    CString m_strSectionName;
    CString m_strEntryFormat;
    CString m_strOriginal;      // the menu item's own caption
    int m_nSize;
    CStringArray m_paths;
};
