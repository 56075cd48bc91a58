// CFile: a file of the platform, opened by a code page 936 path.
//
// Errors throw CFileException (Open reports them through its error argument
// instead). Every operation is virtual so that CMemFile can stand in.
#pragma once

#include "CObject.h"
#include "CString.h"

class CFileException;

// What GetStatus reports about a file.
struct FX_API CFileStatus {
    ULONGLONG m_size;          // bytes
    FILETIME m_mtime;          // last write, UTC
    FILETIME m_ctime;          // creation, UTC
    DWORD m_attribute;         // FILE_ATTRIBUTE_ flags
    CString m_strFullName;     // full path (code page 936)
};

class FX_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,        // same as shareExclusive
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,         // create, or truncate an existing file
        modeNoTruncate = 0x2000,     // with modeCreate: keep an existing file
        typeText = 0x4000,           // accepted and ignored: files are bytes
        typeBinary = 0x8000
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    explicit CFile(HANDLE file);                 // wraps an open handle (not closed on delete)
    CFile(const char* path, UINT openFlags);     // throws CFileException
    ~CFile() override;                           // closes an open file, ignoring errors

    // Opens path (code page 936). On failure returns FALSE and, when error is
    // given, fills in its cause, OS error and file name.
    virtual BOOL Open(const char* path, UINT openFlags, CFileException* error = NULL);

    virtual UINT Read(void* buffer, UINT count);         // bytes read; 0 at the end
    virtual void Write(const void* buffer, UINT count);  // all or throw (diskFull when short)
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);  // returns the new position
    void SeekToBegin();
    ULONGLONG SeekToEnd();
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();                                // closes, never throws

    virtual CString GetFileName() const;                 // "name.ext"
    virtual CString GetFilePath() const;                 // the full path
    virtual CString GetFileTitle() const;                // "name"
    virtual void SetFilePath(const char* path);

    BOOL GetStatus(CFileStatus& status) const;
    static BOOL GetStatus(const char* path, CFileStatus& status);
    static void Remove(const char* path);                // throws CFileException
    static void Rename(const char* oldPath, const char* newPath);

    // The last part of a path (after the last '\\', '/' or ':'), found
    // character by character so a double-byte character is never split.
    static CString NameOfPath(const char* path);
    // The full path of a file name (relative to the current folder); the
    // name itself when it cannot be made full.
    static CString FullPathOf(const char* path);

    HANDLE m_hFile;                                      // INVALID_HANDLE_VALUE when closed

protected:
    [[noreturn]] void ThrowLastError() const;

    CString m_strFileName;                               // full path
    BOOL m_bCloseOnDelete;
};
