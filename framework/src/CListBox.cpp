// CListBox: the list-box control.
#include "CListBox.h"

#include <string>

// Wraps the Win32 list box: nearly every method packs its arguments into one LB_ message and
// returns the control's answer, so failures arrive as LB_ERR (-1) or LB_ERRSPACE (-2). No item
// state is kept here. Messages that carry text go through CWin32Text, and OnChildNotify offers
// draw and measure requests to COwnerDraw before the base class sees them.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() {}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(const char* text)
{
    std::wstring wide = CString(text).ToWide();
    return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)wide.c_str());
}

int CListBox::InsertString(int nIndex, const char* text)
{
    std::wstring wide = CString(text).ToWide();
    return (int)SendMessage(LB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)wide.c_str());
}

int CListBox::DeleteString(UINT nIndex) { return (int)SendMessage(LB_DELETESTRING, nIndex); }

void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

int CListBox::GetCount() const { return (int)SendMessage(LB_GETCOUNT); }

void CListBox::GetText(int nIndex, CString& text) const
{
    text.Empty();
    int length = (int)SendMessage(LB_GETTEXTLEN, (WPARAM)nIndex);
    if (length == LB_ERR)
        return;
    std::wstring buffer((size_t)length + 1, L'\0');
    int copied = (int)SendMessage(LB_GETTEXT, (WPARAM)nIndex, (LPARAM)&buffer[0]);
    if (copied > 0)
        text = CString::FromWide(buffer.c_str(), copied);
}

int CListBox::GetTextLen(int nIndex) const
{
    if ((int)SendMessage(LB_GETTEXTLEN, (WPARAM)nIndex) == LB_ERR)
        return LB_ERR;
    CString text;
    GetText(nIndex, text);
    return text.GetLength();
}

int CListBox::FindString(int nStartAfter, const char* text) const
{
    std::wstring wide = CString(text).ToWide();
    return (int)SendMessage(LB_FINDSTRING, (WPARAM)nStartAfter, (LPARAM)wide.c_str());
}

int CListBox::FindStringExact(int nIndexStart, const char* text) const
{
    std::wstring wide = CString(text).ToWide();
    return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)nIndexStart, (LPARAM)wide.c_str());
}

int CListBox::SelectString(int nStartAfter, const char* text)
{
    std::wstring wide = CString(text).ToWide();
    return (int)SendMessage(LB_SELECTSTRING, (WPARAM)nStartAfter, (LPARAM)wide.c_str());
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return (int)SendMessage(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

// A stored value of -1 cannot be told from LB_ERR.
DWORD_PTR CListBox::GetItemData(int nIndex) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)nIndex); }

int CListBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }

void* CListBox::GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }

int CListBox::GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }

// Passing -1 clears the selection, and LB_ERR is then the normal answer.
int CListBox::SetCurSel(int nSelect) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)nSelect); }

int CListBox::GetSel(int nIndex) const { return (int)SendMessage(LB_GETSEL, (WPARAM)nIndex); }

// The new state travels in wParam and the index in lParam, unlike the other indexed messages here.
// It is meant for multiple-selection boxes, where index -1 means every item.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return (int)SendMessage(LB_SETSEL, (WPARAM)bSelect, (LPARAM)nIndex); }

int CListBox::GetSelCount() const { return (int)SendMessage(LB_GETSELCOUNT); }

// rgIndex must have room for nMaxItems ints.
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    return (int)SendMessage(LB_GETSELITEMS, (WPARAM)nMaxItems, (LPARAM)rgIndex);
}

int CListBox::GetTopIndex() const { return (int)SendMessage(LB_GETTOPINDEX); }

int CListBox::SetTopIndex(int nIndex) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)nIndex); }

int CListBox::GetItemHeight(int nIndex) const { return (int)SendMessage(LB_GETITEMHEIGHT, (WPARAM)nIndex); }

int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return (int)SendMessage(LB_SETITEMHEIGHT, (WPARAM)nIndex, MAKELPARAM(cyItemHeight, 0));
}

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return (int)SendMessage(LB_GETITEMRECT, (WPARAM)nIndex, (LPARAM)lpRect);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    } else if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    } else {
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}
