// CMapPtrToPtr: a hash map from void* keys to void* values (the handle map of
// the window and GDI wrappers). Iteration visits every entry exactly once;
// removing the entry just returned by GetNextAssoc is allowed.
#pragma once

#include "CHashTable.h"
#include "CObject.h"

class FX_API CMapPtrToPtr : public CObject {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    CMapPtrToPtr();
    ~CMapPtrToPtr() override;

    int GetCount() const { return m_table.GetCount(); }
    int GetSize() const { return m_table.GetCount(); }
    bool IsEmpty() const { return m_table.GetCount() == 0; }

    BOOL Lookup(void* key, void*& value) const;
    void SetAt(void* key, void* value);
    void*& operator[](void* key);                // adds the key (value NULL) when missing
    BOOL RemoveKey(void* key);
    void RemoveAll();

    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& pos, void*& key, void*& value) const;

protected:
    CHashTable<void*, void*, void*, CPtrHashKey> m_table;
};
