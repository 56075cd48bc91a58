// CArchive: a buffered stream of numbers, strings and bytes over a CFile.
//
// Numbers are little-endian: BYTE 1 byte, WORD/short 2, int/LONG/DWORD/UINT
// 4, float 4 and double 8 IEEE bytes. A string is a length prefix and its
// bytes (code page 936, no terminator):
//     n < 255             one byte n
//     255 <= n < 65534    0xFF, then n as 2 bytes
//     n >= 65534          0xFF, 0xFF 0xFF, then n as 4 bytes
// A reader also accepts 0xFF 0xFE 0xFF followed by a length in the same
// scheme counting UTF-16 characters, and the UTF-16 text, which it converts
// to code page 936.
//
// A loading archive throws CArchiveException(endOfFile) when the file ends
// before a number, a string or a ReadExact run does, and checks every string
// length against the bytes that remain before it allocates anything. A
// storing archive writes nothing to the file until its buffer fills or Flush
// or Close is called; call Close to see write errors (the destructor flushes
// too, but can only swallow them).
#pragma once

#include "CString.h"

class CFile;

class FX_API CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode, int bufSize = 4096, void* buf = NULL);
    ~CArchive();

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }
    CFile* GetFile() const { return m_pFile; }

    // Storing: writes the buffer to the file. Loading: gives back the bytes
    // read ahead, so that the file's position is where the reading stopped.
    void Flush();
    void Close();                 // Flush, then detach from the file
    void Abort();                 // detach without writing anything more

    // Reads up to count bytes; fewer only at the end of the file.
    UINT Read(void* buffer, UINT count);
    // Reads exactly count bytes or throws CArchiveException(endOfFile).
    void ReadExact(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    // Loading: bytes between the reading position and the end of the file.
    // Storing: 0.
    ULONGLONG GetBytesRemaining() const;
    // For a count read from the file, before anything is allocated for it:
    // throws CArchiveException(badIndex) for a negative count and, when
    // loading, CArchiveException(endOfFile) when count elements of at least
    // minBytesEach bytes cannot fit in what remains.
    void CheckCount(LONGLONG count, ULONGLONG minBytesEach) const;

    // Throws CArchiveException(cause) naming the archive's file.
    [[noreturn]] void ThrowException(int cause) const;

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(short value);
    CArchive& operator<<(int value);
    CArchive& operator<<(LONG value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(UINT value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& value);
    CArchive& operator<<(const char* value);

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(short& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(LONG& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(UINT& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CString& value);

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    void CheckLoading() const;
    void CheckStoring() const;
    void ReadNumber(void* value, UINT size);
    void WriteNumber(const void* value, UINT size);
    UINT FillBuffer();
    void WriteBuffer();
    DWORD ReadLength(bool allowWideMarker, bool& wide);

    CFile* m_pFile;
    BOOL m_bLoading;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;            // loading: end of the valid bytes; storing: end of the buffer
    UINT m_nBufSize;
    BOOL m_bUserBuf;
    int m_nUncaught;             // exceptions in flight when the archive was made
};
