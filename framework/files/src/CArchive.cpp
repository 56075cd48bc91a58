// CArchive: buffered little-endian reading and writing over a CFile.
//
// The buffer keeps per-value work to a memcpy (inline, in the header): the
// file is reached only when the buffer runs empty (loading) or full
// (storing), and runs of at least a buffer's size go to the file directly.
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
// Moves values between callers and a CFile through one buffer, in the single direction chosen at
// construction. The header's inline paths work between m_lpBufCur and m_lpBufMax; when the room or
// the bytes there do not suffice, they fall through to the slow functions here, which check the
// archive's state and then refill or write out. When loading, m_nFileLeft tracks what the file
// holds beyond the buffer, so that lengths and counts can be tested before memory is allocated.
// Close or Abort detaches the file, after which reads and writes throw.
const UINT kMinBufferSize = 4096;
}

// A caller's buffer is used only from 16 bytes up and is never freed here. Otherwise the archive
// allocates its own, of at least 4096 bytes: a bufSize of 100 gives 4096.
CArchive::CArchive(CFile* file, UINT mode, int bufSize, void* buf)
    : m_pFile(file), m_bLoading((mode & load) != 0), m_lpBufStart(nullptr), m_lpBufCur(nullptr),
      m_lpBufMax(nullptr), m_nBufSize(0), m_bUserBuf(FALSE), m_nUncaught(std::uncaught_exceptions()),
      m_bKnowFileLeft(FALSE), m_nFileLeft(0)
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
    // A loading archive starts with no valid bytes, so its first read refills; a storing one
    // starts with the whole buffer as room.
    m_lpBufMax = m_bLoading ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr) {
        // Compared with the count at construction, not with zero, so an archive made and closed
        // normally while another exception is in flight still writes its data.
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
    // Detach leaves the buffer allocated, so it is freed here after Close and Abort alike.
    if (!m_bUserBuf)
        std::free(m_lpBufStart);
}

void CArchive::ThrowException(int cause) const
{
    CString name;
    if (m_pFile != nullptr)
        name = m_pFile->GetFilePath();
    throw CArchiveException(cause, name);
}

void CArchive::CheckLoading() const
{
    // Tested before the direction, so a detached archive reports genericException, with an empty
    // file name, whichever way it worked.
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
        // The file stands past the bytes read ahead. With 4096 buffered and 100 consumed, it moves
        // back 3996, and those bytes count as unread in the file again.
        if (unread > 0) {
            m_pFile->Seek(-(LONGLONG)unread, CFile::current);
            m_nFileLeft += unread;
        }
    } else {
        WriteBuffer();
    }
}

// A detached archive has no room and no bytes, so every inline path falls
// through to a check that reports it.
void CArchive::Detach()
{
    m_pFile = nullptr;
    m_lpBufCur = m_lpBufMax = m_lpBufStart;
}

void CArchive::Close()
{
    if (m_pFile == nullptr)
        return;
    try {
        Flush();
    } catch (...) {
        // Detached on failure too, so the destructor does not try the file a second time.
        Detach();
        throw;
    }
    Detach();
}

// Drops buffered bytes and, when loading, leaves the file's position past what was read ahead. The
// CFile itself stays open.
void CArchive::Abort() { Detach(); }

// ------------------------------------------------------------- raw bytes

UINT CArchive::ReadFromFile(void* buffer, UINT count)
{
    UINT got = m_pFile->Read(buffer, count);
    // Stops at zero: the file may have grown since it was measured, and an unsigned difference
    // would wrap to a huge count.
    m_nFileLeft = m_nFileLeft > got ? m_nFileLeft - got : 0;
    return got;
}

// Moves unread bytes to the front and reads behind them until the buffer is full or the file gives
// 0, so a short read does not end the filling. Returns the bytes now available.
UINT CArchive::FillBuffer()
{
    UINT kept = (UINT)(m_lpBufMax - m_lpBufCur);
    if (kept > 0 && m_lpBufCur != m_lpBufStart)
        std::memmove(m_lpBufStart, m_lpBufCur, kept);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + kept;
    while (m_lpBufMax < m_lpBufStart + m_nBufSize) {
        UINT got = ReadFromFile(m_lpBufMax, (UINT)(m_lpBufStart + m_nBufSize - m_lpBufMax));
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
            // With a 4096-byte buffer holding 1000 bytes, a read of 10000 first takes those 1000;
            // the other 9000 then bypass the buffer.
            if (count >= m_nBufSize) {
                // Large runs go straight into the caller's memory.
                while (count > 0) {
                    UINT got = ReadFromFile(out + total, count);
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

void CArchive::ReadExactSlow(void* buffer, UINT count)
{
    // The bytes that were there have already been consumed and copied to the caller when this
    // throws.
    if (Read(buffer, count) < count)
        ThrowException(CArchiveException::endOfFile);
}

void CArchive::WriteSlow(const void* buffer, UINT count)
{
    CheckStoring();
    const BYTE* in = static_cast<const BYTE*>(buffer);
    UINT space = (UINT)(m_lpBufMax - m_lpBufCur);
    if (count <= space) {
        std::memcpy(m_lpBufCur, in, count);
        m_lpBufCur += count;
        return;
    }
    // The buffer is topped up and written before the rest, which keeps the bytes in order. With
    // 4000 of 4096 used, a write of 200 puts 96 here, writes 4096 out and buffers the last 104.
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

ULONGLONG CArchive::BytesLeft(bool fresh) const
{
    if (m_pFile == nullptr || !m_bLoading)
        return 0;
    // The file's position lies behind the buffered bytes, hence the sum below. For a 10000-byte
    // file with 4096 read and 96 consumed, it is 5904 + 4000 = 9904.
    if (fresh || !m_bKnowFileLeft) {
        ULONGLONG length = m_pFile->GetLength();
        ULONGLONG position = m_pFile->GetPosition();
        m_nFileLeft = length > position ? length - position : 0;
        m_bKnowFileLeft = TRUE;
    }
    return m_nFileLeft + (ULONGLONG)(m_lpBufMax - m_lpBufCur);
}

ULONGLONG CArchive::GetBytesRemaining() const { return BytesLeft(false); }

void CArchive::CheckCount(LONGLONG count, ULONGLONG minBytesEach) const
{
    if (count < 0)
        ThrowException(CArchiveException::badIndex);
    // A zero minBytesEach must leave here because the test below divides by it. Dividing avoids
    // the overflow a product could have: with 100 bytes left and 8 per element, 12 pass and 13
    // throw.
    if (!m_bLoading || count == 0 || minBytesEach == 0)
        return;
    // The count kept is only a guide: before failing, the file is asked again.
    if ((ULONGLONG)count > BytesLeft(false) / minBytesEach && (ULONGLONG)count > BytesLeft(true) / minBytesEach)
        ThrowException(CArchiveException::endOfFile);
}

// --------------------------------------------------------------- strings

void CArchive::WriteStringSlow(const char* bytes, UINT n)
{
    CheckStoring();
    BYTE prefix[7];
    UINT prefixLength;
    if (n < 255) {
        prefix[0] = (BYTE)n;
        prefixLength = 1;
    } else if (n < 65534) {
        // 300 is 0x012C and becomes FF 2C 01. Lengths 65534 and 65535 need the long form, as their
        // two-byte values are the UTF-16 marker and the four-byte escape.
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
    Write(bytes, n);
}

DWORD CArchive::ReadLength(bool allowWideMarker, bool& wide)
{
    BYTE first;
    *this >> first;
    if (first < 0xFF)
        return first;
    WORD second;
    *this >> second;
    // The marker is accepted once: in the nested call 0xFFFE is a plain length of 65534. The bytes
    // FF FE FF 03 announce 3 UTF-16 characters.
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

BOOL CArchive::ReadStringPrefix(UINT& length)
{
    CheckLoading();
    bool wide = false;
    DWORD n = ReadLength(true, wide);
    // Computed in 64 bits, since doubling 0x80000000 characters in 32 bits would give 0 and pass
    // the check.
    ULONGLONG bytes = wide ? (ULONGLONG)n * 2 : (ULONGLONG)n;
    // Check the length against what the file still holds before anything
    // is allocated for it.
    if (bytes > (ULONGLONG)(m_lpBufMax - m_lpBufCur) && bytes > BytesLeft(false) && bytes > BytesLeft(true))
        ThrowException(CArchiveException::endOfFile);
    // Keeps the byte count within the int and UINT sizes used by the string calls that follow.
    if (bytes > (ULONGLONG)(INT_MAX - 64))
        ThrowException(CArchiveException::badIndex);
    length = n;
    return wide ? FALSE : TRUE;
}

// Expects a count that ReadStringPrefix has accepted, so characters * 2 cannot wrap. The length is
// passed on explicitly, so a zero character does not end the text.
CString CArchive::ReadWideText(UINT characters)
{
    std::wstring text((size_t)characters, L'\0');
    if (characters > 0)
        ReadExact(&text[0], characters * 2);
    return CString::FromWide(text.c_str(), (int)characters);
}

CArchive& CArchive::operator>>(CString& value)
{
    UINT n = 0, prefix = 0;
    // The usual case: prefix and text lie whole in the buffer. Otherwise nothing has been
    // consumed, and the prefix is read again from its first byte.
    if (BufferedString(n, prefix)) {
        m_lpBufCur += prefix;
        if (n == 0)
            value.Empty();
        else
            CopyBytes(value.GetBufferSetLength((int)n), m_lpBufCur, n);   // reuses the string's block
        m_lpBufCur += n;
        return *this;
    }
    if (!ReadStringPrefix(n)) {
        value = ReadWideText(n);
        return *this;
    }
    if (n == 0) {
        value.Empty();
        return *this;
    }
    // Reading the prefix may have refilled the buffer, so the text can lie whole in it now.
    if (n <= (UINT)(m_lpBufMax - m_lpBufCur)) {
        // In place: reuses the string's block when it is large enough.
        std::memcpy(value.GetBufferSetLength((int)n), m_lpBufCur, n);
        m_lpBufCur += n;
        return *this;
    }
    // Through a string of its own, so that a short file leaves value as it was.
    CString text;
    char* data = text.GetBufferSetLength((int)n);
    ReadExact(data, n);
    value = std::move(text);
    return *this;
}
