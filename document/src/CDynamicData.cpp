#include "CDynamicData.h"
#include "CArchive.h"

#include <vector>

IMPLEMENT_SERIAL(CDynamicData, CObject, 1)

CDynamicData::CDynamicData() : m_itemId(0) {}

CDynamicData::CDynamicData(const CString& name, int itemId) : m_name(name), m_itemId(itemId) {}

CDynamicData::~CDynamicData() { RemoveAll(); }

CDataCell* CDynamicData::GetCellAt(int position) const { return m_cells.At(position); }

BOOL CDynamicData::GetTextAt(int position, CString& text) const
{
    CDataCell* cell = m_cells.At(position);
    if (!cell) return FALSE;
    text = cell->m_text;
    return TRUE;
}

BOOL CDynamicData::GetKeyAt(int position, int* key) const
{
    CDataCell* cell = m_cells.At(position);
    if (!cell) return FALSE;
    *key = cell->m_key;
    return TRUE;
}

BOOL CDynamicData::Add(const CString& text, int key)
{
    m_cells.Append(key)->m_text = text;
    return TRUE;
}

BOOL CDynamicData::SetTextByKey(int key, const CString& text)
{
    CDataCell* cell = m_cells.At(m_cells.FindKey(key));
    if (!cell) return FALSE;
    cell->m_text = text;
    return TRUE;
}

BOOL CDynamicData::RemoveByKey(int key)
{
    int position = m_cells.FindKey(key);
    if (position < 0) return FALSE;
    m_cells.RemoveAt(position);
    return TRUE;
}

void CDynamicData::RemoveAll() { m_cells.Clear(); }

BOOL CDynamicData::CopyKeysFrom(const CDynamicData* other)
{
    std::vector<int> keys;
    keys.reserve(other->GetCount());
    for (int i = 0; i < other->GetCount(); ++i) keys.push_back(other->m_cells.At(i)->m_key);
    RemoveAll();
    for (int key : keys) m_cells.Append(key);
    return TRUE;
}

void CDynamicData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_itemId << m_cells.GetCount();
        for (int i = 0; i < m_cells.GetCount(); ++i) {
            const CDataCell* cell = m_cells.At(i);
            ar << cell->m_key << cell->m_text;
        }
    } else {
        int count = 0;
        ar >> m_name >> m_itemId >> count;
        // Each cell takes at least a key and a one-byte length prefix.
        ar.CheckCount(count, 5);
        for (int i = 0; i < count; ++i) {
            int key = 0;
            ar >> key;
            ar >> m_cells.Append(key)->m_text;
        }
    }
}
