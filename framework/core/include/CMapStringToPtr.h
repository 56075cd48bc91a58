// CMapStringToPtr: a hash map from CString keys to void* values.
//
// Keys compare byte for byte and case-sensitively. Iteration
// (GetStartPosition / GetNextAssoc) visits every entry exactly once, in no
// meaningful order; adding entries during an iteration may rehash and ends
// its guarantees, removing the entry just returned is allowed.
#pragma once

#include "CHashTable.h"
#include "CObject.h"
#include "CString.h"

class FX_API CMapStringToPtr : public CObject {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    CMapStringToPtr();
    ~CMapStringToPtr() override;

    int GetCount() const { return m_table.GetCount(); }
    int GetSize() const { return m_table.GetCount(); }
    bool IsEmpty() const { return m_table.GetCount() == 0; }

    BOOL Lookup(const CString& key, void*& value) const;
    void SetAt(const CString& key, void* value);
    void*& operator[](const CString& key);       // adds the key (value NULL) when missing
    BOOL RemoveKey(const CString& key);
    void RemoveAll();

    POSITION GetStartPosition() const;           // NULL when empty
    void GetNextAssoc(POSITION& pos, CString& key, void*& value) const;

protected:
    CHashTable<CString, const CString&, void*, CStringHashKey> m_table;
};
