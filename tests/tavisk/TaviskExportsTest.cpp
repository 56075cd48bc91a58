// The plug-in's name and description entry points, and the connection
// strings and identifier quoting of each database kind.
#include "TaviskPlugin.h"

#include "CADODataBase.h"
#include "DatabaseKind.h"
#include "ImportResultBlock.h"
#include "RuntimeHeap.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TaviskExportsTest, NameAndDescriptionFitOrLeaveTheBufferAlone)
{
    TaviskPlugin plugin;
    ASSERT_TRUE(plugin.Loaded());
    char buffer[256];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, plugin.getName(buffer, 18));   // 18 bytes of text, no room for the zero
    EXPECT_EQ('x', buffer[0]);
    EXPECT_EQ(1, plugin.getName(buffer, 19));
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
    EXPECT_TRUE(::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr)) << "the heap is whole";
    char* block = nullptr;
    CImportBlockWriter writer(&block);
    writer.Append("x", 1);
    ASSERT_TRUE(AllocatedInRuntimeHeap(block));
    plugin.free(block);
    EXPECT_FALSE(AllocatedInRuntimeHeap(block)) << "the plug-in's free left the block allocated";
    EXPECT_TRUE(::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, nullptr)) << "the heap is whole";
}

// Each kind's page builds its OLE DB connection string; the database
// classes' own table (kits) turns each of these strings into its ODBC form.
TEST(TaviskExportsTest, ConnectionStringsOfEveryKind)
{
    struct Case { CString oledb; const char* expected; };
    const Case cases[] = {
        {AccessConnectionString("C:\\labels\\a.mdb", "pw"),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\a.mdb;Persist Security Info=False;Jet OLEDB:Database Password=pw ;"},
        {AccessConnectionString("C:\\labels\\b.XLS", ""),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\b.XLS;Persist Security Info=False;Jet OLEDB:Database Password= ;Extended Properties=\"Excel 8.0;\""},
        {AccessConnectionString("C:\\labels\\c.xlsx", ""),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\labels\\c.xlsx;Persist Security Info=False;Jet OLEDB:Database Password= ;"},
        {SqlServerConnectionString("srv", "labels", "sa", "pw", TRUE),
         "provider=sqloledb;Data Source=srv;Database=labels;Integrated Security=SSPI;"},
        {SqlServerConnectionString("srv", "labels", "sa", "a;b", FALSE),
         "provider=sqloledb;User id=sa;Password=\"a;b\";Data Source=srv;Database=labels"},
        {OracleConnectionString("scott", "tiger", "orcl"),
         "Provider=MSDAORA;User ID=scott;Password=tiger;Data Source=orcl;Persist Security Info=False"},
        {SybaseConnectionString("u", "p;Srvr=evil", "s1"), "Driver={sybase system 11};Uid=u;Pwd={p;Srvr=evil};Srvr=s1;"},
        {SybaseConnectionString("亇", "p", "s1"), "Driver={sybase system 11};Uid=亇;Pwd=p;Srvr=s1;"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.oledb);
}

TEST(TaviskExportsTest, NamesBecomeQuotedIdentifiers)
{
    struct Case { const char* name; int kind; BOOL ok; const char* quoted; };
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
        CString quoted = "-";
        EXPECT_EQ(c.ok, QuoteIdentifier(c.name, c.kind, quoted)) << c.name;
        EXPECT_STREQ(c.quoted, quoted) << c.name;
    }
}
