// CTreeCtrl: the tree-view control. Texts are code page 936.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// Items are named by the HTREEITEM handles that InsertItem returns and the other methods take, so
// handles kept by a caller are stale after DeleteAllItems.
class FX_API CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // With both defaults the item goes last at the top level.
    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteAllItems();
    CString GetItemText(HTREEITEM item) const;
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
};
