// Value-to-text rules of the database classes.
#include "FieldText.h"

#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Turns single values into display text, with VariantToText as the dispatcher that picks a
// converter by the variant's type tag. Floating-point and decimal values all end in DoubleToText,
// which builds its own notation from printed digits. Currency and dates go through Windows
// conversions first. The functions share no state, so they can be called in any order.
CString IntToText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString LongToText(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

CString ULongToText(unsigned long value)
{
    CString text;
    text.Format("%lu", value);
    return text;
}

CString DoubleToText(double value, int digits)
{
    if (digits < 1) digits = 1;
    // The cap keeps the digits within mantissa[48], which is filled without a bounds check.
    if (digits > 40) digits = 40;
    // "%.*e" gives exactly the rounded significant digits and the exponent.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const char* p = buffer;
    bool negative = false;
    if (*p == '-') { negative = true; ++p; }
    if (*p < '0' || *p > '9') return CString(buffer);   // inf or nan: as printed
    char mantissa[48];
    int count = 0;
    for (; *p && *p != 'e'; ++p) {
        // Copying digits alone skips the decimal separator, whatever character the C locale uses.
        if (*p >= '0' && *p <= '9') mantissa[count++] = *p;
    }
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    if (value == 0) exponent = 0;
    while (count > 1 && mantissa[count - 1] == '0') --count;   // trailing zeros go

    CString text;
    if (negative && value != 0) text += '-';
    if (exponent < -1 || exponent > digits - 1) {
        text += mantissa[0];
        text += '.';
        if (count > 1) text.Append(mantissa + 1, count - 1);
        CString tail;
        tail.Format("e%c%03d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        text += tail;
    } else if (exponent == -1) {
        text += "0.";
        text.Append(mantissa, count);
    } else {
        int before = exponent + 1;
        // Puts back the zeros trimmed above when the integer part is longer than the digits left.
        for (int i = 0; i < before; ++i) text += i < count ? mantissa[i] : '0';
        text += '.';
        if (count > before) text.Append(mantissa + before, count - before);
    }
    return text;
}

CString FloatToText(float value)
{
    // Widening is exact, so the float's own error can show: 0.1f becomes "0.1000000015".
    return DoubleToText(static_cast<double>(value), 10);
}

static CString CurrencyText(const CY& currency)
{
    CString plain;
    // CY is an integer scaled by 10000, so 123400 is 12.34.
    plain.Format("%f", static_cast<double>(currency.int64) / 10000.0);
    std::wstring wide = plain.ToWide();
    wchar_t formatted[64];
    int n = ::GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, wide.c_str(), nullptr, formatted, 64);
    if (n <= 0) return plain;
    return CString::FromWide(formatted);
}

static CString DateText(DATE date, const CString& dateFormat)
{
    SYSTEMTIME st = {};
    // An unconvertible date gives empty text, yet VariantToText still returns TRUE.
    if (!::VariantTimeToSystemTime(date, &st)) return CString();
    std::tm tm = {};
    tm.tm_year = st.wYear - 1900;
    tm.tm_mon = st.wMonth - 1;
    tm.tm_mday = st.wDay;
    tm.tm_hour = st.wHour;
    tm.tm_min = st.wMinute;
    tm.tm_sec = st.wSecond;
    tm.tm_wday = st.wDayOfWeek;
    tm.tm_isdst = -1;
    const char* format = dateFormat.IsEmpty() ? "%Y-%m-%d %H:%M:%S" : dateFormat.GetString();
    char buffer[256];
    size_t length = std::strftime(buffer, sizeof buffer, format, &tm);
    return CString(buffer, static_cast<int>(length));
}

static double DecimalValue(const DECIMAL& dec)
{
    // The 96-bit integer is joined from three 32-bit parts, then divided by ten scale times: 12345
    // with scale 2 is 123.45.
    double value = static_cast<double>(dec.Hi32) * 18446744073709551616.0 +
                   static_cast<double>(dec.Mid32) * 4294967296.0 + static_cast<double>(dec.Lo32);
    for (int i = 0; i < dec.scale; ++i) value /= 10.0;
    return dec.sign == 0x80 ? -value : value;
}

BOOL VariantToText(const VARIANT& value, CString& text, const CString& dateFormat)
{
    CString made;
    switch (V_VT(&value)) {
    case VT_EMPTY:
    case VT_NULL: break;
    case VT_I2: made = IntToText(V_I2(&value)); break;
    case VT_I4: made = LongToText(V_I4(&value)); break;
    case VT_R4: made = FloatToText(V_R4(&value)); break;
    case VT_R8: made = DoubleToText(V_R8(&value), 20); break;
    case VT_CY: made = CurrencyText(V_CY(&value)); break;
    case VT_DATE: made = DateText(V_DATE(&value), dateFormat); break;
    case VT_BSTR:
        // A null BSTR counts as an empty string, so text becomes empty.
        if (V_BSTR(&value)) made = CString::FromWide(V_BSTR(&value), static_cast<int>(::SysStringLen(V_BSTR(&value))));
        break;
    case VT_BOOL: made = V_BOOL(&value) == -1 ? "T" : "F"; break;
    case VT_DECIMAL: made = DoubleToText(DecimalValue(V_DECIMAL(&value)), 20); break;
    case VT_UI1: made = IntToText(V_UI1(&value)); break;
    case VT_UI4: made = ULongToText(V_UI4(&value)); break;
    case VT_INT: made = IntToText(V_INT(&value)); break;
    // An unlisted type, including one flagged VT_BYREF, leaves the caller's text untouched.
    default: return FALSE;
    }
    text = made;
    return TRUE;
}
