// The base and category row of the property tree.
#include "COptionTreeRow.h"
#include "COptionTree.h"

COptionTreeRow::COptionTreeRow() : COptionTreeRow(OT_ROW_CATEGORY) {}

COptionTreeRow::COptionTreeRow(int rowType)
    : m_rowType(rowType), m_readOnly(FALSE), m_labelCellColor(CLR_NONE), m_valueCellColor(CLR_NONE),
      m_expanded(FALSE), m_height(0), m_number(0), m_tree(NULL), m_parent(NULL), m_firstChild(NULL),
      m_lastChild(NULL), m_nextSibling(NULL)
{
}

COptionTreeRow::~COptionTreeRow()
{
    if (m_tree != NULL && m_tree->m_activeRow == this)
        m_tree->m_activeRow = NULL;
}

void COptionTreeRow::SetLabel(const CString& label)
{
    m_label = label;
    InvalidateRow();
}

void COptionTreeRow::SetDescription(const CString& description)
{
    m_description = description;
    if (m_tree != NULL && m_tree->m_selected == this && m_tree->m_hWnd != NULL) {
        CRect info = m_tree->GetInfoPaneRect();
        m_tree->InvalidateRect(&info, FALSE);
    }
}

void COptionTreeRow::SetReadOnly(BOOL readOnly)
{
    m_readOnly = readOnly ? TRUE : FALSE;
    if (m_readOnly)
        CancelEditing();
    InvalidateRow();
}

void COptionTreeRow::SetLabelCellColor(COLORREF color)
{
    m_labelCellColor = color;
    InvalidateRow();
}

void COptionTreeRow::SetValueCellColor(COLORREF color)
{
    m_valueCellColor = color;
    InvalidateRow();
}

int COptionTreeRow::GetDepth() const
{
    int depth = 0;
    for (const COptionTreeRow* p = m_parent; p != NULL; p = p->m_parent)
        ++depth;
    return depth;
}

void COptionTreeRow::SetRowHeight(int height)
{
    if (height < 1)
        height = 1;
    if (height == m_height)
        return;
    m_height = height;
    if (m_tree != NULL)
        m_tree->RowHeightChanged(this);
}

void COptionTreeRow::DrawValue(CDC*, RECT) {}

void COptionTreeRow::OnValueClick(CPoint, const RECT&)
{
    Activate();
}

BOOL COptionTreeRow::NotifyCommitted()
{
    if (m_tree == NULL)
        return FALSE;
    m_tree->SendNotify(OT_NOTIFY_VALUE_COMMITTED, this);
    return m_tree != NULL;
}

COLORREF COptionTreeRow::GetValueTextColor() const
{
    if (m_readOnly || (m_tree != NULL && m_tree->m_hWnd != NULL && !m_tree->IsWindowEnabled()))
        return ::GetSysColor(COLOR_GRAYTEXT);
    return ::GetSysColor(COLOR_WINDOWTEXT);
}

CFont* COptionTreeRow::GetTreeFont() const
{
    return m_tree != NULL ? m_tree->GetTreeFont() : NULL;
}

CWnd* COptionTreeRow::GetRowArea() const
{
    return m_tree != NULL ? m_tree->GetRowArea() : NULL;
}

void COptionTreeRow::BeginEditing()
{
    if (m_tree != NULL)
        m_tree->BeginEditing(this);
}

void COptionTreeRow::EndEditing()
{
    if (m_tree != NULL)
        m_tree->EndEditing(this);
}

void COptionTreeRow::MoveToNeighbourRow(BOOL backward)
{
    if (m_tree != NULL && m_tree->m_list.m_hWnd != NULL)
        m_tree->m_list.MoveToEditableRow(this, backward);
}

BOOL COptionTreeRow::IsShiftDown()
{
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

void COptionTreeRow::FocusRowArea() const
{
    if (m_tree != NULL && m_tree->m_list.m_hWnd != NULL)
        m_tree->m_list.SetFocus();
}

void COptionTreeRow::InvalidateRow() const
{
    if (m_tree != NULL && m_tree->m_list.m_hWnd != NULL)
        m_tree->m_list.InvalidateRowArea(this);
}

BOOL COptionTreeRow::GetValueCell(RECT* cell) const
{
    if (m_tree == NULL || m_tree->m_list.m_hWnd == NULL)
        return FALSE;
    return m_tree->m_list.GetRowCells(this, NULL, NULL, cell);
}

COptionTree* COptionTreeRow::EnterModal()
{
    if (m_tree != NULL)
        ++m_tree->m_busy;
    return m_tree;
}

BOOL COptionTreeRow::LeaveModal(COptionTree* tree)
{
    if (tree != NULL)
        tree->LeaveBusy();
    return m_tree != NULL;
}
