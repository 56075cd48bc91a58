// CException: base of the class library's exceptions.
//
// Exceptions are thrown by value and caught by reference:
//     throw CArchiveException(CArchiveException::endOfFile, path);
//     catch (const CException& e) { e.ReportError(); }
// The C++ runtime owns the thrown object, so Delete() frees nothing; it stays
// for code written in the old pointer style.
#pragma once

#include "CObject.h"
#include "CString.h"

class FX_API CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException();
    CException(const CException& other);
    CException& operator=(const CException& other);
    virtual ~CException();

    // Copies the message (code page 936, truncated to max - 1 bytes without
    // splitting a double-byte character) into buf. FALSE when there is no
    // message or no room. *helpId, when given, receives 0.
    virtual BOOL GetErrorMessage(char* buf, UINT max, UINT* helpId = NULL) const;

    // Shows the message through AfxMessageBox and returns its result. Without
    // a message, shows string resource messageId of the program, or a general
    // message when that is 0 or missing.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;

    void Delete() const;

protected:
    // Helper of GetErrorMessage overrides.
    static BOOL CopyMessage(const CString& message, char* buf, UINT max, UINT* helpId);
    // The file name as it appears in a message ("（未命名）" when empty).
    static CString NameForMessage(const CString& fileName);
};
