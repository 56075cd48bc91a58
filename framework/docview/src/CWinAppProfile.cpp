// CWinApp: the registry key, the profile settings and the recent-file list.
#include "CWinApp.h"
#include "CDocument.h"
#include "CRecentFileList.h"
#include "FrameworkIds.h"

#include <string>
#include <vector>

namespace {
// Keeps an application's settings as values in the current user's registry hive, and its recent
// files in a CRecentFileList. Each profile read or write opens its key through OpenSectionKey and
// closes it before returning; until SetRegistryKey has given a name, reads yield the default.
// LoadStdProfileSettings creates the list and registers this function with CDocument, so that a
// document's path travels through the current application into the list.
void AddToRecentFiles(const char* path)
{
    CWinApp* app = AfxGetApp();
    if (app) app->AddToRecentFileList(path);
}
} // namespace

void CWinApp::SetRegistryKey(const char* key)
{
    m_strRegistryKey = key;
    // A profile name set earlier stays; only an empty one takes the application's name.
    if (m_strProfileName.IsEmpty()) m_strProfileName = m_strAppName;
}

// With registry key K, profile P and section S the path is Software\K\P\S. A missing key is made
// only when create is true. The caller closes the handle; nullptr means no key name or a failed
// call.
HKEY CWinApp::OpenSectionKey(const char* section, bool create)
{
    if (m_strRegistryKey.IsEmpty()) return nullptr;
    CString profile = m_strProfileName.IsEmpty() ? m_strAppName : m_strProfileName;
    CString path = "Software\\" + m_strRegistryKey + "\\" + profile + "\\" + section;
    std::wstring wide = path.ToWide();
    HKEY hKey = nullptr;
    LONG result = create ? ::RegCreateKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, nullptr, 0,
                                             KEY_READ | KEY_WRITE, nullptr, &hKey, nullptr)
                         : ::RegOpenKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, KEY_READ | KEY_WRITE, &hKey);
    return result == ERROR_SUCCESS ? hKey : nullptr;
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int nDefault)
{
    HKEY hKey = OpenSectionKey(section, false);
    if (!hKey) return (UINT)nDefault;
    DWORD value = 0, type = 0, size = sizeof(value);
    LONG result = ::RegQueryValueExW(hKey, CString(entry).ToWide().c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(hKey);
    // The type test keeps other kinds of value from passing as a number. A stored -1 is 0xFFFFFFFF
    // and comes back as 4294967295, which is -1 again once cast to int.
    return result == ERROR_SUCCESS && type == REG_DWORD ? (UINT)value : (UINT)nDefault;
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int nValue)
{
    HKEY hKey = OpenSectionKey(section, true);
    if (!hKey) return FALSE;
    DWORD value = (DWORD)nValue;
    LONG result = ::RegSetValueExW(hKey, CString(entry).ToWide().c_str(), 0, REG_DWORD,
                                   reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    CString fallback = defaultValue ? CString(defaultValue) : CString();
    HKEY hKey = OpenSectionKey(section, false);
    if (!hKey) return fallback;
    std::wstring name = CString(entry).ToWide();
    DWORD type = 0, size = 0;
    CString text = fallback;
    if (::RegQueryValueExW(hKey, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        // The size counts bytes and stored text may lack its terminator, so one zero character is
        // added: 6 bytes give 3 + 1 characters. If the second query fails, text is still the
        // fallback.
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        if (::RegQueryValueExW(hKey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
            ERROR_SUCCESS)
            text = CString::FromWide(buffer.data());
    }
    ::RegCloseKey(hKey);
    return text;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    // A null entry stands for the whole section; one that is already gone counts as deleted.
    if (entry == nullptr) {
        HKEY parent = OpenSectionKey("", false);
        if (!parent) return FALSE;
        LONG result = ::RegDeleteTreeW(parent, CString(section).ToWide().c_str());
        ::RegCloseKey(parent);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    // Deleting a value must not create its section, so the key is created only when there is a
    // value to store.
    HKEY hKey = OpenSectionKey(section, value != nullptr);
    if (!hKey) return value == nullptr;
    std::wstring name = CString(entry).ToWide();
    LONG result;
    if (value == nullptr) {
        result = ::RegDeleteValueW(hKey, name.c_str());
        if (result == ERROR_FILE_NOT_FOUND) result = ERROR_SUCCESS;
    } else {
        std::wstring wide = CString(value).ToWide();
        // REG_SZ data is measured in bytes with its terminator: a text of 3 characters takes (3 +
        // 1) * 2 = 8.
        result = ::RegSetValueExW(hKey, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                                  (DWORD)((wide.size() + 1) * sizeof(wchar_t)));
    }
    ::RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // Zero creates no list and sets no sink, and AddToRecentFileList does nothing while there is
    // no list.
    if (nMaxMRU == 0) return;
    delete m_pRecentFileList;
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", (int)nMaxMRU);
    m_pRecentFileList->ReadList();
    // Every document saved or opened under a path joins the list.
    CDocument::SetRecentFileSink(&AddToRecentFiles);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(const char* pathName)
{
    if (!m_pRecentFileList) return;
    m_pRecentFileList->Add(pathName);
    // Written at once: a program that ends abnormally keeps its list.
    m_pRecentFileList->WriteList();
}
