// The database import dialog driven as a person uses it, over a real SQLite
// database reached through the ODBC driver that the Office page's setting
// names.
#include "TaviskPlugin.h"

#include "AfxMessageBox.h"
#include "CADODataBase.h"
#include "CADORecordset.h"
#include "MessageBoxRecorder.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <fstream>
#include <sstream>

using namespace import_dialog;

namespace {

// Runs the import dialog against a small SQLite database and checks both what the dialog shows and
// what it hands back. The fixture fills the database before each test and records the message
// boxes. A test gives RunImport the item names and a callback that works the open dialog; the
// callback copies what it sees into locals of the test and ends the dialog with OK (result 1) or
// Cancel (result 0). The assertions on those locals follow once RunImport has returned, when the
// dialog's windows are gone. A block that came back is released through the plug-in's own free.
bool Execute(CADODataBase& db, const char* sql)
{
    CADORecordset rs;
    return rs.Open(sql, &db) != FALSE;
}

// A file that cannot be opened reads as empty, so a test that expects some text to be absent also
// checks for text that must be present. The loop ends when ReadFile succeeds with zero bytes,
// which is the end of the file.
std::string ReadBytes(const CString& path)
{
    std::string bytes;
    HANDLE file = CreateFileW(path.ToWide().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// CREATE_ALWAYS replaces earlier contents, so the settings hold exactly these bytes. The tests
// call it before RunImport because the dialog fills its pages from that file.
void WriteBytes(const CString& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Gives a test its own plug-in, database file and message box recorder. A fatal failure in SetUp
// keeps the test body from running, so the tests can rely on a loaded plug-in and a filled
// database.
class TaviskImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_plugin.Loaded());
        // The Office page opens .db files through the SQLite driver that the
        // environment names in Tavisk's settings, as under `vellary.sh run`.
        m_file = m_plugin.ScratchFile("labels.db");
        // This connection is local to SetUp and is closed before a test opens the dialog on the
        // same file.
        CADODataBase db;
        ASSERT_TRUE(db.Open(CString("Driver=SQLite3;Database=") + CADODataBase::DriverFilePath(m_file))) << db.GetLastErrorString().GetString();
        // The rows are picked for their edges: a text ending in points, a NULL name, doubles with
        // and without a fraction, a table shorter than parts, and names holding a quote, a double
        // quote or a bracket. The view makes the listing cover more than tables.
        const char* statements[] = {
            "CREATE TABLE parts (id INTEGER, name TEXT, price DOUBLE)",
            "INSERT INTO parts VALUES (1, '螺丝', 3.0)",
            "INSERT INTO parts VALUES (2, 'wait...', 2.5)",
            "INSERT INTO parts VALUES (3, NULL, 0.5)",
            "INSERT INTO parts VALUES (4, 'd', 4.0)",
            "INSERT INTO parts VALUES (5, 'e', 5.25)",
            "CREATE TABLE short (code TEXT)",
            "INSERT INTO short VALUES ('a')",
            "INSERT INTO short VALUES ('b')",
            "INSERT INTO short VALUES ('c')",
            "CREATE TABLE \"it's\" (\"a\"\"b\" TEXT)",
            "INSERT INTO \"it's\" VALUES ('q1')",
            "INSERT INTO \"it's\" VALUES ('q2')",
            "CREATE TABLE \"x]; DROP TABLE parts; --\" (c TEXT)",
            "INSERT INTO \"x]; DROP TABLE parts; --\" VALUES ('z')",
            "CREATE VIEW cheap AS SELECT name FROM parts WHERE price < 1",
        };
        for (const char* sql : statements) ASSERT_TRUE(Execute(db, sql)) << sql;
        // The expected names come from the driver's own schema listing, so the tree can be
        // compared for order as well as for content.
        CADORecordset tables;
        ASSERT_TRUE(db.OpenSchema(adSchemaTables, tables));
        for (; !tables.IsEOF(); tables.MoveNext()) {
            CString name;
            tables.GetFieldText("TABLE_NAME", name, CString());
            m_listedTables.push_back(name);
        }
    }
    void TearDown() override
    {
    }

    // Connects through the Office page with the test's database.
    void Connect(HWND dialog, const char* password = "secret")
    {
        // The file and password edits exist under these ids on the Office page, so Connect has to
        // run while that page is the one shown, before any ChooseTab to another kind.
        HWND page = ShownPage(dialog);
        SetText(page, 1008, m_file);
        SetText(page, 1009, password);
        // This button belongs to the dialog, not to the page; it acts on whichever kind is shown.
        Click(dialog, 1001);
    }

    // Selects table, then its column, and associates it with item index.
    void AssociateColumn(HWND dialog, const char* table, const char* column, int index)
    {
        HWND tree = Tree(dialog);
        HTREEITEM tableItem = Find(tree, TVI_ROOT, table);
        // A fatal assertion returns from this helper only. The callback goes on and still closes
        // the dialog, so a missing table does not leave it open.
        ASSERT_NE(nullptr, tableItem) << table;
        // The table is selected before its column is looked up, because selecting it is what lists
        // its columns in the tree.
        Select(tree, tableItem);
        HTREEITEM columnItem = Find(tree, tableItem, column);
        ASSERT_NE(nullptr, columnItem) << column;
        Select(tree, columnItem);
        // The association applies to the current tree selection, so the column must be the last
        // item selected.
        Associate(dialog, index);
    }

    // Members are destroyed in reverse order: the message box recorder goes first and the plug-in
    // last.
    TaviskPlugin m_plugin;
    CString m_file;
    std::vector<CString> m_listedTables;
    MessageBoxRecorder m_messageBoxes;
};

}  // namespace

TEST_F(TaviskImportWindowTest, ColumnsAssociatedWithItemsArriveInTheResultBlock)
{
    char* block = nullptr;
    int count = 0;
    std::vector<CString> tables, columns;
    // The starting text is reported if the callback ends before the picture is taken.
    std::string shot = "not taken";
    int result = RunImport(m_plugin, {"A", "B", "C"}, &block, &count, [&](HWND dialog) {
        Connect(dialog);
        HWND tree = Tree(dialog);
        tables = Children(tree, TVI_ROOT);
        HTREEITEM parts = Find(tree, TVI_ROOT, "parts");
        Select(tree, parts);
        Select(tree, Find(tree, TVI_ROOT, "short"));
        Select(tree, parts);   // listed once, not again
        columns = Children(tree, parts);
        // The associations are made out of item order on purpose: the index decides the column in
        // the block, not the order of the calls.
        AssociateColumn(dialog, "parts", "name", 1);
        AssociateColumn(dialog, "short", "code", 0);
        AssociateColumn(dialog, "parts", "price", 2);
        // The picture has to be taken before OK, which ends the dialog.
        shot = screen_capture::SaveWindow("tavisk-import-dialog", dialog);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(1, result);
    EXPECT_TRUE(m_messageBoxes.texts.empty()) << (m_messageBoxes.texts.empty() ? "" : m_messageBoxes.texts[0].GetString());
    // Tables and views in the database's order; the tree lists exactly them.
    EXPECT_EQ(m_listedTables, tables);
    // parts, short, it's, the table with the bracket in its name, and the view cheap.
    EXPECT_EQ(5u, tables.size());
    EXPECT_EQ((std::vector<CString>{"id", "name", "price"}), columns);
    if (!shot.empty())   // the picture is for a person to look at
        std::printf("no screenshot: %s\n", shot.c_str());

    // Five records: short's column fills rows 1 to 3 of A; the Office kind
    // drops final points ("wait..." and the 3. and 4. of the doubles).
    ASSERT_NE(nullptr, block);
    // The longest associated column sets the number of records: parts has five rows, short only
    // three.
    EXPECT_EQ(5, count);
    // Cells follow row by row, each closed by a zero, and an empty cell is just its zero: row 3 is
    // "c", the NULL name, "0.5". The length of 40 is given because the text contains zeros. The
    // literals are split so that a digit after \0 is not read as part of an octal escape.
    std::string expected = std::string("a\0螺丝\0" "3\0" "b\0wait\0" "2.5\0" "c\0\0" "0.5\0" "\0d\0" "4\0" "\0e\0" "5.25\0", 40);
    std::string bytes(block, 4096);
    EXPECT_EQ(expected, bytes.substr(0, expected.size()));
    // The rest of the first 4096 bytes must be zero, so nothing follows the last cell.
    EXPECT_EQ(std::string(4096 - expected.size(), '\0'), bytes.substr(expected.size()));
    m_plugin.free(block);

    // The page's file is saved, its password is not.
    std::string ini = ReadBytes(m_plugin.IniPath());
    EXPECT_NE(std::string::npos, ini.find("[access]")) << ini;
    EXPECT_NE(std::string::npos, ini.find(std::string("filename=") + m_file.GetString())) << ini;
    // This is the default password that Connect typed.
    EXPECT_EQ(std::string::npos, ini.find("secret")) << ini;
    // The settings had no pwd key before, and saving must not add one, not even an empty one.
    EXPECT_EQ(std::string::npos, ini.find("pwd")) << ini;
}

TEST_F(TaviskImportWindowTest, FailedConnectionShowsTheErrorAndKeepsTheFilesPasswords)
{
    // Only passwords and one service name are given. The Office page therefore opens with a
    // password but no file.
    WriteBytes(m_plugin.IniPath(), "[access]\r\npwd=hunter2\r\n[sybase]\r\nservice=SRV1\r\npwd=syb\r\n");
    char* block = nullptr;
    int count = 0;
    CString officePassword, sybaseServer, sybasePassword;
    // The value 99 cannot pass for an empty tree, so the 0 expected below must have been read from
    // the control.
    unsigned treeCount = 99;
    int result = RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        // Pages are numbered like the tabs, 0 for Office and 3 for Sybase. The password edit is
        // 1009 on the Office page and 1014 on the others.
        officePassword = Text(Page(dialog, 0), 1009);
        sybaseServer = Text(Page(dialog, 3), 1012);
        sybasePassword = Text(Page(dialog, 3), 1014);
        Click(dialog, 1001);   // empty file
        treeCount = static_cast<unsigned>(SendMessageW(Tree(dialog), TVM_GETCOUNT, 0, 0));
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(0, result);
    // Cancel leaves the caller's pointer and count as they were, so there is nothing to free.
    EXPECT_EQ(nullptr, block);
    EXPECT_EQ(0, count);
    EXPECT_STREQ("hunter2", officePassword);
    EXPECT_STREQ("SRV1", sybaseServer);
    EXPECT_STREQ("syb", sybasePassword);
    EXPECT_EQ(0u, treeCount);
    // The check is fatal because the next line reads the first text.
    ASSERT_EQ(1u, m_messageBoxes.texts.size());
    CString message = m_messageBoxes.texts[0];
    // A position of 0 means that the message begins with this text; the description only has to
    // follow somewhere later.
    EXPECT_EQ(0, message.Find("打开数据库失败:\nCADODataBase Error\n\tCode = 80004005\n\tCode meaning = ")) << message.GetString();
    EXPECT_GT(message.Find("\n\tDescription = "), 0);
    EXPECT_LT(message.Find("hunter2"), 0);
    // The empty file name is saved; the passwords in the file stay as they were.
    std::string ini = ReadBytes(m_plugin.IniPath());
    EXPECT_NE(std::string::npos, ini.find("filename=")) << ini;
    // The password was shown on the page and the page was saved, yet its line in the file is
    // neither removed nor rewritten.
    EXPECT_NE(std::string::npos, ini.find("pwd=hunter2")) << ini;
    EXPECT_NE(std::string::npos, ini.find("pwd=syb")) << ini;
}

TEST_F(TaviskImportWindowTest, AssociationNeedsAColumnAndADismissedMenuDoesNothing)
{
    char* block = nullptr;
    int count = 0;
    // The message counts are taken between the steps, so a surplus message can be traced to the
    // step that caused it.
    size_t afterEscape = 99, afterTable = 99;
    int result = RunImport(m_plugin, {"A", "B"}, &block, &count, [&](HWND dialog) {
        Associate(dialog, 0);   // nothing selected
        Connect(dialog);
        // The index -1 stands for closing the menu without a choice. No column is needed for that,
        // so the count stays at 1.
        Associate(dialog, -1);  // dismissed
        afterEscape = m_messageBoxes.texts.size();
        Select(Tree(dialog), Find(Tree(dialog), TVI_ROOT, "parts"));
        Associate(dialog, 1);   // a table, not a column
        afterTable = m_messageBoxes.texts.size();
        Click(dialog, IDOK);
    });
    EXPECT_EQ(1, result);
    // Both texts are read below, so fewer than two must end the test here.
    ASSERT_GE(m_messageBoxes.texts.size(), 2u);
    EXPECT_STREQ("请先选择一个字段！", m_messageBoxes.texts[0]);
    EXPECT_EQ(1u, afterEscape);
    EXPECT_EQ(2u, afterTable);
    EXPECT_STREQ("请先选择一个字段！", m_messageBoxes.texts[1]);
    EXPECT_EQ(0, count);   // no association: the grid has no records
    // OK without any association still returns a block, all zeros in the part read here, and the
    // caller has to free it.
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(std::string(4096, '\0'), std::string(block, 4096));
    m_plugin.free(block);
}

TEST_F(TaviskImportWindowTest, QuotedNamesStayNamesInTheQuery)
{
    char* block = nullptr;
    int count = 0;
    int result = RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        Connect(dialog);
        // Both associations go to item 0. The first fills its rows with q1 and q2.
        AssociateColumn(dialog, "it's", "a\"b", 0);
        // A name holding "]" is read whole, as a name: row 1 becomes its value.
        AssociateColumn(dialog, "x]; DROP TABLE parts; --", "c", 0);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(1, result);
    EXPECT_TRUE(m_messageBoxes.texts.empty()) << (m_messageBoxes.texts.empty() ? "" : m_messageBoxes.texts[0].GetString());
    ASSERT_NE(nullptr, block);
    // The second column has one row and replaces only q1. Row 2 keeps q2, so there are still two
    // records.
    EXPECT_EQ(2, count);
    EXPECT_EQ(std::string("z\0q2\0\0", 6), std::string(block, 6));
    m_plugin.free(block);
    // A connection of the test's own counts the rows of parts: all five are there, so the table
    // name with DROP TABLE in it was not run as a statement.
    CADODataBase db;
    ASSERT_TRUE(db.Open(CString("Driver=SQLite3;Database=") + CADODataBase::DriverFilePath(m_file)));
    CADORecordset rs;
    ASSERT_TRUE(rs.Open("SELECT * FROM parts", &db));
    EXPECT_EQ(5, rs.GetRecordCount());
}

TEST_F(TaviskImportWindowTest, PagesFollowTheTabsAndWindowsAuthenticationDisablesUserAndPassword)
{
    char* block = nullptr;
    int count = 0;
    std::vector<HWND> shown, kinds;
    // Each flag starts as the opposite of what is expected, so a callback that stops early fails
    // the test.
    BOOL userAfterCheck = TRUE, passwordAfterCheck = TRUE, userAfterClear = FALSE;
    std::vector<CString> tabs;
    int result = RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        HWND tab = GetDlgItem(dialog, 1003);
        for (int i = 0; i < 4; ++i) {
            wchar_t text[64] = {};
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 64;
            SendMessageW(tab, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
            tabs.push_back(CString::FromWide(text));
        }
        // The four page windows are collected first, so that the shown page can be compared by
        // handle.
        for (int kind = 0; kind < 4; ++kind) kinds.push_back(Page(dialog, kind));
        // The first page is taken as the dialog opens, without choosing a tab, which checks the
        // default too.
        shown.push_back(ShownPage(dialog));
        for (int kind = 1; kind < 4; ++kind) {
            ChooseTab(dialog, kind);
            shown.push_back(ShownPage(dialog));
        }
        ChooseTab(dialog, 1);
        HWND sql = Page(dialog, 1);
        // The first click on 1020 turns Windows authentication on, and the second below turns it
        // off again; 1011 is the user and 1014 the password.
        Click(sql, 1020);
        userAfterCheck = IsWindowEnabled(GetDlgItem(sql, 1011));
        passwordAfterCheck = IsWindowEnabled(GetDlgItem(sql, 1014));
        Click(sql, 1020);
        userAfterClear = IsWindowEnabled(GetDlgItem(sql, 1011)) && IsWindowEnabled(GetDlgItem(sql, 1014));
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(0, result);
    EXPECT_EQ((std::vector<CString>{"MS Office 系列", "MS SQLSERVER", "ORACLE", "SYBASE"}), tabs);
    // One page at the start and three chosen tabs; the loop below indexes kinds by the same count.
    ASSERT_EQ(4u, shown.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(kinds[i], shown[i]) << i;
    EXPECT_FALSE(userAfterCheck);
    EXPECT_FALSE(passwordAfterCheck);
    EXPECT_TRUE(userAfterClear);
}

TEST_F(TaviskImportWindowTest, TheKindTabsFitTheirStrip)
{
    char* block = nullptr;
    int count = 0;
    RECT strip = {}, last = {};
    // Starts as true so that the test fails if the strip was never examined.
    bool scrolls = true;
    RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        HWND tab = GetDlgItem(dialog, 1003);
        ::GetClientRect(tab, &strip);
        // Index 3 is the last of the four tabs. Its rectangle is in the client coordinates of the
        // tab control, like strip, so the right edges compare directly.
        SendMessageW(tab, TCM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&last));
        // Tabs that do not fit get the control's scroll arrows.
        HWND arrows = FindWindowExW(tab, NULL, L"msctls_updown32", NULL);
        // The arrows may exist as a hidden child, so finding the window is not enough.
        scrolls = arrows != NULL && IsWindowVisible(arrows);
        Click(dialog, IDCANCEL);
    });
    EXPECT_LE(last.right, strip.right) << "the last tab, SYBASE, ends inside the strip";
    // An item rectangle that was never filled in would satisfy the check above with a right edge
    // of 0.
    EXPECT_GT(last.right, 0);
    EXPECT_FALSE(scrolls);
}

// Enter and Escape pressed in a page's edit, through the dialog's own
// message loop (so that the dialog manager sees them), leave the page shown,
// the dialog open and its associations in place.
TEST_F(TaviskImportWindowTest, EnterAndEscapeInAPagesEditLeaveTheDialogOpen)
{
    struct Case { int kind; int edit; UINT key; };
    // Every page has at least one row, and Enter and Escape are each tried on three of the four
    // pages.
    const Case cases[] = {{0, 1008, VK_RETURN}, {0, 1009, VK_ESCAPE}, {1, 1012, VK_RETURN}, {1, 1014, VK_ESCAPE},
                          {2, 1010, VK_ESCAPE}, {3, 1011, VK_RETURN}};
    for (const Case& c : cases) {
        char* block = nullptr;
        int count = 0;
        bool open = false, shown = false, focused = false;
        int result = RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
            Connect(dialog);
            // The association gives the dialog something to lose: if a key reset it, the count and
            // the block below would show it.
            AssociateColumn(dialog, "short", "code", 0);
            ChooseTab(dialog, c.kind);
            HWND page = Page(dialog, c.kind);
            HWND edit = GetDlgItem(page, c.edit);
            SetFocus(edit);
            // The key is only a fair test if the edit really has the focus, so that is recorded
            // apart from the outcome.
            focused = GetFocus() == edit;
            // The outcome cannot be read right after this call, since the dialog's loop has yet to
            // handle the key. The step below copies dialog and page, which end with this callback;
            // open and shown belong to the pass and outlive it.
            PressKey(edit, c.key);
            // Once the loop has taken the keys: still open? Then OK by its button.
            Then([&, dialog, page] {
                open = IsWindowVisible(dialog) != FALSE;
                shown = ShownPage(dialog) == page;
                Click(dialog, IDOK);
            });
        });
        // A step left over refers to the variables of this pass and must not run in the next
        // dialog.
        NextStep() = nullptr;   // a dialog that ended early never ran it
        EXPECT_TRUE(focused) << c.edit;
        EXPECT_TRUE(open) << c.edit;
        EXPECT_TRUE(shown) << c.edit;
        // The dialog ended by its OK button, with the association it had.
        EXPECT_EQ(1, result) << c.edit;
        // Three records are the three rows of short.
        EXPECT_EQ(3, count) << c.edit;
        // The checks above are not fatal, so the block may be null here.
        if (block) {
            EXPECT_EQ(std::string("a\0b\0c\0", 6), std::string(block, 6)) << c.edit;
            m_plugin.free(block);
        }
    }
}

// A database file that does not exist is reported and never made.
TEST_F(TaviskImportWindowTest, MissingDatabaseFileIsReportedAndNotMade)
{
    // Only the name is made here; no file is written under it.
    CString absent = m_plugin.ScratchFile("absent.sqlite");
    char* block = nullptr;
    int count = 0;
    unsigned treeCount = 99;
    RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        SetText(ShownPage(dialog), 1008, absent);
        Click(dialog, 1001);
        treeCount = static_cast<unsigned>(SendMessageW(Tree(dialog), TVM_GETCOUNT, 0, 0));
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(0u, treeCount);
    // Invalid attributes mean that there is still no file at the path: trying to connect did not
    // create an empty database.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(absent.ToWide().c_str()));
    ASSERT_EQ(1u, m_messageBoxes.texts.size());
    // The code differs from the 80004005 reported for an empty file name, so a missing file can be
    // told from other failures.
    EXPECT_EQ(0, m_messageBoxes.texts[0].Find("打开数据库失败:\nCADODataBase Error\n\tCode = 80070002\n")) << m_messageBoxes.texts[0].GetString();
    EXPECT_GT(m_messageBoxes.texts[0].Find(CString("数据库文件不存在: ") + absent), 0) << m_messageBoxes.texts[0].GetString();
}

TEST_F(TaviskImportWindowTest, RefreshSavesEveryKindsFieldsButNeverItsPassword)
{
    // This password stands in the file beforehand and must survive saving the Oracle page, where
    // another one is typed.
    WriteBytes(m_plugin.IniPath(), "[oracle]\r\npwd=typed-by-hand\r\n");
    char* block = nullptr;
    int count = 0;
    int result = RunImport(m_plugin, {"A"}, &block, &count, [&](HWND dialog) {
        // The tab is chosen before the button is pressed, because the button works on the page
        // shown.
        ChooseTab(dialog, 1);
        SetText(Page(dialog, 1), 1012, "srv");
        SetText(Page(dialog, 1), 1013, "labels");
        SetText(Page(dialog, 1), 1011, "sa");
        SetText(Page(dialog, 1), 1014, "sqlpw");
        // The connection fails, yet the fields of the page are saved. The Cancel at the end does
        // not take that back.
        Click(dialog, 1001);
        ChooseTab(dialog, 2);
        // The service name is edit 1010 on the Oracle page, while the SQL Server and Sybase pages
        // have their server in 1012.
        SetText(Page(dialog, 2), 1010, "orcl");
        SetText(Page(dialog, 2), 1011, "scott");
        SetText(Page(dialog, 2), 1014, "tiger");
        Click(dialog, 1001);
        ChooseTab(dialog, 3);
        SetText(Page(dialog, 3), 1012, "SRV1");
        SetText(Page(dialog, 3), 1011, "syb");
        SetText(Page(dialog, 3), 1014, "sybpw");
        Click(dialog, 1001);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(0, result);
    // No such servers here: each Refresh reports its failed connection.
    ASSERT_EQ(3u, m_messageBoxes.texts.size());
    // The text after the heading depends on the drivers installed on the machine, so only the
    // beginning is compared.
    for (const CString& message : m_messageBoxes.texts) EXPECT_EQ(0, message.Find("打开数据库失败:\n")) << message.GetString();
    std::string ini = ReadBytes(m_plugin.IniPath());
    for (const char* line : {"[sqlserver]", "database=labels", "user=sa", "server=srv", "[oracle]", "user=scott",
                             "service=orcl", "pwd=typed-by-hand", "[sybase]", "user=syb", "service=SRV1"})
        EXPECT_NE(std::string::npos, ini.find(line)) << line << "\n" << ini;
    // The typed passwords must be absent from the whole file, not only from their own sections.
    for (const char* secret : {"sqlpw", "tiger", "sybpw"}) EXPECT_EQ(std::string::npos, ini.find(secret)) << ini;
}
