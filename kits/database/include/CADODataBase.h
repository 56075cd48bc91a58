// CADODataBase: one database connection over ODBC, opened from a connection
// string of either form: an OLE DB string (Jet, sqloledb, MSDAORA providers)
// is translated to the ODBC connection of the matching driver, an ODBC
// string ("Driver=...") is used as it is. Keeps the text, description and
// code of its last error.
#pragma once

#include "CDatabaseError.h"
#include "CString.h"

#include <windows.h>
#include <sql.h>

class CADORecordset;

// The schema row sets that OpenSchema offers (the ADO schema numbers).
enum { adSchemaColumns = 4, adSchemaTables = 20 };

// The database kinds whose ODBC driver name comes from a setting.
enum DatabaseDriverKind {
    DRIVER_ACCESS, DRIVER_EXCEL, DRIVER_SQLSERVER, DRIVER_ORACLE, DRIVER_SYBASE, DRIVER_KIND_COUNT
};

class CADODataBase {
public:
    // Initialises COM for the thread and makes the ODBC environment and
    // connection handles (a failure shows at Open as an invalid-pointer error).
    CADODataBase();
    // Closes an open connection, frees the handles, uninitialises COM.
    ~CADODataBase();

    // FALSE on failure, with the last error text set (FormatComErrorText).
    BOOL Open(const char* connectionString, const char* user = "", const char* password = "");
    void Close();
    BOOL IsOpen() const { return m_bOpen; }

    // The schema rows: TABLE_NAME, TABLE_TYPE, ... for adSchemaTables;
    // TABLE_NAME, COLUMN_NAME, ... of every table for adSchemaColumns.
    BOOL OpenSchema(int schema, CADORecordset& rows);

    SQLHDBC GetActiveConnection() const { return m_hDbc; }
    CString GetLastErrorString() const { return m_strLastError; }
    CString GetErrorDescription() const { return m_strErrorDescription; }
    DWORD GetLastError() const { return m_dwLastError; }

    // Sets the last error text, description and code from an error.
    void FormatComErrorText(const CDatabaseError& error);

    // The ODBC connection string for a connection string of either form.
    static CString TranslateConnectionString(const char* connectionString);
    // The ODBC driver of a kind: the environment setting VELLARY_ODBC_ACCESS,
    // _EXCEL, _SQLSERVER, _ORACLE or _SYBASE, else the Windows driver's name.
    static CString DriverName(DatabaseDriverKind kind);
    // The ODBC diagnostics of a handle as an error (code E_FAIL).
    static CDatabaseError DiagnosticError(SQLSMALLINT handleType, SQLHANDLE handle);

private:
    CADODataBase(const CADODataBase&) = delete;
    CADODataBase& operator=(const CADODataBase&) = delete;

    SQLHENV m_hEnv = SQL_NULL_HENV;
    SQLHDBC m_hDbc = SQL_NULL_HDBC;
    BOOL m_bOpen = FALSE;
    bool m_bComInitialised = false;
    CString m_strLastError;
    CString m_strErrorDescription;
    DWORD m_dwLastError = 0;
};
