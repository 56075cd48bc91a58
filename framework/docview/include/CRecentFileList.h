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
    // Rebuilds the menu items from the update's item on: one item per entry
    // ("&1 path") with ids m_nStart, m_nStart + 1, ...; without entries the
    // item keeps its caption and is disabled. Leaves pCmdUI->m_nIndex on the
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
