// CTreeCtrl: the tree-view control. Texts are code page 936.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

class FX_API CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    // With the indexes of its normal and selected images in the image list.
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // The previous normal image list (TVSIL_NORMAL) or state list; the control does not own it.
    HIMAGELIST SetImageList(HIMAGELIST imageList, int kind = TVSIL_NORMAL);
    BOOL DeleteAllItems();
    CString GetItemText(HTREEITEM item) const;
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL Expand(HTREEITEM item, UINT code = TVE_EXPAND);
    BOOL SelectItem(HTREEITEM item);
};
