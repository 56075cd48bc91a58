// CMapStringToString: a hash map from CString keys to CString values.
// Same rules as CMapStringToPtr.
#pragma once

#include "CHashTable.h"
#include "CObject.h"
#include "CString.h"

class FX_API CMapStringToString : public CObject {
    DECLARE_DYNAMIC(CMapStringToString)
public:
    CMapStringToString();
    ~CMapStringToString() override;

    int GetCount() const { return m_table.GetCount(); }
    int GetSize() const { return m_table.GetCount(); }
    bool IsEmpty() const { return m_table.GetCount() == 0; }

    BOOL Lookup(const CString& key, CString& value) const;
    void SetAt(const CString& key, const CString& value);
    CString& operator[](const CString& key);     // adds the key (empty value) when missing
    BOOL RemoveKey(const CString& key);
    void RemoveAll();

    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& pos, CString& key, CString& value) const;

protected:
    CHashTable<CString, const CString&, CString, CStringHashKey> m_table;
};
