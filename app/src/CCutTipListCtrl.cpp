// CCutTipListCtrl: finds the cell under the mouse and whether its text fits.
#include "CCutTipListCtrl.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {
// A report cell draws its text this many pixels in from its edges, together.
const int kCellPadding = 12;
} // namespace

LRESULT CCutTipListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEMOVE) {
        PointAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        MSG relay = {m_hWnd, message, wParam, lParam, ::GetMessageTime(), {}};
        m_tip.Relay(relay);
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

void CCutTipListCtrl::PointAt(POINT point)
{
    LVHITTESTINFO hit = {};
    hit.pt = point;
    ::SendMessageW(m_hWnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    int item = (hit.flags & LVHT_ONITEM) ? hit.iItem : -1;
    int subItem = item >= 0 ? hit.iSubItem : -1;
    if (item == m_tipItem && subItem == m_tipSubItem)
        return;
    m_tipItem = item;
    m_tipSubItem = subItem;
    RECT rect = {};
    rect.top = subItem;
    rect.left = LVIR_BOUNDS;
    if (item < 0 || !::SendMessageW(m_hWnd, LVM_GETSUBITEMRECT, item, reinterpret_cast<LPARAM>(&rect))) {
        m_tip.Clear(m_hWnd);
        return;
    }
    // The first column's bounds are the whole row: its width is the column's.
    int width = static_cast<int>(::SendMessageW(m_hWnd, LVM_GETCOLUMNWIDTH, subItem, 0));
    if (subItem == 0)
        rect.right = rect.left + width;
    CString text = GetItemText(item, subItem);
    std::wstring wide = text.ToWide();
    int needed = static_cast<int>(::SendMessageW(m_hWnd, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    m_tip.Point(m_hWnd, rect, text, !text.IsEmpty() && needed + kCellPadding > width);
}
