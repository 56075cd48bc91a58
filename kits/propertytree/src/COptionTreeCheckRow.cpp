// The check-box row of the property tree.
#include "COptionTreeCheckRow.h"
#include "COptionTree.h"
#include "CPaintDC.h"

namespace {
const int kBoxSize = 13;
}

BEGIN_MESSAGE_MAP(COptionTreeCheckRow, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()

COptionTreeCheckRow::COptionTreeCheckRow()
    : COptionTreeRow(OT_ROW_CHECK), m_options(0), m_checked(FALSE), m_editing(FALSE), m_toggled(FALSE),
      m_checkedBefore(FALSE)
{
}

COptionTreeCheckRow::~COptionTreeCheckRow()
{
    m_editing = FALSE;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL COptionTreeCheckRow::CreateCheckRow(BOOL checked, DWORD options)
{
    CWnd* area = GetRowArea();
    if (area == NULL || area->m_hWnd == NULL || m_hWnd != NULL)
        return FALSE;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), NULL);
    if (!CreateEx(0, cls, NULL, WS_CHILD, CRect(0, 0, 10, 10), area, 0))
        return FALSE;
    m_options = options;
    m_checked = checked ? TRUE : FALSE;
    return TRUE;
}

void COptionTreeCheckRow::SetCheckTexts(const CString& checkedText, const CString& uncheckedText)
{
    m_checkedText = checkedText;
    m_uncheckedText = uncheckedText;
    InvalidateRow();
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void COptionTreeCheckRow::SetChecked(BOOL checked)
{
    m_checked = checked ? TRUE : FALSE;
    InvalidateRow();
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

CRect COptionTreeCheckRow::GetBoxRect(const RECT& valueCell) const
{
    if (!(m_options & OT_CHECK_SHOW_BOX))
        return CRect(valueCell);
    int top = valueCell.top + (valueCell.bottom - valueCell.top - kBoxSize) / 2;
    return CRect(valueCell.left + 3, top, valueCell.left + 3 + kBoxSize, top + kBoxSize);
}

void COptionTreeCheckRow::Draw(CDC* dc, const RECT& cell, BOOL focused)
{
    int textLeft = cell.left + 3;
    if (m_options & OT_CHECK_SHOW_BOX) {
        CRect box = GetBoxRect(cell);
        UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
        if (m_checked)
            state |= DFCS_CHECKED;
        if (IsReadOnly() || GetValueTextColor() == ::GetSysColor(COLOR_GRAYTEXT))
            state |= DFCS_INACTIVE;
        ::DrawFrameControl(dc->GetSafeHdc(), &box, DFC_BUTTON, state);
        textLeft = box.right + 4;
    }
    if (m_options & OT_CHECK_SHOW_TEXT) {
        const CString& text = m_checked ? m_checkedText : m_uncheckedText;
        CRect rect(textLeft, cell.top, cell.right - 2, cell.bottom);
        dc->SetTextColor(GetValueTextColor());
        dc->SetBkMode(TRANSPARENT);
        dc->DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (focused) {
            CSize extent = dc->GetTextExtent(text);
            CRect mark(textLeft - 1, rect.top + 2, textLeft + extent.cx + 1, rect.bottom - 2);
            dc->DrawFocusRect(&mark);
        }
    }
}

void COptionTreeCheckRow::DrawValue(CDC* dc, RECT valueCell)
{
    Draw(dc, valueCell, FALSE);
}

void COptionTreeCheckRow::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    COLORREF back = GetValueCellColor() != CLR_NONE ? GetValueCellColor() : ::GetSysColor(COLOR_WINDOW);
    dc.FillSolidRect(&client, back);
    CFont* font = GetTreeFont();
    CFont* old = font != NULL ? dc.SelectObject(font) : NULL;
    Draw(&dc, client, ::GetFocus() == m_hWnd);
    if (old != NULL)
        dc.SelectObject(old);
}

BOOL COptionTreeCheckRow::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void COptionTreeCheckRow::PlaceEditor(const RECT& valueCell)
{
    if (m_hWnd != NULL)
        MoveWindow(&valueCell, TRUE);
}

void COptionTreeCheckRow::Activate()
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
    m_toggled = FALSE;
    m_checkedBefore = m_checked;
    PlaceEditor(cell);
    ShowWindow(SW_SHOW);
    SetFocus();
}

void COptionTreeCheckRow::OnValueClick(CPoint pt, const RECT& valueCell)
{
    Activate();
    if (m_editing && GetBoxRect(valueCell).PtInRect(pt))
        Toggle();
}

void COptionTreeCheckRow::Toggle()
{
    m_checked = !m_checked;
    m_toggled = !m_toggled;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
    InvalidateRow();
}

void COptionTreeCheckRow::CancelEditing()
{
    if (!m_editing)
        return;
    m_editing = FALSE;
    if (::GetFocus() == m_hWnd)
        FocusRowArea();
    ShowWindow(SW_HIDE);
    EndEditing();
}

BOOL COptionTreeCheckRow::Finish(BOOL commit)
{
    if (!m_editing)
        return GetOptionTree() != NULL;
    BOOL changed = m_toggled;
    m_editing = FALSE;
    m_toggled = FALSE;
    if (::GetFocus() == m_hWnd)
        FocusRowArea();
    ShowWindow(SW_HIDE);
    EndEditing();
    return commit && changed ? NotifyCommitted() : TRUE;
}

void COptionTreeCheckRow::OnLButtonDown(UINT, CPoint point)
{
    if (::GetFocus() != m_hWnd)
        SetFocus();
    CRect client;
    GetClientRect(&client);
    if (m_editing && GetBoxRect(client).PtInRect(point))
        Toggle();
}

void COptionTreeCheckRow::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);
}

void COptionTreeCheckRow::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (m_editing) {
        switch (key) {
        case VK_SPACE:
            Toggle();
            return;
        case VK_RETURN:
            // Leaving the editor moves the focus inside the tree: a toggled
            // box commits.
            FocusRowArea();
            return;
        case VK_ESCAPE:
            if (m_checked != m_checkedBefore)
                SetChecked(m_checkedBefore);
            Finish(FALSE);
            return;
        case VK_TAB: {
            BOOL backward = IsShiftDown();
            if (Finish(TRUE))
                MoveToNeighbourRow(backward);
            return;
        }
        default:
            break;
        }
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

void COptionTreeCheckRow::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    // Wherever the focus goes, a toggled box is committed.
    if (m_editing)
        Finish(TRUE);
    else if (m_hWnd != NULL)
        Invalidate(FALSE);
}

LRESULT COptionTreeCheckRow::OnGetDlgCode(WPARAM, LPARAM lParam)
{
    LRESULT code = DLGC_WANTCHARS;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg != NULL && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE || (m_editing && msg->wParam == VK_TAB)))
        code |= DLGC_WANTMESSAGE;
    return code;
}
