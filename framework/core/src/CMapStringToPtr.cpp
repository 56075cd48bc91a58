// CMapStringToPtr: the map's members over the shared hash table
// (CHashTable.h). They are not inline, so entries are allocated and freed
// inside Framework.dll.
#include "CMapStringToPtr.h"

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)

CMapStringToPtr::CMapStringToPtr() {}

CMapStringToPtr::~CMapStringToPtr() {}

BOOL CMapStringToPtr::Lookup(const CString& key, void*& value) const { return m_table.Lookup(key, value); }

void CMapStringToPtr::SetAt(const CString& key, void* value) { m_table.FindOrAdd(key) = value; }

void*& CMapStringToPtr::operator[](const CString& key) { return m_table.FindOrAdd(key); }

BOOL CMapStringToPtr::RemoveKey(const CString& key) { return m_table.Remove(key); }

void CMapStringToPtr::RemoveAll() { m_table.RemoveAll(); }

POSITION CMapStringToPtr::GetStartPosition() const { return m_table.GetStartPosition(); }

void CMapStringToPtr::GetNextAssoc(POSITION& pos, CString& key, void*& value) const
{
    m_table.GetNext(pos, key, value);
}
