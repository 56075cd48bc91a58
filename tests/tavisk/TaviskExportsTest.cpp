// The plug-in's name and description entry points, and the connection
// strings and identifier quoting of each database kind.
#include "TaviskPlugin.h"

#include "CADODataBase.h"
#include "DatabaseKind.h"
#include "ImportResultBlock.h"
#include "RuntimeHeap.h"
#include "SecretText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

// Checks the plug-in from two sides: through the entry points that TaviskPlugin exposes once
// Loaded has confirmed them, and by calling the helpers behind it directly. The helper tests are
// tables: a row holds the input and the exact text expected, so a change in quoting or key order
// shows up as one failing row. Connection strings are built in an OLE DB style form and then
// passed through CADODataBase::TranslateConnectionString, which gives the ODBC form. The last test
// follows one password along that same path and then searches the process heaps for what is left
// of it.
TEST(TaviskExportsTest, NameAndDescriptionFitOrLeaveTheBufferAlone)
{
    TaviskPlugin plugin;
    ASSERT_TRUE(plugin.Loaded());
    char buffer[256];
    // The fill makes a stray write visible: after the refused call the first byte must still be
    // 'x'.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, plugin.getName(buffer, 18));   // 18 bytes of text, no room for the zero
    EXPECT_EQ('x', buffer[0]);
    EXPECT_EQ(1, plugin.getName(buffer, 19));
    // Nine characters of two bytes each in code page 936 make 18 bytes, so 19 is the smallest size
    // that also holds the zero.
    EXPECT_STREQ("数据库操作基本插件", buffer);
    EXPECT_EQ(1, plugin.getInfo(buffer, sizeof buffer));
    EXPECT_STREQ("DataBase Access Support Plugin for Vellary release 1.0\r\n"
                 "Current supported database list:   MS ACCESS;MS SQLSERVER;ORACLE;SYBASE",
                 buffer);
}

// The free entry point takes null, and frees a block of the runtime every
// module shares.
TEST(TaviskExportsTest, FreeAcceptsNullAndFreesABlock)
{
    TaviskPlugin plugin;
    ASSERT_TRUE(plugin.Loaded());
    plugin.free(nullptr);
    // A null block pointer makes HeapValidate check the whole heap, not a single block.
    EXPECT_TRUE(::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr)) << "the heap is whole";
    char* block = nullptr;
    CImportBlockWriter writer(&block);
    writer.Append("x", 1);
    // Without this precondition the check after the free would also pass for a block that was
    // never in this heap.
    ASSERT_TRUE(AllocatedInRuntimeHeap(block));
    plugin.free(block);
    EXPECT_FALSE(AllocatedInRuntimeHeap(block)) << "the plug-in's free left the block allocated";
    EXPECT_TRUE(::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr)) << "the heap is whole";
}

TEST(TaviskExportsTest, ConnectionStringsOfEveryKindAndTheirOdbcForm)
{
    // The initialiser of oledb calls the builder, so one row tests the builder's text first and
    // then the translation of that same text.
    struct Case { CString oledb; const char* expected; const char* odbc; };
    // In the first form a value that needs quoting goes in double quotes with inner quotes
    // doubled: {u" becomes "{u""". In the ODBC form it goes in braces with closing braces doubled:
    // {p}} becomes {{p}}}}}, which is one opening brace, {p, four braces for the two, and one
    // closing brace. The rows also fix that .XLS in capitals selects Excel while .xlsx does not,
    // that integrated security drops user and password, and that srv,1433 is split into Server and
    // Port.
    const Case cases[] = {
        {AccessConnectionString("C:\\labels\\a.mdb", "pw"),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\a.mdb;Persist Security Info=False;Jet OLEDB:Database Password=pw ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\labels\\a.mdb;PWD=pw"},
        {AccessConnectionString("C:\\labels\\b.XLS", ""),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\b.XLS;Persist Security Info=False;Jet OLEDB:Database Password= ;Extended Properties=\"Excel 8.0;\"",
         "Driver={Microsoft Excel Driver (*.xls)};DBQ=C:\\labels\\b.XLS"},
        {AccessConnectionString("C:\\labels\\c.xlsx", ""),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\c.xlsx;Persist Security Info=False;Jet OLEDB:Database Password= ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\labels\\c.xlsx"},
        {SqlServerConnectionString("srv", "labels", "sa", "pw", TRUE),
         "provider=sqloledb;Data Source=srv;Database=labels;Integrated Security=SSPI;",
         "Driver=SQL Server;Server=srv;Database=labels;Trusted_Connection=Yes"},
        {SqlServerConnectionString("srv", "labels", "sa", "a;b", FALSE),
         "provider=sqloledb;User id=sa;Password=\"a;b\";Data Source=srv;Database=labels",
         "Driver=SQL Server;Server=srv;Database=labels;UID=sa;PWD={a;b}"},
        {OracleConnectionString("scott", "tiger", "orcl"),
         "Provider=MSDAORA;User ID=scott;Password=tiger;Data Source=orcl;Persist Security Info=False",
         "Driver=Microsoft ODBC for Oracle;Server=orcl;UID=scott;PWD=tiger"},
        {SybaseConnectionString("u", "p;Srvr=evil", "s1"), "Driver={sybase system 11};Uid=u;Pwd={p;Srvr=evil};Srvr=s1;",
         "Driver=sybase system 11;Uid=u;Pwd={p;Srvr=evil};Srvr=s1"},
        {SybaseConnectionString("亇", "p", "s1"), "Driver={sybase system 11};Uid=亇;Pwd=p;Srvr=s1;",
         "Driver=sybase system 11;Uid=亇;Pwd=p;Srvr=s1"},   // a trail byte that looks like }
        // Values opening with a brace reach the driver whole, and so does the rest.
        {SqlServerConnectionString("srv,1433", "labels", "sa", "{pw", FALSE),
         "provider=sqloledb;User id=sa;Password=\"{pw\";Data Source=srv,1433;Database=labels",
         "Driver=SQL Server;Server=srv;Port=1433;Database=labels;UID=sa;PWD={{pw}"},
        {SqlServerConnectionString("{srv}", "{db", "{u\"", "{p}}", FALSE),
         "provider=sqloledb;User id=\"{u\"\"\";Password=\"{p}}\";Data Source=\"{srv}\";Database=\"{db\"",
         "Driver=SQL Server;Server={{srv}}};Database={{db};UID={{u\"};PWD={{p}}}}}"},
        {AccessConnectionString("C:\\labels\\a.mdb", "{pw"),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\a.mdb;Persist Security Info=False;Jet OLEDB:Database Password=\"{pw\" ;",
         "Driver={Microsoft Access Driver (*.mdb)};DBQ=C:\\labels\\a.mdb;PWD={{pw}"},
        {OracleConnectionString("{scott", "tiger", "orcl"),
         "Provider=MSDAORA;User ID=\"{scott\";Password=tiger;Data Source=orcl;Persist Security Info=False",
         "Driver=Microsoft ODBC for Oracle;Server=orcl;UID={{scott};PWD=tiger"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.expected, c.oledb);
        // The failure message prints the source string, since the translated text alone does not
        // tell which row failed.
        EXPECT_STREQ(c.odbc, CADODataBase::TranslateConnectionString(c.oledb)) << c.oledb.GetString();
    }
}

TEST(TaviskExportsTest, NamesBecomeQuotedIdentifiers)
{
    struct Case { const char* name; int kind; BOOL ok; const char* quoted; };
    // Only the closing delimiter of the kind is doubled. Oracle uses double quotes, so a"b becomes
    // "a""b" while a]b keeps its bracket as it is; the bracket kinds turn 标签] into [标签]]].
    const Case cases[] = {
        {"parts", KIND_OFFICE, TRUE, "[parts]"},
        {"it's", KIND_OFFICE, TRUE, "[it's]"},
        {"x]; DROP TABLE parts; --", KIND_SQLSERVER, TRUE, "[x]]; DROP TABLE parts; --]"},
        {"a\"b", KIND_ORACLE, TRUE, "\"a\"\"b\""},
        {"a]b", KIND_ORACLE, TRUE, "\"a]b\""},
        {"标签]", KIND_SYBASE, TRUE, "[标签]]]"},
        {"标签乚", KIND_SQLSERVER, TRUE, "[标签乚]"},   // a trail byte that looks like ]
        {"", KIND_OFFICE, FALSE, "-"},
        {"a\nb", KIND_OFFICE, FALSE, "-"},
    };
    for (const Case& c : cases) {
        // The refused rows expect this "-" back, which proves that a failing call leaves the
        // caller's string untouched.
        CString quoted = "-";
        EXPECT_EQ(c.ok, QuoteIdentifier(c.name, c.kind, quoted)) << c.name;
        EXPECT_STREQ(c.quoted, quoted) << c.name;
    }
}

namespace {

// Whether any block of any heap of the process, in use or freed, holds the
// bytes (a password left in memory that the code gave back).
bool HeapsHold(const void* bytes, size_t length)
{
    // GetProcessHeaps returns the number of heaps even when it exceeds the array, so the loop is
    // bounded by 64 as well as by count.
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    for (DWORD h = 0; h < count && h < 64; ++h) {
        // The lock keeps other threads from changing the heap during the walk. A heap that cannot
        // be locked is passed over.
        if (!HeapLock(heaps[h])) continue;
        // HeapWalk starts at the first entry when lpData is null, so the entry has to be zeroed
        // anew for each heap.
        PROCESS_HEAP_ENTRY entry = {};
        bool found = false;
        while (!found && HeapWalk(heaps[h], &entry)) {
            // These entries describe address ranges, not blocks, and reading uncommitted memory
            // would fault.
            if (entry.wFlags & (PROCESS_HEAP_REGION | PROCESS_HEAP_UNCOMMITTED_RANGE)) continue;
            const char* data = static_cast<const char*>(entry.lpData);
            // A block shorter than the pattern is skipped. For 13 bytes in a 16-byte block the
            // offsets tried are 0 to 3.
            for (size_t i = 0; data && entry.cbData >= length && i + length <= entry.cbData; ++i)
                if (std::memcmp(data + i, bytes, length) == 0) { found = true; break; }
        }
        // A match only ends the loops above, so the heap is unlocked on both outcomes before the
        // function returns.
        HeapUnlock(heaps[h]);
        if (found) return true;
    }
    return false;
}

}  // namespace

// Building the connection string, translating it and connecting (here to a
// driver that does not exist) leave no copy of the password in the heaps.
TEST(TaviskExportsTest, PasswordsLeaveNoCopyInMemory)
{
    // Both patterns live in arrays on the stack, so the search does not find its own search text
    // in a heap.
    char password[32];
    // The tick count and process id vary the text from run to run, which keeps unrelated heap
    // contents from matching. It is 2 + 8 + 3 = 13 characters long.
    std::snprintf(password, sizeof password, "Wq%08lXz{9", GetTickCount() ^ (GetCurrentProcessId() << 12));
    wchar_t widePassword[32] = {};
    // The text is plain ASCII, so widening byte by byte gives the same characters as a real
    // conversion to UTF-16.
    for (int i = 0; password[i]; ++i) widePassword[i] = static_cast<unsigned char>(password[i]);
    const size_t length = std::strlen(password);
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        CString secret(password);
        CString connection;
        switch (kind) {
        case KIND_OFFICE: connection = AccessConnectionString("C:\\labels\\a.mdb", secret); break;
        case KIND_SQLSERVER: connection = SqlServerConnectionString("srv,1433", "labels", "sa", secret, FALSE); break;
        case KIND_ORACLE: connection = OracleConnectionString("scott", secret, "orcl"); break;
        default: connection = SybaseConnectionString("u", secret, "s1"); break;
        }
        // The password must be in the string verbatim first; otherwise finding no copy later would
        // prove nothing.
        EXPECT_GE(connection.Find(password), 0) << kind;
        {
            // The inner scope destroys the database object before the heaps are searched, so what
            // it held has been given back by then.
            CADODataBase db;
            EXPECT_FALSE(db.Open(connection, "", ""));
            EXPECT_LT(db.GetLastErrorString().Find(password), 0) << kind;
        }
        // The test's own two copies go; whatever is left was made by the code.
        WipeText(secret);
        WipeText(connection);
        EXPECT_FALSE(HeapsHold(password, length)) << "code page 936 copy, kind " << kind;
        // The length is in bytes without the terminator: 13 characters give 26.
        EXPECT_FALSE(HeapsHold(widePassword, length * sizeof(wchar_t))) << "UTF-16 copy, kind " << kind;
    }
}
