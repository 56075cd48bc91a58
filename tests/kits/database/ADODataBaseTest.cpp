// The database classes over ODBC: connection-string translation, the error
// text, and a real SQLite database reached through the host's ODBC driver.
#include "CADODataBase.h"
#include "CADORecordset.h"
#include "FieldText.h"
#include "PostgresTestServer.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a statement that returns no rows.
bool Execute(CADODataBase& db, const char* sql)
{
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
        // SQL Server's "host,port" names the port apart.
        {"provider=sqloledb;User id=sa;Password=p;Data Source=db.local,14330;Database=labels",
         "Driver=SQL Server;Server=db.local;Port=14330;Database=labels;UID=sa;PWD=p"},
        {"provider=sqloledb;User id=sa;Password=p;Data Source=srv\\inst;Database=labels",
         "Driver=SQL Server;Server=srv\\inst;Database=labels;UID=sa;PWD=p"},
        // A value opening with a brace, quoted as the pages quote it, reaches the driver whole.
        {"provider=sqloledb;User id=sa;Password=\"{pw\";Data Source=srv;Database=labels",
         "Driver=SQL Server;Server=srv;Database=labels;UID=sa;PWD={{pw}"},
        {"provider=sqloledb;User id=sa;Password=\"{a}b\";Data Source=srv;Database=labels",
         "Driver=SQL Server;Server=srv;Database=labels;UID=sa;PWD={{a}}b}"},
        // The file's extension chooses the driver.
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.db;Persist Security Info=False;Jet OLEDB:Database Password= ;",
         "Driver=SQLite3 ODBC Driver;Database=C:\\d\\a.db"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d.x\\a.SQLite3;Persist Security Info=False;Jet OLEDB:Database Password= ;",
         "Driver=SQLite3 ODBC Driver;Database=C:\\d.x\\a.SQLite3"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d.db\\a;Persist Security Info=False;Jet OLEDB:Database Password= ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\d.db\\a"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.odbc, CADODataBase::TranslateConnectionString(c.oledb)) << c.oledb;
}

TEST(ADODataBaseTest, DriverNamesComeFromTheSettings)
{
    CADODataBase::SetDriverName(DRIVER_SQLSERVER, "FreeTDS");
    CADODataBase::SetDriverName(DRIVER_SYBASE, "FreeTDS");
    CADODataBase::SetDriverName(DRIVER_ACCESS, "MDBTools");
    CADODataBase::SetDriverName(DRIVER_SQLITE, "SQLite3");
    EXPECT_STREQ("Driver=FreeTDS;Server=h;Database=d;Trusted_Connection=Yes",
                 CADODataBase::TranslateConnectionString("provider=sqloledb;Data Source=h;Database=d;Integrated Security=SSPI;"));
    // FreeTDS names the Sybase server "Server", with the port apart.
    EXPECT_STREQ("Driver=FreeTDS;Uid=u;Pwd=p;Server=syb;Port=5000",
                 CADODataBase::TranslateConnectionString("Driver={sybase system 11};Uid=u;Pwd=p;Srvr=syb,5000;"));
    EXPECT_STREQ("Driver=MDBTools;DBQ=C:\\d\\a.mdb",
                 CADODataBase::TranslateConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.mdb;Jet OLEDB:Database Password= ;"));
    EXPECT_STREQ("Driver=SQLite3;Database=C:\\d\\a.sqlite",
                 CADODataBase::TranslateConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\d\\a.sqlite;Jet OLEDB:Database Password= ;"));
    for (int kind = 0; kind < DRIVER_KIND_COUNT; ++kind)
        CADODataBase::SetDriverName(static_cast<DatabaseDriverKind>(kind), CString());
    const char* defaults[DRIVER_KIND_COUNT] = {"Microsoft Access Driver (*.mdb)", "Microsoft Excel Driver (*.xls)",
                                               "SQLite3 ODBC Driver", "SQL Server", "Microsoft ODBC for Oracle",
                                               "sybase system 11"};
    for (int kind = 0; kind < DRIVER_KIND_COUNT; ++kind)
        EXPECT_STREQ(defaults[kind], CADODataBase::DriverName(static_cast<DatabaseDriverKind>(kind)));
}

TEST(ADODataBaseTest, MissingDatabaseFileIsReportedAndNeverMade)
{
    ScratchFolder folder;
    CString file = folder.File("absent.db");
    CADODataBase::SetDriverName(DRIVER_SQLITE, "SQLite3");
    CADODataBase db;
    EXPECT_FALSE(db.Open(CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file +
                         ";Persist Security Info=False;Jet OLEDB:Database Password= ;"));
    CADODataBase::SetDriverName(DRIVER_SQLITE, CString());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file.ToWide().c_str()));
    CString text = db.GetLastErrorString();
    EXPECT_EQ(0, text.Find("CADODataBase Error\n\tCode = 80070002\n")) << text.GetString();
    EXPECT_GT(text.Find(CString("\tDescription = 数据库文件不存在: ") + file + "\n"), 0) << text.GetString();
}

TEST(ADODataBaseTest, ErrorTextHasFiveLines)
{
    CADODataBase db;
    CDatabaseError error;
    error.code = 5;
    error.hasErrorInfo = false;
    db.FormatComErrorText(error);
    CString text = db.GetLastErrorString();
    EXPECT_EQ(0, text.Find("CADODataBase Error\n\tCode = 00000005\n\tCode meaning = ")) << text.GetString();
    EXPECT_GT(text.Find("\n\tSource = (null)\n\tDescription = (null)\n"), 0) << text.GetString();
    EXPECT_STREQ("", db.GetErrorDescription());
    EXPECT_EQ(5u, db.GetLastError());

    error.code = static_cast<HRESULT>(0x80040203);
    error.hasErrorInfo = true;
    error.source = "src";
    error.description = "desc";
    db.FormatComErrorText(error);
    EXPECT_STREQ("CADODataBase Error\n\tCode = 80040203\n\tCode meaning = IDispatch error #3\n\tSource = src\n\tDescription = desc\n",
                 db.GetLastErrorString());
    EXPECT_STREQ("desc", db.GetErrorDescription());

    error.code = static_cast<HRESULT>(0xA0001234);
    db.FormatComErrorText(error);
    EXPECT_GT(db.GetLastErrorString().Find("Code meaning = Unknown error 0xA0001234\n"), 0);
}

TEST(ADODataBaseTest, FailedConnectionGivesTheErrorText)
{
    CADODataBase db;
    EXPECT_FALSE(db.Open("Driver={No Such Driver};DBQ=x", "", ""));
    EXPECT_FALSE(db.IsOpen());
    CString text = db.GetLastErrorString();
    EXPECT_EQ(0, text.Find("CADODataBase Error\n\tCode = 80004005\n\tCode meaning = ")) << text.GetString();
    EXPECT_GT(text.Find("\tDescription = "), 0);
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
    CString column, table;
    ASSERT_TRUE(db.QuoteName("a\"b", column));
    ASSERT_TRUE(db.QuoteName("it's", table));
    EXPECT_STREQ("\"a\"\"b\"", column);   // SQLite quotes by the driver's double quote
    ASSERT_TRUE(quoted.Open(CString("SELECT ") + column + " FROM " + table, &db)) << quoted.GetLastErrorString().GetString();
    EXPECT_EQ(0, quoted.GetRecordCount());
    EXPECT_FALSE(quoted.Open("SELECT nothing FROM nowhere", &db));
    EXPECT_FALSE(quoted.GetLastErrorString().IsEmpty());
}

namespace {

// Every field text of every row of a query, "-" where no text is made.
std::vector<std::vector<CString>> FieldTexts(CADODataBase& db, const CString& query, const std::vector<const char*>& fields)
{
    std::vector<std::vector<CString>> rows;
    CADORecordset rs;
    EXPECT_TRUE(rs.Open(query, &db)) << rs.GetLastErrorString().GetString();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<CString> row;
        for (const char* field : fields) {
            CString text = "-";
            rs.GetFieldText(field, text, CString());
            row.push_back(text);
        }
        rows.push_back(row);
    }
    return rows;
}

// The money text of the currency rule, typed for this environment's locale
// (Chinese, code page 936): the yuan sign and two decimals.
CString Yuan(const char* amount) { return CString("￥") + amount; }

}  // namespace

// The texts a label prints, through the real SQLite driver: the digits that
// were stored, a DATE's date, a TIME's time, a timestamp whole.
TEST(ADODataBaseTest, SqliteValuesAsLabelsPrintThem)
{
    ScratchFolder folder;
    CString file = folder.File("types.db");
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Driver=SQLite3;Database=") + CADODataBase::DriverFilePath(file))) << db.GetLastErrorString().GetString();
    ASSERT_TRUE(Execute(db, "CREATE TABLE t (id INTEGER, name TEXT, price DECIMAL(10,2), rate DOUBLE, ratio REAL, "
                            "day DATE, at TIME, stamp TIMESTAMP)"));
    ASSERT_TRUE(Execute(db, "INSERT INTO t VALUES (1, '螺丝', 19.99, 0.1, 0.1, '2007-03-24', '13:05:09', '2007-03-24 13:05:09')"));
    ASSERT_TRUE(Execute(db, "INSERT INTO t VALUES (2, 'wait...', 0.07, 123.456, 3, '1999-12-31', '00:00:01', '2000-01-01 00:00:00')"));
    ASSERT_TRUE(Execute(db, "INSERT INTO t VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    const std::vector<std::vector<CString>> expected = {
        {"1", "螺丝", "19.99", "0.1", "0.1", "2007-03-24", "13:05:09", "2007-03-24 13:05:09"},
        {"2", "wait...", "0.07", "123.456", "3.", "1999-12-31", "00:00:01", "2000-01-01 00:00:00"},
        {"3", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(expected, FieldTexts(db, "SELECT * FROM t ORDER BY id",
                                   {"id", "name", "price", "rate", "ratio", "day", "at", "stamp"}));
}

// Names holding the quote characters are quoted so that the database reads
// them back whole.
TEST(ADODataBaseTest, NamesWithBracketsAndQuotesAreRead)
{
    ScratchFolder folder;
    CString file = folder.File("names.db");
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Driver=SQLite3;Database=") + CADODataBase::DriverFilePath(file))) << db.GetLastErrorString().GetString();
    ASSERT_TRUE(Execute(db, "CREATE TABLE \"a]b\" (\"c]d\" TEXT, \"e\"\"f\" TEXT, \"名[称]\" TEXT)"));
    ASSERT_TRUE(Execute(db, "INSERT INTO \"a]b\" VALUES ('x', 'y', 'z')"));
    CString table, column;
    for (const char* name : {"c]d", "e\"f", "名[称]"}) {
        ASSERT_TRUE(db.QuoteName("a]b", table));
        ASSERT_TRUE(db.QuoteName(name, column));
        CADORecordset rs;
        EXPECT_TRUE(rs.Open(CString("SELECT ") + column + " FROM " + table, &db)) << name << ": " << rs.GetLastErrorString().GetString();
        EXPECT_EQ(1, rs.GetRecordCount()) << name;
    }
    CString quoted;
    EXPECT_FALSE(db.QuoteName("", quoted));
    EXPECT_FALSE(db.QuoteName("a\nb", quoted));
}

class ADODataBasePostgresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        REQUIRE_POSTGRES(m_server);
        ASSERT_TRUE(m_db.Open(m_server.OdbcString())) << m_db.GetLastErrorString().GetString();
        m_table = PostgresTestServer::Unique("vellary_types");
        Execute(m_db, CString("DROP TABLE IF EXISTS ") + m_table);
    }
    void TearDown() override
    {
        if (m_db.IsOpen()) Execute(m_db, CString("DROP TABLE IF EXISTS ") + m_table);
    }
    PostgresTestServer m_server;
    CADODataBase m_db;
    CString m_table;
};

// Every type through the real PostgreSQL driver: integers, exact decimals,
// doubles and reals with their typed digits, dates, times, timestamps,
// money by the currency rule, NULL, Chinese text.
TEST_F(ADODataBasePostgresTest, ValuesAsLabelsPrintThem)
{
    ASSERT_TRUE(Execute(m_db, CString("CREATE TABLE ") + m_table +
                                  " (id integer, name text, code varchar(20), qty smallint, price numeric(10,2), "
                                  "rate double precision, ratio real, day date, at time, stamp timestamp, cost money)"));
    ASSERT_TRUE(Execute(m_db, CString("INSERT INTO ") + m_table +
                                  " VALUES (1, '螺丝', '名称', 7, 19.99, 0.1, 0.1, '2007-03-24', '13:05:09', "
                                  "'2007-03-24 13:05:09', 12.34)"));
    ASSERT_TRUE(Execute(m_db, CString("INSERT INTO ") + m_table +
                                  " VALUES (2, 'wait...', 'x', -3, 0.07, 123.456, 3, '1999-12-31', '00:00:01', "
                                  "'2000-01-01 00:00:00', 5)"));
    ASSERT_TRUE(Execute(m_db, CString("INSERT INTO ") + m_table +
                                  " VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    const std::vector<std::vector<CString>> expected = {
        {"1", "螺丝", "名称", "7", "19.99", "0.1", "0.1", "2007-03-24", "13:05:09", "2007-03-24 13:05:09", Yuan("12.34")},
        {"2", "wait...", "x", "-3", "0.07", "123.456", "3.", "1999-12-31", "00:00:01", "2000-01-01 00:00:00", Yuan("5.00")},
        {"3", "", "", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(expected, FieldTexts(m_db, CString("SELECT * FROM ") + m_table + " ORDER BY id",
                                   {"id", "name", "code", "qty", "price", "rate", "ratio", "day", "at", "stamp", "cost"}));
}

TEST_F(ADODataBasePostgresTest, WrongPasswordGivesTheErrorText)
{
    PostgresTestServer wrong = m_server;
    wrong.password += "x";
    CADODataBase db;
    EXPECT_FALSE(db.Open(wrong.OdbcString()));
    CString text = db.GetLastErrorString();
    EXPECT_EQ(0, text.Find("CADODataBase Error\n\tCode = 80004005\n")) << text.GetString();
    EXPECT_GT(text.Find("password authentication failed"), 0) << text.GetString();
}
