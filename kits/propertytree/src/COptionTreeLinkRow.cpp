// The link row of the property tree.
#include "COptionTreeLinkRow.h"
#include "COptionTree.h"
#include "CDC.h"
#include "CClientDC.h"

#include <shellapi.h>

// Shows a text as a link in the value cell and, when activated, either opens its target through
// the shell or, with OT_LINK_NOTIFY, only reports the activation. The shown text lives in a hidden
// window and the target in m_target; CreateLinkRow and SetLinkTarget set both to the same text.
// GetTextRect measures where the text stands, and both the click and the cursor are tested against
// it. Until CreateLinkRow has made the window, nothing is drawn or followed.
COptionTreeLinkRow::COptionTreeLinkRow()
    : COptionTreeRow(OT_ROW_LINK), m_options(0), m_linkColor(RGB(0, 0, 255)), m_hoverColor(RGB(0, 0, 255)),
      m_visitedColor(RGB(128, 0, 128))
{
}

COptionTreeLinkRow::~COptionTreeLinkRow()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL COptionTreeLinkRow::CreateLinkRow(DWORD options, const CString& text, COLORREF linkColor,
                                       COLORREF hoverColor, COLORREF visitedColor)
{
    CWnd* area = GetRowArea();
    if (area == NULL || area->m_hWnd == NULL || m_hWnd != NULL)
        return FALSE;
    // The window holds the shown text; the row area draws it and takes the
    // clicks, so the window itself stays hidden.
    LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_HAND), NULL);
    if (!CreateEx(0, cls, text, WS_CHILD, CRect(0, 0, 0, 0), area, 0))
        return FALSE;
    // Stored only once the window exists, so a failed call leaves the row as it was and can be
    // repeated.
    m_options = options;
    m_target = text;
    m_linkColor = linkColor;
    m_hoverColor = hoverColor;
    m_visitedColor = visitedColor;
    return TRUE;
}

void COptionTreeLinkRow::SetLinkTarget(const CString& text)
{
    m_target = text;
    if (m_hWnd != NULL)
        SetWindowText(text);
    InvalidateRow();
}

CRect COptionTreeLinkRow::GetTextRect(const RECT& valueCell) const
{
    CRect rect(valueCell.left + 3, valueCell.top, valueCell.left + 3, valueCell.bottom);
    COptionTree* tree = GetOptionTree();
    // This rectangle has no width, so no point is inside it and neither click nor hand cursor
    // applies.
    if (m_hWnd == NULL || tree == NULL || tree->m_hWnd == NULL)
        return rect;
    CString text;
    GetWindowText(text);
    CClientDC dc(tree);
    CFont* old = dc.SelectObject(tree->GetLinkFont());
    CSize extent = dc.GetTextExtent(text);
    dc.SelectObject(old);
    int textTop = valueCell.top + (valueCell.bottom - valueCell.top - extent.cy) / 2;
    // In a cell from 100 to 200 across and 0 to 20 down, a text of 60 by 14 gives 103 to 163 and 3
    // to 17. A text 150 wide is cut at 198, where drawing ends too.
    rect.SetRect(valueCell.left + 3, textTop, valueCell.left + 3 + extent.cx, textTop + extent.cy);
    if (rect.right > valueCell.right - 2)
        rect.right = valueCell.right - 2;
    return rect;
}

void COptionTreeLinkRow::DrawValue(CDC* dc, RECT valueCell)
{
    if (m_hWnd == NULL)
        return;
    CString text;
    GetWindowText(text);
    COptionTree* tree = GetOptionTree();
    CFont* old = tree != NULL ? dc->SelectObject(tree->GetLinkFont()) : NULL;
    // The base class's colour decides: if it is the system's grey, the link is drawn grey as well.
    COLORREF color = GetValueTextColor() == ::GetSysColor(COLOR_GRAYTEXT) ? ::GetSysColor(COLOR_GRAYTEXT)
                                                                          : m_linkColor;
    dc->SetTextColor(color);
    // The insets of 3 and 2 pixels must match GetTextRect, or the clickable area drifts away from
    // the text.
    CRect rect(valueCell.left + 3, valueCell.top, valueCell.right - 2, valueCell.bottom);
    dc->DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (old != NULL)
        dc->SelectObject(old);
}

void COptionTreeLinkRow::Activate()
{
    if (m_hWnd == NULL || IsReadOnly() || GetOptionTree() == NULL)
        return;
    // The application's handler decides what the link does; the shell is not called in this case.
    if (m_options & OT_LINK_NOTIFY) {
        NotifyCommitted();
        return;
    }
    if (!m_target.IsEmpty())
        ::ShellExecuteW(GetOptionTree()->m_hWnd, L"open", m_target.ToWide().c_str(), NULL, NULL, SW_SHOWNORMAL);
}

void COptionTreeLinkRow::OnValueClick(CPoint pt, const RECT& valueCell)
{
    // Only a click on the text itself follows the link.
    if (GetTextRect(valueCell).PtInRect(pt))
        Activate();
}

// NULL outside the text lets the row area fall back to its default cursor.
HCURSOR COptionTreeLinkRow::GetValueCursor(CPoint pt, const RECT& valueCell) const
{
    if (GetTextRect(valueCell).PtInRect(pt))
        return ::LoadCursorW(NULL, IDC_HAND);
    return NULL;
}
