// CMapStringToString: a hash map from CString keys to CString values.
// Same rules as CMapStringToPtr.
#pragma once

#include "CObject.h"
#include "CString.h"

class FX_API CMapStringToString : public CObject {
    DECLARE_DYNAMIC(CMapStringToString)
public:
    CMapStringToString();
    ~CMapStringToString() override;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(const CString& key, CString& value) const;
    void SetAt(const CString& key, const CString& value);
    CString& operator[](const CString& key);     // adds the key (empty value) when missing
    BOOL RemoveKey(const CString& key);
    void RemoveAll();

    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& pos, CString& key, CString& value) const;

protected:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;
        CString key;
        CString value;
    };

    CAssoc* Find(const CString& key, UINT hash) const;
    void Grow();

    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
};
