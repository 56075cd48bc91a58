// The drop-down list row of the property tree.
#include "COptionTreeComboRow.h"
#include "COptionTree.h"
#include "CDC.h"

namespace {
// Height of the opened list.
const int kDropHeight = 200;
}

BEGIN_MESSAGE_MAP(COptionTreeComboRow, CComboBox)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()

COptionTreeComboRow::COptionTreeComboRow()
    : COptionTreeRow(OT_ROW_COMBO), m_editing(FALSE), m_selectionBefore(CB_ERR)
{
}

COptionTreeComboRow::~COptionTreeComboRow()
{
    m_editing = FALSE;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL COptionTreeComboRow::CreateComboRow(DWORD extraStyle)
{
    CWnd* area = GetRowArea();
    if (area == NULL || area->m_hWnd == NULL || m_hWnd != NULL)
        return FALSE;
    DWORD style = (WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | extraStyle) & ~WS_VISIBLE;
    // A drop-down list without free text, whatever the extra style asks.
    style &= ~static_cast<DWORD>(CBS_SIMPLE | CBS_DROPDOWN);
    style |= CBS_DROPDOWNLIST;
    if (!CComboBox::Create(style, CRect(0, 0, 10, kDropHeight), area, 0))
        return FALSE;
    SetFont(GetTreeFont(), FALSE);
    COptionTree* tree = GetOptionTree();
    // The closed list fits into the row.
    int field = GetRowHeight() - 6;
    if (tree != NULL && field < tree->GetTextHeight())
        field = tree->GetTextHeight();
    SetItemHeight(-1, static_cast<UINT>(field));
    return TRUE;
}

void COptionTreeComboRow::DrawValue(CDC* dc, RECT valueCell)
{
    if (m_hWnd == NULL)
        return;
    CString text;
    GetWindowText(text);
    dc->SetTextColor(GetValueTextColor());
    CRect rect(valueCell.left + 3, valueCell.top, valueCell.right - 2, valueCell.bottom);
    dc->DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void COptionTreeComboRow::PlaceEditor(const RECT& valueCell)
{
    if (m_hWnd == NULL)
        return;
    MoveWindow(valueCell.left, valueCell.top, valueCell.right - valueCell.left, kDropHeight, TRUE);
}

void COptionTreeComboRow::Activate()
{
    if (m_hWnd == NULL || IsReadOnly() || GetOptionTree() == NULL)
        return;
    if (m_editing) {
        SetFocus();
        return;
    }
    RECT cell;
    if (!GetValueCell(&cell))
        return;
    BeginEditing();
    m_editing = TRUE;
    m_selectionBefore = GetCurSel();
    PlaceEditor(cell);
    ShowWindow(SW_SHOW);
    SetFocus();
}

void COptionTreeComboRow::OnValueClick(CPoint, const RECT&)
{
    // A click opens the list at once, as a drop-down list does.
    Activate();
    if (m_editing && GetCount() > 0)
        ShowDropDown(TRUE);
}

void COptionTreeComboRow::CancelEditing()
{
    if (!m_editing)
        return;
    m_editing = FALSE;
    if (GetDroppedState())
        ShowDropDown(FALSE);
    if (::GetFocus() == m_hWnd)
        FocusRowArea();
    ShowWindow(SW_HIDE);
    EndEditing();
}

BOOL COptionTreeComboRow::Finish(BOOL commit)
{
    if (!m_editing)
        return GetOptionTree() != NULL;
    m_editing = FALSE;
    if (GetDroppedState())
        ShowDropDown(FALSE);
    if (::GetFocus() == m_hWnd)
        FocusRowArea();
    ShowWindow(SW_HIDE);
    EndEditing();
    return commit ? NotifyCommitted() : TRUE;
}

void COptionTreeComboRow::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (m_editing && key == VK_TAB) {
        BOOL backward = IsShiftDown();
        if (Finish(TRUE))
            MoveToNeighbourRow(backward);
        return;
    }
    if (m_editing && !GetDroppedState()) {
        if (key == VK_RETURN) {
            // Leaving the list moves the focus inside the tree: that commits.
            FocusRowArea();
            return;
        }
        if (key == VK_ESCAPE) {
            SetCurSel(m_selectionBefore);
            Finish(FALSE);
            return;
        }
    }
    CComboBox::OnKeyDown(key, repeat, flags);
}

void COptionTreeComboRow::OnKillFocus(CWnd* newWnd)
{
    CComboBox::OnKillFocus(newWnd);
    // Wherever the focus goes, the chosen entry is committed.
    if (m_editing)
        Finish(TRUE);
}

LRESULT COptionTreeComboRow::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    LRESULT code = Default();
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (m_editing && msg != NULL && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB))
        code |= DLGC_WANTMESSAGE;
    return code;
}
