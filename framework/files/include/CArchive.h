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
// length against the bytes that remain before it allocates anything; it learns
// the file's length once and counts what it reads, so that check costs no
// system call. Numbers, string prefixes and byte runs that fit the buffer are
// copied inline; only a refill or a write-out leaves the header. A
// storing archive writes nothing to the file until its buffer fills or Flush
// or Close is called; call Close to see write errors (the destructor flushes
// too, but can only swallow them).
#pragma once

#include "CString.h"

#include <cstring>

class CFile;

class FX_API CArchive {
public:
    enum Mode { store = 0, load = 1 };
    // The buffer a document's file goes through: one system call per MiB.
    static const int kFileBufferSize = 1 << 20;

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
    void ReadExact(void* buffer, UINT count)
    {
        if (m_bLoading && (UINT)(m_lpBufMax - m_lpBufCur) >= count) {
            if (count) std::memcpy(buffer, m_lpBufCur, count);
            m_lpBufCur += count;
            return;
        }
        ReadExactSlow(buffer, count);
    }
    void Write(const void* buffer, UINT count)
    {
        if (!m_bLoading && (UINT)(m_lpBufMax - m_lpBufCur) >= count) {
            if (count) std::memcpy(m_lpBufCur, buffer, count);
            m_lpBufCur += count;
            return;
        }
        WriteSlow(buffer, count);
    }

    // A string of length bytes, with its length prefix.
    void WriteString(const char* bytes, UINT length)
    {
        UINT space = (UINT)(m_lpBufMax - m_lpBufCur);
        if (!m_bLoading && space >= 7 && space - 7 >= length) {
            if (length < 255) {
                *m_lpBufCur++ = (BYTE)length;
            } else if (length < 65534) {
                m_lpBufCur[0] = 0xFF;
                m_lpBufCur[1] = (BYTE)(length & 0xFF);
                m_lpBufCur[2] = (BYTE)(length >> 8);
                m_lpBufCur += 3;
            } else {
                m_lpBufCur[0] = m_lpBufCur[1] = m_lpBufCur[2] = 0xFF;
                std::memcpy(m_lpBufCur + 3, &length, 4);
                m_lpBufCur += 7;
            }
            CopyBytes(m_lpBufCur, bytes, length);
            m_lpBufCur += length;
            return;
        }
        WriteStringSlow(bytes, length);
    }
    // Loading: reads a string's length prefix, checked against the bytes
    // left. TRUE: length bytes of code page 936 text follow. FALSE: a UTF-16
    // string of length characters follows (read it with ReadWideText).
    BOOL ReadStringPrefix(UINT& length);
    CString ReadWideText(UINT characters);
    // Loading: reads a string into the room that reserve(n) gives for its n
    // bytes, and returns n; a UTF-16 string arrives converted. For a reader
    // that keeps texts in storage of its own, without a CString per text.
    template <class Reserve> UINT ReadString(Reserve reserve)
    {
        UINT n = 0, prefix = 0;
        if (BufferedString(n, prefix)) {
            m_lpBufCur += prefix;
            CopyBytes(reserve(n), m_lpBufCur, n);
            m_lpBufCur += n;
            return n;
        }
        if (ReadStringPrefix(n)) {
            char* room = reserve(n);
            if (n) ReadExact(room, n);
            return n;
        }
        CString text = ReadWideText(n);
        n = (UINT)text.GetLength();
        char* room = reserve(n);
        if (n) std::memcpy(room, text.GetString(), n);
        return n;
    }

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

    CArchive& operator<<(BYTE value) { return Put(&value, 1); }
    CArchive& operator<<(WORD value) { return Put(&value, 2); }
    CArchive& operator<<(short value) { return Put(&value, 2); }
    CArchive& operator<<(int value) { return Put(&value, 4); }
    CArchive& operator<<(LONG value) { return Put(&value, 4); }
    CArchive& operator<<(DWORD value) { return Put(&value, 4); }
    CArchive& operator<<(UINT value) { return Put(&value, 4); }
    CArchive& operator<<(float value) { return Put(&value, 4); }
    CArchive& operator<<(double value) { return Put(&value, 8); }
    CArchive& operator<<(const CString& value)
    {
        WriteString(value.GetString(), (UINT)value.GetLength());
        return *this;
    }
    CArchive& operator<<(const char* value)
    {
        WriteString(value ? value : "", value ? (UINT)std::strlen(value) : 0);
        return *this;
    }

    CArchive& operator>>(BYTE& value) { return Get(&value, 1); }
    CArchive& operator>>(WORD& value) { return Get(&value, 2); }
    CArchive& operator>>(short& value) { return Get(&value, 2); }
    CArchive& operator>>(int& value) { return Get(&value, 4); }
    CArchive& operator>>(LONG& value) { return Get(&value, 4); }
    CArchive& operator>>(DWORD& value) { return Get(&value, 4); }
    CArchive& operator>>(UINT& value) { return Get(&value, 4); }
    CArchive& operator>>(float& value) { return Get(&value, 4); }
    CArchive& operator>>(double& value) { return Get(&value, 8); }
    CArchive& operator>>(CString& value);

    // Copies a short run inline in word-sized pieces (the C library's memcpy
    // is a call, and most texts of a table are a few bytes); long runs go to
    // memcpy. Reads and writes only the length bytes.
    static void CopyBytes(void* to, const void* from, UINT length)
    {
        BYTE* out = static_cast<BYTE*>(to);
        const BYTE* in = static_cast<const BYTE*>(from);
        if (length >= 8) {
            if (length > 64) {
                std::memcpy(out, in, length);
                return;
            }
            UINT done = 0;
            for (; done + 8 <= length; done += 8) std::memcpy(out + done, in + done, 8);
            if (done < length) std::memcpy(out + length - 8, in + length - 8, 8);
        } else if (length >= 4) {
            std::memcpy(out, in, 4);
            std::memcpy(out + length - 4, in + length - 4, 4);
        } else {
            for (UINT i = 0; i < length; ++i) out[i] = in[i];
        }
    }

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // The platform is little-endian, as the file format is: values are
    // copied as they lie in memory.
    CArchive& Put(const void* value, UINT size)
    {
        if (!m_bLoading && (UINT)(m_lpBufMax - m_lpBufCur) >= size) {
            std::memcpy(m_lpBufCur, value, size);
            m_lpBufCur += size;
        } else {
            WriteSlow(value, size);
        }
        return *this;
    }
    CArchive& Get(void* value, UINT size)
    {
        if (m_bLoading && (UINT)(m_lpBufMax - m_lpBufCur) >= size) {
            std::memcpy(value, m_lpBufCur, size);
            m_lpBufCur += size;
        } else {
            ReadExactSlow(value, size);
        }
        return *this;
    }

    // Loading: TRUE when a code page string lies whole in the buffer, with
    // its length and the size of its prefix; nothing is consumed.
    BOOL BufferedString(UINT& length, UINT& prefix) const
    {
        UINT available = (UINT)(m_lpBufMax - m_lpBufCur);
        if (!m_bLoading || available == 0)
            return FALSE;
        const BYTE* p = m_lpBufCur;
        if (p[0] < 0xFF) {
            length = p[0];
            prefix = 1;
        } else if (available >= 3 && (p[1] | (p[2] << 8)) < 0xFFFE) {
            length = (UINT)(p[1] | (p[2] << 8));
            prefix = 3;
        } else if (available >= 7 && p[1] == 0xFF && p[2] == 0xFF) {
            std::memcpy(&length, p + 3, 4);
            prefix = 7;
        } else {
            return FALSE;   // the UTF-16 marker, or a prefix across the buffer's end
        }
        return length <= available - prefix;
    }

    void CheckLoading() const;
    void CheckStoring() const;
    void ReadExactSlow(void* buffer, UINT count);
    void WriteSlow(const void* buffer, UINT count);
    void WriteStringSlow(const char* bytes, UINT length);
    UINT ReadFromFile(void* buffer, UINT count);
    UINT FillBuffer();
    void WriteBuffer();
    void Detach();
    DWORD ReadLength(bool allowWideMarker, bool& wide);
    // Bytes left in the file and the buffer; fresh asks the file again.
    ULONGLONG BytesLeft(bool fresh) const;

    CFile* m_pFile;
    BOOL m_bLoading;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;            // loading: end of the valid bytes; storing: end of the buffer; detached: m_lpBufCur
    UINT m_nBufSize;
    BOOL m_bUserBuf;
    int m_nUncaught;             // exceptions in flight when the archive was made
    mutable BOOL m_bKnowFileLeft;
    mutable ULONGLONG m_nFileLeft;   // loading: bytes of the file after what was read from it
};
