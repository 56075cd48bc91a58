// CComboBox: a combo box. Item texts are code page 936; indexes are item
// numbers, CB_ERR (-1) when there is none.
#pragma once

#include "CWnd.h"

class FX_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items
    int AddString(const char* text);
    int InsertString(int nIndex, const char* text);
    int DeleteString(UINT nIndex);          // returns the items left
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);             // -1 clears the selection
    void GetLBText(int nIndex, CString& text) const;
    int GetLBTextLen(int nIndex) const;     // bytes; CB_ERR for a bad index
    int FindString(int nStartAfter, const char* text) const;        // prefix, case-insensitive
    int FindStringExact(int nIndexStart, const char* text) const;   // whole text, case-insensitive
    int SelectString(int nStartAfter, const char* text);            // selects the prefix match
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);   // -1: the selection field
    int GetItemHeight(int nIndex) const;

    // The list and the edit field
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(LPRECT lprect) const;
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;
    BOOL LimitText(int nMaxChars);
    BOOL SetEditSel(int nStartChar, int nEndChar);      // characters of the edit field

    // Owner-drawn combo boxes (CBS_OWNERDRAWFIXED/VARIABLE)
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
