// The database kinds of the import dialog's tabs, their connection strings
// and their quoting of identifiers.
#pragma once

#include "CString.h"

enum DatabaseKind { KIND_OFFICE = 0, KIND_SQLSERVER = 1, KIND_ORACLE = 2, KIND_SYBASE = 3, KIND_COUNT = 4 };

class CAccessPage;
class CSqlServerPage;
class COraclePage;
class CSybasePage;

// A value for a "key=value;" connection string: as it is when plain, else
// quoted so that it stays one value (OLE DB: double quotes; ODBC: braces).
CString OleDbValue(const CString& value);
CString OdbcValue(const CString& value);

CString AccessConnectionString(const CString& file, const CString& password);
CString SqlServerConnectionString(const CString& server, const CString& database, const CString& user,
                                  const CString& password, BOOL windowsAuth);
CString OracleConnectionString(const CString& user, const CString& password, const CString& service);
CString SybaseConnectionString(const CString& user, const CString& password, const CString& server);

// A table or column name as a quoted identifier of the kind: "name" with "
// doubled for Oracle, [name] with ] doubled for the others. FALSE for a name
// that can't be quoted (empty, or holding a control character).
BOOL QuoteIdentifier(const CString& name, int kind, CString& quoted);
