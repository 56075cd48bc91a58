// The rules by which a database value (a VARIANT) becomes a text, and the
// number-to-text conversions they rest on.
#pragma once

#include "CString.h"

#include <oaidl.h>

CString IntToText(int value);
CString LongToText(long value);
CString ULongToText(unsigned long value);
// The g-form with digits significant digits: "3." for 3, "1.e+020" for 10^20,
// trailing zeros after the point dropped, the point always kept.
CString DoubleToText(double value, int digits);
CString FloatToText(float value);
// The same layout with the fewest digits that read back as the same value
// (0.1 gives "0.1", not its binary expansion).
CString ShortestDoubleText(double value);
CString ShortestFloatText(float value);
// The exact digits of the scaled 96-bit integer: "19.99", "0.07", "-1.50".
CString DecimalToText(const DECIMAL& value);

// The text of a value by its type code; FALSE (text unchanged) for a type
// without a rule. An empty dateFormat writes dates as "%Y-%m-%d %H:%M:%S".
BOOL VariantToText(const VARIANT& value, CString& text, const CString& dateFormat);
