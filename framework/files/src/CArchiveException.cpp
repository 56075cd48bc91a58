// CArchiveException: a failed archive read or write, with cause and file name.
#include "CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, const char* fileName)
    : m_cause(cause), m_strFileName(fileName)
{
}

CString CArchiveException::GetMessageText() const
{
    const char* format;
    switch (m_cause) {
    case none:      format = "文件 %s 没有发生错误。"; break;
    case readOnly:  format = "文件 %s 以读方式打开，不能写入。"; break;
    case writeOnly: format = "文件 %s 以写方式打开，不能读取。"; break;
    case endOfFile: format = "读文件 %s 时意外到达文件末尾。"; break;
    case genericException:
    case badIndex:
    case badClass:
    case badSchema:
    default:        format = "文件 %s 的格式不正确。"; break;
    }
    CString text;
    text.Format(format, (const char*)NameForMessage(m_strFileName));
    return text;
}

BOOL CArchiveException::GetErrorMessage(char* buf, UINT max, UINT* helpId) const
{
    return CopyMessage(GetMessageText(), buf, max, helpId);
}
