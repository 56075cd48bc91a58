// Committing values in the property tree as a person does it, row kind by row
// kind: each commit sends exactly one -1105 for its row to the notify target,
// and the actions that are no commit send none.
#include "PropertyTreeHost.h"
#include "COptionTreeStaticRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeCheckRow.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeFontRow.h"
#include "COptionTreeLinkRow.h"
#include "COptionTreeFileRow.h"
#include "CFileDialog.h"
#include "CFontDialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test starts with one category and a static row in it. The static row is the place to click
// when a test wants to leave an editor without opening another.
class OptionTreeCommitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Open());
        root = tree().AppendNewRow<COptionTreeRow>(NULL, "控件属性", "控件属性");
        other = tree().AppendNewRow<COptionTreeStaticRow>(root, "其他", "");
        other->CreateStaticRow("x");
    }
    // The hook outlives a test, while its context is a local variable of that test. Clearing it
    // keeps a later dialog from reaching a dead object.
    void TearDown() override { AfxSetCommonDialogHook(NULL, NULL); }

    COptionTree& tree() { return host.tree; }
    COptionTreeEditRow* AddEdit(const char* label, DWORD options, const char* text)
    {
        auto* row = tree().AppendNewRow<COptionTreeEditRow>(root, label, "");
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(row->CreateEditRow(options, 0));
        // Setting the text from code is no commit; the tests start counting at 0 after this.
        row->SetWindowText(text);
        tree().ExpandAll();
        return row;
    }
    COptionTreeCheckRow* AddCheck(const char* label, BOOL checked)
    {
        auto* row = tree().AppendNewRow<COptionTreeCheckRow>(root, label, "");
        EXPECT_TRUE(row->CreateCheckRow(FALSE, 0x40400));
        row->SetCheckTexts("是", "否");
        row->SetChecked(checked);
        tree().ExpandAll();
        return row;
    }
    // The one commit since the last call, for this row.
    void ExpectOneCommitOf(COptionTreeRow* row, int& seen)
    {
        // seen is the caller's running total. Comparing with exactly one more also catches a value
        // that is sent twice, and the total then moves on for the next step.
        EXPECT_EQ(seen + 1, host.Commits());
        EXPECT_EQ(row, host.LastCommitted());
        seen = host.Commits();
    }

    CPropertyTreeHost host;
    COptionTreeRow* root = nullptr;
    COptionTreeStaticRow* other = nullptr;
};

TEST_F(OptionTreeCommitTest, EditRowCommitsOnEnterAndWhenTheFocusMovesInsideTheTree)
{
    COptionTreeEditRow* name = AddEdit("名称", 0, "old");
    int seen = 0;

    // Click, type, Enter: one commit, the editor closes.
    host.ClickValue(name);
    // The click on the value cell shows the row's own window and gives it the focus.
    ASSERT_TRUE(::IsWindowVisible(name->m_hWnd));
    ASSERT_EQ(name->m_hWnd, ::GetFocus());
    EXPECT_EQ(name, tree().GetActiveRow());
    ::SendMessageW(name->m_hWnd, EM_SETSEL, 0, -1);
    CPropertyTreeHost::Type(L"新名称");
    CPropertyTreeHost::Key(VK_RETURN);
    ExpectOneCommitOf(name, seen);
    EXPECT_EQ(CString("新名称"), CPropertyTreeHost::TextOf(name->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(name->m_hWnd));
    // The active row is the one whose editor is open, so none is left after Enter.
    EXPECT_EQ(nullptr, tree().GetActiveRow());
    host.ClickLabel(other);
    // Leaving the row after Enter must not send the same value again.
    EXPECT_EQ(seen, host.Commits());

    // Click (the text is selected), type, click another row: one commit.
    host.ClickValue(name);
    CPropertyTreeHost::Type(L"2");
    host.ClickLabel(other);
    ExpectOneCommitOf(name, seen);
    // The static row has no editor, so the focus ends on the window that draws the rows.
    EXPECT_EQ(host.RowArea(), ::GetFocus());

    // Escape gives the old text back and commits nothing.
    host.ClickValue(name);
    CPropertyTreeHost::Type(L"zzz");
    CPropertyTreeHost::Key(VK_ESCAPE);
    EXPECT_EQ(seen, host.Commits());
    // The text given back is the last committed one, "2", not the one the test began with.
    EXPECT_EQ(CString("2"), CPropertyTreeHost::TextOf(name->m_hWnd));

    // The focus leaving the tree (a click on the label beside it) commits
    // the typed value at once and closes the editor; the tree's keys work
    // again when it has the focus back.
    CWnd outside;
    // A plain child window beside the tree, there to take the focus away from it.
    ASSERT_TRUE(outside.CreateEx(0, NULL, "outside", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host.m_hWnd, NULL));
    host.ClickValue(name);
    CPropertyTreeHost::Type(L"3");
    outside.SetFocus();
    // No messages are pumped in between: the commit happens while the focus is changing.
    ExpectOneCommitOf(name, seen);
    EXPECT_EQ(CString("3"), CPropertyTreeHost::TextOf(name->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(name->m_hWnd));
    EXPECT_EQ(nullptr, tree().GetActiveRow());
    ::SetFocus(host.RowArea());
    // The selected row is kept although no row is active any more, so the arrow keys go on from
    // it. Up reaches the static row above, Down comes back.
    EXPECT_EQ(name, tree().GetSelectedRow());
    CPropertyTreeHost::Key(VK_UP);
    EXPECT_EQ(other, tree().GetSelectedRow());
    CPropertyTreeHost::Key(VK_DOWN);
    EXPECT_EQ(name, tree().GetSelectedRow());
    EXPECT_EQ(seen, host.Commits());
}

// Tab commits the open editor and opens the next editable row, Shift+Tab the
// previous one; read-only rows and categories are passed over.
TEST_F(OptionTreeCommitTest, TabCommitsAndMovesToTheNextEditableRow)
{
    COptionTreeEditRow* first = AddEdit("左侧位置", OT_EDIT_NUMERIC, "1");
    COptionTreeEditRow* locked = AddEdit("类型", 0, "x");
    // Stands between two editable rows, so the first Tab has something to pass over.
    locked->SetReadOnly();
    COptionTreeCheckRow* border = AddCheck("打印边框", FALSE);
    COptionTreeEditRow* last = AddEdit("名称", 0, "n");
    int seen = 0;

    host.ClickValue(first);
    CPropertyTreeHost::Type(L"42");
    CPropertyTreeHost::Key(VK_TAB);
    ExpectOneCommitOf(first, seen);
    EXPECT_EQ(CString("42"), CPropertyTreeHost::TextOf(first->m_hWnd));
    EXPECT_EQ(border, tree().GetActiveRow());
    // The check row's window gets the keyboard, so the Space below reaches it without a click.
    EXPECT_EQ(border->m_hWnd, ::GetFocus());

    // The box must really change, since a check row that was merely opened commits nothing.
    CPropertyTreeHost::Key(VK_SPACE);
    CPropertyTreeHost::Key(VK_TAB);
    ExpectOneCommitOf(border, seen);
    EXPECT_EQ(last, tree().GetActiveRow());
    EXPECT_EQ(last->m_hWnd, ::GetFocus());

    // Shift+Tab from the last row goes back to the check box, committing the
    // last row's text.
    CPropertyTreeHost::Type(L"z");
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The high bit marks a key as held. It is set in the thread's keyboard state, where
    // GetKeyState looks, because the Tab is sent without a real Shift press.
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    CPropertyTreeHost::Key(VK_TAB);
    // Released again, or the later Tab would go backwards too.
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    ExpectOneCommitOf(last, seen);
    EXPECT_EQ(CString("z"), CPropertyTreeHost::TextOf(last->m_hWnd));
    EXPECT_EQ(border, tree().GetActiveRow());

    // Escape closes it; Tab in the row area moves on without a commit.
    CPropertyTreeHost::Key(VK_ESCAPE);
    EXPECT_EQ(host.RowArea(), ::GetFocus());
    // After Escape no editor is open, but Tab still counts from the selected check row and opens
    // the row below it.
    CPropertyTreeHost::Key(VK_TAB);
    EXPECT_EQ(last, tree().GetActiveRow());
    EXPECT_EQ(seen, host.Commits());
}

TEST_F(OptionTreeCommitTest, NumericEditRowTakesOnlyDigitsAndReadsOtherTextsAsZero)
{
    COptionTreeEditRow* left = AddEdit("左侧位置", OT_EDIT_NUMERIC, "100");
    host.ClickValue(left);
    ::SendMessageW(left->m_hWnd, EM_SETSEL, 0, -1);
    CPropertyTreeHost::Type(L"1a2-3");
    // The letter and the minus sign are refused as they are typed, and the digits around them
    // close up.
    EXPECT_EQ(CString("123"), CPropertyTreeHost::TextOf(left->m_hWnd));
    CPropertyTreeHost::Key(VK_RETURN);
    int value = 0;
    EXPECT_TRUE(left->GetNumber(&value));
    EXPECT_EQ(123, value);

    // A pasted or set text is not filtered: the number rule reads it as 0.
    host.ClickValue(left);
    ::SetWindowTextW(left->m_hWnd, L"-3");
    CPropertyTreeHost::Key(VK_RETURN);
    // The text "-3" is no number for this row but is committed all the same; the filter works on
    // typing, not on the commit.
    EXPECT_EQ(2, host.Commits());
    // On failure the number is set to 0, so the 123 read before does not stay behind.
    EXPECT_FALSE(left->GetNumber(&value));
    EXPECT_EQ(0, value);
}

TEST_F(OptionTreeCommitTest, PasswordAndMultiLineOptionsShapeTheEditWindow)
{
    COptionTreeEditRow* password = AddEdit("密码", OT_EDIT_PASSWORD, "secret");
    // The options become styles of the edit window, where Windows itself hides or wraps the text.
    EXPECT_TRUE(::GetWindowLongW(password->m_hWnd, GWL_STYLE) & ES_PASSWORD);

    COptionTreeEditRow* text = AddEdit("文本", OT_EDIT_MULTILINE, "a");
    EXPECT_TRUE(::GetWindowLongW(text->m_hWnd, GWL_STYLE) & ES_MULTILINE);
    // A multi-line row makes room for at least three lines of text.
    EXPECT_GE(text->GetRowHeight(), tree().GetTextHeight() * 3);

    // Ctrl+Enter starts a new line; Enter alone commits.
    host.ClickValue(text);
    ::SendMessageW(text->m_hWnd, EM_SETSEL, 1, 1);
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // Ctrl is held in the thread's keyboard state while the Enter key message and its character
    // are sent. With Ctrl, Enter produces a line feed in place of a carriage return.
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    ::SendMessageW(text->m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
    ::SendMessageW(text->m_hWnd, WM_CHAR, '\n', 1);
    // Released before the next keys, so the last Enter is a plain one and commits.
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    CPropertyTreeHost::Type(L"b");
    EXPECT_EQ(0, host.Commits());
    CPropertyTreeHost::Key(VK_RETURN);
    EXPECT_EQ(1, host.Commits());
    // The caret stood after the "a", so the new line and the "b" follow it, with a full CR LF
    // between them.
    EXPECT_EQ(CString("a\r\nb"), CPropertyTreeHost::TextOf(text->m_hWnd));
}

TEST_F(OptionTreeCommitTest, CheckRowCommitsAToggledBoxWhenTheFocusMovesOn)
{
    COptionTreeCheckRow* border = AddCheck("打印边框", FALSE);
    int seen = 0;
    RECT value;
    // The box is placed within the value cell, so the cell's rectangle is needed first; the NULLs
    // stand for the parts not asked for.
    ASSERT_TRUE(tree().GetRowCells(border, NULL, NULL, &value));
    CRect box = border->GetBoxRect(value);

    // A click in the box toggles it; leaving the row commits once.
    host.ClickValue(border, box.CenterPoint().x - value.left);
    EXPECT_TRUE(border->IsChecked());
    // The toggle is visible at once but stays pending; the commit comes when the focus leaves the
    // row.
    EXPECT_EQ(seen, host.Commits());
    host.ClickLabel(other);
    ExpectOneCommitOf(border, seen);
    EXPECT_TRUE(border->IsChecked());

    // A click beside the box toggles nothing and commits nothing.
    host.ClickValue(border, box.right - value.left + 30);
    host.ClickLabel(other);
    // The row was opened and left with its value unchanged, which is no commit.
    EXPECT_EQ(seen, host.Commits());
    EXPECT_TRUE(border->IsChecked());

    // Keys: select the row, Enter opens it, Space toggles, Enter commits.
    host.ClickLabel(border);
    // The same key has two meanings: on a selected row Enter opens it, in the open row it commits.
    CPropertyTreeHost::Key(VK_RETURN);
    ASSERT_EQ(border->m_hWnd, ::GetFocus());
    CPropertyTreeHost::Key(VK_SPACE);
    EXPECT_FALSE(border->IsChecked());
    CPropertyTreeHost::Key(VK_RETURN);
    ExpectOneCommitOf(border, seen);
    EXPECT_FALSE(border->IsChecked());
}

TEST_F(OptionTreeCommitTest, ComboRowCommitsTheChosenEntryWhenTheFocusLeavesTheList)
{
    auto* source = tree().AppendNewRow<COptionTreeComboRow>(root, "数据来源", "");
    ASSERT_TRUE(source->CreateComboRow(0));
    source->AddString("1 静态数据");
    source->AddString("2 动态表格");
    // Choosing an entry from code sends nothing, so the count still starts at 0.
    source->SetCurSel(0);
    tree().ExpandAll();
    int seen = 0;

    // A click opens the list; choosing and leaving commits once.
    host.ClickValue(source);
    ASSERT_EQ(source->m_hWnd, ::GetFocus());
    EXPECT_TRUE(source->GetDroppedState());
    // The list is closed first, so Down changes the choice in the closed combo box and the choice
    // is still pending when the click leaves the row.
    source->ShowDropDown(FALSE);
    CPropertyTreeHost::Key(VK_DOWN);
    host.ClickLabel(other);
    ExpectOneCommitOf(source, seen);
    EXPECT_EQ(CString("2 动态表格"), CPropertyTreeHost::TextOf(source->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(source->m_hWnd));

    // Keys: F2 opens it, Up chooses, Enter commits.
    host.ClickLabel(source);
    CPropertyTreeHost::Key(VK_F2);
    ASSERT_EQ(source->m_hWnd, ::GetFocus());
    // Up goes from the second entry back to the first, so there is a change to commit.
    CPropertyTreeHost::Key(VK_UP);
    CPropertyTreeHost::Key(VK_RETURN);
    ExpectOneCommitOf(source, seen);
    EXPECT_EQ(CString("1 静态数据"), CPropertyTreeHost::TextOf(source->m_hWnd));

    // A choice pending when the focus leaves the tree is committed too.
    CWnd outside;
    ASSERT_TRUE(outside.CreateEx(0, NULL, "outside", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host.m_hWnd, NULL));
    CPropertyTreeHost::Key(VK_F2);
    ASSERT_EQ(source->m_hWnd, ::GetFocus());
    CPropertyTreeHost::Key(VK_DOWN);
    outside.SetFocus();
    // Losing the focus to a window outside counts like a click on another row: the choice is sent
    // at once and the combo box is hidden.
    ExpectOneCommitOf(source, seen);
    EXPECT_EQ(CString("2 动态表格"), CPropertyTreeHost::TextOf(source->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(source->m_hWnd));
}

TEST_F(OptionTreeCommitTest, NotifyingLinkCommitsOnAClickOnItsText)
{
    auto* link = tree().AppendNewRow<COptionTreeLinkRow>(root, "绘制属性", "");
    ASSERT_TRUE(link->CreateLinkRow(0x80000000, "打开绘制属性", 0xFF0000, 0, 0));
    link->SetLinkTarget("打开绘制设置页面");
    tree().ExpandAll();
    int seen = 0;
    RECT value;
    ASSERT_TRUE(tree().GetRowCells(link, NULL, NULL, &value));
    // The text is narrower than the cell, and a click counts on the text alone.
    CRect text = link->GetTextRect(value);
    // Makes sure the click 5 pixels in from the left edge really falls on the text.
    ASSERT_GT(text.Width(), 20);

    host.ClickValue(link, text.left - value.left + 5);
    ExpectOneCommitOf(link, seen);
    host.ClickValue(link, text.right - value.left + 10);   // beside the text
    EXPECT_EQ(seen, host.Commits());
    host.ClickLabel(link);
    // On a selected link Enter does the same as a click on its text.
    CPropertyTreeHost::Key(VK_RETURN);
    ExpectOneCommitOf(link, seen);
}

TEST_F(OptionTreeCommitTest, ReadOnlyRowsOpenNoEditorAndCommitNothing)
{
    COptionTreeEditRow* count = AddEdit("打印标签数量", OT_EDIT_NUMERIC, "5");
    count->SetReadOnly(TRUE);
    COptionTreeCheckRow* check = AddCheck("打印边框", FALSE);
    check->SetReadOnly(TRUE);
    host.ClickValue(count);
    EXPECT_FALSE(::IsWindowVisible(count->m_hWnd));
    RECT value;
    ASSERT_TRUE(tree().GetRowCells(check, NULL, NULL, &value));
    // Aims at the middle of the box, the spot where a click toggles a row that is not read-only.
    host.ClickValue(check, check->GetBoxRect(value).CenterPoint().x - value.left);
    // Enter would open an editable row; here it must not.
    CPropertyTreeHost::Key(VK_RETURN);
    host.ClickLabel(other);
    EXPECT_FALSE(check->IsChecked());
    EXPECT_EQ(0, host.Commits());
}

// --- Dialog rows -----------------------------------------------------------------

struct FontAnswer {
    // What the dialog is to return; the other two fields record what the row had put into it.
    INT_PTR answer;
    COLORREF colorSeen;
    std::wstring faceSeen;
};

// Answers in place of a person, so no window waits for input. It sees the dialog as the row
// prepared it and, for OK, fills in the result as the real dialog would.
INT_PTR AnswerFontDialog(CCommonDialog& dialog, void* context)
{
    auto* answer = static_cast<FontAnswer*>(context);
    auto* font = dynamic_cast<CFontDialog*>(&dialog);
    // A dialog of another kind is cancelled, and the empty record then fails the test's checks.
    if (font == NULL)
        return IDCANCEL;
    // Recorded before anything is changed, so the test sees the values the row passed in.
    answer->colorSeen = font->m_cf.rgbColors;
    answer->faceSeen = font->m_lf.lfFaceName;
    if (answer->answer == IDOK) {
        wcscpy(font->m_lf.lfFaceName, L"黑体");
        font->m_lf.lfHeight = -19;
        font->m_lf.lfWeight = FW_BOLD;
        font->m_cf.rgbColors = RGB(200, 0, 0);
        // Given in tenths of a point, so 140 is the 14 points the test expects. It agrees with the
        // height of -19: 14 * 96 / 72 is about 18.7 pixels at 96 dpi.
        font->m_cf.iPointSize = 140;
    }
    return answer->answer;
}

TEST_F(OptionTreeCommitTest, FontRowCommitsWhenItsDialogIsConfirmed)
{
    LOGFONTA lf = {};
    std::strcpy(lf.lfFaceName, "宋体");
    // 12 pixels are 9 points at 96 dpi, the size still expected after the cancelled dialog.
    lf.lfHeight = -12;
    auto* font = tree().AppendNewRow<COptionTreeFontRow>(root, "文字属性", "");
    ASSERT_TRUE(font->CreateFontRow(lf, 0xFF0000, 1024));
    font->SetTextColor(RGB(0, 0, 9));
    tree().ExpandAll();

    FontAnswer cancel = { IDCANCEL, 0, L"" };
    AfxSetCommonDialogHook(&AnswerFontDialog, &cancel);
    // The click runs the dialog at once. The hook answers it inside this call, so the results can
    // be read on the next line.
    host.ClickValue(font);
    EXPECT_EQ(std::wstring(L"宋体"), cancel.faceSeen);
    EXPECT_EQ(RGB(0, 0, 9), cancel.colorSeen);
    EXPECT_EQ(0, host.Commits());
    EXPECT_EQ(9, font->GetPointSize());

    FontAnswer ok = { IDOK, 0, L"" };
    AfxSetCommonDialogHook(&AnswerFontDialog, &ok);
    host.ClickLabel(font);
    // A selected font row opens its dialog on Enter as well, so both ways in are covered.
    CPropertyTreeHost::Key(VK_RETURN);
    EXPECT_EQ(1, host.Commits());
    EXPECT_EQ(font, host.LastCommitted());
    LOGFONTA chosen = {};
    font->GetLogFont(&chosen);
    EXPECT_STREQ("黑体", chosen.lfFaceName);
    EXPECT_EQ(-19, chosen.lfHeight);
    EXPECT_EQ(FW_BOLD, chosen.lfWeight);
    EXPECT_EQ(RGB(200, 0, 0), font->GetTextColor());
    EXPECT_EQ(14, font->GetPointSize());
}

struct FileAnswer {
    INT_PTR answer;
    std::string path;
    BOOL openSeen = FALSE;
    DWORD flagsSeen = 0;
    std::wstring initialSeen, defExtSeen, filterSeen;
};

INT_PTR AnswerFileDialog(CCommonDialog& dialog, void* context)
{
    auto* answer = static_cast<FileAnswer*>(context);
    auto* file = dynamic_cast<CFileDialog*>(&dialog);
    if (file == NULL)
        return IDCANCEL;
    answer->openSeen = file->m_bOpenFileDialog;
    answer->flagsSeen = file->m_ofn.Flags;
    // The path the dialog would start with. A wide string cannot be built from NULL, hence the
    // test here and for the extension.
    answer->initialSeen = file->m_ofn.lpstrFile != NULL ? file->m_ofn.lpstrFile : L"";
    answer->defExtSeen = file->m_ofn.lpstrDefExt != NULL ? file->m_ofn.lpstrDefExt : L"";
    // The filter is a list of texts with a zero after each, so ordinary string assignment would
    // stop at the first one. A fixed 30 characters are taken: two whole pairs and the name of the
    // third.
    if (file->m_ofn.lpstrFilter != NULL)
        answer->filterSeen.assign(file->m_ofn.lpstrFilter, 30);
    if (answer->answer == IDOK)
        file->SetResultPath(answer->path.c_str());
    return answer->answer;
}

// Makes a real, empty file, because the row shows the names of existing files alone. The temp
// folder ends in a backslash, so the name can follow directly. The caller deletes the file.
std::string TempFile(const char* name)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    std::string path = CString::FromWide(folder).GetString();
    path += name;
    HANDLE h = ::CreateFileW(CString(path.c_str()).ToWide().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ::CloseHandle(h);
    return path;
}

TEST_F(OptionTreeCommitTest, FileRowCommitsAChosenFileAndShowsTheNamesOfExistingFiles)
{
    auto* file = tree().AppendNewRow<COptionTreeFileRow>(root, "图像文件", "");
    ASSERT_TRUE(file->CreateFileRow("C:\\nowhere\\old.jpg", "", "JPEG文件|*.jpg|位图文件|*.bmp|GIF文件|*.gif|",
                                    0x20400, 2));
    tree().ExpandAll();
    // The path is stored, but no such file exists, so the row reports that none is selected.
    EXPECT_EQ(CString("未选择文件."), file->GetDisplayText());

    FileAnswer cancel = { IDCANCEL, "" };
    AfxSetCommonDialogHook(&AnswerFileDialog, &cancel);
    host.ClickValue(file);
    EXPECT_EQ(0, host.Commits());
    EXPECT_TRUE(cancel.openSeen);
    EXPECT_TRUE(cancel.flagsSeen & 2);
    EXPECT_EQ(std::wstring(L"C:\\nowhere\\old.jpg"), cancel.initialSeen);
    EXPECT_EQ(std::wstring(L""), cancel.defExtSeen);
    // The bars of the row's filter text have become zeros, the form the Windows dialog reads.
    EXPECT_EQ(std::wstring(L"JPEG文件\0*.jpg\0位图文件\0*.bmp\0GIF文件\0*", 30), cancel.filterSeen);
    // Cancelling keeps the stored path, even though the row does not display it.
    EXPECT_EQ(CString("C:\\nowhere\\old.jpg"), file->GetPaths().GetAt(0));

    std::string chosen = TempFile("标签图片.jpg");
    FileAnswer ok = { IDOK, chosen };
    AfxSetCommonDialogHook(&AnswerFileDialog, &ok);
    host.ClickValue(file);
    EXPECT_EQ(1, host.Commits());
    EXPECT_EQ(file, host.LastCommitted());
    EXPECT_EQ(CString(chosen.c_str()), file->GetChosenPath());
    EXPECT_EQ(CString("标签图片.jpg"), file->GetDisplayText());
    EXPECT_EQ(tree().GetDefaultRowHeight(), file->GetRowHeight());

    ::DeleteFileW(CString(chosen.c_str()).ToWide().c_str());
    // The row looks at the disk when asked for its text: once the file is deleted, the name
    // disappears without any new choice.
    EXPECT_EQ(CString("未选择文件."), file->GetDisplayText());
}

TEST_F(OptionTreeCommitTest, HandlerMayRebuildThePageWhileTheCommittedRowIsStillRunning)
{
    COptionTreeEditRow* name = AddEdit("名称", 0, "a");
    int rebuilt = 0;
    // The commit handler clears the tree while the committing row is still in its own key or focus
    // handling. That code must therefore not depend on the row still being in the tree when the
    // handler returns.
    host.onCommit = [&](COptionTreeRow* row) {
        // As the views do: read the value, then build the page again.
        CString text = CPropertyTreeHost::TextOf(COptionTreeEditRow::FromRow(row)->m_hWnd);
        // The text was read first, because the row and its editor go away with this call.
        tree().ClearRows();
        COptionTreeRow* page = tree().AppendNewRow<COptionTreeRow>(NULL, "控件属性", "");
        auto* again = tree().AppendNewRow<COptionTreeEditRow>(page, "名称", "");
        again->CreateEditRow(0, 0);
        again->SetWindowText(text);
        tree().ExpandAll();
        ++rebuilt;
    };
    host.ClickValue(name);
    CPropertyTreeHost::Type(L"b");
    CPropertyTreeHost::Key(VK_RETURN);
    CPropertyTreeHost::Pump();
    EXPECT_EQ(1, rebuilt);
    EXPECT_EQ(1, host.Commits());
    // The page has a new row now, found by its label; the pointer from before the commit must not
    // be used again.
    COptionTreeEditRow* fresh = COptionTreeEditRow::FromRow(tree().FindRow("名称"));
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(CString("b"), CPropertyTreeHost::TextOf(fresh->m_hWnd));

    // The same through a click that moves the focus on.
    host.ClickValue(fresh);
    CPropertyTreeHost::Type(L"c");
    // Here the commit comes from the focus change inside mouse handling, not from a key, and the
    // rebuild must not disturb that either.
    host.ClickAt(CPoint(200, 400));
    CPropertyTreeHost::Pump();
    EXPECT_EQ(2, rebuilt);
    // One category and one edit row: each rebuild replaced the old rows and did not add to them.
    EXPECT_EQ(2, tree().GetRowCount());
}

} // namespace
