#include "CResourceManager.h"
#include "CArchive.h"
#include "CFile.h"
#include "CFileException.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

IMPLEMENT_SERIAL(CResourceManager, CObject, 1)

const char CResourceManager::kPrefix[] = "resource://";

BOOL CResourceManager::IsEmbeddedName(const char* name)
{
    return name != nullptr && std::strncmp(name, kPrefix, kPrefixLength) == 0;
}

CResourceManager::CResourceManager() {}

CResourceManager::~CResourceManager()
{
    POSITION pos = m_entries.GetStartPosition();
    while (pos) {
        CString name;
        void* value;
        m_entries.GetNextAssoc(pos, name, value);
        delete static_cast<CResourceEntry*>(value);
    }
    m_entries.RemoveAll();
}

void CResourceManager::File(CResourceEntry* entry)
{
    void* previous = nullptr;
    if (m_entries.Lookup(entry->m_name, previous))
        delete static_cast<CResourceEntry*>(previous);
    m_entries.SetAt(entry->m_name, entry);
}

BOOL CResourceManager::AddResource(const CString& path)
{
    CString name = CString(kPrefix) + path;
    void* held = nullptr;
    if (m_entries.Lookup(name, held))
        return TRUE;

    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &error)) {
        error.ReportError();
        return FALSE;
    }
    try {
        ULONGLONG size = file.GetLength();
        if (size > static_cast<ULONGLONG>(INT_MAX))
            throw CFileException(CFileException::genericException, -1, path);
        int length = static_cast<int>(size);
        std::unique_ptr<BYTE[]> data(length > 0 ? new BYTE[length] : nullptr);
        // Short reads are taken as they come; the entry holds what the file gave.
        int got = 0;
        while (got < length) {
            UINT n = file.Read(data.get() + got, static_cast<UINT>(length - got));
            if (n == 0) break;
            got += static_cast<int>(n);
        }
        file.Close();
        File(new CResourceEntry(name, data.release(), got));
        return TRUE;
    } catch (const CFileException& e) {
        file.Abort();
        e.ReportError();
        return FALSE;
    }
}

const CResourceEntry* CResourceManager::FindEntry(const CString& name) const
{
    void* value = nullptr;
    return m_entries.Lookup(name, value) ? static_cast<const CResourceEntry*>(value) : nullptr;
}

const BYTE* CResourceManager::GetResource(const CString& name, int* length) const
{
    const CResourceEntry* entry = FindEntry(name);
    if (!entry)
        return nullptr;
    if (length)
        *length = entry->m_length;
    // An empty entry still answers with a pointer: none means "no such entry".
    static const BYTE kNoBytes[1] = {0};
    return entry->m_data ? entry->m_data : kNoBytes;
}

void CResourceManager::StoreOnly(CArchive& ar, const CMapStringToPtr& names) const
{
    Store(ar, &names);
}

void CResourceManager::Store(CArchive& ar, const CMapStringToPtr* names) const
{
    std::vector<const CResourceEntry*> chosen;
    POSITION pos = m_entries.GetStartPosition();
    while (pos) {
        CString name;
        void* value;
        m_entries.GetNextAssoc(pos, name, value);
        void* listed = nullptr;
        if (!names || names->Lookup(name, listed))
            chosen.push_back(static_cast<const CResourceEntry*>(value));
    }
    ar << static_cast<int>(chosen.size());
    for (const CResourceEntry* entry : chosen) {
        ar << entry->m_name;
        ar << entry->m_length;
        if (entry->m_length > 0)
            ar.Write(entry->m_data, static_cast<UINT>(entry->m_length));
    }
}

void CResourceManager::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Store(ar, nullptr);
        return;
    }

    // Every entry is read in full before the store takes any of them, so a
    // damaged block changes nothing. Counts and lengths are checked against the
    // bytes the file still holds before anything is allocated.
    int count = 0;
    ar >> count;
    if (count < 0)
        count = 0;   // entries are read only for a count above 0
    ar.CheckCount(count, 5);   // each entry: at least a 1-byte name prefix and a 4-byte length
    std::vector<std::unique_ptr<CResourceEntry>> read;
    read.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CString name;
        int length = 0;
        ar >> name;
        ar >> length;
        ar.CheckCount(length, 1);
        std::unique_ptr<BYTE[]> data(length > 0 ? new BYTE[length] : nullptr);
        if (length > 0)
            ar.ReadExact(data.get(), static_cast<UINT>(length));
        read.emplace_back(new CResourceEntry(name, data.release(), length));
    }
    for (auto& entry : read)
        File(entry.release());
}
