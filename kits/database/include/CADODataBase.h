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

// The database kinds whose ODBC driver name comes from a setting. An Office
// file is opened by its extension: .xls by the Excel driver, .db, .sqlite
// and .sqlite3 by the SQLite driver, every other file by the Access driver.
enum DatabaseDriverKind {
    DRIVER_ACCESS, DRIVER_EXCEL, DRIVER_SQLITE, DRIVER_SQLSERVER, DRIVER_ORACLE, DRIVER_SYBASE, DRIVER_KIND_COUNT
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

    // A name as a quoted identifier that the open connection's database
    // reads back whole: [name] with "]" doubled where the database takes
    // brackets (SQL Server, Sybase, Access), else between the driver's
    // identifier quotes with those doubled (SQLite, PostgreSQL). FALSE for a
    // name that can't be quoted (empty, a control character, no connection).
    BOOL QuoteName(const CString& name, CString& quoted) const;

    // The ODBC connection string for a connection string of either form;
    // file receives the database file it opens (empty for a server).
    static CString TranslateConnectionString(const char* connectionString, CString* file = nullptr);
    // The ODBC driver of a kind: the name set by SetDriverName (the
    // program's settings), else the Windows driver's name.
    static CString DriverName(DatabaseDriverKind kind);
    static CString DefaultDriverName(DatabaseDriverKind kind);
    // The name under which a kind's driver is set ("Access", "Excel",
    // "SQLite", "SqlServer", "Oracle", "Sybase").
    static const char* DriverSettingName(DatabaseDriverKind kind);
    // An empty name goes back to the default.
    static void SetDriverName(DatabaseDriverKind kind, const CString& name);
    // The driver kind of a database file, by its extension.
    static DatabaseDriverKind FileDriverKind(const CString& path);
    // A file's path as the driver must get it: under Wine the host's Unix
    // path (the drivers are the host's), elsewhere the path itself.
    static CString DriverFilePath(const CString& path);
    // The ODBC diagnostics of a handle as an error (code E_FAIL).
    static CDatabaseError DiagnosticError(SQLSMALLINT handleType, SQLHANDLE handle);

private:
    CADODataBase(const CADODataBase&) = delete;
    CADODataBase& operator=(const CADODataBase&) = delete;
    // Learns how the open database quotes names.
    void ReadQuoting();

    SQLHENV m_hEnv = SQL_NULL_HENV;
    SQLHDBC m_hDbc = SQL_NULL_HDBC;
    BOOL m_bOpen = FALSE;
    bool m_bComInitialised = false;
    // How the open database quotes names: brackets, or this character.
    bool m_bBrackets = true;
    char m_chQuote = '"';
    CString m_strLastError;
    CString m_strErrorDescription;
    DWORD m_dwLastError = 0;
};
