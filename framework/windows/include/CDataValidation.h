// The DDV_ functions: range and length checks of dialog data exchange. Called
// in DoDataExchange right after the DDX_ of the same control; while saving, a
// value outside its rule is reported in a message box and ends the exchange
// (CDataExchange::Fail), so UpdateData returns FALSE.
#pragma once

#include "CDataExchange.h"

FX_API void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minimum, UINT maximum);
// At most maxChars bytes (code page 936) in the text.
FX_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
