// CDataCell: a cell read and written through its column's storage.
#include "CDataCell.h"
#include "CCellSequence.h"

// A cell without storage reads as key 0.
int CDataCell::GetKey() const
{
    int key = 0;
    if (m_cells) m_cells->GetKey(m_position, &key);
    return key;
}

CString CDataCell::GetText() const
{
    // Without storage the empty start values stand, so the result is an empty string.
    const char* bytes = "";
    UINT length = 0;
    if (m_cells) m_cells->GetText(m_position, &bytes, &length);
    return CString(bytes, static_cast<int>(length));
}

// Const because the text goes into the storage, not the cell.
void CDataCell::SetText(const CString& text) const
{
    if (m_cells) m_cells->SetText(m_position, text.GetString(), static_cast<UINT>(text.GetLength()));
}
