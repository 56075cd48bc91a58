// CADORecordset: rows read to the client, fields as VARIANTs.
#include "CADORecordset.h"
#include "CADODataBase.h"
#include "FieldText.h"

#include <oleauto.h>
#include <sqlext.h>

#include <string>

// Runs a query over an ODBC connection and copies the whole result into client memory, so no
// statement handle is needed once it is open. Open executes the text and hands the statement to
// OpenStatement, which describes the columns, fetches row after row and has ReadField turn the
// fields into VARIANTs. Callers then step with MoveNext and read by column name through
// GetFieldValue or GetFieldText. The stored rows own their strings and arrays until Close clears
// them, and names, types and row fields share the same column index.
CADORecordset::CADORecordset() = default;

CADORecordset::~CADORecordset()
{
    Close();
}

// Leaves m_strLastError alone, so a failing open can record its message and then close.
void CADORecordset::Close()
{
    // VARIANT is a plain struct: emptying the vectors alone would leak the strings and arrays it
    // points to.
    for (auto& row : m_rows)
        for (VARIANT& value : row) ::VariantClear(&value);
    m_rows.clear();
    m_names.clear();
    m_types.clear();
    m_nCurrent = 0;
    m_bOpen = FALSE;
}

void CADORecordset::Fail(const char* what)
{
    m_strLastError = what;
}

BOOL CADORecordset::Open(const char* query, CADODataBase* database)
{
    // Closing first means that a failed open leaves no rows of the previous query behind.
    Close();
    if (!database || !database->IsOpen()) {
        Fail("the connection is not open");
        return FALSE;
    }
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(::SQLAllocHandle(SQL_HANDLE_STMT, database->GetActiveConnection(), &statement))) {
        Fail("no statement handle");
        return FALSE;
    }
    std::wstring text = CString(query).ToWide();
    SQLRETURN rc = ::SQLExecDirectW(statement, reinterpret_cast<SQLWCHAR*>(&text[0]), SQL_NTS);
    BOOL ok = FALSE;
    // SQL_NO_DATA is what an UPDATE or DELETE that touched no row returns, so it counts as
    // success. On a real error the diagnostic has to be read before the handle is freed, because
    // it belongs to the handle.
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
        ok = OpenStatement(statement);
    else
        m_strLastError = CADODataBase::DiagnosticError(SQL_HANDLE_STMT, statement).description;
    ::SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return ok;
}

namespace {

// Reads a column as UTF-16 text, in pieces as long as the driver truncates.
bool ReadText(SQLHSTMT statement, SQLUSMALLINT column, std::wstring& text, bool& isNull)
{
    text.clear();
    isNull = false;
    // Holds 2047 characters and the terminator the driver writes. A text of 5000 characters
    // arrives as 2047, 2047 and 906, and the last call returns plain SQL_SUCCESS, which ends the
    // loop.
    SQLWCHAR piece[2048];
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = ::SQLGetData(statement, column, SQL_C_WCHAR, piece, sizeof piece, &indicator);
        if (rc == SQL_NO_DATA) return true;
        if (!SQL_SUCCEEDED(rc)) return false;
        // Must come before the length is computed: SQL_NULL_DATA is negative and would turn into a
        // huge count.
        if (indicator == SQL_NULL_DATA) { isNull = true; return true; }
        size_t capacity = sizeof piece / sizeof piece[0] - 1;
        // The indicator gives the bytes that were left before this call, not the bytes delivered,
        // or SQL_NO_TOTAL when the driver can't tell. In both cases a truncated piece is a full
        // one.
        size_t count = (indicator == SQL_NO_TOTAL || indicator / static_cast<SQLLEN>(sizeof(SQLWCHAR)) > static_cast<SQLLEN>(capacity))
                           ? capacity
                           : static_cast<size_t>(indicator) / sizeof(SQLWCHAR);
        text.append(reinterpret_cast<wchar_t*>(piece), count);
        if (rc == SQL_SUCCESS) return true;
    }
}

// The same loop as ReadText, but binary data has no terminator, so a full piece uses the whole
// buffer: 10000 bytes arrive as 4096, 4096 and 1808.
bool ReadBytes(SQLHSTMT statement, SQLUSMALLINT column, std::string& bytes, bool& isNull)
{
    bytes.clear();
    isNull = false;
    char piece[4096];
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = ::SQLGetData(statement, column, SQL_C_BINARY, piece, sizeof piece, &indicator);
        if (rc == SQL_NO_DATA) return true;
        if (!SQL_SUCCEEDED(rc)) return false;
        if (indicator == SQL_NULL_DATA) { isNull = true; return true; }
        size_t count = (indicator == SQL_NO_TOTAL || indicator > static_cast<SQLLEN>(sizeof piece)) ? sizeof piece
                                                                                                       : static_cast<size_t>(indicator);
        bytes.append(piece, count);
        if (rc == SQL_SUCCESS) return true;
    }
}

// Reads a fixed-size value in a single call. For a NULL column the driver reports only the
// indicator, so the caller's initial zero remains in value and isNull decides.
template <typename T>
bool ReadFixed(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, T& value, bool& isNull)
{
    SQLLEN indicator = 0;
    SQLRETURN rc = ::SQLGetData(statement, column, type, &value, sizeof value, &indicator);
    isNull = indicator == SQL_NULL_DATA;
    return SQL_SUCCEEDED(rc);
}

// A decimal text ("-12.3400") as the exact DECIMAL; false when it is no
// plain decimal or needs more than 96 bits or a scale above 28.
bool ParseDecimal(const std::wstring& text, DECIMAL& dec)
{
    dec = DECIMAL();
    size_t i = 0;
    while (i < text.size() && text[i] == L' ') ++i;
    bool negative = i < text.size() && text[i] == L'-';
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    // The digits are gathered as one 96-bit integer and the point only counts the scale:
    // "-12.3400" gives 123400 with scale 4 and the sign set. Trailing zeros are therefore kept.
    unsigned long long words[3] = {0, 0, 0};   // high, middle, low
    int digits = 0, scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        wchar_t ch = text[i];
        if (ch == L'.' && !point) { point = true; continue; }
        if (ch < L'0' || ch > L'9') break;
        unsigned long long carry = static_cast<unsigned long long>(ch - L'0');
        // Multiplies the integer by ten and adds the digit, from the low word up. A carry left
        // after the high word means that the number no longer fits 96 bits.
        for (int w = 2; w >= 0; --w) {
            unsigned long long current = words[w] * 10 + carry;
            words[w] = current & 0xFFFFFFFFull;
            carry = current >> 32;
        }
        if (carry) return false;
        ++digits;
        if (point) ++scale;
    }
    while (i < text.size() && text[i] == L' ') ++i;
    // Text left over, such as the exponent of "1e5", or no digit at all makes this no plain
    // decimal.
    if (i != text.size() || digits == 0 || scale > 28) return false;
    dec.Hi32 = static_cast<ULONG>(words[0]);
    dec.Mid32 = static_cast<ULONG>(words[1]);
    dec.Lo32 = static_cast<ULONG>(words[2]);
    dec.scale = static_cast<BYTE>(scale);
    dec.sign = negative ? 0x80 : 0;
    return true;
}

// A zero year, month or day stands for a missing part. 18:00:00 without a date becomes 0.75, the
// fraction of day 0. NULL columns also pass through here as zeros, and ReadField then drops the
// result.
DATE ToDate(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME st = {};
    // A time alone lies on day 0 of the date scale, 30 December 1899.
    st.wYear = static_cast<WORD>(year ? year : 1899);
    st.wMonth = static_cast<WORD>(month ? month : 12);
    st.wDay = static_cast<WORD>(day ? day : 30);
    st.wHour = static_cast<WORD>(hour);
    st.wMinute = static_cast<WORD>(minute);
    st.wSecond = static_cast<WORD>(second);
    DATE date = 0;
    ::SystemTimeToVariantTime(&st, &date);
    return date;
}

// One field of the current row as the VARIANT of its SQL type; a money
// column as currency.
bool ReadField(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT sqlType, bool currency, VARIANT& value)
{
    ::VariantInit(&value);
    // The fixed-size cases store type and value without looking at isNull or ok. The end of the
    // method replaces the result with VT_NULL, or clears it when the read failed.
    bool isNull = false;
    bool ok = true;
    // Tested before the SQL type, because a money column reported as decimal would otherwise
    // become a VT_DECIMAL. Currency is kept as an integer of ten-thousandths, 12.5 as 125000, and
    // an amount outside its range makes the read fail.
    if (currency) {
        SQLDOUBLE v = 0;
        ok = ReadFixed(statement, column, SQL_C_DOUBLE, v, isNull);
        V_VT(&value) = VT_CY;
        if (ok && !isNull && FAILED(::VarCyFromR8(v, &V_CY(&value)))) ok = false;
    } else switch (sqlType) {
    case SQL_SMALLINT: {
        SQLSMALLINT v = 0;
        ok = ReadFixed(statement, column, SQL_C_SSHORT, v, isNull);
        V_VT(&value) = VT_I2; V_I2(&value) = v;
        break;
    }
    case SQL_INTEGER: {
        SQLINTEGER v = 0;
        ok = ReadFixed(statement, column, SQL_C_SLONG, v, isNull);
        V_VT(&value) = VT_I4; V_I4(&value) = v;
        break;
    }
    // Read as unsigned, which gives 0 to 255 and matches VT_UI1.
    case SQL_TINYINT: {
        SQLCHAR v = 0;
        ok = ReadFixed(statement, column, SQL_C_UTINYINT, v, isNull);
        V_VT(&value) = VT_UI1; V_UI1(&value) = v;
        break;
    }
    case SQL_BIGINT: {
        SQLBIGINT v = 0;
        ok = ReadFixed(statement, column, SQL_C_SBIGINT, v, isNull);
        V_VT(&value) = VT_I8; V_I8(&value) = v;
        break;
    }
    case SQL_REAL: {
        SQLREAL v = 0;
        ok = ReadFixed(statement, column, SQL_C_FLOAT, v, isNull);
        V_VT(&value) = VT_R4; V_R4(&value) = v;
        break;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        SQLDOUBLE v = 0;
        ok = ReadFixed(statement, column, SQL_C_DOUBLE, v, isNull);
        V_VT(&value) = VT_R8; V_R8(&value) = v;
        break;
    }
    case SQL_BIT: {
        SQLCHAR v = 0;
        ok = ReadFixed(statement, column, SQL_C_BIT, v, isNull);
        // VARIANT_TRUE is -1, the value VariantToText compares with.
        V_VT(&value) = VT_BOOL; V_BOOL(&value) = v ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    }
    // Drivers may report the ODBC 2 or the ODBC 3 code of a date type, so both are accepted, here
    // and for times and timestamps.
    case SQL_DATE:
    case SQL_TYPE_DATE: {
        SQL_DATE_STRUCT v = {};
        ok = ReadFixed(statement, column, SQL_C_TYPE_DATE, v, isNull);
        V_VT(&value) = VT_DATE; V_DATE(&value) = ToDate(v.year, v.month, v.day, 0, 0, 0);
        break;
    }
    case SQL_TIME:
    case SQL_TYPE_TIME: {
        // Read as a time: read as a timestamp, drivers fill in today's date.
        SQL_TIME_STRUCT v = {};
        ok = ReadFixed(statement, column, SQL_C_TYPE_TIME, v, isNull);
        V_VT(&value) = VT_DATE; V_DATE(&value) = ToDate(0, 0, 0, v.hour, v.minute, v.second);
        break;
    }
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT v = {};
        ok = ReadFixed(statement, column, SQL_C_TYPE_TIMESTAMP, v, isNull);
        // Fractions of a second are not carried over.
        V_VT(&value) = VT_DATE; V_DATE(&value) = ToDate(v.year, v.month, v.day, v.hour, v.minute, v.second);
        break;
    }
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: {
        std::string bytes;
        ok = ReadBytes(statement, column, bytes, isNull);
        // An empty binary value becomes an array of no elements, distinct from NULL.
        if (ok && !isNull) {
            SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
            if (!array) return false;
            void* data = nullptr;
            if (SUCCEEDED(::SafeArrayAccessData(array, &data))) {
                if (!bytes.empty()) memcpy(data, bytes.data(), bytes.size());
                ::SafeArrayUnaccessData(array);
            }
            V_VT(&value) = VT_ARRAY | VT_UI1; V_ARRAY(&value) = array;
        }
        break;
    }
    // Character columns and types without a case of their own are read as text, leaving the
    // conversion to the driver.
    default: {
        std::wstring text;
        ok = ReadText(statement, column, text, isNull);
        if (ok && !isNull) {
            if (sqlType == SQL_DECIMAL || sqlType == SQL_NUMERIC) {
                // The driver's digits, exactly (a wider value stays the driver's text).
                DECIMAL dec = {};
                if (ParseDecimal(text, dec)) {
                    V_DECIMAL(&value) = dec;
                    // The type must be set after the value: a DECIMAL covers the whole VARIANT,
                    // and its first word lies on the type field.
                    V_VT(&value) = VT_DECIMAL;
                    break;
                }
            }
            V_VT(&value) = VT_BSTR;
            V_BSTR(&value) = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        }
        break;
    }
    }
    if (!ok) {
        ::VariantClear(&value);
        return false;
    }
    if (isNull) {
        ::VariantClear(&value);
        V_VT(&value) = VT_NULL;
    }
    return true;
}

}  // namespace

// Expects an executed statement and does not free it; that stays with the caller.
BOOL CADORecordset::OpenStatement(SQLHSTMT statement)
{
    Close();
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(::SQLNumResultCols(statement, &columns))) {
        Fail("no result columns");
        return FALSE;
    }
    if (columns == 0) {
        m_bOpen = TRUE;   // a statement without rows (DDL, INSERT)
        return TRUE;
    }
    // Needed only while the rows are read, whereas m_types is kept because GetFieldText looks at
    // it later.
    std::vector<bool> currency(columns);
    m_types.assign(columns, SQL_UNKNOWN_TYPE);
    // ODBC numbers columns from 1, the vectors from 0, hence c + 1 in the calls.
    for (SQLSMALLINT c = 0; c < columns; ++c) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        ::SQLDescribeColW(statement, c + 1, name, 256, &nameLength, &type, &size, &digits, &nullable);
        m_names.push_back(CString::FromWide(reinterpret_cast<wchar_t*>(name)));
        m_types[c] = type;
        // SQL Server's money and smallmoney, PostgreSQL's money, Access's currency.
        SQLWCHAR typeName[128] = {};
        SQLSMALLINT typeNameLength = 0;
        // When the driver gives no type name, the flag stays false and the SQL type alone decides.
        if (SQL_SUCCEEDED(::SQLColAttributeW(statement, c + 1, SQL_DESC_TYPE_NAME, typeName, sizeof typeName,
                                             &typeNameLength, nullptr))) {
            CString kind = CString::FromWide(reinterpret_cast<wchar_t*>(typeName));
            currency[c] = kind.CompareNoCase("money") == 0 || kind.CompareNoCase("smallmoney") == 0 ||
                          kind.CompareNoCase("currency") == 0;
        }
    }
    for (;;) {
        SQLRETURN rc = ::SQLFetch(statement);
        if (rc == SQL_NO_DATA) break;
        // An error halfway discards the rows already read, so a partial result is never presented
        // as complete.
        if (!SQL_SUCCEEDED(rc)) {
            m_strLastError = CADODataBase::DiagnosticError(SQL_HANDLE_STMT, statement).description;
            Close();
            return FALSE;
        }
        std::vector<VARIANT> row(columns);
        // Columns are read in ascending order, since many drivers allow SQLGetData only that way.
        for (SQLSMALLINT c = 0; c < columns; ++c) {
            if (!ReadField(statement, c + 1, m_types[c], currency[c], row[c])) {
                // A field that can't be read stays without a value (no rule applies).
                ::VariantInit(&row[c]);
                V_VT(&row[c]) = VT_ERROR;
                V_ERROR(&row[c]) = E_FAIL;
            }
        }
        // Moving the row keeps one owner for its strings and arrays, which Close clears once.
        m_rows.push_back(std::move(row));
    }
    m_bOpen = TRUE;
    return TRUE;
}

// TRUE means that a step was made; it may have led past the last row.
BOOL CADORecordset::MoveNext()
{
    if (IsEOF()) return FALSE;
    ++m_nCurrent;
    return TRUE;
}

// Case is ignored and the first match wins, so of two columns with the same name the second can't
// be reached by name.
int CADORecordset::FieldIndex(const char* fieldName) const
{
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i].CompareNoCase(fieldName) == 0) return static_cast<int>(i);
    return -1;
}

BOOL CADORecordset::GetFieldValue(const char* fieldName, VARIANT& value)
{
    int index = FieldIndex(fieldName);
    // On this failure the caller's value is left untouched.
    if (IsEOF() || index < 0) {
        Fail("no such field in the current row");
        return FALSE;
    }
    ::VariantInit(&value);
    // Copies strings and arrays too, so the value outlives Close and the caller has to clear it.
    // VariantCopy first clears its target, which is why the target is initialised before.
    if (FAILED(::VariantCopy(&value, &m_rows[m_nCurrent][index]))) {
        Fail("the value could not be copied");
        return FALSE;
    }
    return TRUE;
}

BOOL CADORecordset::GetFieldText(const char* fieldName, CString& text, CString dateFormat)
{
    VARIANT value;
    if (!GetFieldValue(fieldName, value)) return FALSE;
    // Without a format a DATE column gives its date, a TIME column its time.
    if (dateFormat.IsEmpty() && V_VT(&value) == VT_DATE) {
        // The index can't be -1 here: GetFieldValue has just found the same name.
        SQLSMALLINT type = m_types[static_cast<size_t>(FieldIndex(fieldName))];
        if (type == SQL_TYPE_DATE || type == SQL_DATE) dateFormat = "%Y-%m-%d";
        if (type == SQL_TYPE_TIME || type == SQL_TIME) dateFormat = "%H:%M:%S";
    }
    // Binary values and fields marked VT_ERROR have no text form: the result is FALSE and text
    // keeps its old content.
    BOOL made = VariantToText(value, text, dateFormat);
    ::VariantClear(&value);
    return made;
}
