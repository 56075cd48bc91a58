// The static-text row of the property tree.
#include "COptionTreeStaticRow.h"
#include "COptionTree.h"
#include "CDC.h"

COptionTreeStaticRow::COptionTreeStaticRow() : COptionTreeRow(OT_ROW_STATIC), m_created(FALSE) {}

BOOL COptionTreeStaticRow::CreateStaticRow(const char* text)
{
    if (GetOptionTree() == NULL || m_created)
        return FALSE;
    m_created = TRUE;
    if (text != NULL)
        SetStaticText(text);
    return TRUE;
}

void COptionTreeStaticRow::SetStaticText(const CString& text)
{
    m_text = text;
    InvalidateRow();
}

void COptionTreeStaticRow::DrawValue(CDC* dc, RECT valueCell)
{
    dc->SetTextColor(GetValueTextColor());
    CRect rect(valueCell.left + 3, valueCell.top, valueCell.right - 2, valueCell.bottom);
    dc->DrawText(m_text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
