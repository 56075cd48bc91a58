// CDynamicData: a column of the data table over its compact cell storage.
#include "CDynamicData.h"
#include "CArchive.h"

#include <cstring>
#include <vector>

IMPLEMENT_SERIAL(CDynamicData, CObject, 1)

CDynamicData::CDynamicData() : m_itemId(0) {}

CDynamicData::CDynamicData(const CString& name, int itemId) : m_name(name), m_itemId(itemId) {}

CDynamicData::~CDynamicData() { RemoveAll(); }

CDataCell CDynamicData::GetCellAt(int position) const
{
    if (position < 0 || position >= m_cells.GetCount()) return CDataCell();
    return CDataCell(&m_cells, position);
}

BOOL CDynamicData::GetTextAt(int position, CString& text) const
{
    const char* bytes;
    UINT length;
    if (!m_cells.GetText(position, &bytes, &length)) return FALSE;
    // Into the caller's string, reusing its block: a grid or a print run reads
    // every cell through one string.
    if (length == 0)
        text.Empty();
    else
        std::memcpy(text.GetBufferSetLength(static_cast<int>(length)), bytes, length);
    return TRUE;
}

BOOL CDynamicData::GetKeyAt(int position, int* key) const { return m_cells.GetKey(position, key) ? TRUE : FALSE; }

BOOL CDynamicData::Add(const CString& text, int key)
{
    m_cells.Append(key, text.GetString(), static_cast<UINT>(text.GetLength()));
    return TRUE;
}

BOOL CDynamicData::SetTextByKey(int key, const CString& text)
{
    int position = m_cells.FindKey(key);
    if (position < 0) return FALSE;
    m_cells.SetText(position, text.GetString(), static_cast<UINT>(text.GetLength()));
    return TRUE;
}

BOOL CDynamicData::RemoveByKey(int key) { return RemoveAt(m_cells.FindKey(key)); }

BOOL CDynamicData::RemoveAt(int position)
{
    if (position < 0 || position >= m_cells.GetCount()) return FALSE;
    m_cells.RemoveAt(position);
    return TRUE;
}

void CDynamicData::RemoveAll() { m_cells.Clear(); }

void CDynamicData::GetLongestTexts(std::vector<CString>& texts) const
{
    texts.clear();
    for (const std::string& text : m_cells.LongestTexts()) texts.emplace_back(text.data(), static_cast<int>(text.size()));
}

BOOL CDynamicData::CopyKeysFrom(const CDynamicData* other)
{
    std::vector<int> keys;
    keys.reserve(other->GetCount());
    other->m_cells.ForEach([&keys](int key, const char*, UINT) { keys.push_back(key); });
    RemoveAll();
    for (int key : keys) m_cells.Append(key, nullptr, 0);
    return TRUE;
}

void CDynamicData::CopyCellsFrom(const CDynamicData* other)
{
    if (other == this) return;
    RemoveAll();
    other->m_cells.ForEach([this](int key, const char* bytes, UINT length) { m_cells.Append(key, bytes, length); });
}

BOOL CDynamicData::HasTexts() const
{
    bool found = false;
    m_cells.ForEach([&found](int, const char*, UINT length) { found = found || length > 0; });
    return found;
}

void CDynamicData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_itemId << m_cells.GetCount();
        // Block by block, each text straight from the column's storage.
        m_cells.ForEach([&ar](int key, const char* bytes, UINT length) {
            ar << key;
            ar.WriteString(bytes, length);
        });
    } else {
        int count = 0;
        ar >> m_name >> m_itemId >> count;
        // Cells are appended one by one, so the count reserves nothing: a
        // negative one reads as none, a too large one ends at the file's end.
        for (int i = 0; i < count; ++i) {
            int key = 0;
            ar >> key;
            UINT length = ar.ReadString([this](UINT n) { return m_cells.BeginAppend(n); });
            m_cells.EndAppend(key, length);
        }
    }
}
