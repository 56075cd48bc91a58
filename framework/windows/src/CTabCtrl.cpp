// CTabCtrl: the tab control of comctl32.
#include "CTabCtrl.h"

#include <string>

// Wraps the comctl32 tab control: Create registers the class and makes the window, and the rest
// sends TCM_ messages, converting text between CString and UTF-16.
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::CTabCtrl() {}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    INITCOMMONCONTROLSEX init = { sizeof(init), ICC_TAB_CLASSES };
    InitCommonControlsEx(&init);
    return CWnd::Create(WC_TABCONTROLW, NULL, dwStyle, rect, pParentWnd, nID);
}

int CTabCtrl::InsertItem(int index, const char* text)
{
    // The item takes a writable pointer, so the copy must live until SendMessage returns.
    std::wstring wide = CString(text).ToWide();
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = &wide[0];
    return static_cast<int>(SendMessage(TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
}

int CTabCtrl::GetItemCount() const
{
    return static_cast<int>(::SendMessageW(m_hWnd, TCM_GETITEMCOUNT, 0, 0));
}

CString CTabCtrl::GetItemText(int index) const
{
    // Holds 255 characters and the terminator; longer labels are cut.
    wchar_t buffer[256] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 256;
    if (!::SendMessageW(m_hWnd, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item))) return CString();
    return CString::FromWide(buffer);
}

int CTabCtrl::GetCurSel() const
{
    return static_cast<int>(::SendMessageW(m_hWnd, TCM_GETCURSEL, 0, 0));
}

// Returns the previously selected index, or -1. The control sends no TCN_SELCHANGE for a change
// made this way.
int CTabCtrl::SetCurSel(int index)
{
    return static_cast<int>(SendMessage(TCM_SETCURSEL, index, 0));
}
