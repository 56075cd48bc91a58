// CMemoryException: an allocation failed.
#include "CMemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

CMemoryException::CMemoryException() {}

BOOL CMemoryException::GetErrorMessage(char* buf, UINT max, UINT* helpId) const
{
    return CopyMessage("内存不足。", buf, max, helpId);
}
