// CArchive: buffered little-endian reading and writing over a CFile.
//
// The buffer keeps per-value work to a memcpy: the file is reached only when
// the buffer runs empty (loading) or full (storing), and runs of at least a
// buffer's size go to the file directly.
#include "CArchive.h"
#include "CArchiveException.h"
#include "CFile.h"
#include "CMemoryException.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {
const UINT kMinBufferSize = 4096;
}

CArchive::CArchive(CFile* file, UINT mode, int bufSize, void* buf)
    : m_pFile(file), m_bLoading((mode & load) != 0), m_lpBufStart(nullptr), m_lpBufCur(nullptr),
      m_lpBufMax(nullptr), m_nBufSize(0), m_bUserBuf(FALSE), m_nUncaught(std::uncaught_exceptions())
{
    if (file == nullptr)
        throw CArchiveException(CArchiveException::genericException);
    if (buf != nullptr && bufSize >= 16) {
        m_lpBufStart = static_cast<BYTE*>(buf);
        m_nBufSize = (UINT)bufSize;
        m_bUserBuf = TRUE;
    } else {
        m_nBufSize = bufSize > (int)kMinBufferSize ? (UINT)bufSize : kMinBufferSize;
        m_lpBufStart = static_cast<BYTE*>(std::malloc(m_nBufSize));
        if (m_lpBufStart == nullptr)
            throw CMemoryException();
    }
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_bLoading ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr) {
        // Comparing with the count taken at construction, not with zero, lets an archive created
        // and finished during an outer unwinding still write its data.
        if (std::uncaught_exceptions() > m_nUncaught) {
            Abort();   // unwinding: the data is incomplete, write no more of it
        } else {
            try {
                Close();
            } catch (...) {
                // A destructor cannot report; Close() does.
            }
        }
    }
    if (!m_bUserBuf)
        std::free(m_lpBufStart);
}

void CArchive::ThrowException(int cause) const
{
    // The path stays empty once the archive is detached.
    CString name;
    if (m_pFile != nullptr)
        name = m_pFile->GetFilePath();
    throw CArchiveException(cause, name);
}

void CArchive::CheckLoading() const
{
    if (m_pFile == nullptr)
        ThrowException(CArchiveException::genericException);
    if (!m_bLoading)
        ThrowException(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const
{
    if (m_pFile == nullptr)
        ThrowException(CArchiveException::genericException);
    if (m_bLoading)
        ThrowException(CArchiveException::readOnly);
}

// ----------------------------------------------------------------- control

void CArchive::WriteBuffer()
{
    UINT count = (UINT)(m_lpBufCur - m_lpBufStart);
    m_lpBufCur = m_lpBufStart;   // written at most once, even when the file fails
    if (count > 0)
        m_pFile->Write(m_lpBufStart, count);
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (m_bLoading) {
        UINT unread = (UINT)(m_lpBufMax - m_lpBufCur);
        m_lpBufCur = m_lpBufMax = m_lpBufStart;
        if (unread > 0)
            m_pFile->Seek(-(LONGLONG)unread, CFile::current);
    } else {
        WriteBuffer();
    }
}

void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    try {
        Flush();
    } catch (...) {
        m_pFile = nullptr;
        throw;
    }
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_bLoading ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

// ------------------------------------------------------------- raw bytes

UINT CArchive::FillBuffer()
{
    UINT kept = (UINT)(m_lpBufMax - m_lpBufCur);
    if (kept > 0 && m_lpBufCur != m_lpBufStart)
        std::memmove(m_lpBufStart, m_lpBufCur, kept);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + kept;
    while (m_lpBufMax < m_lpBufStart + m_nBufSize) {
        UINT got = m_pFile->Read(m_lpBufMax, (UINT)(m_lpBufStart + m_nBufSize - m_lpBufMax));
        if (got == 0)
            break;
        m_lpBufMax += got;
    }
    return (UINT)(m_lpBufMax - m_lpBufCur);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT total = 0;
    while (count > 0) {
        UINT available = (UINT)(m_lpBufMax - m_lpBufCur);
        if (available == 0) {
            if (count >= m_nBufSize) {
                // Large runs go straight into the caller's memory.
                while (count > 0) {
                    UINT got = m_pFile->Read(out + total, count);
                    if (got == 0)
                        return total;
                    total += got;
                    count -= got;
                }
                return total;
            }
            available = FillBuffer();
            if (available == 0)
                return total;
        }
        UINT take = available < count ? available : count;
        std::memcpy(out + total, m_lpBufCur, take);
        m_lpBufCur += take;
        total += take;
        count -= take;
    }
    return total;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    if (Read(buffer, count) < count)
        ThrowException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    const BYTE* in = static_cast<const BYTE*>(buffer);
    UINT space = (UINT)(m_lpBufMax - m_lpBufCur);
    if (count <= space) {
        std::memcpy(m_lpBufCur, in, count);
        m_lpBufCur += count;
        return;
    }
    std::memcpy(m_lpBufCur, in, space);
    m_lpBufCur += space;
    in += space;
    count -= space;
    WriteBuffer();
    if (count >= m_nBufSize) {
        m_pFile->Write(in, count);
        return;
    }
    std::memcpy(m_lpBufCur, in, count);
    m_lpBufCur += count;
}

// ---------------------------------------------------------------- checks

ULONGLONG CArchive::GetBytesRemaining() const
{
    if (m_pFile == nullptr || !m_bLoading)
        return 0;
    ULONGLONG length = m_pFile->GetLength();
    ULONGLONG position = m_pFile->GetPosition();
    ULONGLONG inFile = length > position ? length - position : 0;
    return inFile + (ULONGLONG)(m_lpBufMax - m_lpBufCur);
}

void CArchive::CheckCount(LONGLONG count, ULONGLONG minBytesEach) const
{
    if (count < 0)
        ThrowException(CArchiveException::badIndex);
    if (!m_bLoading || count == 0 || minBytesEach == 0)
        return;
    if ((ULONGLONG)count > GetBytesRemaining() / minBytesEach)
        ThrowException(CArchiveException::endOfFile);
}

// --------------------------------------------------------------- numbers
// The platform is little-endian, as the file format is: values are copied
// as they lie in memory.

void CArchive::ReadNumber(void* value, UINT size)
{
    if ((UINT)(m_lpBufMax - m_lpBufCur) >= size && m_bLoading && m_pFile != nullptr) {
        std::memcpy(value, m_lpBufCur, size);
        m_lpBufCur += size;
        return;
    }
    CheckLoading();
    ReadExact(value, size);
}

void CArchive::WriteNumber(const void* value, UINT size)
{
    if ((UINT)(m_lpBufMax - m_lpBufCur) >= size && !m_bLoading && m_pFile != nullptr) {
        std::memcpy(m_lpBufCur, value, size);
        m_lpBufCur += size;
        return;
    }
    Write(value, size);
}

CArchive& CArchive::operator<<(BYTE value) { WriteNumber(&value, 1); return *this; }
CArchive& CArchive::operator<<(WORD value) { WriteNumber(&value, 2); return *this; }
CArchive& CArchive::operator<<(short value) { WriteNumber(&value, 2); return *this; }
CArchive& CArchive::operator<<(int value) { WriteNumber(&value, 4); return *this; }
CArchive& CArchive::operator<<(LONG value) { WriteNumber(&value, 4); return *this; }
CArchive& CArchive::operator<<(DWORD value) { WriteNumber(&value, 4); return *this; }
CArchive& CArchive::operator<<(UINT value) { WriteNumber(&value, 4); return *this; }
CArchive& CArchive::operator<<(float value) { WriteNumber(&value, 4); return *this; }
CArchive& CArchive::operator<<(double value) { WriteNumber(&value, 8); return *this; }

CArchive& CArchive::operator>>(BYTE& value) { ReadNumber(&value, 1); return *this; }
CArchive& CArchive::operator>>(WORD& value) { ReadNumber(&value, 2); return *this; }
CArchive& CArchive::operator>>(short& value) { ReadNumber(&value, 2); return *this; }
CArchive& CArchive::operator>>(int& value) { ReadNumber(&value, 4); return *this; }
CArchive& CArchive::operator>>(LONG& value) { ReadNumber(&value, 4); return *this; }
CArchive& CArchive::operator>>(DWORD& value) { ReadNumber(&value, 4); return *this; }
CArchive& CArchive::operator>>(UINT& value) { ReadNumber(&value, 4); return *this; }
CArchive& CArchive::operator>>(float& value) { ReadNumber(&value, 4); return *this; }
CArchive& CArchive::operator>>(double& value) { ReadNumber(&value, 8); return *this; }

// --------------------------------------------------------------- strings

CArchive& CArchive::operator<<(const CString& value)
{
    CheckStoring();
    UINT n = (UINT)value.GetLength();
    BYTE prefix[7];
    UINT prefixLength;
    if (n < 255) {
        prefix[0] = (BYTE)n;
        prefixLength = 1;
    } else if (n < 65534) {
        prefix[0] = 0xFF;
        prefix[1] = (BYTE)(n & 0xFF);
        prefix[2] = (BYTE)(n >> 8);
        prefixLength = 3;
    } else {
        prefix[0] = prefix[1] = prefix[2] = 0xFF;
        std::memcpy(prefix + 3, &n, 4);
        prefixLength = 7;
    }
    Write(prefix, prefixLength);
    Write(value.GetString(), n);
    return *this;
}

CArchive& CArchive::operator<<(const char* value)
{
    return *this << CString(value);
}

DWORD CArchive::ReadLength(bool allowWideMarker, bool& wide)
{
    BYTE first;
    *this >> first;
    if (first < 0xFF)
        return first;
    WORD second;
    *this >> second;
    // The bytes FF FE FF announce UTF-16 text, and the real length follows in the same encoding.
    // The second pass refuses the marker, so the recursion is at most one deep.
    if (second == 0xFFFE && allowWideMarker) {
        wide = true;
        return ReadLength(false, wide);
    }
    if (second == 0xFFFF) {
        DWORD length;
        *this >> length;
        return length;
    }
    return second;
}

CArchive& CArchive::operator>>(CString& value)
{
    CheckLoading();
    bool wide = false;
    DWORD n = ReadLength(true, wide);
    ULONGLONG bytes = wide ? (ULONGLONG)n * 2 : (ULONGLONG)n;
    UINT buffered = (UINT)(m_lpBufMax - m_lpBufCur);

    // Check the length against what the file still holds before allocating.
    if (bytes > buffered && bytes > GetBytesRemaining())
        ThrowException(CArchiveException::endOfFile);
    if (bytes > (ULONGLONG)(INT_MAX - 64))
        ThrowException(CArchiveException::badIndex);

    if (!wide) {
        if (n == 0) {
            value.Empty();
            return *this;
        }
        if (bytes <= buffered) {
            // In place: reuses the string's block when it is large enough.
            std::memcpy(value.GetBufferSetLength((int)n), m_lpBufCur, n);
            m_lpBufCur += n;
            return *this;
        }
        CString text;
        char* data = text.GetBufferSetLength((int)n);
        ReadExact(data, n);
        value = std::move(text);
        return *this;
    }
    std::wstring text((size_t)n, L'\0');
    if (n > 0)
        ReadExact(&text[0], (UINT)bytes);
    value = CString::FromWide(text.c_str(), (int)n);
    return *this;
}
