// CUserException: stops an operation whose reason the user has already been
// told; it carries no message and reporting it shows nothing.
#pragma once

#include "CException.h"

class FX_API CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
    BOOL GetErrorMessage(char* buf, UINT max, UINT* helpId = NULL) const override;
    int ReportError(UINT type = MB_OK, UINT messageId = 0) const override;   // shows nothing, returns 0
};
