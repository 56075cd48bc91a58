// CMapPtrToPtr: a hash map from void* keys to void* values (the handle map of
// the window and GDI wrappers). Iteration visits every entry exactly once.
#pragma once

#include "CObject.h"

class FX_API CMapPtrToPtr : public CObject {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    CMapPtrToPtr();
    ~CMapPtrToPtr() override;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(void* key, void*& value) const;
    void SetAt(void* key, void* value);
    void*& operator[](void* key);                // adds the key (value NULL) when missing
    BOOL RemoveKey(void* key);
    void RemoveAll();

    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& pos, void*& key, void*& value) const;

protected:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        void* key;
        void* value;
    };

    CAssoc* Find(void* key, UINT hash) const;
    void Grow();

    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
};
