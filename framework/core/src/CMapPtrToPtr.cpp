// CMapPtrToPtr: the map's members over the shared hash table
// (CHashTable.h). They are not inline, so entries are allocated and freed
// inside Framework.dll.
#include "CMapPtrToPtr.h"

IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

CMapPtrToPtr::CMapPtrToPtr() {}

CMapPtrToPtr::~CMapPtrToPtr() {}

BOOL CMapPtrToPtr::Lookup(void* key, void*& value) const { return m_table.Lookup(key, value); }

void CMapPtrToPtr::SetAt(void* key, void* value) { m_table.FindOrAdd(key) = value; }

void*& CMapPtrToPtr::operator[](void* key) { return m_table.FindOrAdd(key); }

BOOL CMapPtrToPtr::RemoveKey(void* key) { return m_table.Remove(key); }

void CMapPtrToPtr::RemoveAll() { m_table.RemoveAll(); }

POSITION CMapPtrToPtr::GetStartPosition() const { return m_table.GetStartPosition(); }

void CMapPtrToPtr::GetNextAssoc(POSITION& pos, void*& key, void*& value) const
{
    m_table.GetNext(pos, key, value);
}
