// CMemoryException: an allocation failed.
#pragma once

#include "CException.h"

class FX_API CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    BOOL GetErrorMessage(char* buf, UINT max, UINT* helpId = NULL) const override;
};
