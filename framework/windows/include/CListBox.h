// CListBox: a list box. Item texts are code page 936; indexes are item
// numbers, LB_ERR (-1) when there is none.
#pragma once

#include "CWnd.h"

class FX_API CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddString(const char* text);
    int InsertString(int nIndex, const char* text);
    int DeleteString(UINT nIndex);          // returns the items left
    void ResetContent();
    int GetCount() const;
    void GetText(int nIndex, CString& text) const;
    int GetTextLen(int nIndex) const;       // bytes; LB_ERR for a bad index
    int FindString(int nStartAfter, const char* text) const;
    int FindStringExact(int nIndexStart, const char* text) const;
    int SelectString(int nStartAfter, const char* text);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    void* GetItemDataPtr(int nIndex) const;

    // Single selection
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Multiple selection
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);   // -1: all items
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;

    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemRect(int nIndex, LPRECT lpRect) const;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
