// CMemFile: a growable file in memory.
#include "CMemFile.h"
#include "CFileException.h"
#include "CMemoryException.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes)
    : m_lpBuffer(nullptr), m_nBufferSize(0), m_nFileSize(0), m_nPosition(0),
      m_nGrowBytes(growBytes ? growBytes : 1024), m_bOwnsBuffer(TRUE)
{
}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : CMemFile(1024)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    Abort();
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    Abort();
    m_lpBuffer = buffer;
    m_nBufferSize = buffer ? size : 0;
    m_nFileSize = growBytes == 0 ? m_nBufferSize : 0;
    m_nPosition = 0;
    m_nGrowBytes = growBytes;
    m_bOwnsBuffer = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* buffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bOwnsBuffer = TRUE;
    if (m_nGrowBytes == 0)
        m_nGrowBytes = 1024;
    return buffer;
}

void CMemFile::GrowFile(SIZE_T newLength)
{
    if (newLength <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0)
        throw CMemoryException();   // a fixed buffer cannot grow
    // Grow at least geometrically so that many small writes stay linear.
    SIZE_T capacity = m_nBufferSize + m_nBufferSize / 2;
    if (capacity < newLength)
        capacity = newLength;
    capacity = (capacity + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    BYTE* block;
    if (m_bOwnsBuffer) {
        block = static_cast<BYTE*>(std::realloc(m_lpBuffer, capacity));
    } else {
        block = static_cast<BYTE*>(std::malloc(capacity));
        if (block != nullptr && m_nFileSize > 0)
            std::memcpy(block, m_lpBuffer, m_nFileSize);
    }
    if (block == nullptr)
        throw CMemoryException();
    m_lpBuffer = block;
    m_nBufferSize = capacity;
    m_bOwnsBuffer = TRUE;
}

BOOL CMemFile::Open(const char*, UINT, CFileException* error)
{
    if (error != nullptr) {
        error->m_cause = CFileException::genericException;
        error->m_lOsError = ERROR_NOT_SUPPORTED;
    }
    return FALSE;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_nPosition >= m_nFileSize || count == 0)
        return 0;
    SIZE_T available = m_nFileSize - m_nPosition;
    UINT n = available < count ? (UINT)available : count;
    std::memcpy(buffer, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    SIZE_T end = m_nPosition + count;
    if (end < m_nPosition)
        throw CMemoryException();
    GrowFile(end);
    if (m_nPosition > m_nFileSize)   // a seek past the end leaves a gap of zeros
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memmove(m_lpBuffer + m_nPosition, buffer, count);
    m_nPosition = end;
    if (end > m_nFileSize)
        m_nFileSize = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin ? 0 : from == current ? (LONGLONG)m_nPosition : (LONGLONG)m_nFileSize;
    LONGLONG target = base + offset;
    if (target < 0)
        throw CFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK, m_strFileName);
    m_nPosition = (SIZE_T)target;
    return (ULONGLONG)target;
}

ULONGLONG CMemFile::GetLength() const { return m_nFileSize; }

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > m_nBufferSize)
        GrowFile((SIZE_T)newLength);
    if (newLength > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, (SIZE_T)newLength - m_nFileSize);
    m_nFileSize = (SIZE_T)newLength;
    if (m_nPosition > m_nFileSize)
        m_nPosition = m_nFileSize;
}

ULONGLONG CMemFile::GetPosition() const { return m_nPosition; }

void CMemFile::Flush() {}

void CMemFile::Close()
{
    Abort();
}

void CMemFile::Abort()
{
    if (m_bOwnsBuffer)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bOwnsBuffer = TRUE;
    if (m_nGrowBytes == 0)
        m_nGrowBytes = 1024;
}
