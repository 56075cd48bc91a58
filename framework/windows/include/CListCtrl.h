// CListCtrl: a list-view control (report, list, icon views). Texts are code
// page 936.
#pragma once

#include "CWnd.h"

class FX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Columns (report view)
    int InsertColumn(int nCol, const char* heading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL SetColumnWidth(int nCol, int cx);   // cx may be LVSCW_AUTOSIZE(_USEHEADER)
    int GetColumnWidth(int nCol) const;

    // Items
    int InsertItem(int nItem, const char* text);
    int InsertItem(int nItem, const char* text, int nImage);
    BOOL SetItemText(int nItem, int nSubItem, const char* text);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);

    // Selection
    int GetNextItem(int nItem, int nFlags) const;      // LVNI_ flags; -1 when none
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;

    // Styles
    DWORD SetExtendedStyle(DWORD dwNewStyle);          // returns the previous styles
    DWORD GetExtendedStyle() const;
};
