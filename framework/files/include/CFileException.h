// CFileException: a file operation failed; names the cause and the file.
#pragma once

#include "CException.h"

class FX_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    CFileException(int cause = none, LONG osError = -1, const char* fileName = NULL);

    BOOL GetErrorMessage(char* buf, UINT max, UINT* helpId = NULL) const override;
    CString GetMessageText() const;

    // The cause that matches a Win32 error code (GetLastError()).
    static int OsErrorToException(LONG osError);
    // Throws the CFileException that matches a Win32 error code.
    [[noreturn]] static void ThrowOsError(LONG osError, const char* fileName = NULL);

    int m_cause;
    LONG m_lOsError;         // Win32 error code, -1 when none
    CString m_strFileName;
};
