// CFileDialog: GetOpenFileNameW/GetSaveFileNameW with code page 936 texts.
//
// Paths are taken apart in UTF-16: in code page 936 the trail byte of a
// double-byte character may be '\\', '.' is safe but '|' is not either.
#include "CFileDialog.h"

#include <algorithm>
#include <cstring>

// Prepares an OPENFILENAMEW, runs the system's open or save dialog on it and takes the chosen
// paths apart again. The structure holds bare pointers into strings that the object owns, so code
// that resizes or replaces such a string must store its pointer again. The path getters read
// through m_ofn.lpstrFile, whether the system dialog or SetResultBuffer filled it.
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {

const size_t kSingleBuffer = MAX_PATH * 2;
const size_t kMultiBuffer = 64 * 1024;     // room for many names

// Without a separator the whole path is the name and the result is 0; for "C:\a\b.txt" the last
// separator is at 4 and the result is 5.
size_t NameStart(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog)
{
    m_fileTitle.assign(MAX_PATH, L'\0');
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFileTitle = m_fileTitle.data();
    m_ofn.nMaxFileTitle = (DWORD)m_fileTitle.size();
    EnsureFileBuffer((dwFlags & OFN_ALLOWMULTISELECT) ? kMultiBuffer : kSingleBuffer);
    if (lpszFileName != NULL) {
        std::wstring name = CString(lpszFileName).ToWide();
        // Room for the name and two NULs. The buffer has to grow before the copy, and
        // EnsureFileBuffer also renews lpstrFile if the storage moved.
        EnsureFileBuffer(name.size() + 2);
        std::copy(name.begin(), name.end(), m_fileBuffer.begin());
    }
    if (lpszDefExt != NULL) {
        m_defExt = CString(lpszDefExt).ToWide();
        m_ofn.lpstrDefExt = m_defExt.c_str();
    }
    if (lpszFilter != NULL) {
        m_filter = ParseFilter(lpszFilter);
        m_ofn.lpstrFilter = m_filter.c_str();
        // Filter indexes count from 1; 0 would stand for the custom filter.
        m_ofn.nFilterIndex = 1;
    }
}

CFileDialog::~CFileDialog() {}

std::wstring CFileDialog::ParseFilter(const char* lpszFilter)
{
    std::wstring filter = CString(lpszFilter).ToWide();
    for (wchar_t& ch : filter) {
        // "Text|*.txt" becomes two NUL-terminated strings, a label and its pattern; a text that
        // already ends in "||" gets nothing appended below.
        if (ch == L'|')
            ch = L'\0';
    }
    // The list ends with an empty string: two NULs in all.
    while (filter.size() < 2 || filter[filter.size() - 1] != L'\0' || filter[filter.size() - 2] != L'\0')
        filter.push_back(L'\0');
    return filter;
}

// Grows the buffer but never shrinks it. Pointer and size are written on each call because a
// resize can move the storage.
void CFileDialog::EnsureFileBuffer(size_t chars)
{
    if (m_fileBuffer.size() < chars)
        m_fileBuffer.resize(chars, L'\0');
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = (DWORD)m_fileBuffer.size();
}

void CFileDialog::SetDialogTitle(const char* title)
{
    m_title = CString(title).ToWide();
    m_ofn.lpstrTitle = title != NULL ? m_title.c_str() : NULL;
}

void CFileDialog::SetInitialDir(const char* folder)
{
    m_initialDir = CString(folder).ToWide();
    m_ofn.lpstrInitialDir = folder != NULL ? m_initialDir.c_str() : NULL;
}

// A caller's own buffer in lpstrFile is left alone: the enlargement applies only while the pointer
// still refers to m_fileBuffer. Likewise CentreHook is installed only if the caller has not
// enabled a hook.
INT_PTR CFileDialog::DoModal()
{
    // Flags set after construction may ask for several files.
    if (m_ofn.lpstrFile == m_fileBuffer.data() && (m_ofn.Flags & OFN_ALLOWMULTISELECT))
        EnsureFileBuffer(kMultiBuffer);
    m_ofn.hwndOwner = GetOwnerHwnd();
    if (!(m_ofn.Flags & OFN_ENABLEHOOK)) {
        m_ofn.Flags |= OFN_ENABLEHOOK;
        m_ofn.lpfnHook = &CentreHook;
    }
    INT_PTR hooked;
    // Asked once the structure is complete; when it returns true, its result stands and no system
    // dialog opens.
    if (CallHook(&hooked))
        return hooked;
    BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    // The system functions return zero both for a cancel and for an error, so both end as
    // IDCANCEL.
    return chosen ? IDOK : IDCANCEL;
}

// The buffer passed in must not lie inside m_fileBuffer, which is cleared before the copy. The
// clearing keeps names of a longer earlier result from being read as further files, and the two
// spare places end the list.
void CFileDialog::SetResultBuffer(const wchar_t* buffer, size_t length)
{
    EnsureFileBuffer(length + 2);
    std::fill(m_fileBuffer.begin(), m_fileBuffer.end(), L'\0');
    std::copy(buffer, buffer + length, m_fileBuffer.begin());
    // The offsets that the system fills in for the first path.
    std::wstring first = FirstString();
    size_t name = NameStart(first);
    m_ofn.nFileOffset = (WORD)name;
    size_t dot = first.find_last_of(L'.');
    // A dot before the name belongs to a folder: in "C:\a.b\c" the dot is at 4 and the name at 7,
    // so the extension offset is 0. For "C:\a\b.txt" it is 7, just after the dot.
    m_ofn.nFileExtension = (WORD)(dot != std::wstring::npos && dot >= name ? dot + 1 : 0);
}

void CFileDialog::SetResultPath(const char* path)
{
    std::wstring wide = CString(path).ToWide();
    SetResultBuffer(wide.c_str(), wide.size());
}

std::wstring CFileDialog::FirstString() const
{
    if (m_ofn.lpstrFile == NULL)
        return std::wstring();
    size_t length = 0;
    // Bounded by nMaxFile, so a buffer without a terminator is not read past its end.
    while (length < m_ofn.nMaxFile && m_ofn.lpstrFile[length] != L'\0')
        ++length;
    return std::wstring(m_ofn.lpstrFile, length);
}

CString CFileDialog::GetPathName() const
{
    std::wstring path = FirstString();
    return CString::FromWide(path.c_str(), (int)path.size());
}

CString CFileDialog::GetFileName() const
{
    std::wstring path = FirstString();
    std::wstring name = path.substr(NameStart(path));
    return CString::FromWide(name.c_str(), (int)name.size());
}

CString CFileDialog::GetFileExt() const
{
    std::wstring path = FirstString();
    std::wstring name = path.substr(NameStart(path));
    // Searched in the name alone, so dots in folder names do not count. The last dot decides:
    // "a.tar.gz" has the extension "gz", and GetFileTitle gives "a.tar".
    size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos)
        return CString();
    std::wstring ext = name.substr(dot + 1);
    return CString::FromWide(ext.c_str(), (int)ext.size());
}

CString CFileDialog::GetFileTitle() const
{
    std::wstring path = FirstString();
    std::wstring name = path.substr(NameStart(path));
    size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return CString::FromWide(name.c_str(), (int)name.size());
}

BOOL CFileDialog::GetReadOnlyPref() const
{
    return (m_ofn.Flags & OFN_READONLY) != 0;
}

// A position is one more than the offset, in characters, of the next name
// in m_ofn.lpstrFile (the offset of the first string stands for "start").
POSITION CFileDialog::GetStartPosition() const
{
    if (m_ofn.lpstrFile == NULL || m_ofn.lpstrFile[0] == L'\0')
        return NULL;
    return reinterpret_cast<POSITION>((INT_PTR)1);
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    const wchar_t* buffer = m_ofn.lpstrFile;
    size_t limit = m_ofn.nMaxFile;
    // A NULL position wraps to the largest size_t here; the test that follows rejects it before it
    // is used as an index.
    size_t offset = (size_t)(reinterpret_cast<INT_PTR>(pos) - 1);
    if (pos == NULL || buffer == NULL || offset >= limit) {
        pos = NULL;
        return CString();
    }
    auto stringAt = [&](size_t at) {
        size_t end = at;
        while (end < limit && buffer[end] != L'\0')
            ++end;
        return std::wstring(buffer + at, end - at);
    };

    std::wstring first = stringAt(0);
    // Several files come as the folder, then each name, all NUL-terminated, with an empty string
    // at the end. One file comes as a full path followed at once by that empty string.
    bool several = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && first.size() + 1 < limit &&
                   buffer[first.size() + 1] != L'\0';
    if (!several) {
        // One path only.
        pos = NULL;
        return CString::FromWide(first.c_str(), (int)first.size());
    }
    if (offset == 0)
        offset = first.size() + 1;          // the first name after the folder
    std::wstring name = stringAt(offset);
    size_t next = offset + name.size() + 1;
    // For "C:\d", "a" and "b", the first name is at 5 and the next at 7, so pos becomes 8. The
    // second call reads offset 7, finds a NUL at 9 and sets pos to NULL, which ends the loop.
    pos = (next < limit && buffer[next] != L'\0') ? reinterpret_cast<POSITION>((INT_PTR)next + 1) : NULL;

    std::wstring path = first;
    // A root folder such as "C:\" already ends in a separator and must not get a second one.
    if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += name;
    return CString::FromWide(path.c_str(), (int)path.size());
}
