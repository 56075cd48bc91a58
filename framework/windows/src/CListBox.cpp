// CListBox: the list-box control.
#include "CListBox.h"
#include "COwnerDraw.h"
#include "CWin32Text.h"

// Drives the list-box control by window messages. Calls that carry text go through CWin32Text with
// the window handle, while indexes and item data are sent directly. Results come back as the
// control gives them, so callers must expect LB_ERR (-1) where an index or selection is not valid.
// Owner-draw requests arrive from the parent through OnChildNotify.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() {}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

// In a sorted list the new item lands at its sorted place, so use the returned index rather than
// the count minus one.
int CListBox::AddString(const char* text)
{
    return (int)CWin32Text::SendText(m_hWnd, LB_ADDSTRING, 0, text);
}

// An index of -1 appends. The list is not sorted by this call, even with LBS_SORT.
int CListBox::InsertString(int nIndex, const char* text)
{
    return (int)CWin32Text::SendText(m_hWnd, LB_INSERTSTRING, (WPARAM)nIndex, text);
}

// Items behind the deleted one move down by one, so a loop that deletes several should run from
// the highest index.
int CListBox::DeleteString(UINT nIndex) { return (int)SendMessage(LB_DELETESTRING, nIndex); }

void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

int CListBox::GetCount() const { return (int)SendMessage(LB_GETCOUNT); }

void CListBox::GetText(int nIndex, CString& text) const
{
    CWin32Text::ItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex, text);
}

int CListBox::GetTextLen(int nIndex) const
{
    return CWin32Text::ItemTextLength(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex);
}

// Matches the beginning of an item, ignoring case. The search starts after nStartAfter and wraps
// round to the top; -1 searches from the first item.
int CListBox::FindString(int nStartAfter, const char* text) const
{
    return (int)CWin32Text::SendText(m_hWnd, LB_FINDSTRING, (WPARAM)nStartAfter, text);
}

int CListBox::FindStringExact(int nIndexStart, const char* text) const
{
    return (int)CWin32Text::SendText(m_hWnd, LB_FINDSTRINGEXACT, (WPARAM)nIndexStart, text);
}

int CListBox::SelectString(int nStartAfter, const char* text)
{
    return (int)CWin32Text::SendText(m_hWnd, LB_SELECTSTRING, (WPARAM)nStartAfter, text);
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return (int)SendMessage(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

// An invalid index gives LB_ERR, which looks the same as a stored value of -1.
DWORD_PTR CListBox::GetItemData(int nIndex) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)nIndex); }

int CListBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }

void* CListBox::GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }

int CListBox::GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }

int CListBox::SetCurSel(int nSelect) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)nSelect); }

int CListBox::GetSel(int nIndex) const { return (int)SendMessage(LB_GETSEL, (WPARAM)nIndex); }

// Here the flag travels in wParam and the index in lParam, the reverse of the usual order. It is
// for multiple-selection lists, where an index of -1 changes all items.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return (int)SendMessage(LB_SETSEL, (WPARAM)bSelect, (LPARAM)nIndex); }

int CListBox::GetSelCount() const { return (int)SendMessage(LB_GETSELCOUNT); }

// rgIndex must have room for nMaxItems integers; a single-selection list answers LB_ERR.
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
    // A request handled here ends with TRUE and does not reach the base class.
    if (COwnerDraw::ReflectDrawAndMeasure(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
