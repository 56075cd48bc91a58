#include "CDynamicData.h"
#include "CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CDynamicData, CObject, 1)

namespace {
const int kCellsPerBlock = 1024;
}

CDynamicData::CDynamicData() : m_itemId(0), m_keysAscending(true), m_blockUsed(kCellsPerBlock) {}

CDynamicData::CDynamicData(const CString& name, int itemId)
    : m_name(name), m_itemId(itemId), m_keysAscending(true), m_blockUsed(kCellsPerBlock)
{
}

CDataCell* CDynamicData::NewCell(int key)
{
    CDataCell* cell;
    if (!m_freeCells.empty()) {
        cell = m_freeCells.back();
        m_freeCells.pop_back();
    } else {
        if (m_blockUsed == kCellsPerBlock) {
            m_blocks.emplace_back(new CDataCell[kCellsPerBlock]);
            m_blockUsed = 0;
        }
        cell = &m_blocks.back()[m_blockUsed++];
    }
    cell->m_key = key;
    return cell;
}

CDynamicData::~CDynamicData() { RemoveAll(); }

CDataCell* CDynamicData::GetCellAt(int position) const
{
    if (position < 0 || position >= GetCount()) return nullptr;
    return m_cells[position];
}

BOOL CDynamicData::GetTextAt(int position, CString& text) const
{
    CDataCell* cell = GetCellAt(position);
    if (!cell) return FALSE;
    text = cell->m_text;
    return TRUE;
}

BOOL CDynamicData::GetKeyAt(int position, int* key) const
{
    CDataCell* cell = GetCellAt(position);
    if (!cell) return FALSE;
    *key = cell->m_key;
    return TRUE;
}

void CDynamicData::NoteAppendedKey(int key)
{
    if (!m_cells.empty() && m_cells.back()->m_key > key) m_keysAscending = false;
}

BOOL CDynamicData::Add(const CString& text, int key)
{
    NoteAppendedKey(key);
    CDataCell* cell = NewCell(key);
    cell->m_text = text;
    m_cells.push_back(cell);
    return TRUE;
}

int CDynamicData::FindKey(int key) const
{
    if (m_keysAscending) {
        auto it = std::lower_bound(m_cells.begin(), m_cells.end(), key,
                                   [](const CDataCell* cell, int k) { return cell->m_key < k; });
        return (it != m_cells.end() && (*it)->m_key == key) ? static_cast<int>(it - m_cells.begin()) : -1;
    }
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i]->m_key == key) return static_cast<int>(i);
    return -1;
}

BOOL CDynamicData::SetTextByKey(int key, const CString& text)
{
    int index = FindKey(key);
    if (index < 0) return FALSE;
    m_cells[index]->m_text = text;
    return TRUE;
}

BOOL CDynamicData::RemoveByKey(int key)
{
    int index = FindKey(key);
    if (index < 0) return FALSE;
    CDataCell* cell = m_cells[index];
    cell->m_text.Empty();
    m_freeCells.push_back(cell);
    m_cells.erase(m_cells.begin() + index);
    return TRUE;
}

void CDynamicData::FreeCells()
{
    m_blocks.clear();
    m_freeCells.clear();
    m_blockUsed = kCellsPerBlock;
}

void CDynamicData::RemoveAll()
{
    m_cells.clear();
    FreeCells();
    m_keysAscending = true;
}

BOOL CDynamicData::CopyKeysFrom(const CDynamicData* other)
{
    std::vector<int> keys;
    keys.reserve(other->m_cells.size());
    for (const CDataCell* cell : other->m_cells) keys.push_back(cell->m_key);
    RemoveAll();
    m_cells.reserve(keys.size());
    for (int key : keys) Add(CString(), key);
    return TRUE;
}

void CDynamicData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_itemId << static_cast<int>(m_cells.size());
        for (const CDataCell* cell : m_cells) ar << cell->m_key << cell->m_text;
    } else {
        int count = 0;
        ar >> m_name >> m_itemId >> count;
        // Each cell takes at least a key and a one-byte length prefix.
        ar.CheckCount(count, 5);
        m_cells.reserve(m_cells.size() + count);
        for (int i = 0; i < count; ++i) {
            CDataCell* cell = NewCell(0);
            m_cells.push_back(cell);
            ar >> cell->m_key >> cell->m_text;
            if (i > 0 && m_cells[m_cells.size() - 2]->m_key > cell->m_key) m_keysAscending = false;
        }
    }
}
