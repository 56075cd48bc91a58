// CComboBox: the combo-box control.
#include "CComboBox.h"
#include "COwnerDraw.h"
#include "CWin32Text.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() {}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(const char* text)
{
    return (int)CWin32Text::SendText(m_hWnd, CB_ADDSTRING, 0, text);
}

int CComboBox::InsertString(int nIndex, const char* text)
{
    return (int)CWin32Text::SendText(m_hWnd, CB_INSERTSTRING, (WPARAM)nIndex, text);
}

int CComboBox::DeleteString(UINT nIndex) { return (int)SendMessage(CB_DELETESTRING, nIndex); }

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

int CComboBox::GetCount() const { return (int)SendMessage(CB_GETCOUNT); }

int CComboBox::GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }

int CComboBox::SetCurSel(int nSelect) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)nSelect); }

void CComboBox::GetLBText(int nIndex, CString& text) const
{
    CWin32Text::ItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, text);
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    return CWin32Text::ItemTextLength(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex);
}

int CComboBox::FindString(int nStartAfter, const char* text) const
{
    return (int)CWin32Text::SendText(m_hWnd, CB_FINDSTRING, (WPARAM)nStartAfter, text);
}

int CComboBox::FindStringExact(int nIndexStart, const char* text) const
{
    return (int)CWin32Text::SendText(m_hWnd, CB_FINDSTRINGEXACT, (WPARAM)nIndexStart, text);
}

int CComboBox::SelectString(int nStartAfter, const char* text)
{
    return (int)CWin32Text::SendText(m_hWnd, CB_SELECTSTRING, (WPARAM)nStartAfter, text);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return (int)SendMessage(CB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData);
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)nIndex); }

int CComboBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }

void* CComboBox::GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return (int)SendMessage(CB_SETITEMHEIGHT, (WPARAM)nIndex, (LPARAM)cyItemHeight);
}

int CComboBox::GetItemHeight(int nIndex) const { return (int)SendMessage(CB_GETITEMHEIGHT, (WPARAM)nIndex); }

void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, (WPARAM)bShowIt); }

BOOL CComboBox::GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE); }

void CComboBox::GetDroppedControlRect(LPRECT lprect) const { SendMessage(CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)lprect); }

int CComboBox::SetDroppedWidth(UINT nWidth) { return (int)SendMessage(CB_SETDROPPEDWIDTH, nWidth); }

int CComboBox::GetDroppedWidth() const { return (int)SendMessage(CB_GETDROPPEDWIDTH); }

BOOL CComboBox::LimitText(int nMaxChars) { return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)nMaxChars); }

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (COwnerDraw::ReflectDrawAndMeasure(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
