// CFile over the W functions of Win32; paths convert from code page 936.
#include "CFile.h"
#include "CFileException.h"

#include <string>

IMPLEMENT_DYNAMIC(CFile, CObject)


CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE file) : m_hFile(file), m_bCloseOnDelete(FALSE) {}

CFile::CFile(const char* path, UINT openFlags) : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
    CFileException error;
    if (!Open(path, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (m_hFile != INVALID_HANDLE_VALUE && m_bCloseOnDelete)
        Abort();
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError((LONG)GetLastError(), m_strFileName);
}

BOOL CFile::Open(const char* path, UINT openFlags, CFileException* error)
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
    if (path == nullptr || *path == '\0') {
        if (error != nullptr) {
            error->m_cause = CFileException::badPath;
            error->m_lOsError = ERROR_INVALID_NAME;
            error->m_strFileName = path;
        }
        return FALSE;
    }

    DWORD access;
    switch (openFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD share;
    switch (openFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;   // shareCompat, shareExclusive
    }
    DWORD creation;
    if (openFlags & modeCreate)
        creation = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        creation = OPEN_EXISTING;
    SECURITY_ATTRIBUTES security = { sizeof(SECURITY_ATTRIBUTES), nullptr,
                                     (openFlags & modeNoInherit) ? FALSE : TRUE };

    std::wstring wide = CString(path).ToWide();
    HANDLE handle = CreateFileW(wide.c_str(), access, share, &security, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        if (error != nullptr) {
            error->m_cause = CFileException::OsErrorToException((LONG)code);
            error->m_lOsError = (LONG)code;
            error->m_strFileName = path;
        }
        return FALSE;
    }
    m_hFile = handle;
    m_bCloseOnDelete = TRUE;
    m_strFileName = FullPathOf(path);
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (count == 0)
        return 0;
    if (m_hFile == INVALID_HANDLE_VALUE)
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        ThrowLastError();
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    if (m_hFile == INVALID_HANDLE_VALUE)
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        ThrowLastError();
    if (written < count)
        throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    DWORD method = from == begin ? FILE_BEGIN : from == current ? FILE_CURRENT : FILE_END;
    LARGE_INTEGER distance, position;
    distance.QuadPart = offset;
    if (!SetFilePointerEx(m_hFile, distance, &position, method))
        ThrowLastError();
    return (ULONGLONG)position.QuadPart;
}

void CFile::SeekToBegin() { Seek(0, begin); }
ULONGLONG CFile::SeekToEnd() { return Seek(0, end); }

ULONGLONG CFile::GetLength() const
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError();
    return (ULONGLONG)size.QuadPart;
}

void CFile::SetLength(ULONGLONG newLength)
{
    Seek((LONGLONG)newLength, begin);
    if (!SetEndOfFile(m_hFile))
        ThrowLastError();
}

ULONGLONG CFile::GetPosition() const
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    LARGE_INTEGER zero, position;
    zero.QuadPart = 0;
    if (!SetFilePointerEx(m_hFile, zero, &position, FILE_CURRENT))
        ThrowLastError();
    return (ULONGLONG)position.QuadPart;
}

void CFile::Flush()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    if (!FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    BOOL failed = FALSE;
    DWORD code = 0;
    if (m_hFile != INVALID_HANDLE_VALUE) {
        if (!CloseHandle(m_hFile)) {
            failed = TRUE;
            code = GetLastError();
        }
    }
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    if (failed)
        CFileException::ThrowOsError((LONG)code, m_strFileName);
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
}

CString CFile::NameOfPath(const char* path)
{
    CString text(path);
    int length = text.GetLength();
    int start = 0;
    for (int i = 0; i < length;) {
        unsigned char ch = (unsigned char)text[i];
        unsigned char next = i + 1 < length ? (unsigned char)text[i + 1] : 0;
        if (CString::IsLeadByte(ch) && next >= 0x40 && next != 0x7F && next != 0xFF) {
            i += 2;
            continue;
        }
        if (ch == '\\' || ch == '/' || ch == ':')
            start = i + 1;
        ++i;
    }
    return text.Mid(start);
}

CString CFile::FullPathOf(const char* path)
{
    std::wstring wide = CString(path).ToWide();
    DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return CString(path);
    std::wstring full(length, L'\0');
    length = ::GetFullPathNameW(wide.c_str(), length, &full[0], nullptr);
    if (length == 0 || length >= full.size()) return CString(path);
    return CString::FromWide(full.c_str(), (int)length);
}

CString CFile::GetFileName() const { return NameOfPath(m_strFileName); }
CString CFile::GetFilePath() const { return m_strFileName; }

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

void CFile::SetFilePath(const char* path) { m_strFileName = path; }

BOOL CFile::GetStatus(CFileStatus& status) const
{
    if (m_strFileName.IsEmpty())
        return FALSE;
    return GetStatus(m_strFileName, status);
}

BOOL CFile::GetStatus(const char* path, CFileStatus& status)
{
    if (path == nullptr || *path == '\0')
        return FALSE;
    WIN32_FILE_ATTRIBUTE_DATA data;
    std::wstring wide = CString(path).ToWide();
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data))
        return FALSE;
    status.m_size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    status.m_mtime = data.ftLastWriteTime;
    status.m_ctime = data.ftCreationTime;
    status.m_attribute = data.dwFileAttributes;
    status.m_strFullName = FullPathOf(path);
    return TRUE;
}

void CFile::Remove(const char* path)
{
    std::wstring wide = CString(path).ToWide();
    if (!DeleteFileW(wide.c_str()))
        CFileException::ThrowOsError((LONG)GetLastError(), path);
}

void CFile::Rename(const char* oldPath, const char* newPath)
{
    std::wstring from = CString(oldPath).ToWide();
    std::wstring to = CString(newPath).ToWide();
    if (!MoveFileW(from.c_str(), to.c_str()))
        CFileException::ThrowOsError((LONG)GetLastError(), oldPath);
}
