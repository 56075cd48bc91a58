// An error of the data-access layer as the database classes report it: a
// result code and, when an error-information record exists, its source and
// description texts.
#pragma once

#include "CString.h"

#include <windows.h>

struct CDatabaseError {
    HRESULT code = E_FAIL;
    bool hasErrorInfo = false;      // whether source and description exist at all
    CString source;
    CString description;
};
