// Value-to-text rules of the database classes.
#include "FieldText.h"

#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

// Turns the values held in VARIANTs into text, with VariantToText choosing the conversion by the
// type tag. Floating-point numbers take two steps: RoundedDigits extracts decimal digits and
// exponent, and GForm lays them out, so the Shortest functions only have to find the number of
// digits. Decimals are converted by integer arithmetic, currency and dates with the help of
// Windows. No state is kept between calls.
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

namespace {

// The significant digits of a number and its decimal exponent, as "%.*e"
// rounds it to precision digits (trailing zeros dropped, one digit kept).
struct Digits {
    bool negative = false;
    // Room for 47 digits and a terminator; DoubleToText allows at most 40.
    char mantissa[48] = {};
    int count = 0;
    int exponent = 0;
    bool finite = true;
    char printed[96] = {};
};

// For 1234.5 and precision 10 the printed form is "1.234500000e+03", giving the digits 12345 and
// exponent 3. Taking the exponent from the printed text includes a carry from rounding: 9.99 with
// two digits is 1.0e+01.
Digits RoundedDigits(double value, int precision)
{
    Digits d;
    std::snprintf(d.printed, sizeof d.printed, "%.*e", precision - 1, value);
    const char* p = d.printed;
    // Negative zero loses its sign.
    if (*p == '-') { d.negative = value != 0; ++p; }
    if (*p < '0' || *p > '9') { d.finite = false; return d; }   // inf or nan: as printed
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && d.count < 47) d.mantissa[d.count++] = *p;
    d.exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    if (value == 0) d.exponent = 0;
    while (d.count > 1 && d.mantissa[d.count - 1] == '0') --d.count;
    return d;
}

// The g-form laid out for n significant digits: exponential when the
// exponent is below -1 or above n - 1, the point always kept.
CString GForm(const Digits& d, int n)
{
    if (!d.finite) return CString(d.printed);
    CString text;
    if (d.negative) text += '-';
    // With n = 10, 1234.5 gives "1234.5", 100 gives "100.", 0.5 gives "0.5" and 0.05 gives
    // "5.e-002". The exponent has at least three digits.
    if (d.exponent < -1 || d.exponent > n - 1) {
        text += d.mantissa[0];
        text += '.';
        if (d.count > 1) text.Append(d.mantissa + 1, d.count - 1);
        CString tail;
        tail.Format("e%c%03d", d.exponent < 0 ? '-' : '+', d.exponent < 0 ? -d.exponent : d.exponent);
        text += tail;
    } else if (d.exponent == -1) {
        text += "0.";
        text.Append(d.mantissa, d.count);
    } else {
        int before = d.exponent + 1;
        // Dropped trailing zeros are put back before the point.
        for (int i = 0; i < before; ++i) text += i < d.count ? d.mantissa[i] : '0';
        text += '.';
        if (d.count > before) text.Append(d.mantissa + before, d.count - before);
    }
    return text;
}

}  // namespace

CString DoubleToText(double value, int digits)
{
    if (digits < 1) digits = 1;
    if (digits > 40) digits = 40;
    return GForm(RoundedDigits(value, digits), digits);
}

// Ten digits show the binary value of a float: 0.1f gives "0.1000000015", where ShortestFloatText
// gives "0.1".
CString FloatToText(float value)
{
    return DoubleToText(static_cast<double>(value), 10);
}

CString ShortestDoubleText(double value)
{
    // The fewest digits that read back as the same double (17 always do).
    int precision = 1;
    // A NaN equals nothing, so it runs through to 17 and is then printed as it is.
    for (; precision < 17; ++precision) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    // The layout limit is 20, not the precision found, so 1e15, which needs one digit, is still
    // written out in full.
    return GForm(RoundedDigits(value, precision), 20);
}

CString ShortestFloatText(float value)
{
    int precision = 1;
    for (; precision < 9; ++precision) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        // Must read back as float: compared as a double, 0.1 would not match 0.1f. Nine digits
        // suffice for every float.
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return GForm(RoundedDigits(static_cast<double>(value), precision), 10);
}

CString DecimalToText(const DECIMAL& dec)
{
    // The 96-bit integer in decimal, by long division of its three words.
    unsigned long long words[3] = {dec.Hi32, dec.Mid32, dec.Lo32};
    char reversed[40];
    int count = 0;
    bool zero = false;
    // Each pass divides by ten and yields the lowest digit; the first pass always runs, so zero
    // gives "0".
    while (!zero) {
        unsigned long long remainder = 0;
        zero = true;
        for (unsigned long long& word : words) {
            // The remainder is below 10, so each quotient fits its 32-bit word again.
            unsigned long long current = (remainder << 32) | word;
            word = current / 10;
            remainder = current % 10;
            if (word) zero = false;
        }
        reversed[count++] = static_cast<char>('0' + remainder);
    }
    int scale = dec.scale;
    while (count <= scale) reversed[count++] = '0';   // at least one digit before the point
    CString text;
    if (dec.sign & 0x80) text += '-';
    // The digits were stored lowest first. 123400 with scale 4 becomes "12.3400", and 5 with scale
    // 2, padded above, "0.05".
    for (int i = count - 1; i >= 0; --i) {
        text += reversed[i];
        if (i == scale && scale > 0) text += '.';
    }
    return text;
}

static CString CurrencyText(const CY& currency)
{
    CString plain;
    // GetCurrencyFormatW takes a plain number with a point and applies the user's locale; if it
    // fails, the plain number is returned.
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
    if (!::VariantTimeToSystemTime(date, &st)) return CString();
    std::tm tm = {};
    // tm counts years from 1900 and months from 0.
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
    // A result too long for the buffer gives length 0 and so an empty text.
    size_t length = std::strftime(buffer, sizeof buffer, format, &tm);
    return CString(buffer, static_cast<int>(length));
}

BOOL VariantToText(const VARIANT& value, CString& text, const CString& dateFormat)
{
    CString made;
    switch (V_VT(&value)) {
    case VT_EMPTY:
    // NULL succeeds with an empty text, so the caller can't tell it from an empty string.
    case VT_NULL: break;
    case VT_I2: made = IntToText(V_I2(&value)); break;
    case VT_I4: made = LongToText(V_I4(&value)); break;
    // The digits that were stored, not the binary value's expansion.
    case VT_R4: made = ShortestFloatText(V_R4(&value)); break;
    case VT_R8: made = ShortestDoubleText(V_R8(&value)); break;
    case VT_CY: made = CurrencyText(V_CY(&value)); break;
    case VT_DATE: made = DateText(V_DATE(&value), dateFormat); break;
    case VT_BSTR:
        // A null BSTR counts as an empty string.
        if (V_BSTR(&value)) made = CString::FromWide(V_BSTR(&value), static_cast<int>(::SysStringLen(V_BSTR(&value))));
        break;
    case VT_BOOL: made = V_BOOL(&value) == -1 ? "T" : "F"; break;
    case VT_DECIMAL: made = DecimalToText(V_DECIMAL(&value)); break;
    case VT_UI1: made = IntToText(V_UI1(&value)); break;
    case VT_UI4: made = ULongToText(V_UI4(&value)); break;
    case VT_INT: made = IntToText(V_INT(&value)); break;
    // 64-bit integers (bigint columns) give their decimal digits.
    case VT_I8: made = std::to_string(V_I8(&value)).c_str(); break;
    case VT_UI8: made = std::to_string(V_UI8(&value)).c_str(); break;
    default: return FALSE;
    }
    // Assigned only on success; an unsupported type leaves the caller's text unchanged.
    text = made;
    return TRUE;
}
