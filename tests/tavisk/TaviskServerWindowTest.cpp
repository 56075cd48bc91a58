// The SQL Server page reaching a real database server: the test
// environment's PostgreSQL, through the psqlODBC driver set as the page's
// driver in Tavisk's settings (server "host,port", database, user, password).
#include "TaviskPlugin.h"

#include "AfxMessageBox.h"
#include "CADODataBase.h"
#include "CADORecordset.h"
#include "MessageBoxRecorder.h"
#include "PostgresTestServer.h"

#include <gtest/gtest.h>

using namespace import_dialog;

namespace {

// Per-user settings key; its "SqlServer" value names the ODBC driver that the SQL Server page
// uses. The fixture overwrites that value in SetUp and puts the old state back in TearDown.
const wchar_t kDriverKey[] = L"Software\\Vellary\\Tavisk\\ODBC Drivers";

bool Execute(CADODataBase& db, const CString& sql)
{
    // Statements that return no rows, such as CREATE and INSERT, go through Open as well; success
    // is all that is wanted from them, and the recordset ends with the call.
    CADORecordset rs;
    return rs.Open(sql, &db) != FALSE;
}

// The texts of a block of records × columns.
std::vector<std::vector<CString>> Records(const char* block, int records, int columns)
{
    std::vector<std::vector<CString>> rows;
    // The texts lie record after record, each closed by a zero byte, so a step is the text's
    // length plus one. An empty text still takes one byte: the record of NULLs is "3" and its
    // zero, then eight single zeros. The counts must not exceed what the block holds, because the
    // walk has no other end mark.
    const char* p = block;
    for (int r = 0; r < records; ++r) {
        std::vector<CString> row;
        for (int c = 0; c < columns; ++c) {
            row.push_back(CString(p));
            p += strlen(p) + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

// Points the page at the PostgreSQL driver and fills a table of its own through a direct
// connection, so a test can compare what the import dialog delivers with rows it knows. Both the
// registry value and the table outlive the process, hence the undoing in TearDown.
class TaviskServerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_plugin.Loaded());
        REQUIRE_POSTGRES(m_server);
        // The page's driver, as a user names another driver in the settings.
        wchar_t previous[256] = {};
        DWORD size = sizeof previous;
        // The success code, not the text, tells whether a value existed: an existing empty string
        // must be written back, while a missing value must be deleted again.
        m_hadDriver = RegGetValueW(HKEY_CURRENT_USER, kDriverKey, L"SqlServer", RRF_RT_REG_SZ, nullptr, previous,
                                   &size) == ERROR_SUCCESS;
        m_previousDriver = previous;
        SetDriver(CString(PostgresTestServer::Driver()).ToWide());

        m_table = PostgresTestServer::Unique("labels");
        ASSERT_TRUE(m_db.Open(m_server.OdbcString())) << m_db.GetLastErrorString().GetString();
        // IF EXISTS lets this pass when there is no such table, and the result is left unchecked;
        // the CREATE below is what has to succeed.
        Execute(m_db, CString("DROP TABLE IF EXISTS ") + m_table);
        // Executed in order, the table first. Row 1 holds ordinary values, row 2 a negative
        // number, small fractions and a time just after midnight, row 3 NULL in every column but
        // id.
        const CString statements[] = {
            CString("CREATE TABLE ") + m_table +
                " (id integer, name text, qty bigint, price numeric(10,2), rate double precision, day date, "
                "at time, stamp timestamp(0), cost money)",
            CString("INSERT INTO ") + m_table +
                " VALUES (1, '螺丝', 7, 19.99, 0.1, '2007-03-24', '13:05:09', '2007-03-24 13:05:09', 12.34)",
            CString("INSERT INTO ") + m_table +
                " VALUES (2, '名称 wait...', -3, 0.07, 123.456, '1999-12-31', '00:00:01', '2000-01-01 00:00:00', 5)",
            CString("INSERT INTO ") + m_table + " VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        };
        for (const CString& sql : statements) ASSERT_TRUE(Execute(m_db, sql)) << sql.GetString();
    }
    void TearDown() override
    {
        if (m_hadDriver)
            SetDriver(m_previousDriver);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kDriverKey, L"SqlServer");
        if (m_db.IsOpen()) Execute(m_db, CString("DROP TABLE IF EXISTS ") + m_table);
    }
    static void SetDriver(const std::wstring& name)
    {
        // REG_SZ data is measured in bytes and includes the closing zero: a name of 3 characters
        // gives (3 + 1) * 2 = 8 bytes.
        RegSetKeyValueW(HKEY_CURRENT_USER, kDriverKey, L"SqlServer", REG_SZ, name.c_str(),
                        static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t)));
    }

    // Types the server, database, user and password into the SQL Server page
    // and presses Refresh.
    void Connect(HWND dialog, const CString& password)
    {
        ChooseTab(dialog, 1);
        HWND page = Page(dialog, 1);
        SetText(page, 1012, m_server.Server());
        SetText(page, 1013, m_server.database);
        SetText(page, 1011, m_server.user);
        SetText(page, 1014, password);
        // The click is sent, not posted, so its handler has returned when Connect does and the
        // scripts can look at the tree straight away.
        Click(dialog, 1001);
    }

    // Members are destroyed in reverse order, so the library stays loaded until the others are
    // gone.
    TaviskPlugin m_plugin;
    PostgresTestServer m_server;
    CADODataBase m_db;
    CString m_table;
    bool m_hadDriver = false;
    std::wstring m_previousDriver;
    MessageBoxRecorder m_messageBoxes;
};

}  // namespace

TEST_F(TaviskServerWindowTest, ServerTableArrivesWithEveryTypeAsTyped)
{
    const std::vector<const char*> columns = {"id", "name", "qty", "price", "rate", "day", "at", "stamp", "cost"};
    char* block = nullptr;
    int count = 0;
    // Set in the script and asserted after RunImport: a fatal assertion inside the lambda would
    // leave just the lambda, with the dialog still in its modal loop.
    bool listed = false;
    int result = RunImport(m_plugin, {"编号", "名称", "数量", "价格", "比率", "日期", "时间", "时刻", "金额"}, &block, &count,
                           [&](HWND dialog) {
                               Connect(dialog, m_server.password);
                               HWND tree = Tree(dialog);
                               HTREEITEM table = Find(tree, TVI_ROOT, m_table);
                               listed = table != nullptr;
                               if (!table) {
                                   // This path must close the dialog too, or RunImport would never
                                   // return.
                                   Click(dialog, IDCANCEL);
                                   return;
                               }
                               Select(tree, table);
                               for (size_t i = 0; i < columns.size(); ++i) {
                                   Select(tree, Find(tree, table, columns[i]));
                                   // Columns and item names pair by position. For "price", i is 3,
                                   // so Associate queues four Down keys and Return, which picks
                                   // the fourth entry.
                                   Associate(dialog, static_cast<int>(i));
                               }
                               Click(dialog, IDOK);
                           });
    EXPECT_TRUE(m_messageBoxes.texts.empty()) << (m_messageBoxes.texts.empty() ? "" : m_messageBoxes.texts[0].GetString());
    ASSERT_TRUE(listed) << m_table.GetString();
    EXPECT_EQ(1, result);
    // Count and pointer are fatal checks because Records below walks the block relying on both.
    ASSERT_EQ(3, count);
    ASSERT_NE(nullptr, block);
    // A bigint gives its digits; money goes through the currency rule of this
    // environment's Chinese locale.
    const std::vector<std::vector<CString>> expected = {
        {"1", "螺丝", "7", "19.99", "0.1", "2007-03-24", "13:05:09", "2007-03-24 13:05:09", "￥12.34"},
        {"2", "名称 wait...", "-3", "0.07", "123.456", "1999-12-31", "00:00:01", "2000-01-01 00:00:00", "￥5.00"},
        {"3", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(expected, Records(block, count, static_cast<int>(columns.size())));
    m_plugin.free(block);
}

TEST_F(TaviskServerWindowTest, WrongPasswordShowsTheServersError)
{
    char* block = nullptr;
    int count = 0;
    // Starts at a value the tree should not give, so the 0 expected below also proves that the
    // script ran.
    unsigned treeCount = 99;
    int result = RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        Connect(dialog, m_server.password + "x");
        // Read inside the script, while the dialog and its tree still exist.
        treeCount = static_cast<unsigned>(SendMessageW(Tree(dialog), TVM_GETCOUNT, 0, 0));
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(0, result);
    EXPECT_EQ(0u, treeCount);
    ASSERT_EQ(1u, m_messageBoxes.texts.size());
    const CString& message = m_messageBoxes.texts[0];
    // Position 0 means the message begins with this text; the server's own words must follow
    // later, at a position above 0.
    EXPECT_EQ(0, message.Find("打开数据库失败:\nCADODataBase Error\n\tCode = 80004005\n")) << message.GetString();
    EXPECT_GT(message.Find("password authentication failed"), 0) << message.GetString();
    // A negative position means not found. The typed password was the real one plus "x", so this
    // search would catch either of them.
    EXPECT_LT(message.Find(m_server.password), 0) << "the password is never shown";
}
