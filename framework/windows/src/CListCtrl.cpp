// CListCtrl: the list-view control of comctl32.
#include "CListCtrl.h"

#include <string>

// Drives the list-view control by messages, converting text to UTF-16 on the way in and back on
// the way out. Texts and item structures are locals, which is enough because SendMessage returns
// only after the control has dealt with them. Selected items are walked with a POSITION that holds
// the index plus one, so that index 0 differs from NULL.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() {}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    INITCOMMONCONTROLSEX init = { sizeof(init), ICC_LISTVIEW_CLASSES };
    // Registers the list-view window class, which must exist before the window can be created.
    InitCommonControlsEx(&init);
    return CWnd::Create(WC_LISTVIEWW, NULL, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, const char* heading, int nFormat, int nWidth, int nSubItem)
{
    std::wstring wide = CString(heading).ToWide();
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    column.pszText = const_cast<wchar_t*>(wide.c_str());
    // -1 stands for "not given": the mask bit stays off and the control ignores the field. The
    // same holds for nSubItem.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return (int)SendMessage(LVM_INSERTCOLUMNW, (WPARAM)nCol, (LPARAM)&column);
}

BOOL CListCtrl::DeleteColumn(int nCol) { return (BOOL)SendMessage(LVM_DELETECOLUMN, (WPARAM)nCol); }

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    return (BOOL)SendMessage(LVM_SETCOLUMNWIDTH, (WPARAM)nCol, MAKELPARAM(cx, 0));
}

int CListCtrl::GetColumnWidth(int nCol) const { return (int)SendMessage(LVM_GETCOLUMNWIDTH, (WPARAM)nCol); }

// The returned index is the one to use afterwards: a sorted control may place the item elsewhere,
// and an nItem beyond the end appends.
int CListCtrl::InsertItem(int nItem, const char* text)
{
    std::wstring wide = CString(text).ToWide();
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<wchar_t*>(wide.c_str());
    return (int)SendMessage(LVM_INSERTITEMW, 0, (LPARAM)&item);
}

int CListCtrl::InsertItem(int nItem, const char* text, int nImage)
{
    std::wstring wide = CString(text).ToWide();
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.iImage = nImage;
    item.pszText = const_cast<wchar_t*>(wide.c_str());
    return (int)SendMessage(LVM_INSERTITEMW, 0, (LPARAM)&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* text)
{
    std::wstring wide = CString(text).ToWide();
    LVITEMW item = {};
    // No mask is needed: this message takes the item from wParam and reads only the subitem and
    // the text pointer.
    item.iSubItem = nSubItem;
    item.pszText = const_cast<wchar_t*>(wide.c_str());
    return (BOOL)SendMessage(LVM_SETITEMTEXTW, (WPARAM)nItem, (LPARAM)&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // The control gives no length: grow the buffer until the text fits.
    std::wstring buffer(256, L'\0');
    for (;;) {
        LVITEMW item = {};
        item.iSubItem = nSubItem;
        item.pszText = &buffer[0];
        item.cchTextMax = (int)buffer.size();
        int copied = (int)SendMessage(LVM_GETITEMTEXTW, (WPARAM)nItem, (LPARAM)&item);
        // A completely filled buffer may mean a cut text: 255 characters in a buffer of 256 cause
        // another try with 1024. Growth by four reaches 1048576 after six rounds, and there the
        // text is taken as it is, so the loop ends.
        if (copied < (int)buffer.size() - 1 || buffer.size() >= (1u << 20))
            return CString::FromWide(buffer.c_str(), copied > 0 ? copied : 0);
        buffer.assign(buffer.size() * 4, L'\0');
    }
}

int CListCtrl::GetItemCount() const { return (int)SendMessage(LVM_GETITEMCOUNT); }

BOOL CListCtrl::DeleteItem(int nItem) { return (BOOL)SendMessage(LVM_DELETEITEM, (WPARAM)nItem); }

BOOL CListCtrl::DeleteAllItems() { return (BOOL)SendMessage(LVM_DELETEALLITEMS); }

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = (LPARAM)dwData;
    return (BOOL)SendMessage(LVM_SETITEMW, 0, (LPARAM)&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A failed read gives 0, which a caller cannot tell from a stored 0.
    if (!SendMessage(LVM_GETITEMW, 0, (LPARAM)&item))
        return 0;
    return (DWORD_PTR)item.lParam;
}

// Only the bits set in nMask change; an nItem of -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEMW item = {};
    item.state = nState;
    item.stateMask = nMask;
    return (BOOL)SendMessage(LVM_SETITEMSTATE, (WPARAM)nItem, (LPARAM)&item);
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return (UINT)SendMessage(LVM_GETITEMSTATE, (WPARAM)nItem, (LPARAM)nMask);
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return (BOOL)SendMessage(LVM_ENSUREVISIBLE, (WPARAM)nItem, (LPARAM)bPartialOK);
}

// The search begins after nItem and leaves it out, so -1 starts at the first item; the result is
// -1 when nothing matches.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return (int)SendMessage(LVM_GETNEXTITEM, (WPARAM)nItem, MAKELPARAM(nFlags, 0));
}

UINT CListCtrl::GetSelectedCount() const { return (UINT)SendMessage(LVM_GETSELECTEDCOUNT); }

// A position is the item index plus one (NULL: no more).
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int first = GetNextItem(-1, LVNI_SELECTED);
    return first < 0 ? NULL : reinterpret_cast<POSITION>((INT_PTR)first + 1);
}

// With items 2 and 5 selected, pos starts at 3; the first call returns 2 and sets pos to 6, the
// second returns 5 and sets NULL. The next index is fixed before the return, so deleting the
// returned item inside the loop shifts the items under pos. Call it only with a pos that is not
// NULL.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int item = (int)(reinterpret_cast<INT_PTR>(pos) - 1);
    int next = GetNextItem(item, LVNI_SELECTED);
    pos = next < 0 ? NULL : reinterpret_cast<POSITION>((INT_PTR)next + 1);
    return item;
}

// A wParam of 0 means no mask, so the whole set of extended styles is replaced. To add one,
// combine it with GetExtendedStyle first; the result is the previous set.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    return (DWORD)SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)dwNewStyle);
}

DWORD CListCtrl::GetExtendedStyle() const { return (DWORD)SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE); }
