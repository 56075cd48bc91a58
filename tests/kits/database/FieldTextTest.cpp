// The value-to-text rules of the database classes, one value type per row.
#include "FieldText.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <cmath>
#include <cstdint>

// The second argument is the number of significant digits. Trailing zeros go but the point stays,
// so 3 gives "3.". 1e19 has exactly 20 digits and is written out, while 1e20 needs 21 and turns to
// an exponent of three digits.
TEST(FieldTextTest, DoubleGFormMatchesTheExamples)
{
    struct Case { double value; int digits; const char* text; };
    const Case cases[] = {
        {3, 20, "3."}, {-2.5, 20, "-2.5"}, {0.5, 20, "0.5"}, {0.1, 20, "0.10000000000000000555"},
        {123.456, 20, "123.45600000000000307"}, {0.05, 20, "5.0000000000000002776e-002"},
        {1e20, 20, "1.e+020"}, {0, 20, "0."}, {1e19, 20, "10000000000000000000."},
        {-0.25, 20, "-0.25"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.text, DoubleToText(c.value, c.digits)) << c.value;
    EXPECT_STREQ("0.1000000015", FloatToText(0.1f));
    EXPECT_STREQ("3.", FloatToText(3.0f));
    EXPECT_STREQ("5.000000075e-002", FloatToText(0.05f));
}

TEST(FieldTextTest, IntegerConversions)
{
    EXPECT_STREQ("-42", IntToText(-42));
    // Written as a subtraction because 2147483648 does not fit a 32-bit long, so a minus sign
    // before it would act on another type.
    EXPECT_STREQ("-2147483648", LongToText(-2147483647L - 1));
    EXPECT_STREQ("4294967295", ULongToText(4294967295UL));
}

namespace {

// Sets the type tag and nothing else. VariantInit leaves the payload alone, so the caller fills it
// through the matching V_ macro.
VARIANT Make(VARTYPE type)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = type;
    return v;
}

// The value is (hi * 2^64 + lowMid) / 10^scale, negative when sign is 0x80: scale 2, sign 0x80 and
// lowMid 150 make -1.50.
DECIMAL Decimal(BYTE scale, BYTE sign, ULONG hi, ULONGLONG lowMid)
{
    DECIMAL d = {};
    d.scale = scale;
    d.sign = sign;
    d.Hi32 = hi;
    d.Lo64 = lowMid;
    return d;
}

}  // namespace

TEST(FieldTextTest, EveryValueTypeByItsRule)
{
    struct Case { const char* what; VARIANT value; BOOL made; const char* text; };
    VARIANT i2 = Make(VT_I2); V_I2(&i2) = -7;
    VARIANT i4 = Make(VT_I4); V_I4(&i4) = 123456;
    VARIANT r4 = Make(VT_R4); V_R4(&r4) = 0.1f;
    VARIANT r8 = Make(VT_R8); V_R8(&r8) = 3;
    VARIANT date = Make(VT_DATE);
    // The third field is the day of the week, left 0; the fourth is the day, so this is 24 March
    // 2007, 13:05:09.
    SYSTEMTIME st = {2007, 3, 0, 24, 13, 5, 9, 0};
    SystemTimeToVariantTime(&st, &V_DATE(&date));
    // -1 is the Automation value for true; the plain 1 of the next variant is nonzero but must
    // still print as false.
    VARIANT boolTrue = Make(VT_BOOL); V_BOOL(&boolTrue) = -1;
    VARIANT boolOne = Make(VT_BOOL); V_BOOL(&boolOne) = 1;
    VARIANT big = Make(VT_DECIMAL); V_DECIMAL(&big) = Decimal(0, 0, 0, 1ULL << 40);
    // A DECIMAL covers the whole VARIANT, and its reserved word lies on the type tag. The
    // assignment above wrote 0 there, so the tag has to be set again.
    V_VT(&big) = VT_DECIMAL;
    VARIANT negative = Make(VT_DECIMAL); V_DECIMAL(&negative) = Decimal(2, 0x80, 0, 150);
    V_VT(&negative) = VT_DECIMAL;
    VARIANT high = Make(VT_DECIMAL); V_DECIMAL(&high) = Decimal(0, 0, 1, 0);
    V_VT(&high) = VT_DECIMAL;
    VARIANT ui1 = Make(VT_UI1); V_UI1(&ui1) = 200;
    VARIANT ui4 = Make(VT_UI4); V_UI4(&ui4) = 4000000000UL;
    VARIANT machine = Make(VT_INT); V_INT(&machine) = -9;
    VARIANT i8 = Make(VT_I8); V_I8(&i8) = 5;
    // This value has no positive counterpart in 64 bits, so a conversion that negates first would
    // overflow.
    VARIANT i8Least = Make(VT_I8); V_I8(&i8Least) = INT64_MIN;
    VARIANT ui8Most = Make(VT_UI8); V_UI8(&ui8Most) = UINT64_MAX;
    VARIANT i1 = Make(VT_I1); V_I1(&i1) = 5;
    VARIANT ui2 = Make(VT_UI2); V_UI2(&ui2) = 5;
    VARIANT byRef = Make(VT_I4 | VT_BYREF);
    VARIANT error = Make(VT_ERROR);
    const Case cases[] = {
        {"empty", Make(VT_EMPTY), TRUE, ""},
        {"null", Make(VT_NULL), TRUE, ""},
        {"short", i2, TRUE, "-7"},
        {"long", i4, TRUE, "123456"},
        {"float", r4, TRUE, "0.1"},
        {"double", r8, TRUE, "3."},
        {"date", date, TRUE, "2007-03-24 13:05:09"},
        {"bool -1", boolTrue, TRUE, "T"},
        {"bool 1", boolOne, TRUE, "F"},
        {"decimal 2^40", big, TRUE, "1099511627776"},
        {"decimal -1.50", negative, TRUE, "-1.50"},
        {"decimal high word", high, TRUE, "18446744073709551616"},
        {"byte 200", ui1, TRUE, "200"},
        {"ulong", ui4, TRUE, "4000000000"},
        {"int", machine, TRUE, "-9"},
        {"int64", i8, TRUE, "5"},
        {"int64 least", i8Least, TRUE, "-9223372036854775808"},
        {"uint64 most", ui8Most, TRUE, "18446744073709551615"},
        {"signed byte", i1, FALSE, "unchanged"},
        {"ushort", ui2, FALSE, "unchanged"},
        {"by reference", byRef, FALSE, "unchanged"},
        {"error", error, FALSE, "unchanged"},
    };
    for (const Case& c : cases) {
        // The marker tells two outcomes apart: a refused type leaves it standing, while empty and
        // null succeed and overwrite it with an empty text.
        CString text = "unchanged";
        EXPECT_EQ(c.made, VariantToText(c.value, text, CString())) << c.what;
        EXPECT_STREQ(c.text, text) << c.what;
    }
}

TEST(FieldTextTest, StringsDatesWithFormatAndCurrency)
{
    VARIANT s = Make(VT_BSTR);
    // The space after the second escape ends it; an A placed there directly would be read as one
    // more hex digit.
    V_BSTR(&s) = SysAllocString(L"\x6807\x7b7e A");   // 标签 A
    CString text;
    EXPECT_TRUE(VariantToText(s, text, CString()));
    EXPECT_STREQ("标签 A", text);
    VariantClear(&s);

    VARIANT date = Make(VT_DATE);
    SYSTEMTIME st = {2007, 3, 0, 24, 13, 5, 9, 0};
    SystemTimeToVariantTime(&st, &V_DATE(&date));
    EXPECT_TRUE(VariantToText(date, text, "%d/%m/%Y"));
    EXPECT_STREQ("24/03/2007", text);

    // Currency goes through the locale's currency format; its digits stay.
    VARIANT cy = Make(VT_CY);
    // A currency value is an integer in ten-thousandths: 12345600 / 10000 = 1234.56.
    V_CY(&cy).int64 = 12345600;   // 1234.56
    EXPECT_TRUE(VariantToText(cy, text, CString()));
    // A locale may put a group separator after the 1 and has its own decimal sign, so the digits
    // are looked for in two pieces.
    EXPECT_GE(text.Find("234"), 0) << text.GetString();
    EXPECT_GE(text.Find("56"), 0) << text.GetString();
}

// A label prints the digits that were stored: the fewest digits that read
// back as the same double or single, laid out as the g-form lays them out.
TEST(FieldTextTest, RealsPrintTheirShortestDigits)
{
    struct Case { double value; const char* text; };
    // 0.1 + 0.2 needs 17 digits because 0.3 reads back as a different double. 0.05 has a single
    // digit but still takes the exponent form, as it does with 20 digits.
    const Case doubles[] = {
        {0.1, "0.1"}, {123.456, "123.456"}, {3, "3."}, {-2.5, "-2.5"}, {0.5, "0.5"}, {0, "0."},
        {1.0 / 3, "0.3333333333333333"}, {0.05, "5.e-002"}, {1e20, "1.e+020"}, {19.99, "19.99"},
        {1234567.125, "1234567.125"}, {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : doubles) {
        VARIANT v = Make(VT_R8);
        V_R8(&v) = c.value;
        CString text;
        EXPECT_TRUE(VariantToText(v, text, CString()));
        EXPECT_STREQ(c.text, text) << c.text;
    }
    // The loop narrows these to float. 19.99 must not show the extra digits that its single gets
    // when widened to a double.
    const Case singles[] = {{0.1, "0.1"}, {3, "3."}, {19.99, "19.99"}, {0.05, "5.e-002"}, {16777216, "16777216."}};
    for (const Case& c : singles) {
        VARIANT v = Make(VT_R4);
        V_R4(&v) = static_cast<float>(c.value);
        CString text;
        EXPECT_TRUE(VariantToText(v, text, CString()));
        EXPECT_STREQ(c.text, text) << c.text;
    }
}

// A decimal prints the exact digits of its scaled integer.
TEST(FieldTextTest, DecimalsPrintTheirExactDigits)
{
    struct Case { BYTE scale; BYTE sign; ULONG hi; ULONGLONG lo; const char* text; };
    // The scale fixes the number of decimals: 500 at scale 2 keeps its zeros as 5.00, and 7 is
    // padded to 0.07. Scale 28, the largest a DECIMAL allows, puts 27 zeros between the point and
    // the 1.
    const Case cases[] = {
        {2, 0, 0, 1999, "19.99"}, {2, 0, 0, 7, "0.07"}, {3, 0, 0, 5, "0.005"}, {0, 0, 0, 0, "0"},
        {2, 0, 0, 500, "5.00"}, {4, 0x80, 0, 123400, "-12.3400"},
        // 2^96 - 1, every bit of all three words.
        {0, 0, 0xFFFFFFFF, 0xFFFFFFFFFFFFFFFFULL, "79228162514264337593543950335"},
        {28, 0, 0, 1, "0.0000000000000000000000000001"},
    };
    for (const Case& c : cases) {
        VARIANT v = Make(VT_DECIMAL);
        V_DECIMAL(&v) = Decimal(c.scale, c.sign, c.hi, c.lo);
        V_VT(&v) = VT_DECIMAL;
        CString text;
        EXPECT_TRUE(VariantToText(v, text, CString()));
        EXPECT_STREQ(c.text, text) << c.text;
    }
}
