// The database classes over ODBC: connection-string translation, the error
// text, and a real SQLite database reached through the host's ODBC driver.
#include "CADODataBase.h"
#include "CADORecordset.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a statement that returns no rows.
bool Execute(CADODataBase& db, const char* sql)
{
    // The recordset is local, so whatever the statement opened is released on return and cannot
    // hold up the next statement on the connection.
    CADORecordset rs;
    return rs.Open(sql, &db) != FALSE;
}

}  // namespace

TEST(ADODataBaseTest, OleDbStringsBecomeOdbcStrings)
{
    struct Case { const char* oledb; const char* odbc; };
    const Case cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.mdb;Persist Security Info=False;Jet OLEDB:Database Password=pw ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\d\\a.mdb;PWD=pw"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\b.XLS;Persist Security Info=False;Jet OLEDB:Database Password= ;Extended Properties=\"Excel 8.0;\"",
         "Driver={Microsoft Excel Driver (*.xls)};DBQ=C:\\d\\b.XLS"},
        {"provider=sqloledb;Data Source=srv;Database=labels;Integrated Security=SSPI;",
         "Driver=SQL Server;Server=srv;Database=labels;Trusted_Connection=Yes"},
        {"provider=sqloledb;User id=sa;Password=p;w;Data Source=srv;Database=labels",
         "Driver=SQL Server;Server=srv;Database=labels;UID=sa;PWD=p"},
        {"provider=sqloledb;User id=sa;Password=\"p;w\";Data Source=srv;Database=labels",
         "Driver=SQL Server;Server=srv;Database=labels;UID=sa;PWD={p;w}"},
        {"Provider=MSDAORA;User ID=scott;Password=tiger;Data Source=orcl;Persist Security Info=False",
         "Driver=Microsoft ODBC for Oracle;Server=orcl;UID=scott;PWD=tiger"},
        {"Driver={sybase system 11};Uid=u;Pwd={a}};b};Srvr=s1;", "Driver=sybase system 11;Uid=u;Pwd={a}};b};Srvr=s1"},
        // The strings the database plug-in's pages build, one of each kind.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\a.mdb;Persist Security Info=False;Jet OLEDB:Database Password=pw ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\labels\\a.mdb;PWD=pw"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\b.XLS;Persist Security Info=False;Jet OLEDB:Database Password= ;Extended Properties=\"Excel 8.0;\"",
         "Driver={Microsoft Excel Driver (*.xls)};DBQ=C:\\labels\\b.XLS"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\c.xlsx;Persist Security Info=False;Jet OLEDB:Database Password= ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\labels\\c.xlsx"},
        {"provider=sqloledb;User id=sa;Password=\"a;b\";Data Source=srv;Database=labels",
         "Driver=SQL Server;Server=srv;Database=labels;UID=sa;PWD={a;b}"},
        {"Driver={sybase system 11};Uid=u;Pwd={p;Srvr=evil};Srvr=s1;", "Driver=sybase system 11;Uid=u;Pwd={p;Srvr=evil};Srvr=s1"},
        {"Driver={sybase system 11};Uid=亇;Pwd=p;Srvr=s1;", "Driver=sybase system 11;Uid=亇;Pwd=p;Srvr=s1"},   // a trail byte that looks like }
    };
    for (const Case& c : cases) EXPECT_STREQ(c.odbc, CADODataBase::TranslateConnectionString(c.oledb)) << c.oledb;
}

TEST(ADODataBaseTest, DriverNamesComeFromTheSetting)
{
    // The variable belongs to the process, so it would change the driver name for later tests as
    // well; it is removed below. The default name returning after that shows that the setting is
    // not remembered from the first call.
    SetEnvironmentVariableW(L"VELLARY_ODBC_SQLSERVER", L"FreeTDS");
    EXPECT_STREQ("Driver=FreeTDS;Server=h;Database=d;Trusted_Connection=Yes",
                 CADODataBase::TranslateConnectionString("provider=sqloledb;Data Source=h;Database=d;Integrated Security=SSPI;"));
    SetEnvironmentVariableW(L"VELLARY_ODBC_SQLSERVER", nullptr);
    EXPECT_STREQ("SQL Server", CADODataBase::DriverName(DRIVER_SQLSERVER));
}

TEST(ADODataBaseTest, ErrorTextHasFiveLines)
{
    CADODataBase db;
    CDatabaseError error;
    // A small code with no error object: it is printed as eight hex digits, 00000005. Its meaning
    // is system text that varies, so the check stops at that label.
    error.code = 5;
    error.hasErrorInfo = false;
    db.FormatComErrorText(error);
    CString text = db.GetLastErrorString();
    EXPECT_EQ(0, text.Find("CADODataBase Error\n\tCode = 00000005\n\tCode meaning = ")) << text.GetString();
    EXPECT_GT(text.Find("\n\tSource = (null)\n\tDescription = (null)\n"), 0) << text.GetString();
    // The formatted text shows "(null)" for an absent description, but the accessor gives an empty
    // string.
    EXPECT_STREQ("", db.GetErrorDescription());
    EXPECT_EQ(5u, db.GetLastError());

    // Codes from 0x80040200 up are numbered as dispatch errors by their distance from that base:
    // 0x80040203 - 0x80040200 = 3, hence "IDispatch error #3".
    error.code = static_cast<HRESULT>(0x80040203);
    error.hasErrorInfo = true;
    error.source = "src";
    error.description = "desc";
    db.FormatComErrorText(error);
    EXPECT_STREQ("CADODataBase Error\n\tCode = 80040203\n\tCode meaning = IDispatch error #3\n\tSource = src\n\tDescription = desc\n",
                 db.GetLastErrorString());
    EXPECT_STREQ("desc", db.GetErrorDescription());

    // A code with no known text falls back to "Unknown error" with the code in hex, so the meaning
    // line is not left empty.
    error.code = static_cast<HRESULT>(0xA0001234);
    db.FormatComErrorText(error);
    EXPECT_GT(db.GetLastErrorString().Find("Code meaning = Unknown error 0xA0001234\n"), 0);
}

TEST(ADODataBaseTest, FailedConnectionGivesTheErrorText)
{
    CADODataBase db;
    // A driver name that is not installed makes the connection fail without needing a server or a
    // file.
    EXPECT_FALSE(db.Open("Driver={No Such Driver};DBQ=x", "", ""));
    EXPECT_FALSE(db.IsOpen());
    CString text = db.GetLastErrorString();
    EXPECT_EQ(0, text.Find("CADODataBase Error\n\tCode = 80004005\n\tCode meaning = ")) << text.GetString();
    EXPECT_GT(text.Find("\tDescription = "), 0);
    // This is E_FAIL, the general COM failure code; the details are in the description.
    EXPECT_EQ(0x80004005u, db.GetLastError());
}

TEST(ADODataBaseTest, SqliteTablesColumnsAndValues)
{
    ScratchFolder folder;
    CString file = folder.File("labels.db");
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Driver=SQLite3;Database=") + CADODataBase::DriverFilePath(file))) << db.GetLastErrorString().GetString();
    ASSERT_TRUE(Execute(db, "CREATE TABLE parts (id INTEGER, name TEXT, price DOUBLE, made TIMESTAMP, blob BLOB)"));
    ASSERT_TRUE(Execute(db, "INSERT INTO parts VALUES (1, '螺丝', 3.0, '2007-03-24 13:05:09', x'0102')"));
    ASSERT_TRUE(Execute(db, "INSERT INTO parts VALUES (-2, NULL, 0.5, NULL, NULL)"));
    ASSERT_TRUE(Execute(db, "CREATE TABLE \"it's\" (\"a\"\"b\" TEXT)"));
    ASSERT_TRUE(Execute(db, "CREATE VIEW cheap AS SELECT name FROM parts WHERE price < 1"));

    CADORecordset tables;
    ASSERT_TRUE(db.OpenSchema(adSchemaTables, tables));
    std::vector<CString> listed;
    for (; !tables.IsEOF(); tables.MoveNext()) {
        CString name, type;
        ASSERT_TRUE(tables.GetFieldText("TABLE_NAME", name, CString()));
        ASSERT_TRUE(tables.GetFieldText("TABLE_TYPE", type, CString()));
        listed.push_back(name + "/" + type);
    }
    EXPECT_EQ((std::vector<CString>{"parts/TABLE", "it's/TABLE", "cheap/VIEW"}), listed);

    CADORecordset columns;
    ASSERT_TRUE(db.OpenSchema(adSchemaColumns, columns));
    std::vector<CString> names;
    for (; !columns.IsEOF(); columns.MoveNext()) {
        CString table, column;
        ASSERT_TRUE(columns.GetFieldText("TABLE_NAME", table, CString()));
        ASSERT_TRUE(columns.GetFieldText("COLUMN_NAME", column, CString()));
        if (table == "parts") names.push_back(column);
    }
    EXPECT_EQ((std::vector<CString>{"id", "name", "price", "made", "blob"}), names);

    CADORecordset rs;
    ASSERT_TRUE(rs.Open("SELECT * FROM parts", &db));
    EXPECT_EQ(2, rs.GetRecordCount());
    CString text;
    EXPECT_TRUE(rs.GetFieldText("ID", text, CString()));   // names match ignoring case
    EXPECT_STREQ("1", text);
    EXPECT_TRUE(rs.GetFieldText("name", text, CString()));
    EXPECT_STREQ("螺丝", text);
    EXPECT_TRUE(rs.GetFieldText("price", text, CString()));
    EXPECT_STREQ("3.", text);
    EXPECT_TRUE(rs.GetFieldText("made", text, CString()));
    EXPECT_STREQ("2007-03-24 13:05:09", text);
    text = "kept";
    EXPECT_FALSE(rs.GetFieldText("blob", text, CString()));
    EXPECT_FALSE(rs.GetFieldText("missing", text, CString()));
    EXPECT_STREQ("kept", text);
    rs.MoveNext();
    EXPECT_TRUE(rs.GetFieldText("name", text, CString()));
    EXPECT_STREQ("", text);
    EXPECT_TRUE(rs.GetFieldText("price", text, CString()));
    EXPECT_STREQ("0.5", text);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());

    CADORecordset quoted;
    ASSERT_TRUE(quoted.Open("SELECT [a\"b] FROM [it's]", &db)) << quoted.GetLastErrorString().GetString();
    EXPECT_EQ(0, quoted.GetRecordCount());
    EXPECT_FALSE(quoted.Open("SELECT nothing FROM nowhere", &db));
    EXPECT_FALSE(quoted.GetLastErrorString().IsEmpty());
}
