// The test environment's PostgreSQL server (cmake/winenv.sh starts it on
// 127.0.0.1 and names its port, role, password and database in the
// environment), reached through the host's psqlODBC driver.
#pragma once

#include "CString.h"

#include <windows.h>

struct PostgresTestServer {
    CString port, user, password, database;

    static CString Setting(const wchar_t* name)
    {
        wchar_t value[256] = {};
        DWORD length = GetEnvironmentVariableW(name, value, 256);
        return length > 0 && length < 256 ? CString::FromWide(value, static_cast<int>(length)) : CString();
    }
    PostgresTestServer()
        : port(Setting(L"VELLARY_TEST_PG_PORT")), user(Setting(L"VELLARY_TEST_PG_USER")),
          password(Setting(L"VELLARY_TEST_PG_PASSWORD")), database(Setting(L"VELLARY_TEST_PG_DATABASE"))
    {
    }
    bool Known() const { return !port.IsEmpty() && !user.IsEmpty() && !database.IsEmpty(); }
    // The driver that Debian's odbc-postgresql registers.
    static const char* Driver() { return "PostgreSQL Unicode"; }
    // The server as the SQL Server page takes it: "host,port".
    CString Server() const { return CString("127.0.0.1,") + port; }
    CString OdbcString() const
    {
        CString secret = password;
        secret.Replace("}", "}}");
        return CString("Driver={") + Driver() + "};Server=127.0.0.1;Port=" + port + ";Database=" + database +
               ";UID=" + user + ";PWD={" + secret + "}";
    }
    // A name of this process's own, so that test programs running at once
    // never meet in the one database.
    static CString Unique(const char* stem)
    {
        CString name;
        name.Format("%s_%lu", stem, static_cast<unsigned long>(GetCurrentProcessId()));
        return name;
    }
};

// Fails (never skips) when the environment did not name the server: the
// test environment always starts it.
#define REQUIRE_POSTGRES(server)                                                                       \
    ASSERT_TRUE((server).Known()) << "the test environment names no PostgreSQL server "              \
                                     "(cmake/winenv.sh start BUILD test starts it)"
