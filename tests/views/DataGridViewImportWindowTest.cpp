// The data view's import commands with real libraries in a real "plugin"
// folder: the text-file plug-in's dialog driven as a person would, and small
// test libraries whose block and free calls the tests control and count.
#include "AfxMessageBox.h"
#include "CCreateContext.h"
#include "CDataGridView.h"
#include "CPluginLibraries.h"
#include "CVellaryDoc.h"
#include "DataViewIds.h"
#include "FrameworkIds.h"
#include "PluginFolder.h"
#include "PropertyTreeHost.h"
#include "TestDataSourceRecord.h"
#include "TestItem.h"
#include "TextImportDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The message box hook is a plain function with no context argument, so the texts go to a variable
// outside the fixture. SetUp empties it for each test.
std::vector<std::string> g_boxes;
int RecordBox(const CString& text, UINT)
{
    g_boxes.push_back(text.GetString());
    // Answers as if OK had been pressed, so the code under test goes on and no real box waits for
    // a person.
    return IDOK;
}

// Hosts a data view on a document, with the fixture's own map standing for the host's list of
// loaded libraries. A test loads libraries and binds columns, opens the view, sends a command and
// then compares the document, the grid and the library's counters.
class DataGridViewImportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&init);
        g_boxes.clear();
        AfxSetMessageBoxHook(&RecordBox);
        doc.OnNewDocument();
        CPluginLibraries::SetModules(&modules);
    }
    void TearDown() override
    {
        // The order matters: the window goes first, then the map is withdrawn from
        // CPluginLibraries, and after that the modules are freed, so neither the view nor a lookup
        // can reach an unloaded library. It may run twice in a row: the window handle and the map
        // are then empty and both steps do nothing.
        text_import::Disarm();
        AfxSetMessageBoxHook(NULL);
        if (host.m_hWnd != NULL)
            host.DestroyWindow();
        CPluginLibraries::SetModules(nullptr);
        for (POSITION pos = modules.GetStartPosition(); pos;) {
            CString file;
            void* module = nullptr;
            modules.GetNextAssoc(pos, file, module);
            // A test may list a name with a null module to stand for a failed load; there is
            // nothing to free for it.
            if (module != nullptr)
                ::FreeLibrary(static_cast<HMODULE>(module));
        }
        modules.RemoveAll();
    }

    // A library in the folder under fileName, loaded and listed as the host does.
    HMODULE Load(const wchar_t* fileName, const wchar_t* testPlugin = nullptr)
    {
        // With testPlugin given, that test library is copied under the shipped file name, so the
        // view finds it by the name it looks for. Without it the shipped library itself is used.
        bool copied = testPlugin != nullptr ? folder.AddPlugin(testPlugin, fileName) : folder.AddShippedPlugin(fileName);
        EXPECT_TRUE(copied);
        HMODULE module = ::LoadLibraryW(folder.PathOf(fileName).c_str());
        EXPECT_NE(HMODULE(NULL), module);
        modules.SetAt(CString::FromWide(fileName), module);
        return module;
    }
    TestDataSourceRecord* State(HMODULE module)
    {
        PFN_TestDataSourceState state = PluginEntry<PFN_TestDataSourceState>(module, TEST_ENTRY_DATA_SOURCE_STATE);
        // A library that lacks this entry point gives nullptr, so tests assert on the result
        // before they script it.
        return state != nullptr ? state() : nullptr;
    }
    // Sets what the test library will answer and packs the texts one after another with their zero
    // bytes: "a1", "b1" take 6 bytes. The record count is stored apart from the number of texts,
    // so a test can claim more records than it packs. The texts must fit the record's buffer.
    void Script(TestDataSourceRecord* record, int answer, int records, const std::vector<std::string>& texts)
    {
        record->answer = answer;
        record->records = records;
        record->textCount = static_cast<int>(texts.size());
        size_t at = 0;
        for (const std::string& text : texts) {
            std::memcpy(record->texts + at, text.c_str(), text.size() + 1);
            at += text.size() + 1;
        }
    }
    // Adds an item bound to the data source. The tests call this before Open, so that the view's
    // first update already finds the columns, and the order of the calls is the column order they
    // expect.
    void Bind(const char* name, int id)
    {
        CTestItem* item = new CTestItem(ITEM_KIND_TEXT);
        item->m_name = name;
        item->m_id = id;
        item->m_dataSource = 1;
        doc.AddItem(item);
    }
    void Open()
    {
        // Comes before any window is created, since Windows does not let a thread change its
        // desktop while it has windows there.
        CPropertyTreeHost::UsePrivateDesktop();
        LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        ASSERT_TRUE(host.CreateEx(0, cls, "data view host", WS_POPUP | WS_CLIPCHILDREN, 40, 40, 640, 420, NULL, NULL));
        view = new CDataGridView;
        CCreateContext context;
        // The creation context is what hands the document to the view.
        context.m_pCurrentDoc = &doc;
        ASSERT_TRUE(view->Create(NULL, "AnyWindowName", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host,
                                 AFX_IDW_PANE_FIRST + 1, &context));
        CPropertyTreeHost::ShowActive(host.m_hWnd);
        // No frame window exists here to make this first update, so it is called by hand once the
        // view has been created and its host shown.
        view->OnInitialUpdate();
        CPropertyTreeHost::Pump();
    }
    // Two bound columns holding one record with key 7, saved.
    struct Column {
        const char* name;
        int id;
        const char* text;
    };
    void OpenWithOneRecord(const Column& first, const Column& second)
    {
        Bind(first.name, first.id);
        Bind(second.name, second.id);
        // Both cells carry key 7, which makes them one record across the two columns.
        for (const Column& column : {first, second})
            doc.AppendDataCell(column.name, column.id, column.text, 7);
        // Cleared after the filling, so that a later IsModified speaks for the import alone.
        doc.SetModifiedFlag(FALSE);
        Open();
    }
    void Command(UINT id)
    {
        // SendMessage returns after the command is handled, so a modal import dialog opens and
        // closes within this line and its script must be armed beforehand. The pump then handles
        // what the command left in the queue.
        view->SendMessage(WM_COMMAND, id, 0);
        CPropertyTreeHost::Pump();
    }
    // Records by key: the texts of every column, in column order.
    std::vector<std::vector<std::string>> Records()
    {
        std::vector<std::vector<std::string>> rows;
        int key = 0;
        // The keys come from column 0, and the first position without a key ends the loop. A row
        // starts with its key as text: key 7 with cells "x" and "y" gives {"7", "x", "y"}.
        for (int p = 0; doc.GetDataCellKeyAt(0, p, &key); ++p) {
            std::vector<std::string> row = {std::to_string(key)};
            for (int c = 0; c < doc.GetDataColumnCount(); ++c) {
                CString text;
                doc.GetDataCellAt(c, p, text);
                row.push_back(text.GetString());
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Names(const TestDataSourceRecord* record)
    {
        std::vector<std::string> names;
        // The column names the plug-in was given, packed like the texts: "A" at offset 0, its
        // zero, then "B" at offset 2.
        const char* at = record->names;
        for (int i = 0; i < record->nameCount; ++i) {
            names.push_back(at);
            at += names.back().size() + 1;
        }
        return names;
    }

    // Declared first and so destroyed last. Windows does not delete the file of a loaded DLL, and
    // by then TearDown has freed the modules.
    PluginFolder folder;
    CMapStringToPtr modules;
    CVellaryDoc doc;
    CWnd host;
    CDataGridView* view = nullptr;   // owned by its window
};

using Rows = std::vector<std::vector<std::string>>;

// The file has four lines, one of them empty, and gives three records. Keys continue from the
// existing 7, so they become 8, 9 and 10.
TEST_F(DataGridViewImportWindowTest, ReadFromFileAppendsThePickedRecordsAfterTheLastKey)
{
    Load(L"Ostrel.dll");
    OpenWithOneRecord({"姓名", 7, "旧"}, {"城市", 12, "旧城"});
    CString path = folder.WriteDataFile("names.txt", "张三,北京\n李四,上海\n\n王五,广州\n");
    using namespace text_import;
    Arm({Pick(path), SelectSeparator("逗号    ( ',' )"), Field(2, 2), Read(), Ok()});
    Command(ID_DATA_READ_FILE);
    EXPECT_TRUE(Current().shown);
    EXPECT_TRUE(Current().messages.empty());
    EXPECT_EQ((Rows{{"7", "旧", "旧城"}, {"8", "张三", "北京"}, {"9", "李四", "上海"}, {"10", "王五", "广州"}}),
              Records());
    // A header row and four records. Grid column 0 shows the key, so the second bound column is
    // grid column 2.
    ASSERT_EQ(5, view->m_grid.GetRowCount());
    EXPECT_EQ(CString("10"), view->m_grid.GetItemText(4, 0));
    EXPECT_EQ(CString("广州"), view->m_grid.GetItemText(4, 2));
    EXPECT_TRUE(doc.IsModified()) << "imported records are a change to save";
}

TEST_F(DataGridViewImportWindowTest, CancellingTheFileDialogAppendsNothing)
{
    Load(L"Ostrel.dll");
    Bind("A", 1);
    Open();
    CString path = folder.WriteDataFile("data.txt", "1\n2\n");
    using namespace text_import;
    // Read comes before Cancel on purpose: records already read in the dialog must still be
    // dropped. The one grid row left is the header.
    Arm({Pick(path), Read(), Cancel()});
    Command(ID_DATA_READ_FILE);
    EXPECT_TRUE(Current().shown);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(1, view->m_grid.GetRowCount());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DataGridViewImportWindowTest, EveryBlockGoesBackToItsPluginAndOnlyTheTextFilePluginGetsCancelledOnes)
{
    // One run of a command against a scripted library: answer is what its import call returns,
    // table the whole document expected afterwards, and freedNull whether the free call must
    // receive NULL instead of the block.
    struct Case {
        const char* name;
        const wchar_t* file;
        const wchar_t* plugin;
        UINT command;
        int answer;
        int records;
        std::vector<std::string> texts;
        Rows table;
        int freeCalls;
        bool freedNull;
    };
    const Case cases[] = {
        {"three records after key 7", L"Ostrel.dll", L"TestTextSource.dll", ID_DATA_READ_FILE, 1, 3,
         {"a1", "b1", "a2", "b2", "a3", "b3"},
         {{"7", "x", "y"}, {"8", "a1", "b1"}, {"9", "a2", "b2"}, {"10", "a3", "b3"}}, 1, false},
        {"a count of 0 appends nothing", L"Ostrel.dll", L"TestTextSource.dll", ID_DATA_READ_FILE, 1, 0, {},
         {{"7", "x", "y"}}, 1, false},
        {"cancelled text import still frees, with NULL", L"Ostrel.dll", L"TestTextSource.dll", ID_DATA_READ_FILE,
         0, 0, {}, {{"7", "x", "y"}}, 1, true},
        {"database records", L"Tavisk.dll", L"TestDatabaseSource.dll", ID_DATA_READ_DATABASE, 1, 1, {"数据", "库"},
         {{"7", "x", "y"}, {"8", "数据", "库"}}, 1, false},
        {"cancelled database import does not free", L"Tavisk.dll", L"TestDatabaseSource.dll",
         ID_DATA_READ_DATABASE, 0, 0, {}, {{"7", "x", "y"}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty document and a freshly loaded library, because the counters
        // below are compared with absolute values. The first pass undoes the SetUp that the
        // framework has just made, and the framework's own TearDown ends the last case.
        TearDown();
        SetUp();
        HMODULE module = Load(c.file, c.plugin);
        TestDataSourceRecord* record = State(module);
        ASSERT_NE(nullptr, record);
        Script(record, c.answer, c.records, c.texts);
        OpenWithOneRecord({"A", 3, "x"}, {"B", 5, "y"});
        Command(c.command);
        EXPECT_EQ(1, record->importCalls);
        EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names(record));
        EXPECT_EQ(c.table, Records());
        EXPECT_EQ(c.freeCalls, record->freeCalls);
        if (c.freeCalls > 0) {
            // Compares addresses: the pointer freed must be the very one handed out. A case that
            // expects no free call has no pointer to compare.
            EXPECT_EQ(c.freedNull ? nullptr : record->lastBlock, record->lastFreed);
        }
        EXPECT_TRUE(g_boxes.empty());
        // The record with key 7 is in every table, so more than one row means that something was
        // appended.
        EXPECT_EQ(c.table.size() > 1, doc.IsModified()) << "only appended records are a change";
    }
}

TEST_F(DataGridViewImportWindowTest, APluginThatReportsMoreRecordsThanItPackedIsReadNoFurtherThanItsBlock)
{
    HMODULE module = Load(L"Ostrel.dll", L"TestTextSource.dll");
    TestDataSourceRecord* record = State(module);
    ASSERT_NE(nullptr, record);
    Script(record, 1, 10000000, {"a1", "b1"});   // one record packed, ten million claimed
    OpenWithOneRecord({"A", 3, "x"}, {"B", 5, "y"});
    Command(ID_DATA_READ_FILE);
    Rows table = Records();
    // Row 0 is the old record and row 1 the one really packed, so both must exist before they are
    // read.
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"8", "a1", "b1"}), table[1]);
    // Every text takes at least its zero byte of the 4096-byte block.
    EXPECT_LE(table.size() - 1, 4096u / 2);
    // Rows past the packed record may appear, but with empty texts and consecutive keys: row 2 has
    // key 9. Two columns need at least two bytes a record, so 4096 bytes allow no more than 2048
    // of them.
    for (size_t r = 2; r < table.size(); ++r)
        EXPECT_EQ((std::vector<std::string>{std::to_string(7 + r), "", ""}), table[r]) << r;
    EXPECT_EQ(1, record->freeCalls);
}

TEST_F(DataGridViewImportWindowTest, AColumnThatWentAwayDuringTheImportIsSkippedAndEveryColumnKeepsEveryRecord)
{
    Load(L"Ostrel.dll");
    Bind("姓名", 7);
    Bind("城市", 12);
    Bind("编号", 20);
    // The third column repeats the key as its text, which makes a value that slipped into the
    // wrong column easy to see.
    for (int key : {1, 2}) {
        doc.AppendDataCell("姓名", 7, "旧", key);
        doc.AppendDataCell("城市", 12, "旧城", key);
        doc.AppendDataCell("编号", 20, std::to_string(key).c_str(), key);
    }
    doc.SetModifiedFlag(FALSE);
    Open();
    CString path = folder.WriteDataFile("people.txt", "张三,北京,1\n李四,上海,2\n");
    using namespace text_import;
    // While the dialog is up the middle column goes (its item was deleted).
    Arm({Pick(path), SelectSeparator("逗号    ( ',' )"), Field(2, 2), Field(3, 3), Read(),
         Inspect([&](HWND) { doc.RemoveDataColumn("城市", 12); }), Ok()});
    Command(ID_DATA_READ_FILE);
    EXPECT_TRUE(Current().messages.empty());
    // The block still carries three texts a record. The city text has to be passed over, not moved
    // along: record 3 gets "张三" and "1", and "北京" appears nowhere.
    EXPECT_EQ((Rows{{"1", "旧", "1"}, {"2", "旧", "2"}, {"3", "张三", "1"}, {"4", "李四", "2"}}), Records());
    // The grid shows the table as it is now.
    ASSERT_EQ(3, view->m_grid.GetColumnCount());
    // A header and four records. The grid has the key column and two bound ones, while
    // m_columnCount counts just the bound ones, so index 2 is now the item with id 20.
    EXPECT_EQ(5, view->m_grid.GetRowCount());
    EXPECT_EQ(20, view->ColumnItemId(2));
    EXPECT_EQ(2, view->m_columnCount);
    EXPECT_TRUE(doc.IsModified());
}

// The library lacks the free entry point. Both entries have to be found before the import starts,
// or a block could be received with no way to give it back; importCalls staying 0 shows that
// order.
TEST_F(DataGridViewImportWindowTest, AMissingEntryPointIsReportedAndTheDialogNeverRuns)
{
    HMODULE module = Load(L"Ostrel.dll", L"TestTextSourceNoFree.dll");
    Bind("A", 1);
    Open();
    Command(ID_DATA_READ_FILE);
    EXPECT_EQ(std::vector<std::string>{"Get Function Address failed"}, g_boxes);
    EXPECT_EQ(0, State(module)->importCalls);
    EXPECT_TRUE(Records().empty());
}

TEST_F(DataGridViewImportWindowTest, APluginNotLoadedUnderItsExactNameIsIgnoredSilently)
{
    // The name is looked up exactly, so a library listed as "ostrel.dll" does not answer for
    // "Ostrel.dll".
    Load(L"ostrel.dll", L"TestTextSource.dll");   // letter case differs
    modules.SetAt("Tavisk.dll", nullptr);         // listed, but its loading failed
    Bind("A", 1);
    Open();
    Command(ID_DATA_READ_FILE);
    Command(ID_DATA_READ_DATABASE);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_TRUE(Records().empty());
    // With no map at all the command must still return quietly. TearDown frees the modules through
    // the fixture's own map, so withdrawing it here does not leave them loaded.
    CPluginLibraries::SetModules(nullptr);        // no host at all
    Command(ID_DATA_READ_FILE);
    EXPECT_TRUE(g_boxes.empty());
}

} // namespace
