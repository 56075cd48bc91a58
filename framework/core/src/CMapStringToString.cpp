// CMapStringToString: the map's members over the shared hash table
// (CHashTable.h). They are not inline, so entries are allocated and freed
// inside Framework.dll.
#include "CMapStringToString.h"

IMPLEMENT_DYNAMIC(CMapStringToString, CObject)

CMapStringToString::CMapStringToString() {}

CMapStringToString::~CMapStringToString() {}

BOOL CMapStringToString::Lookup(const CString& key, CString& value) const
{
    return m_table.Lookup(key, value);
}

void CMapStringToString::SetAt(const CString& key, const CString& value) { m_table.FindOrAdd(key) = value; }

CString& CMapStringToString::operator[](const CString& key) { return m_table.FindOrAdd(key); }

BOOL CMapStringToString::RemoveKey(const CString& key) { return m_table.Remove(key); }

void CMapStringToString::RemoveAll() { m_table.RemoveAll(); }

POSITION CMapStringToString::GetStartPosition() const { return m_table.GetStartPosition(); }

void CMapStringToString::GetNextAssoc(POSITION& pos, CString& key, CString& value) const
{
    m_table.GetNext(pos, key, value);
}
