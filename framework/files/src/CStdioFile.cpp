// CStdioFile: buffered line reading over CFile.
#include "CStdioFile.h"
#include "CFileException.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {
const UINT kBufferSize = 64 * 1024;
}

CStdioFile::CStdioFile() : m_next(0), m_end(0) {}

CStdioFile::~CStdioFile() = default;

BOOL CStdioFile::Open(const char* path, UINT openFlags, CFileException* error)
{
    m_next = m_end = 0;
    return CFile::Open(path, openFlags, error);
}

BOOL CStdioFile::Fill()
{
    if (m_buffer.size() < kBufferSize)
        m_buffer.resize(kBufferSize);
    m_next = 0;
    m_end = CFile::Read(m_buffer.data(), kBufferSize);
    return m_end > 0;
}

BOOL CStdioFile::ReadString(CString& text)
{
    text.Empty();
    bool any = false;
    for (;;) {
        if (m_next == m_end && !Fill())
            break;
        any = true;
        const char* start = m_buffer.data() + m_next;
        const void* found = std::memchr(start, '\n', m_end - m_next);
        UINT length = found ? static_cast<UINT>(static_cast<const char*>(found) - start) : m_end - m_next;
        text.Append(start, static_cast<int>(length));
        m_next += length;
        if (found) {
            ++m_next;   // the line feed
            break;
        }
    }
    // The carriage return of a CR LF pair, possibly read with the buffer before.
    int length = text.GetLength();
    if (length > 0 && text[length - 1] == '\r')
        text = text.Left(length - 1);
    return any ? TRUE : FALSE;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    UINT copied = 0;
    if (m_next < m_end) {
        copied = count < m_end - m_next ? count : m_end - m_next;
        std::memcpy(buffer, m_buffer.data() + m_next, copied);
        m_next += copied;
    }
    if (copied < count)
        copied += CFile::Read(static_cast<char*>(buffer) + copied, count - copied);
    return copied;
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    if (from == current)
        offset -= static_cast<LONGLONG>(m_end - m_next);
    m_next = m_end = 0;
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - (m_end - m_next);
}

void CStdioFile::Close()
{
    m_next = m_end = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_next = m_end = 0;
    CFile::Abort();
}
