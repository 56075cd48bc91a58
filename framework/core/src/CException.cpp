// CException: the base of the class library's exceptions.
#include "CException.h"
#include "AfxMessageBox.h"
#include "CWin32Text.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() {}
CException::CException(const CException&) : CObject() {}
CException& CException::operator=(const CException&) { return *this; }
CException::~CException() {}

BOOL CException::GetErrorMessage(char* buf, UINT max, UINT* helpId) const
{
    if (helpId != NULL)
        *helpId = 0;
    if (buf != NULL && max > 0)
        buf[0] = '\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const
{
    char buffer[1024];
    CString message;
    if (GetErrorMessage(buffer, sizeof(buffer)))
        message = buffer;
    if (message.IsEmpty() && messageId != 0) {
        wchar_t text[1024];
        int n = LoadStringW(GetModuleHandleW(NULL), messageId, text, 1024);
        if (n > 0)
            message = CString::FromWide(text, n);
    }
    if (message.IsEmpty())
        message = "发生了未知错误。";
    return AfxMessageBox(message, type);
}

void CException::Delete() const
{
    // Thrown by value: the C++ runtime frees the object when the handler ends.
}

BOOL CException::CopyMessage(const CString& message, char* buf, UINT max, UINT* helpId)
{
    if (helpId != NULL)
        *helpId = 0;
    if (buf == NULL || max == 0)
        return FALSE;
    UINT length = (UINT)message.GetLength();
    if (length > max - 1)   // cut at a character boundary (max - 1 < length fits an int)
        length = (UINT)CWin32Text::FitBytes(message, (int)length, (int)(max - 1));
    std::memcpy(buf, message.GetString(), length);
    buf[length] = '\0';
    return TRUE;
}

CString CException::NameForMessage(const CString& fileName)
{
    return fileName.IsEmpty() ? CString("（未命名）") : fileName;
}
