// The text-file plug-in's import dialog as a person uses it, through the
// library's own import entry point: a file picked, a separator chosen or
// typed, a field chosen per item, the file read, OK; the result block read
// back byte by byte and freed through the library.
#include "OstrelLibrary.h"
#include "CGridCtrl.h"
#include "CStringArray.h"
#include "ScreenCapture.h"
#include "WindowPixels.h"
#include "TextImportDriver.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <commctrl.h>
#include <malloc.h>

#include <string>
#include <vector>

namespace {

using namespace text_import;

// Texts by which the steps choose an entry of the separator list. The tab entry spells out \x09 in
// four visible characters; a case below has the same characters inside a field to show that they
// do not separate.
const char kSpace[] = "空格    ( ' ' )";
const char kTab[] = "tab键   ( '\\x09' )";
const char kComma[] = "逗号    ( ',' )";
const char kBar[] = "竖线    ( '|' )";

// Import plays a list of steps against the dialog and keeps the record count and a copy of the
// block; Texts then takes that copy apart. Each Import replaces what the one before left, so a
// test must look at its results before it imports again.
class TextImportDlgWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&init);
        // A failed assertion here keeps the test body from running, so no test calls through a
        // null entry point.
        ASSERT_NE(nullptr, ostrel.importRecords);
    }
    // Import disarms by itself; this covers a test that arms the steps directly.
    void TearDown() override { Disarm(); }

    // Runs the import entry point with the names and the script; the block
    // comes back as its bytes (the whole heap block) and is freed.
    int Import(const std::vector<const char*>& names, const std::vector<Step>& steps)
    {
        // Must come before the dialog exists, since a window stays on the desktop it was created
        // on.
        if (!onScreen)
            CPropertyTreeHost::UsePrivateDesktop();
        CStringArray list;
        for (const char* name : names)
            list.Add(name);
        block = nullptr;
        records = 0;
        bytes.clear();
        // The steps have to be armed first: the import call holds this thread until the dialog
        // closes, so nothing after it could drive the dialog. That is why each list of steps ends
        // with Ok or Cancel.
        Arm(steps);
        char* result = nullptr;
        int count = 0;
        int answer = ostrel.importRecords(&list, &result, &count);
        Disarm();
        records = count;
        // The size comes from the heap, because the entry point hands back only a pointer and a
        // record count. It must be read, and the bytes copied, before the block is freed. This
        // needs the library and the test to share one C runtime heap.
        if (result != nullptr) {
            bytes.assign(result, _msize(result));
            block = result;
            ostrel.freeBlock(result);
        }
        return answer;
    }
    // The texts of the block before its zero tail, and the tail's checks.
    std::vector<std::string> Texts(size_t expectedTexts)
    {
        // The caller gives the number of texts because the bytes alone do not tell it: an empty
        // text is a single zero byte, just like the tail. For "a", "b", "", "c" the texts take 2 +
        // 2 + 1 + 2 = 7 bytes, and the tail checked below starts at offset 7.
        std::vector<std::string> texts;
        size_t at = 0;
        for (size_t i = 0; i < expectedTexts && at < bytes.size(); ++i) {
            size_t end = bytes.find('\0', at);
            texts.push_back(bytes.substr(at, end - at));
            at = end + 1;
        }
        EXPECT_EQ(0u, bytes.size() % 4096) << "the block grows in 4096-byte steps";
        EXPECT_LT(at, bytes.size()) << "a zero byte follows the last text";
        EXPECT_EQ(std::string(bytes.size() - at, '\0'), bytes.substr(at)) << "the tail is zero";
        return texts;
    }
    CString File(const char* name, const std::string& content) { return ostrel.folder.WriteDataFile(name, content); }

    OstrelLibrary ostrel;
    bool onScreen = false;   // the dialog shows on the display (screenshots)
    char* block = nullptr;
    int records = 0;
    std::string bytes;
};

// Field(2, 3) lets item 2 read field 3, both counted from 1. An item without such a step reads
// field 1, which is why many cases set nothing for item 1.
struct ReadCase {
    const char* name;
    std::string content;
    std::vector<const char*> items;
    std::vector<Step> choices;          // separator and fields, after the file is picked
    int records;
    std::vector<std::string> texts;     // record by record
};

TEST_F(TextImportDlgWindowTest, ReadsTheChosenFieldOfEveryLineIntoTheBlock)
{
    const std::string kBigField(4095, 'x');
    // Plain literals are code page 936 bytes and u8 ones are UTF-8, so the second case also covers
    // decoding: its expected texts are plain literals. Its heading line is a record like the other
    // one, giving 2 records of 3 items, 6 texts.
    const ReadCase cases[] = {
        {"an empty field between commas keeps its place", "a,b,,c\n", {"A", "B", "C", "D"},
         {SelectSeparator(kComma), Field(2, 2), Field(3, 3), Field(4, 4)}, 1, {"a", "b", "", "c"}},
        {"a UTF-8 file with empty fields and quoted commas", u8"名称,城市,备注\n\"张, 三\",,\"说\"\"好\"\"\"\n",
         {"A", "B", "C"}, {SelectSeparator(kComma), Field(2, 2), Field(3, 3)}, 2,
         {"名称", "城市", "备注", "张, 三", "", "说\"好\""}},
        {"a quoted field over two lines", "1,\"甲\n乙\"\n2,丙\n", {"A", "B"}, {SelectSeparator(kComma), Field(2, 2)},
         2, {"1", "甲\n乙", "2", "丙"}},
        {"CP936 text, the bar as second byte of a character does not separate", "億元|北京\r\n李四|上海\r\n",
         {"名称", "城市"}, {SelectSeparator(kBar), Field(2, 2)}, 2, {"億元", "北京", "李四", "上海"}},
        {"empty lines are skipped", "1 x\n\n2 y\n\n\n3 z\n", {"编号", "值"},
         {SelectSeparator(kSpace), Field(2, 2)}, 3, {"1", "x", "2", "y", "3", "z"}},
        {"a field the line lacks is empty", "1,2,3,4,5\n1,2,3\n", {"A"}, {SelectSeparator(kComma), Field(1, 5)}, 2,
         {"5", ""}},
        {"fewer columns than fields", "a|b|c|d\n", {"A", "B"}, {SelectSeparator(kBar), Field(1, 4), Field(2, 2)}, 1,
         {"d", "b"}},
        {"more columns than fields: all read field 1 until chosen", "only\n", {"A", "B", "C"},
         {SelectSeparator(kBar)}, 1, {"only", "only", "only"}},
        {"the tab entry is a real tab", "a\\x09b\tc\n", {"A", "B"}, {SelectSeparator(kTab), Field(2, 2)}, 1,
         {"a\\x09b", "c"}},
        {"every typed character separates", "a, b,c d\n", {"A", "B", "C", "D"},
         {TypeSeparator(", "), Field(2, 2), Field(3, 3), Field(4, 4)}, 1, {"a", "b", "c", "d"}},
        {"a typed double-byte separator", "甲，乙\n", {"A", "B"}, {TypeSeparator("，"), Field(2, 2)}, 1,
         {"甲", "乙"}},
        {"a text of 4095 bytes makes the block 8192 bytes", kBigField + "\n", {"A"}, {SelectSeparator(kComma)}, 1,
         {kBigField}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CString path = File("data.txt", c.content);
        // The file comes before the choices, because the fields on offer depend on its first line
        // and the separator. OK comes after reading, since it hands over only what was read.
        std::vector<Step> steps = {Pick(path)};
        steps.insert(steps.end(), c.choices.begin(), c.choices.end());
        steps.push_back(Read());
        steps.push_back(Ok());
        ASSERT_EQ(1, Import(c.items, steps));
        // The part after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(Current().messages.empty()) << Current().messages.front().GetString();
        EXPECT_EQ(c.records, records);
        EXPECT_EQ(c.texts, Texts(c.texts.size()));
        size_t used = 0;
        for (const std::string& text : c.texts)
            used += text.size() + 1;
        // Each text costs its length plus one zero byte, and one more zero must follow the last.
        // So 4095 used bytes still fit into 4096, while the text of 4095 bytes uses 4096 and
        // pushes the block to 8192.
        EXPECT_EQ(used <= 4095 ? 4096u : 8192u, bytes.size());
    }
}

TEST_F(TextImportDlgWindowTest, TheFieldTreeListsTheFieldsOfTheFirstLineForEveryItem)
{
    std::vector<const char*> names;
    std::vector<std::string> owned;
    for (int i = 1; i <= 12; ++i)
        owned.push_back("列" + std::to_string(i));
    // The pointers are taken only once owned is complete: adding a string may move the earlier
    // ones and leave pointers to their text dangling.
    for (const std::string& name : owned)
        names.push_back(name.c_str());
    std::string line;
    for (int f = 1; f <= 12; ++f)
        line += (f > 1 ? "," : "") + std::string("f") + std::to_string(f);
    CString path = File("twelve.txt", line + "\n");
    std::vector<CString> labels;
    std::vector<int> entries;
    std::vector<CString> shown;
    // The lambda runs while the dialog is open and copies what it sees; the checks on the copies
    // come after the import has returned.
    ASSERT_EQ(1, Import(names, {Pick(path), SelectSeparator(kComma), Inspect([&](HWND dialog) {
                                    COptionTree* tree = FieldTree(dialog);
                                    ASSERT_NE(nullptr, tree);
                                    for (COptionTreeRow* row = tree->GetFirstRootRow(); row;
                                         row = tree->GetNextRow(row)) {
                                        labels.push_back(row->GetLabel());
                                        // Heading rows have no combo box, so FromRow gives null
                                        // for them and they add only a label.
                                        if (COptionTreeComboRow* combo = COptionTreeComboRow::FromRow(row)) {
                                            entries.push_back(combo->GetCount());
                                            shown.push_back(CPropertyTreeHost::TextOf(combo->m_hWnd));
                                        }
                                    }
                                }),
                                Field(11, 2), Read(), Ok()}));
    // Two heading rows and twelve items. This is an assertion because labels[13] is read below.
    ASSERT_EQ(14u, labels.size());
    EXPECT_EQ(CString("动态数据控件列表"), labels[0]);
    EXPECT_EQ(CString("动态数据控件:"), labels[1]);
    EXPECT_EQ(CString("#1 \"列1\""), labels[2]);
    EXPECT_EQ(CString("#12 \"列12\""), labels[13]);
    // Twelve combo boxes with twelve entries each. The round brackets matter: braces would make a
    // list of just two numbers.
    EXPECT_EQ(std::vector<int>(12, 12), entries);
    EXPECT_EQ(std::vector<CString>(12, CString("1")), shown);
    std::vector<std::string> expected(12, "f1");
    expected[10] = "f2";   // only item 11 was changed
    EXPECT_EQ(expected, Texts(12));
}

TEST_F(TextImportDlgWindowTest, TheFieldTreeShowsEveryItemNameWhole)
{
    CString path = File("names.txt", "a,b\n");
    struct Seen {
        CString label;
        int cell;     // the label cell's width
        int needed;   // the label's text, measured here, with the cell's margins
    };
    std::vector<Seen> seen;
    ASSERT_EQ(1, Import({"编号", "收货人的详细地址", "备注"},
                        {Pick(path), SelectSeparator(kComma), Inspect([&](HWND dialog) {
                             COptionTree* tree = FieldTree(dialog);
                             ASSERT_NE(nullptr, tree);
                             HWND area = tree->GetRowArea()->m_hWnd;
                             // The text is measured with the tree's own font, because a fresh
                             // device context holds the system font, whose widths differ. The old
                             // font goes back in before the context is released.
                             HDC dc = ::GetDC(area);
                             HGDIOBJ old = ::SelectObject(dc, tree->GetTreeFont()->GetSafeHandle());
                             for (COptionTreeRow* row = tree->GetFirstRootRow(); row; row = tree->GetNextRow(row)) {
                                 if (COptionTreeComboRow::FromRow(row) == nullptr)
                                     continue;
                                 RECT label = {};
                                 tree->GetRowCells(row, NULL, &label, NULL);
                                 // The width needed is the text plus its margins: a row of depth 2
                                 // needs 4 + 2 * 4 + 2 = 14 pixels more than its text.
                                 std::wstring text = row->GetLabel().ToWide();
                                 SIZE size = {};
                                 ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
                                 // 4 pixels and half the 8-pixel indent per level in, 2 pixels before the edge.
                                 seen.push_back({row->GetLabel(), static_cast<int>(label.right - label.left),
                                                 static_cast<int>(size.cx) + 4 + row->GetDepth() * 4 + 2});
                             }
                             ::SelectObject(dc, old);
                             ::ReleaseDC(area, dc);
                         }),
                         Ok()}));
    // Without this count the loop below would pass even if no row had been found.
    ASSERT_EQ(3u, seen.size());
    for (const Seen& row : seen)
        EXPECT_GE(row.cell, row.needed) << row.label.GetString();
}

// The record grid's row headers, top to bottom.
std::vector<CString> RowHeaders(HWND dialog)
{
    std::vector<CString> headers;
    // FromHandlePermanent gives the object already attached to the window, or null; the cast
    // relies on that object being a CGridCtrl. On null the list stays empty, which fails the
    // caller's comparison instead of crashing here.
    CGridCtrl* grid = static_cast<CGridCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, IDC_GRID)));
    for (int r = 0; grid != nullptr && r < grid->GetRowCount(); ++r)
        headers.push_back(grid->GetItemText(r, 0));
    return headers;
}

TEST_F(TextImportDlgWindowTest, RowNumbersStayConsecutiveOverEmptyLinesAndReadingAgainStartsOver)
{
    CString path = File("gaps.txt", "a\n\n\nb\n\nc\n");
    std::vector<CString> first, second;
    ASSERT_EQ(1, Import({"A"}, {Pick(path), Read(), Inspect([&](HWND dialog) { first = RowHeaders(dialog); }), Read(),
                                Inspect([&](HWND dialog) { second = RowHeaders(dialog); }), Ok()}));
    // The extra round brackets keep the commas of the braced list from splitting it into several
    // macro arguments.
    EXPECT_EQ((std::vector<CString>{"#", "1", "2", "3"}), first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(3, records);
}

TEST_F(TextImportDlgWindowTest, AnEmptyFileAndCharactersCodePage936CannotHoldAreTold)
{
    struct Case {
        const char* name;
        std::string content;
        std::vector<Step> steps;              // after the file is picked
        std::vector<const char*> messages;    // a part of each message shown, in order
        int records;
        std::vector<std::string> texts;
    };
    // An empty file is told twice, once when it is picked and once when it is read. In the case
    // with lost characters the line 名 has no second field, so item B gets an empty text; in the
    // last case B was given no field and reads field 1 like A.
    const char kEmpty[] = "没有可读取的数据";
    // Thai and an emoji have no place in code page 936.
    const Case cases[] = {
        {"an empty file, picked and read", "", {Read()}, {kEmpty, kEmpty}, 0, {}},
        {"a file of empty lines", "\r\n\n", {Read()}, {kEmpty, kEmpty}, 0, {}},
        {"two characters that do not map", u8"ก,😀\n名\n", {SelectSeparator(kComma), Field(2, 2), Read()},
         {"2 个字符"}, 2, {"?", "?", "名", ""}},
        {"everything maps: no message", u8"名,称\n", {SelectSeparator(kComma), Read()}, {}, 1, {"名", "名"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString path = File("told.txt", c.content);
        std::vector<Step> steps = {Pick(path)};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        steps.push_back(Ok());
        ASSERT_EQ(1, Import({"A", "B"}, steps));
        const std::vector<CString>& messages = Current().messages;
        // Both lists are indexed together below, so their lengths must agree first.
        ASSERT_EQ(c.messages.size(), messages.size());
        for (size_t m = 0; m < messages.size(); ++m)
            EXPECT_GE(messages[m].Find(c.messages[m]), 0) << messages[m].GetString();
        EXPECT_EQ(c.records, records);
        // Where no texts are expected, this still checks that the block exists and is zero
        // throughout.
        EXPECT_EQ(c.texts, Texts(c.texts.size()));
    }
}

TEST_F(TextImportDlgWindowTest, AFileWhoseFirstLineIsEmptyLeavesTheFieldTreeAsItWas)
{
    CString good = File("good.txt", "a,b,c\n");
    // The first line is empty but a record follows, so this file counts as having data and brings
    // no message. Its first line offers no fields, so the three entries of the earlier file stay.
    CString blank = File("blank.txt", "\nx,y\n");
    std::vector<CString> labels;
    int entries = 0;
    ASSERT_EQ(1, Import({"A"}, {Pick(good), SelectSeparator(kComma), Pick(blank), Inspect([&](HWND dialog) {
                                    COptionTree* tree = FieldTree(dialog);
                                    ASSERT_NE(nullptr, tree);
                                    for (COptionTreeRow* row = tree->GetFirstRootRow(); row;
                                         row = tree->GetNextRow(row)) {
                                        labels.push_back(row->GetLabel());
                                        if (COptionTreeComboRow* combo = COptionTreeComboRow::FromRow(row))
                                            entries = combo->GetCount();
                                    }
                                }),
                                Ok()}));
    EXPECT_EQ((std::vector<CString>{"动态数据控件列表", "动态数据控件:", "#1 \"A\""}), labels);
    EXPECT_EQ(3, entries) << "the fields of the first file's line";
    EXPECT_TRUE(Current().messages.empty());
}

TEST_F(TextImportDlgWindowTest, OkWithoutReadingGivesAnEmptyBlockAndCancelChangesNothing)
{
    CString path = File("data.txt", "1,2\n");
    // OK answers 1 even though nothing was read, and a block is still made: one step of 4096 zero
    // bytes, with a count of 0.
    ASSERT_EQ(1, Import({"A", "B"}, {Pick(path), SelectSeparator(kComma), Ok()}));
    EXPECT_EQ(0, records);
    EXPECT_EQ(std::string(4096, '\0'), bytes);

    CStringArray names;
    names.Add("A");
    // This half goes around Import to see the pointer and the count as the library leaves them, so
    // it must choose the desktop itself.
    CPropertyTreeHost::UsePrivateDesktop();
    // The records are read before the cancel, so the null pointer and zero count below show that
    // data already read is not handed over.
    Arm({Pick(path), SelectSeparator(kComma), Read(), Cancel()});
    char* result = nullptr;
    int count = 0;
    EXPECT_EQ(0, ostrel.importRecords(&names, &result, &count));
    // Shows that the dialog did open, so the 0 comes from Cancel and not from an import that ended
    // early.
    EXPECT_TRUE(Current().shown);
    EXPECT_EQ(nullptr, result);
    EXPECT_EQ(0, count);
    // The pointer is still null here, so the library's free function has to accept null.
    ostrel.freeBlock(result);
}

TEST_F(TextImportDlgWindowTest, AMissingOrLockedFileIsReportedAndTheDialogKeepsItsState)
{
    CString good = File("good.txt", "a,b\nc,d\n");
    CString locked = File("locked.txt", "x,y\n");
    // Share mode 0 makes other attempts to open the file for reading fail until this handle is
    // closed, so the file has to be written before.
    HANDLE lock = ::CreateFileW(locked.ToWide().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    // Cuts off "good.txt", 8 bytes, and keeps the folder in front of it, where this test has
    // written no missing.txt.
    CString missing = good.Left(good.GetLength() - 8) + "missing.txt";
    std::vector<size_t> messagesAfter;
    auto count = [&](HWND) { messagesAfter.push_back(Current().messages.size()); };
    // The counts run: 0 at the start, 1 after choosing a separator without a file, still 1 after
    // reading the good file, 2 after picking the missing one, 3 after Read, 4 after Preview, 6
    // after picking and reading the locked one. The last pick of the good file sets no separator,
    // as the comma still holds. The answer goes into a variable so that the lock is closed before
    // an assertion can leave the test.
    int answer = Import({"A", "B"}, {Inspect(count), SelectSeparator(kComma), Inspect(count),   // no file yet
                                     Pick(good), SelectSeparator(kComma), Field(2, 2), Read(), Inspect(count),
                                     Pick(missing), Inspect(count), Read(), Inspect(count), Preview(),
                                     Inspect(count), Pick(locked), Read(), Inspect(count), Pick(good),
                                     Field(2, 2), Read(), Ok()});
    ::CloseHandle(lock);
    ASSERT_EQ(1, answer);
    // Each failed open told the user once; the good file's choices held.
    EXPECT_EQ((std::vector<size_t>{0, 1, 1, 2, 3, 4, 6}), messagesAfter);
    for (const CString& message : Current().messages)
        EXPECT_FALSE(message.IsEmpty());
    EXPECT_EQ(2, records);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), Texts(4));
}

TEST_F(TextImportDlgWindowTest, PreviewShowsTheFirstEighteenLinesAndTheClosingText)
{
    std::string thirty;
    for (int i = 1; i <= 30; ++i)
        thirty += "line" + std::to_string(i) + "\n";
    // The first content has an empty line, which the preview keeps although it would be no record;
    // the second is cut from 30 lines to 18.
    const struct {
        std::string content;
        int lines;
    } cases[] = {{"1\n\n3\n4\n5\n", 5}, {thirty, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        CString path = File("preview.txt", c.content);
        CString previewText;
        bool visible = false;
        ASSERT_EQ(0, Import({"A"}, {Pick(path), Preview(), Inspect([&](HWND dialog) {
                                        HWND preview = NULL;
                                        // The preview is a top-level window owned by the dialog,
                                        // not its child, so it is sought among the desktop's
                                        // windows by owner and title. It must still be open when
                                        // this step runs.
                                        for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w;
                                             w = ::GetWindow(w, GW_HWNDNEXT))
                                            if (::GetWindow(w, GW_OWNER) == dialog &&
                                                CPropertyTreeHost::TextOf(w) == CString("文件内容预览"))
                                                preview = w;
                                        ASSERT_NE(HWND(NULL), preview);
                                        visible = ::IsWindowVisible(preview) != FALSE;
                                        wchar_t text[2048] = {};
                                        ::GetDlgItemTextW(preview, IDC_TEXT_PREVIEW_CONTENT, text, 2048);
                                        previewText = CString::FromWide(text);
                                    }),
                                    Cancel()}));
        EXPECT_TRUE(visible);
        std::string expected;
        size_t at = 0;
        // Each line end becomes CRLF, so "1\n\n3\n" turns into 1, CRLF, CRLF, 3, CRLF. The closing
        // text follows even when the whole file was shown.
        for (int i = 0; i < c.lines; ++i) {
            size_t end = c.content.find('\n', at);
            expected += c.content.substr(at, end - at) + "\r\n";
            at = end + 1;
        }
        expected += "\r\n\r\n\t\t\t......";
        EXPECT_EQ(expected, std::string(previewText.GetString()));
    }
}

TEST_F(TextImportDlgWindowTest, TheFilledDialogShowsItsChoices)
{
    // Skipped rather than failed, because whether the screen can still be used depends on what ran
    // earlier in the same process.
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    // Without this, Import would switch to the private desktop and undo the choice made above.
    onScreen = true;
    CString path = File("客户.txt", "张三|北京市海淀区|13800000001\n李四|上海市浦东新区|13900000002\n"
                                     "王五|广州市天河区|13700000003\n");
    std::string error;
    Import({"姓名", "地址", "电话"},
           {Pick(path), SelectSeparator(kBar), Field(2, 2), Field(3, 3), Read(), Inspect([&](HWND dialog) {
                ::SetWindowPos(dialog, HWND_TOPMOST, 200, 150, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
                ::RedrawWindow(dialog, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                // Handles the messages that moving and redrawing left in the queue, so that the
                // pixels are read after painting.
                CPropertyTreeHost::Pump();
                // The chosen separator and the field tree show their texts.
                EXPECT_GT(ControlInk(::GetDlgItem(dialog, IDC_TEXT_SEPARATOR)), 10);
                // The limits are low on purpose: they tell painted text from a blank control
                // without depending on the exact shapes of a font.
                EXPECT_GT(ControlInk(text_import::FieldTree(dialog)->GetRowArea()->m_hWnd), 50);
                error = screen_capture::SaveWindow("text-import-dialog", dialog);   // for a person
            }),
            Ok()});
    // A missing screenshot is only printed, not failed, since the checks do not need the picture.
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
    EXPECT_EQ(3, records);
}

} // namespace
