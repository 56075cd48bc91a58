// CMapStringToPtr: a hash map from CString keys to void* values.
//
// Keys compare byte for byte and case-sensitively. Iteration
// (GetStartPosition / GetNextAssoc) visits every entry exactly once, in no
// meaningful order; adding entries during an iteration may rehash and ends
// its guarantees, removing the entry just returned is allowed.
#pragma once

#include "CObject.h"
#include "CString.h"

class FX_API CMapStringToPtr : public CObject {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    CMapStringToPtr();
    ~CMapStringToPtr() override;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(const CString& key, void*& value) const;
    void SetAt(const CString& key, void* value);
    void*& operator[](const CString& key);       // adds the key (value NULL) when missing
    BOOL RemoveKey(const CString& key);
    void RemoveAll();

    POSITION GetStartPosition() const;           // NULL when empty
    void GetNextAssoc(POSITION& pos, CString& key, void*& value) const;

protected:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        CString key;
        void* value;
    };

    CAssoc* Find(const CString& key, UINT hash) const;
    void Grow();

    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
};
