// CStdioFile: a file read as text, line by line.
//
// ReadString gives each line without its line break: "\n" ends a line and a
// "\r" just before it is dropped with it, as a text-mode read would. Reading
// goes through a buffer of its own, so a file of many short lines costs one
// system call per buffer, not per line.
#pragma once

#include "CFile.h"

#include <vector>

class FX_API CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    ~CStdioFile() override;

    BOOL Open(const char* path, UINT openFlags, CFileException* error = NULL) override;
    // The next line into text; FALSE (text empty) at the end of the file.
    // A last line without a line break is a line; the file's end right after
    // a line break is none. Read errors throw CFileException.
    BOOL ReadString(CString& text);

    UINT Read(void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void Close() override;
    void Abort() override;

private:
    // Refills the buffer; FALSE at the end of the file.
    BOOL Fill();

    std::vector<char> m_buffer;
    UINT m_next;    // first unread byte of m_buffer
    UINT m_end;     // bytes held in m_buffer
};
