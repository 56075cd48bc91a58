// CADORecordset: the rows of one query or schema, read to the client when
// opened (a static client-side cursor), with the current row moving forward.
// Field values are VARIANTs by the column's SQL type.
#pragma once

#include "CString.h"

#include <windows.h>
#include <oaidl.h>
#include <sql.h>

#include <vector>

class CADODataBase;

class CADORecordset {
public:
    CADORecordset();
    ~CADORecordset();

    // Runs the query on the connection; FALSE with the failure recorded.
    BOOL Open(const char* query, CADODataBase* database);
    // Reads every row of an executed statement (the schema calls).
    BOOL OpenStatement(SQLHSTMT statement);
    void Close();
    BOOL IsOpen() const { return m_bOpen; }

    long GetRecordCount() const { return static_cast<long>(m_rows.size()); }
    BOOL IsEOF() const { return m_nCurrent >= m_rows.size(); }
    BOOL MoveNext();

    int GetFieldCount() const { return static_cast<int>(m_names.size()); }
    CString GetFieldName(int index) const { return m_names[index]; }
    // A copy of the named field of the current row (names match ignoring
    // case); FALSE when there is no current row or no such field.
    BOOL GetFieldValue(const char* fieldName, VARIANT& value);
    // The field's text by the value-to-text rules; FALSE, text unchanged,
    // for a type without a rule or a failed read.
    BOOL GetFieldText(const char* fieldName, CString& text, CString dateFormat);

    CString GetLastErrorString() const { return m_strLastError; }

private:
    CADORecordset(const CADORecordset&) = delete;
    CADORecordset& operator=(const CADORecordset&) = delete;
    int FieldIndex(const char* fieldName) const;
    void Fail(const char* what);

    std::vector<CString> m_names;
    std::vector<SQLSMALLINT> m_types;   // each column's SQL type
    std::vector<std::vector<VARIANT>> m_rows;
    size_t m_nCurrent = 0;
    BOOL m_bOpen = FALSE;
    CString m_strLastError;
};
