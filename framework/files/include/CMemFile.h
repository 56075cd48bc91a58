// CMemFile: a file held in memory, growable.
//
// A memory file owns its buffer unless one was attached with growBytes 0: then
// it reads and writes that buffer in place and cannot grow past it (a write
// beyond throws CMemoryException). A buffer attached with growBytes > 0 is
// copied into a buffer of the file's own when it must grow.
#pragma once

#include "CFile.h"

class FX_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    // growBytes 0: a fixed file holding the size bytes of buffer.
    // growBytes > 0: an empty file that writes into buffer while it fits.
    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Gives the buffer to the caller (free() it when the file allocated it)
    // and leaves the file empty.
    BYTE* Detach();

    // The file's bytes (GetLength() of them); valid until the next write.
    const BYTE* GetBuffer() const { return m_lpBuffer; }

    BOOL Open(const char* path, UINT openFlags, CFileException* error = NULL) override;   // FALSE
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override;
    void Flush() override;
    void Close() override;        // frees an owned buffer; the file is then empty
    void Abort() override;

protected:
    void GrowFile(SIZE_T newLength);

    BYTE* m_lpBuffer;
    SIZE_T m_nBufferSize;         // capacity
    SIZE_T m_nFileSize;
    SIZE_T m_nPosition;
    UINT m_nGrowBytes;
    BOOL m_bOwnsBuffer;
};
