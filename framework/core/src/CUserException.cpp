// CUserException: the user has already been told; nothing more to show.
#include "CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

CUserException::CUserException() {}

BOOL CUserException::GetErrorMessage(char* buf, UINT max, UINT* helpId) const
{
    return CException::GetErrorMessage(buf, max, helpId);
}

int CUserException::ReportError(UINT, UINT) const
{
    return 0;
}
