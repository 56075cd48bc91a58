// CResourceManager: the document's store of embedded picture files. Each file
// is held whole, as it was on disk, under "resource://" followed by the path it
// was read from; names compare byte for byte, case-sensitively. A packed save
// fills and writes the store, a packed load adds to it, and whoever draws a
// "resource://" name takes the bytes from here. Entries are only ever added or
// replaced, never removed, until the store is destroyed.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "CMapStringToPtr.h"
#include "CResourceEntry.h"

class CResourceManager : public CObject {
    DECLARE_SERIAL(CResourceManager)
public:
    static const char kPrefix[];       // "resource://"
    static const int kPrefixLength = 11;

    // A name stands for a store entry when its first 11 bytes are the prefix.
    static BOOL IsEmbeddedName(const char* name);

    CResourceManager();
    ~CResourceManager() override;

    // Stores the whole file at path under "resource://" + path. A name already
    // held is TRUE without reading the file again. A file that cannot be read
    // shows the standard file-error message and gives FALSE, the store
    // unchanged.
    BOOL AddResource(const CString& path);

    // The bytes of the entry with exactly this name, *length set to their
    // number; NULL and *length untouched when there is no such entry. The
    // bytes stay owned by the store.
    const BYTE* GetResource(const CString& name, int* length) const;

    // The entry with exactly this name, or NULL.
    const CResourceEntry* FindEntry(const CString& name) const;

    int GetCount() const { return m_entries.GetCount(); }

    // Stores: the entry count, then every entry (name, length, bytes).
    // Loads: a block in the same form; every entry is filed under its name,
    // taking the place of an entry of the same name; other entries stay. A
    // negative count reads no entries. A damaged block (a count or length the
    // file cannot hold) throws CArchiveException and leaves the store as it
    // was.
    void Serialize(CArchive& ar) override;
    // Stores like Serialize, only the entries whose names are keys of names:
    // a document's file carries the pictures it uses, not every one the
    // store has held this session.
    void StoreOnly(CArchive& ar, const CMapStringToPtr& names) const;

    CMapStringToPtr m_entries;   // name -> CResourceEntry*, owned

private:
    void File(CResourceEntry* entry);   // files entry under its name, deleting one it replaces
    // Writes the count and the entries; names NULL writes every entry.
    void Store(CArchive& ar, const CMapStringToPtr* names) const;
   // files entry under its name, deleting one it replaces
};
