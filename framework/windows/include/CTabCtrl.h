// CTabCtrl: the tab control of comctl32. Texts are code page 936; tabs are
// numbered from 0, -1 when there is none.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

class FX_API CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Inserts a tab with text before index; answers its index, -1 on failure.
    int InsertItem(int index, const char* text);
    int GetItemCount() const;
    CString GetItemText(int index) const;
    int GetCurSel() const;
    // Selects a tab without notifying the parent; answers the previous one.
    int SetCurSel(int index);
};
