// CMapStringToPtr: chained hash table, power-of-two bucket count, doubled
// when the entries outnumber the buckets.
#include "CMapStringToPtr.h"
#include "CMemoryException.h"

#include <cstdlib>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)

namespace {
const UINT kInitialBuckets = 16;

// FNV-1a over the key's bytes.
UINT HashKey(const CString& key)
{
    UINT hash = 2166136261u;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(key.GetString());
    for (int i = 0, n = key.GetLength(); i < n; ++i) {
        hash ^= p[i];
        hash *= 16777619u;
    }
    return hash;
}

inline bool SameKey(const CString& a, const CString& b)
{
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetString(), b.GetString(), (size_t)a.GetLength()) == 0;
}
}

CMapStringToPtr::CMapStringToPtr() : m_pHashTable(nullptr), m_nHashTableSize(0), m_nCount(0) {}

CMapStringToPtr::~CMapStringToPtr()
{
    RemoveAll();
}

CMapStringToPtr::CAssoc* CMapStringToPtr::Find(const CString& key, UINT hash) const
{
    if (m_pHashTable == nullptr)
        return nullptr;
    for (CAssoc* a = m_pHashTable[hash & (m_nHashTableSize - 1)]; a != nullptr; a = a->pNext) {
        if (a->nHashValue == hash && SameKey(a->key, key))
            return a;
    }
    return nullptr;
}

void CMapStringToPtr::Grow()
{
    UINT newSize = m_nHashTableSize ? m_nHashTableSize * 2 : kInitialBuckets;
    CAssoc** table = static_cast<CAssoc**>(std::calloc(newSize, sizeof(CAssoc*)));
    if (table == nullptr) {
        if (m_pHashTable != nullptr)
            return;   // keep working with longer chains
        throw CMemoryException();
    }
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
        CAssoc* a = m_pHashTable[b];
        while (a != nullptr) {
            CAssoc* next = a->pNext;
            CAssoc*& head = table[a->nHashValue & (newSize - 1)];
            a->pNext = head;
            head = a;
            a = next;
        }
    }
    std::free(m_pHashTable);
    m_pHashTable = table;
    m_nHashTableSize = newSize;
}

BOOL CMapStringToPtr::Lookup(const CString& key, void*& value) const
{
    CAssoc* a = Find(key, HashKey(key));
    if (a == nullptr)
        return FALSE;
    value = a->value;
    return TRUE;
}

void CMapStringToPtr::SetAt(const CString& key, void* value)
{
    (*this)[key] = value;
}

void*& CMapStringToPtr::operator[](const CString& key)
{
    UINT hash = HashKey(key);
    CAssoc* a = Find(key, hash);
    if (a != nullptr)
        return a->value;
    if (m_pHashTable == nullptr || (UINT)m_nCount >= m_nHashTableSize)
        Grow();
    a = new (std::nothrow) CAssoc{nullptr, hash, key, nullptr};
    if (a == nullptr)
        throw CMemoryException();
    CAssoc*& head = m_pHashTable[hash & (m_nHashTableSize - 1)];
    a->pNext = head;
    head = a;
    ++m_nCount;
    return a->value;
}

BOOL CMapStringToPtr::RemoveKey(const CString& key)
{
    if (m_pHashTable == nullptr)
        return FALSE;
    UINT hash = HashKey(key);
    for (CAssoc** link = &m_pHashTable[hash & (m_nHashTableSize - 1)]; *link != nullptr; link = &(*link)->pNext) {
        CAssoc* a = *link;
        if (a->nHashValue == hash && SameKey(a->key, key)) {
            *link = a->pNext;
            delete a;
            --m_nCount;
            return TRUE;
        }
    }
    return FALSE;
}

void CMapStringToPtr::RemoveAll()
{
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
        CAssoc* a = m_pHashTable[b];
        while (a != nullptr) {
            CAssoc* next = a->pNext;
            delete a;
            a = next;
        }
    }
    std::free(m_pHashTable);
    m_pHashTable = nullptr;
    m_nHashTableSize = 0;
    m_nCount = 0;
}

POSITION CMapStringToPtr::GetStartPosition() const
{
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
        if (m_pHashTable[b] != nullptr)
            return reinterpret_cast<POSITION>(m_pHashTable[b]);
    }
    return nullptr;
}

void CMapStringToPtr::GetNextAssoc(POSITION& pos, CString& key, void*& value) const
{
    CAssoc* a = reinterpret_cast<CAssoc*>(pos);
    if (a == nullptr)
        return;
    key = a->key;
    value = a->value;
    CAssoc* next = a->pNext;
    for (UINT b = (a->nHashValue & (m_nHashTableSize - 1)) + 1; next == nullptr && b < m_nHashTableSize; ++b)
        next = m_pHashTable[b];
    pos = reinterpret_cast<POSITION>(next);
}
