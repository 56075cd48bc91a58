// CNotSupportedException: an operation the object does not offer, or an
// argument (such as an index) outside what the object holds.
#pragma once

#include "CException.h"

class FX_API CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
    BOOL GetErrorMessage(char* buf, UINT max, UINT* helpId = NULL) const override;
};
