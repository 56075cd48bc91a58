// The data rule dialog as a person fills it: its real template, typing into
// its boxes and clicking its buttons, with the record count and the preview
// grid read back.
#include "CDataRuleDlg.h"
#include "DataRuleActions.h"
#include "DataRuleIds.h"
#include "MessageBoxRecorder.h"
#include "PropertyTreeHost.h"
#include "ScreenCapture.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {


using Action = DataRuleAction;

class DataRuleDlgWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = { sizeof(init), ICC_WIN95_CLASSES };
        ::InitCommonControlsEx(&init);   // the up-down controls of the template
    }
    void TearDown() override
    {
        // Tests that loop over several dialogs destroy each window themselves, so there may be
        // none left. Where there is one, it goes before the object behind it is deleted.
        if (dlg->m_hWnd != NULL)
            dlg->DestroyWindow();
        dlg.reset();
    }

    void Open(const std::vector<const char*>& names)
    {
        CPropertyTreeHost::UsePrivateDesktop();
        // Added before Create, so that the list is complete when the dialog opens and selects its
        // first entry.
        for (const char* name : names)
            dlg->AddItem(name, 0);
        // Created modeless, so the call returns and the test can work the open dialog step by
        // step, where the data view's tests need a script inside a modal loop.
        ASSERT_TRUE(dlg->Create(IDD_DATA_RULE));
        dlg->ShowWindow(SW_SHOWNA);
        CPropertyTreeHost::Pump();
    }
    // Pumps after the action, so the rule, count and preview have followed it before anything is
    // read. A failed ASSERT ends only this helper, not the test.
    void Do(const Action& a)
    {
        ASSERT_TRUE(Perform(dlg->m_hWnd, a)) << a.id;
        CPropertyTreeHost::Pump();
    }
    CString CountText() { return CPropertyTreeHost::TextOf(::GetDlgItem(dlg->m_hWnd, IDC_RULE_COUNT)); }
    std::vector<CString> PreviewColumn(int col)
    {
        std::vector<CString> texts;
        // Starts at 1 to pass over the header row. A preview that was never filled has no rows and
        // gives an empty list.
        for (int r = 1; r < dlg->m_preview.GetRowCount(); ++r)
            texts.push_back(dlg->m_preview.GetItemText(r, col));
        return texts;
    }

    // Held by pointer so that a test can replace it with a new dialog for each of its cases.
    std::unique_ptr<CDataRuleDlg> dlg{ new CDataRuleDlg };
    MessageBoxRecorder messageBoxes;
};

struct RuleCase {
    const char* name;
    std::vector<const char*> items;
    std::vector<Action> actions;
    const char* countText;
    // Column 0 of the preview is the "#" column, so the item's index is this number less one.
    int column;                        // preview column to read (1: the first item)
    std::vector<const char*> values;   // its texts, row by row
};

std::vector<RuleCase> RuleCases()
{
    // Actions apply to the first item until Select(1) turns to the second. A range may run down,
    // as 5 to 3 does, and both (*) marks in one template take the same value. The record count is
    // that of the longest rule: 7 to 7 gives a single value, which is repeated to match B's three
    // records.
    return {
        { "numbers 8 to 11, length 3", { "条码_1" },
          { Type(IDC_RULE_START, L"8"), Type(IDC_RULE_END, L"11"), Type(IDC_RULE_LENGTH, L"3") },
          "当前数据条数: 4", 1, { "008", "009", "010", "011" } },
        { "numbers count down", { "A" }, { Type(IDC_RULE_START, L"5"), Type(IDC_RULE_END, L"3") },
          "当前数据条数: 3", 1, { "5", "4", "3" } },
        { "one number for every record", { "A", "B" },
          { Type(IDC_RULE_START, L"7"), Type(IDC_RULE_END, L"7"), Select(1), Click(IDC_RULE_SAME),
            Type(IDC_RULE_TEMPLATE, L"x"), Type(IDC_RULE_REPEAT, L"3") },
          "当前数据条数: 3", 1, { "7", "7", "7" } },
        { "length is a minimum", { "A" }, { Type(IDC_RULE_START, L"123"), Type(IDC_RULE_END, L"123"),
                                            Type(IDC_RULE_LENGTH, L"2") },
          "当前数据条数: 1", 1, { "123" } },
        { "characters a to c", { "A" },
          { Click(IDC_RULE_CHARACTERS), Type(IDC_RULE_START_CHAR, L"a"), Type(IDC_RULE_END_CHAR, L"c") },
          "当前数据条数: 3", 1, { "a", "b", "c" } },
        { "characters c to a in a template", { "A" },
          { Type(IDC_RULE_TEMPLATE, L"第(*)组(*)"), Click(IDC_RULE_CHARACTERS), Type(IDC_RULE_START_CHAR, L"c"),
            Type(IDC_RULE_END_CHAR, L"a") },
          "当前数据条数: 3", 1, { "第c组c", "第b组b", "第a组a" } },
        { "same data five times", { "A" },
          { Click(IDC_RULE_SAME), Type(IDC_RULE_TEMPLATE, L"固定"), Type(IDC_RULE_REPEAT, L"5") },
          "当前数据条数: 5", 1, { "固定", "固定", "固定", "固定", "固定" } },
        { "the longest rule counts, the shorter cycles", { "A", "B" },
          { Type(IDC_RULE_START, L"1"), Type(IDC_RULE_END, L"3"), Select(1), Click(IDC_RULE_SAME),
            Type(IDC_RULE_TEMPLATE, L"B"), Type(IDC_RULE_REPEAT, L"5") },
          "当前数据条数: 5", 1, { "1", "2", "3", "1", "2" } },
        { "a rule never given a template is empty", { "A", "B" },
          { Type(IDC_RULE_START, L"1"), Type(IDC_RULE_END, L"2") },
          "当前数据条数: 2", 2, { "", "" } },
    };
}

TEST_F(DataRuleDlgWindowTest, PreviewAndCountFollowEveryChange)
{
    for (const RuleCase& c : RuleCases()) {
        SCOPED_TRACE(c.name);
        // A new object for each case, since the items and rules of the last one would otherwise
        // still be in it.
        dlg.reset(new CDataRuleDlg);
        Open(c.items);
        for (const Action& a : c.actions)
            Do(a);
        EXPECT_EQ(CString(c.countText), CountText());
        std::vector<CString> expected(c.values.begin(), c.values.end());
        EXPECT_EQ(expected, PreviewColumn(c.column));
        EXPECT_EQ(CString("#"), dlg->m_preview.GetItemText(0, 0));
        EXPECT_EQ(CString(c.items[c.column - 1]), dlg->m_preview.GetItemText(0, c.column));
        // None of the values passed through on the way to a finished rule may raise a message
        // either.
        EXPECT_TRUE(messageBoxes.texts.empty());
        // OK keeps what the preview showed.
        Do(Click(IDOK));
        EXPECT_EQ(static_cast<int>(expected.size()), dlg->GetRecordCount());
        CString value;
        // Record and item both count from 0 here, while the preview counts them from 1. The answer
        // still comes from the object after OK.
        ASSERT_TRUE(dlg->GetValue(0, c.column - 1, &value));
        EXPECT_EQ(expected[0], value);
        // Takes the window down before the next pass replaces the object that belongs to it.
        dlg->DestroyWindow();
    }
}

TEST_F(DataRuleDlgWindowTest, OpeningSelectsTheFirstItemWithoutCountingAnything)
{
    Open({ "A", "B" });
    EXPECT_EQ(0, static_cast<int>(::SendDlgItemMessageW(dlg->m_hWnd, IDC_RULE_ITEMS, LB_GETCURSEL, 0, 0)));
    // The first item starts with the template "(*)", which stands for the running value alone.
    EXPECT_EQ(CString("(*)"), CPropertyTreeHost::TextOf(::GetDlgItem(dlg->m_hWnd, IDC_RULE_TEMPLATE)));
    EXPECT_EQ(CString(""), CountText());
    // Not even the header row is there: the preview is first built when a rule changes.
    EXPECT_EQ(0, dlg->m_preview.GetRowCount());
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dlg->m_hWnd, IDC_RULE_BROWSE)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg->m_hWnd, IDC_RULE_FORMULA)));

    // Selecting the second entry loads its (empty) rule without a recount.
    Do(Select(1));
    // The second item has no such starting template. That is why an item whose rule nobody fills
    // in yields empty texts.
    EXPECT_EQ(CString(""), CPropertyTreeHost::TextOf(::GetDlgItem(dlg->m_hWnd, IDC_RULE_TEMPLATE)));
    EXPECT_EQ(CString(""), CountText());
    Do(Click(IDOK));
    // OK without a change leaves zero records, which the data view's batch add relies on to leave
    // its table alone.
    EXPECT_EQ(0, dlg->GetRecordCount());
}

TEST_F(DataRuleDlgWindowTest, AValueOutsideItsRangeIsRefusedAndTheRuleKeepsItsLast)
{
    Open({ "A" });
    Do(Type(IDC_RULE_START, L"1"));
    Do(Type(IDC_RULE_END, L"2"));
    Do(Type(IDC_RULE_LENGTH, L"10"));
    EXPECT_EQ(10u, dlg->GetRule(0)->m_length);
    Do(Type(IDC_RULE_LENGTH, L"101"));
    ASSERT_EQ(1u, messageBoxes.texts.size());
    EXPECT_EQ(CString("请输入一个介于 1 和 100 之间的整数。"), messageBoxes.texts[0]);
    // 101 lies just past the limit of 100. The box was refused, so the rule still holds the 10
    // accepted before it.
    EXPECT_EQ(10u, dlg->GetRule(0)->m_length);
    Do(Type(IDC_RULE_START_CHAR, L"ab"));
    EXPECT_EQ(2u, messageBoxes.texts.size()) << "one byte at most";
    // The rule holds one character, never the two that were typed.
    EXPECT_EQ(CString("a"), dlg->GetRule(0)->m_startChar);
}

TEST_F(DataRuleDlgWindowTest, TheFilledDialogShowsItsRuleAndPreview)
{
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    dlg->AddItem("文本输入框_1", 0);
    dlg->AddItem("条码_2", 0);
    // Created here and not through Open, which would switch to the private desktop, where no
    // picture of the screen can be taken.
    ASSERT_TRUE(dlg->Create(IDD_DATA_RULE));
    ::SetWindowPos(dlg->m_hWnd, HWND_TOPMOST, 500, 300, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Do(Type(IDC_RULE_TEMPLATE, L"NO.(*)"));
    Do(Type(IDC_RULE_START, L"1"));
    Do(Type(IDC_RULE_END, L"12"));
    // With a length of 4 the numbers 1 to 12 read "NO.0001" to "NO.0012" in the preview.
    Do(Type(IDC_RULE_LENGTH, L"4"));
    Do(Select(1));
    Do(Click(IDC_RULE_SAME));
    Do(Type(IDC_RULE_TEMPLATE, L"6901234567892"));
    // Eight repeats against A's twelve numbers: the longer rule sets the count, and B's text is
    // repeated for the rest.
    Do(Type(IDC_RULE_REPEAT, L"8"));
    dlg->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CPropertyTreeHost::Pump();
    // The typed texts, the count and the preview's cells show.
    for (int id : { IDC_RULE_TEMPLATE, IDC_RULE_REPEAT, IDC_RULE_COUNT, IDC_RULE_ITEMS })
        EXPECT_GT(ControlInk(::GetDlgItem(dlg->m_hWnd, id)), 10) << "control " << id << " shows nothing";
    // The limit is higher than for the single controls because the grid shows many cells of text.
    EXPECT_GT(ControlInk(dlg->m_preview.m_hWnd), 200);
    std::string error = screen_capture::SaveWindow("data-rule-dialog", dlg->m_hWnd);   // for a person
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

// The up arrow of a spin at 999, pressed as a person presses it: the Up key
// in its box, and a click on its upper half.
TEST_F(DataRuleDlgWindowTest, ASpinGoesPast999WithoutAThousandsSeparator)
{
    enum Press { kKey, kClick };
    for (Press press : { kKey, kClick }) {
        SCOPED_TRACE(press == kKey ? "Up key" : "click on the arrow");
        dlg.reset(new CDataRuleDlg);
        // The recorder lives as long as the fixture, so messages of the first pass would be
        // counted in the second.
        messageBoxes.texts.clear();
        Open({ "A" });
        Do(Type(IDC_RULE_START, L"999"));
        HWND edit = ::GetDlgItem(dlg->m_hWnd, IDC_RULE_START);
        HWND spin = ::GetDlgItem(dlg->m_hWnd, IDC_RULE_START_SPIN);
        if (press == kKey) {
            ::SetFocus(edit);
            ::PostMessageW(edit, WM_KEYDOWN, VK_UP, 0x00480001);
            ::PostMessageW(edit, WM_KEYUP, VK_UP, 0xC0480001);
        } else {
            RECT arrows;
            ::GetClientRect(spin, &arrows);
            // A quarter of the height is the middle of the upper half, where the up arrow lies.
            LPARAM upper = MAKELPARAM(arrows.right / 2, arrows.bottom / 4);
            ::PostMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, upper);
            ::PostMessageW(spin, WM_LBUTTONUP, 0, upper);
        }
        CPropertyTreeHost::Pump();
        // An up-down control writes 1,000 into its box unless it has the style UDS_NOTHOUSANDS.
        EXPECT_EQ(CString("1000"), CPropertyTreeHost::TextOf(edit));
        EXPECT_TRUE(messageBoxes.texts.empty()) << (messageBoxes.texts.empty() ? "" : (const char*)messageBoxes.texts[0]);
        EXPECT_EQ(1000u, dlg->GetRule(0)->m_start);
        // The end was left at 0, and 1000 down to 0 makes 1001 records with both ends counted.
        EXPECT_EQ(CString("当前数据条数: 1001"), CountText());
        dlg->DestroyWindow();
    }
}

TEST_F(DataRuleDlgWindowTest, ARunningCharacterWithoutItsFirstOrLastIsRefused)
{
    Open({ "A" });
    Do(Click(IDC_RULE_CHARACTERS));
    // Start and end are both "a" to begin with, which makes one record.
    ASSERT_EQ(CString("当前数据条数: 1"), CountText());
    Do(Type(IDC_RULE_START_CHAR, L""));
    Do(Type(IDC_RULE_END_CHAR, L"b"));
    // One message for emptying the first box and one for typing "b" into the second, as the first
    // is still empty by then. The "b" is refused along with it.
    ASSERT_EQ(2u, messageBoxes.texts.size());
    for (const CString& message : messageBoxes.texts)
        EXPECT_EQ(CString(CDataRuleDlg::kMissingCharacter), message);
    // Neither change got through: the rule is still "a" to "a", with its count of 1.
    EXPECT_EQ(CString("a"), dlg->GetRule(0)->m_startChar);
    EXPECT_EQ(CString("a"), dlg->GetRule(0)->m_endChar);
    EXPECT_EQ(CString("当前数据条数: 1"), CountText());
    // OK is refused the same way and the dialog stays open.
    ::SendMessageW(dlg->m_hWnd, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(3u, messageBoxes.texts.size());
    EXPECT_TRUE(::IsWindow(dlg->m_hWnd));
    // The refused OK has not touched the records counted before.
    EXPECT_EQ(1, dlg->GetRecordCount());

    // With numbers the character boxes do not count.
    Do(Click(IDC_RULE_NUMBERS));
    // No fourth message, although the start character's box is still empty.
    EXPECT_EQ(3u, messageBoxes.texts.size());
    Do(Type(IDC_RULE_END, L"4"));
    // The numbers run from the untouched start 0 to 4, which makes five.
    EXPECT_EQ(CString("当前数据条数: 5"), CountText());
}

} // namespace
