// CNotSupportedException: an operation or argument the object does not accept.
#include "CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

CNotSupportedException::CNotSupportedException() {}

BOOL CNotSupportedException::GetErrorMessage(char* buf, UINT max, UINT* helpId) const
{
    return CopyMessage("不支持此操作。", buf, max, helpId);
}
