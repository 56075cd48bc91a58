// CArchiveException: reading or writing an archive failed; names the cause and
// the file.
#pragma once

#include "CException.h"

class FX_API CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,        // writing into an archive that loads
        endOfFile,       // the file ended before the data did
        writeOnly,       // reading from an archive that stores
        badIndex,        // a count or length that cannot be right
        badClass,
        badSchema
    };

    CArchiveException(int cause = none, const char* fileName = NULL);

    BOOL GetErrorMessage(char* buf, UINT max, UINT* helpId = NULL) const override;
    CString GetMessageText() const;

    int m_cause;
    CString m_strFileName;
};
