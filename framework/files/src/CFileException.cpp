// CFileException: a failed file operation, with its cause and file name.
#include "CFileException.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

CString CFileException::GetMessageText() const
{
    const char* format;
    switch (m_cause) {
    case none:             format = "文件 %s 没有发生错误。"; break;
    case fileNotFound:     format = "找不到文件 %s。"; break;
    case badPath:          format = "文件 %s 的路径无效。"; break;
    case tooManyOpenFiles: format = "打开的文件太多，无法打开文件 %s。"; break;
    case accessDenied:     format = "拒绝访问文件 %s。"; break;
    case invalidFile:      format = "文件 %s 没有打开或句柄无效。"; break;
    case removeCurrentDir: format = "不能删除当前目录 %s。"; break;
    case directoryFull:    format = "目录已满，无法创建文件 %s。"; break;
    case badSeek:          format = "在文件 %s 中定位时出错。"; break;
    case hardIO:           format = "访问文件 %s 时发生硬件输入输出错误。"; break;
    case sharingViolation: format = "文件 %s 正被其他程序使用，无法访问。"; break;
    case lockViolation:    format = "锁定文件 %s 的区域时发生冲突。"; break;
    case diskFull:         format = "磁盘已满，无法写入文件 %s。"; break;
    case endOfFile:        format = "读文件 %s 时意外到达文件末尾。"; break;
    default:               format = "访问文件 %s 时发生错误。"; break;
    }
    CString text;
    text.Format(format, (const char*)NameForMessage(m_strFileName));
    return text;
}

BOOL CFileException::GetErrorMessage(char* buf, UINT max, UINT* helpId) const
{
    return CopyMessage(GetMessageText(), buf, max, helpId);
}

int CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_GEN_FAILURE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_NOT_READY:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, const char* fileName)
{
    throw CFileException(OsErrorToException(osError), osError, fileName);
}
