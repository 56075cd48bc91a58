// CHashTable<KEY, ARG_KEY, VALUE, KEY_POLICY>: the chained hash table behind
// CMapStringToPtr, CMapStringToString and CMapPtrToPtr. Internal to the class
// library: other code uses the map classes.
//
// The bucket count is a power of two, doubled when the entries outnumber the
// buckets; when doubling finds no memory, the table keeps working with longer
// chains. KEY_POLICY gives static UINT Hash(ARG_KEY) and
// static bool Equal(const KEY&, ARG_KEY).
//
// Iteration (GetStartPosition / GetNext) visits every entry exactly once, in
// no meaningful order. GetNext moves on before it returns, so removing the
// entry it has just returned is safe; adding entries during an iteration may
// rehash and ends its guarantees.
//
// Maps cross the plug-in boundary, so entries must be allocated and freed
// inside Framework.dll: the map classes call the members that allocate or free
// (FindOrAdd, Remove, RemoveAll, the destructor) only from their own
// non-inline members, which live in the DLL.
#pragma once

#include "CMemoryException.h"
#include "CString.h"

#include <cstdlib>
#include <cstring>
#include <new>

template <class KEY, class ARG_KEY, class VALUE, class KEY_POLICY>
class CHashTable {
public:
    CHashTable() : m_pHashTable(nullptr), m_nHashTableSize(0), m_nCount(0) {}
    ~CHashTable() { RemoveAll(); }
    CHashTable(const CHashTable&) = delete;
    CHashTable& operator=(const CHashTable&) = delete;

    int GetCount() const { return m_nCount; }

    // Copies the value stored under key; false (value untouched) when there
    // is none.
    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        CAssoc** link = FindLink(key, KEY_POLICY::Hash(key));
        if (link == nullptr || *link == nullptr)
            return false;
        value = (*link)->value;
        return true;
    }

    // The value stored under key; a missing key is added with VALUE().
    VALUE& FindOrAdd(ARG_KEY key)
    {
        UINT hash = KEY_POLICY::Hash(key);
        CAssoc** link = FindLink(key, hash);
        if (link != nullptr && *link != nullptr)
            return (*link)->value;
        if (m_pHashTable == nullptr || (UINT)m_nCount >= m_nHashTableSize)
            Grow();
        CAssoc* a = new (std::nothrow) CAssoc{nullptr, hash, key, VALUE()};
        if (a == nullptr)
            throw CMemoryException();
        CAssoc*& head = m_pHashTable[Bucket(hash)];
        a->pNext = head;
        head = a;
        ++m_nCount;
        return a->value;
    }

    // False when there is no entry for key.
    bool Remove(ARG_KEY key)
    {
        CAssoc** link = FindLink(key, KEY_POLICY::Hash(key));
        if (link == nullptr || *link == nullptr)
            return false;
        CAssoc* a = *link;
        *link = a->pNext;
        delete a;
        --m_nCount;
        return true;
    }

    void RemoveAll()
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

    // NULL when the table is empty.
    POSITION GetStartPosition() const
    {
        for (UINT b = 0; b < m_nHashTableSize; ++b) {
            if (m_pHashTable[b] != nullptr)
                return reinterpret_cast<POSITION>(m_pHashTable[b]);
        }
        return nullptr;
    }

    // Copies the entry at pos and moves pos to the next entry (NULL after the
    // last). A NULL pos copies nothing.
    void GetNext(POSITION& pos, KEY& key, VALUE& value) const
    {
        CAssoc* a = reinterpret_cast<CAssoc*>(pos);
        if (a == nullptr)
            return;
        key = a->key;
        value = a->value;
        CAssoc* next = a->pNext;
        for (UINT b = Bucket(a->nHashValue) + 1; next == nullptr && b < m_nHashTableSize; ++b)
            next = m_pHashTable[b];
        pos = reinterpret_cast<POSITION>(next);
    }

private:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

    static constexpr UINT kInitialBuckets = 16;

    UINT Bucket(UINT hash) const { return hash & (m_nHashTableSize - 1); }

    // The link that points at key's entry, or at the end of its chain when
    // there is none; NULL while the table has no buckets.
    CAssoc** FindLink(ARG_KEY key, UINT hash) const
    {
        if (m_pHashTable == nullptr)
            return nullptr;
        CAssoc** link = &m_pHashTable[Bucket(hash)];
        while (*link != nullptr && !((*link)->nHashValue == hash && KEY_POLICY::Equal((*link)->key, key)))
            link = &(*link)->pNext;
        return link;
    }

    void Grow()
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

    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
};

// CString keys: compared byte for byte (case-sensitive; a key may hold NUL
// bytes), hashed with FNV-1a over its bytes.
struct CStringHashKey {
    static UINT Hash(const CString& key)
    {
        UINT hash = 2166136261u;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(key.GetString());
        for (int i = 0, n = key.GetLength(); i < n; ++i) {
            hash ^= p[i];
            hash *= 16777619u;
        }
        return hash;
    }

    static bool Equal(const CString& a, const CString& b)
    {
        return a.GetLength() == b.GetLength() &&
               std::memcmp(a.GetString(), b.GetString(), (size_t)a.GetLength()) == 0;
    }
};

// Pointer and handle keys: the bits are mixed, because handles and heap
// addresses share their low bits.
struct CPtrHashKey {
    static UINT Hash(void* key)
    {
        unsigned long long v = (unsigned long long)(UINT_PTR)key;
        v ^= v >> 33;
        v *= 0xFF51AFD7ED558CCDull;
        v ^= v >> 33;
        return (UINT)v;
    }

    static bool Equal(void* a, void* b) { return a == b; }
};
