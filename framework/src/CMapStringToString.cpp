// CMapStringToString: chained hash table, power-of-two bucket count, doubled
// when the entries outnumber the buckets.
#include "CMapStringToString.h"
#include "CMemoryException.h"

#include <cstdlib>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CMapStringToString, CObject)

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

CMapStringToString::CMapStringToString() : m_pHashTable(nullptr), m_nHashTableSize(0), m_nCount(0) {}

CMapStringToString::~CMapStringToString()
{
    RemoveAll();
}

CMapStringToString::CAssoc* CMapStringToString::Find(const CString& key, UINT hash) const
{
    if (m_pHashTable == nullptr)
        return nullptr;
    for (CAssoc* a = m_pHashTable[hash & (m_nHashTableSize - 1)]; a != nullptr; a = a->pNext) {
        if (a->nHashValue == hash && SameKey(a->key, key))
            return a;
    }
    return nullptr;
}

void CMapStringToString::Grow()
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

BOOL CMapStringToString::Lookup(const CString& key, CString& value) const
{
    CAssoc* a = Find(key, HashKey(key));
    if (a == nullptr)
        return FALSE;
    value = a->value;
    return TRUE;
}

void CMapStringToString::SetAt(const CString& key, const CString& value)
{
    (*this)[key] = value;
}

CString& CMapStringToString::operator[](const CString& key)
{
    UINT hash = HashKey(key);
    CAssoc* a = Find(key, hash);
    if (a != nullptr)
        return a->value;
    if (m_pHashTable == nullptr || (UINT)m_nCount >= m_nHashTableSize)
        Grow();
    a = new (std::nothrow) CAssoc{nullptr, hash, key, CString()};
    if (a == nullptr)
        throw CMemoryException();
    CAssoc*& head = m_pHashTable[hash & (m_nHashTableSize - 1)];
    a->pNext = head;
    head = a;
    ++m_nCount;
    return a->value;
}

BOOL CMapStringToString::RemoveKey(const CString& key)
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

void CMapStringToString::RemoveAll()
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

POSITION CMapStringToString::GetStartPosition() const
{
    for (UINT b = 0; b < m_nHashTableSize; ++b) {
        if (m_pHashTable[b] != nullptr)
            return reinterpret_cast<POSITION>(m_pHashTable[b]);
    }
    return nullptr;
}

void CMapStringToString::GetNextAssoc(POSITION& pos, CString& key, CString& value) const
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
