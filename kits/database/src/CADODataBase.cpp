// CADODataBase: the connection, its connection-string translation and its
// error text.
#include "CADODataBase.h"
#include "CADORecordset.h"
#include "SecretText.h"

#include <objbase.h>
#include <sqlext.h>

#include <cstring>
#include <string>
#include <vector>

// Holds one ODBC connection and turns its failures into error texts. The constructor makes the
// environment and connection handles that Open connects through and the destructor frees. Open
// translates the connection string, adds the user and password, connects, then has ReadQuoting
// store the quoting style that QuoteName applies. Its failures become a CDatabaseError, which
// FormatComErrorText writes into the last-error members. OpenSchema and QuoteName return FALSE
// until Open has succeeded.
CADODataBase::CADODataBase()
{
    m_bComInitialised = SUCCEEDED(::CoInitialize(nullptr));
    if (!SQL_SUCCEEDED(::SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_hEnv))) {
        m_hEnv = SQL_NULL_HENV;
        return;
    }
    ::SQLSetEnvAttr(m_hEnv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(::SQLAllocHandle(SQL_HANDLE_DBC, m_hEnv, &m_hDbc))) m_hDbc = SQL_NULL_HDBC;
}

// The order matters: ODBC refuses to free a connection handle that is still connected, and the
// environment must outlive its connections. CoUninitialize runs only when CoInitialize succeeded,
// since a failed call must not be balanced.
CADODataBase::~CADODataBase()
{
    Close();
    if (m_hDbc != SQL_NULL_HDBC) ::SQLFreeHandle(SQL_HANDLE_DBC, m_hDbc);
    if (m_hEnv != SQL_NULL_HENV) ::SQLFreeHandle(SQL_HANDLE_ENV, m_hEnv);
    if (m_bComInitialised) ::CoUninitialize();
}

// May be called repeatedly. The connection handle stays allocated, so a later Open can connect
// through it again.
void CADODataBase::Close()
{
    if (m_bOpen) ::SQLDisconnect(m_hDbc);
    m_bOpen = FALSE;
}

BOOL CADODataBase::Open(const char* connectionString, const char* user, const char* password)
{
    // A connected handle can't be connected again, so any earlier connection ends first, even if
    // this Open then fails.
    Close();
    // The handle is null when the constructor failed to allocate either the environment or the
    // connection.
    if (m_hDbc == SQL_NULL_HDBC) {
        CDatabaseError error;
        error.code = E_POINTER;
        FormatComErrorText(error);
        return FALSE;
    }
    // Every copy of the string may hold the password: each is wiped on the way out.
    CString file;
    CString odbc = TranslateConnectionString(connectionString, &file);
    CWipeOnExit wipe;
    // The guard keeps a pointer, so the user and password appended later are wiped too. It is
    // declared after odbc and therefore destroyed before it, while the text still exists.
    wipe(odbc);
    // A database file is opened, never made: a driver (SQLite's) would make an empty one.
    if (!file.IsEmpty() && ::GetFileAttributesW(file.ToWide().c_str()) == INVALID_FILE_ATTRIBUTES) {
        CDatabaseError error;
        error.code = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
        error.hasErrorInfo = true;
        error.source = "CADODataBase";
        error.description = CString("数据库文件不存在: ") + file;
        FormatComErrorText(error);
        return FALSE;
    }
    // A user and password given apart join the string unless it names its own.
    ReserveText(odbc, odbc.GetLength() + 16 + static_cast<int>(std::strlen(user ? user : "")) +
                          static_cast<int>(std::strlen(password ? password : "")) * 2);
    // A null or empty user adds nothing. With user "sa", "Driver=X;Server=s" becomes
    // "Driver=X;Server=s;UID=sa".
    if (user && *user && odbc.Find("UID=") < 0) {
        odbc += ";UID=";
        odbc += user;
    }
    if (password && *password && odbc.Find("PWD=") < 0) {
        odbc += ";PWD=";
        odbc += password;
    }
    std::wstring wide = odbc.ToWide();
    std::vector<SQLWCHAR> in(wide.begin(), wide.end());
    WipeText(wide);
    in.push_back(0);
    std::vector<wchar_t> out(1024, L'\0');
    SQLSMALLINT outLength = 0;
    // With no prompting, an incomplete string makes the call fail instead of showing a dialog. The
    // driver writes the completed connection string into out, which may repeat the password, so
    // out is wiped before the result is examined.
    SQLRETURN rc = ::SQLDriverConnectW(m_hDbc, nullptr, in.data(), SQL_NTS, reinterpret_cast<SQLWCHAR*>(out.data()),
                                       1024, &outLength, SQL_DRIVER_NOPROMPT);
    ::SecureZeroMemory(in.data(), in.size() * sizeof(SQLWCHAR));
    WipeText(out);
    if (!SQL_SUCCEEDED(rc)) {
        FormatComErrorText(DiagnosticError(SQL_HANDLE_DBC, m_hDbc));
        return FALSE;
    }
    m_bOpen = TRUE;
    ReadQuoting();
    return TRUE;
}

// Needs a connected handle, because the answers come from the driver. If the database name can't
// be read, dbms stays empty and the quote character is used instead of brackets.
void CADODataBase::ReadQuoting()
{
    SQLWCHAR text[64] = {};
    SQLSMALLINT length = 0;
    m_chQuote = '"';
    // The buffer size is given in bytes here, not characters. A driver that doesn't support
    // quoting reports a space, which QuoteName takes as "no quoting"; if the call fails, the
    // double quote stays.
    if (SQL_SUCCEEDED(::SQLGetInfoW(m_hDbc, SQL_IDENTIFIER_QUOTE_CHAR, text, sizeof text, &length)))
        m_chQuote = text[0] > 0x20 && text[0] < 0x7F ? static_cast<char>(text[0]) : ' ';
    CString dbms;
    if (SQL_SUCCEEDED(::SQLGetInfoW(m_hDbc, SQL_DBMS_NAME, text, sizeof text, &length)))
        dbms = CString::FromWide(reinterpret_cast<wchar_t*>(text));
    dbms.MakeUpper();
    // The databases of the bracket form; the others quote by the driver's character.
    m_bBrackets = false;
    // A match anywhere in the upper-cased name counts, so "Microsoft SQL Server" selects brackets.
    for (const char* name : {"SQL SERVER", "SYBASE", "ADAPTIVE SERVER", "ACCESS", "ACCDB", "MDB", "EXCEL"})
        if (dbms.Find(name) >= 0) m_bBrackets = true;
}

BOOL CADODataBase::QuoteName(const CString& name, CString& quoted) const
{
    if (!m_bOpen || name.IsEmpty()) return FALSE;
    // The cast keeps bytes from 0x80 up from comparing as negative where char is signed, which
    // would refuse double-byte names.
    for (int i = 0; i < name.GetLength(); ++i)
        if (static_cast<unsigned char>(name[i]) < 0x20) return FALSE;
    char open = m_bBrackets ? '[' : m_chQuote;
    char close = m_bBrackets ? ']' : m_chQuote;
    if (open == ' ') {
        quoted = name;   // a driver without quoting takes the name as it is
        return TRUE;
    }
    CString text(open, 1);
    for (int i = 0; i < name.GetLength(); ++i) {
        // Both bytes of a double-byte character go as they are.
        if (CString::IsLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.GetLength()) {
            // The second byte can have the value of "]", and doubling it would corrupt the
            // character.
            text += name[i++];
            text += name[i];
            continue;
        }
        text += name[i];
        // Only the closing character is doubled: a]b becomes [a]]b], while an inner "[" stays
        // single.
        if (name[i] == close) text += close;
    }
    text += close;
    // Assigned only at the end, so a refused name leaves quoted unchanged, and quoted may be the
    // same object as name.
    quoted = text;
    return TRUE;
}

BOOL CADODataBase::OpenSchema(int schema, CADORecordset& rows)
{
    // Closed before any check, so a failed call doesn't leave the previous rows behind.
    rows.Close();
    if (!m_bOpen) return FALSE;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(::SQLAllocHandle(SQL_HANDLE_STMT, m_hDbc, &statement))) return FALSE;
    // Stays an error for a schema number that neither branch handles, so the result is FALSE.
    SQLRETURN rc = SQL_ERROR;
    if (schema == adSchemaTables) {
        rc = ::SQLTablesW(statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0);
    } else if (schema == adSchemaColumns) {
        // Every column of every table: the table pattern "%" matches all.
        SQLWCHAR all[] = {'%', 0};
        rc = ::SQLColumnsW(statement, nullptr, 0, nullptr, 0, all, SQL_NTS, all, SQL_NTS);
    }
    // The rows are read to the client here, so the statement can be freed straight after.
    BOOL ok = SQL_SUCCEEDED(rc) && rows.OpenStatement(statement);
    ::SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return ok;
}

CDatabaseError CADODataBase::DiagnosticError(SQLSMALLINT handleType, SQLHANDLE handle)
{
    CDatabaseError error;
    error.code = E_FAIL;
    CString description;
    // Records count from 1; the loop ends at the first one that can't be read, or after eight.
    // Their messages are joined with line breaks, while the source comes from the first alone,
    // such as "ODBC 08001".
    for (SQLSMALLINT record = 1; record <= 8; ++record) {
        SQLWCHAR state[6] = {};
        SQLWCHAR message[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLRETURN rc = ::SQLGetDiagRecW(handleType, handle, record, state, &native, message, 1024, &length);
        if (!SQL_SUCCEEDED(rc)) break;
        if (!description.IsEmpty()) description += "\n";
        description += CString::FromWide(reinterpret_cast<wchar_t*>(message));
        if (record == 1) error.source = CString("ODBC ") + CString::FromWide(reinterpret_cast<wchar_t*>(state));
    }
    // Without any message hasErrorInfo stays false, and FormatComErrorText then shows "(null)" for
    // source and description.
    if (!description.IsEmpty()) {
        error.hasErrorInfo = true;
        error.description = description;
    }
    return error;
}

// The system's text for a code, without its final line end; else the
// fallback texts; the code meaning of the error text.
static CString CodeMeaning(HRESULT code)
{
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, so it must go back through LocalFree once copied. Inserts
    // are ignored because no arguments are passed for them.
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                        FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                    reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length > 0 && buffer) {
        if (length > 1 && buffer[length - 1] == L'\n') {
            buffer[--length] = 0;
            if (length > 0 && buffer[length - 1] == L'\r') buffer[--length] = 0;
        }
        CString text = CString::FromWide(buffer, static_cast<int>(length));
        ::LocalFree(buffer);
        return text;
    }
    if (buffer) ::LocalFree(buffer);
    DWORD value = static_cast<DWORD>(code);
    CString text;
    // For 0x80040205 without a system text, the low word is 517, giving "IDispatch error #5".
    if ((value >> 16) == 0x8004 && (value & 0xFFFF) >= 0x0201)
        text.Format("IDispatch error #%d", static_cast<int>(value & 0xFFFF) - 512);
    else
        text.Format("Unknown error 0x%0lX", static_cast<unsigned long>(value));
    return text.Left(31);
}

void CADODataBase::FormatComErrorText(const CDatabaseError& error)
{
    const char* none = "(null)";
    CString meaning = CodeMeaning(error.code);
    bool hasSource = error.hasErrorInfo && !error.source.IsEmpty();
    bool hasDescription = error.hasErrorInfo && !error.description.IsEmpty();
    m_strLastError.Format("CADODataBase Error\n\tCode = %08lx\n\tCode meaning = %s\n\tSource = %s\n\tDescription = %s\n",
                          static_cast<unsigned long>(static_cast<DWORD>(error.code)), meaning.GetString(),
                          hasSource ? error.source.GetString() : none,
                          hasDescription ? error.description.GetString() : none);
    // A missing description is kept as an empty text here, although the full error text shows
    // "(null)" for it.
    m_strErrorDescription = hasDescription ? error.description : CString();
    m_dwLastError = static_cast<DWORD>(error.code);
}
