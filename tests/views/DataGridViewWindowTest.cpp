// The data view on a real window over a real document: what its grid shows,
// and every way a person changes the table through it (typing, adding and
// deleting rows, pasting, the batch add of the data rule dialog), read back
// from the document.
#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CDataGridCells.h"
#include "CDataGridView.h"
#include "CVellaryDoc.h"
#include "DataRuleActions.h"
#include "DataViewIds.h"
#include "FrameworkIds.h"
#include "PropertyTreeHost.h"
#include "ScreenCapture.h"
#include "WindowPixels.h"
#include "TestItem.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <commctrl.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// Message boxes: recorded, answered with `answer`.
std::vector<std::string> g_boxes;
// A test that sets IDNO cannot affect the next one, because SetUp puts IDYES back.
int g_answer = IDYES;
int AnswerBox(const CString& text, UINT)
{
    g_boxes.push_back(static_cast<const char*>(text));
    return g_answer;
}

// Whether a command is enabled (and checked) in the view, as the tool bar asks.
struct CommandState : CCmdUI {
    BOOL enabled = FALSE;
    // Stays -1 when the handler never calls SetCheck, which keeps "not asked" apart from 0 for
    // unchecked.
    int checked = -1;
    void Enable(BOOL on) override
    {
        enabled = on;
        // This override stands in for the base class's Enable, so it has to set the flag itself.
        // With the TRUE that State passes, DoUpdate falls back on whether a handler exists when
        // the flag is still unset.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
};

// The modal data rule dialog, worked from inside its own modal loop.
struct RuleDialogScript : user_input::ModalWatch {
    // Construct it before the command that opens the dialog. The command is sent, not posted, and
    // does not return until the modal loop ends, so only a script already waiting can fill the
    // dialog and close it.
    explicit RuleDialogScript(std::function<void(HWND)> script)
        : user_input::ModalWatch("the data rule dialog", L"#32770", CString("数据规则"), std::move(script))
    {
    }
};

// The view with its delete handler in reach: the command itself is disabled
// without a selection, so only a direct call meets the handler's own check.
struct CTestDataGridView : CDataGridView {
    using CDataGridView::OnDeleteRow;
};

class DataGridViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX init = { sizeof(init), ICC_WIN95_CLASSES };
        ::InitCommonControlsEx(&init);
        // The recorded boxes are global and outlive the fixture, so each test starts with an empty
        // list.
        g_boxes.clear();
        g_answer = IDYES;
        AfxSetMessageBoxHook(&AnswerBox);
        doc.OnNewDocument();
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook(NULL);
        // There may be no window: a skipped test never opens one, and the batch test calls
        // TearDown before its first Open.
        if (host.m_hWnd != NULL)
            host.DestroyWindow();   // the view goes with it
    }

    // A bound item of the table (its column comes with it).
    CDrawItem* Bind(const char* name, int id, int kind = ITEM_KIND_TEXT)
    {
        CTestItem* item = new CTestItem(kind);
        item->m_name = name;
        item->m_id = id;
        // Set before AddItem, which makes the column of an item that is already bound. The test
        // that binds A after B sets it later and has to add A's column itself.
        item->m_dataSource = 1;
        doc.AddItem(item);
        return item;
    }
    // Records with keys from..to: "<item name><key>" in every column.
    void Records(int from, int to)
    {
        // Both ends are included. The columns must be bound first, as the inner loop runs over the
        // document's columns and appends nothing when there are none. Each key goes into all
        // columns, which keeps them the same length. With columns A and B, key 2 gives "A2" and
        // "B2".
        for (int key = from; key <= to; ++key)
            for (int c = 0; c < doc.GetDataColumnCount(); ++c) {
                CString name, text;
                int id = 0;
                doc.GetDataColumnInfo(c, name, &id);
                text.Format("%s%d", static_cast<const char*>(name), key);
                doc.AppendDataCell(name, id, text, key);
            }
    }
    // Call it after binding and filling for a grid that shows the data at once. Changes made to
    // the document behind the view's back need another OnInitialUpdate.
    void Open(bool onScreen = false, int x = 40, int y = 40)
    {
        // Decided before the host exists, since a window stays on the desktop where it was
        // created.
        if (!onScreen)
            CPropertyTreeHost::UsePrivateDesktop();
        LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        ASSERT_TRUE(host.CreateEx(0, cls, "data view host", WS_POPUP | WS_CLIPCHILDREN, x, y, 640, 420, NULL, NULL));
        view = new CTestDataGridView;
        CCreateContext context;
        // The view gets its document through the creation context, as no document template is
        // there to join them.
        context.m_pCurrentDoc = &doc;
        ASSERT_TRUE(view->Create(NULL, "AnyWindowName", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 420), &host,
                                 AFX_IDW_PANE_FIRST + 1, &context));
        CPropertyTreeHost::ShowActive(host.m_hWnd);
        // Called by hand because no frame does it here. It fills the grid from the document, and
        // tests call it again when they want a refill.
        view->OnInitialUpdate();
        view->SetFocus();
        CPropertyTreeHost::Pump();
    }
    CGridCtrl& grid() { return view->m_grid; }
    // SendMessage returns after the handler has finished, including a message box or modal dialog
    // it opens. The pump then works off what the handler posted.
    void Command(UINT id)
    {
        view->SendMessage(WM_COMMAND, id, 0);
        CPropertyTreeHost::Pump();
    }
    CommandState State(UINT id)
    {
        CommandState state;
        state.m_nID = id;
        // TRUE makes a command without a handler count as disabled, so a missing message map entry
        // shows up as a disabled command.
        state.DoUpdate(view, TRUE);
        return state;
    }
    // The grid's cell as a person clicks it (the view's own grid).
    void ClickCell(int row, int col, UINT keys = 0)
    {
        RECT rect;
        // A failed ASSERT leaves only this helper, not the test that called it. The test runs on
        // without the click and is still marked as failed.
        ASSERT_TRUE(grid().GetCellRect(row, col, &rect));
        LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        // Posted and pumped as the mouse's are, with Shift or Ctrl held.
        user_input::HeldModifiers held(((keys & MK_SHIFT) ? user_input::kShift : 0) |
                                       ((keys & MK_CONTROL) ? user_input::kCtrl : 0));
        ::PostMessageW(grid().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
        // The press has to be handled before the release is posted, because only then does
        // GetCapture tell whether the grid took the mouse.
        user_input::Pump();
        // Windows sends a release to the window that holds the capture, so the same is done here.
        // Without a capture it goes to the grid.
        HWND up = ::GetCapture() != NULL ? ::GetCapture() : grid().m_hWnd;
        ::PostMessageW(up, WM_LBUTTONUP, keys, at);
        user_input::Pump();
    }
    // Reads the keys of column 0 from position 0 until the document has no more. It says nothing
    // about the other columns, which is why some tests compare its size with Column(1).
    std::vector<int> Keys()
    {
        std::vector<int> keys;
        int key = 0;
        for (int p = 0; doc.GetDataCellKeyAt(0, p, &key); ++p)
            keys.push_back(key);
        return keys;
    }
    // Takes a column and a record position, both from 0. The grid counts one higher in both
    // directions because of its header row and key column: Cell(1, 0) is grid cell (1, 2).
    CString Cell(int column, int position)
    {
        CString text;
        doc.GetDataCellAt(column, position, text);
        return text;
    }
    // Stops where the document reports no further cell, not at an empty text, so blank cells are
    // part of the result.
    std::vector<CString> Column(int column)
    {
        std::vector<CString> texts;
        CString text;
        for (int p = 0; doc.GetDataCellAt(column, p, text); ++p)
            texts.push_back(text);
        return texts;
    }

    // Declared before the host so that it is destroyed after it: members go in reverse order, and
    // the view works on this document.
    CVellaryDoc doc;
    CWnd host;
    CTestDataGridView* view = nullptr;   // owned by its window
};

TEST_F(DataGridViewWindowTest, TheGridShowsHeadersKeysCellsAndRowColours)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 4);
    Open();
    // Four records and the header row make five rows; two bound items and the key column make
    // three columns.
    ASSERT_EQ(5, grid().GetRowCount());
    ASSERT_EQ(3, grid().GetColumnCount());
    EXPECT_EQ(CString("#"), grid().GetItemText(0, 0));
    // A header is the item's id in brackets followed by its name.
    EXPECT_EQ(CString("(7)A"), grid().GetItemText(0, 1));
    EXPECT_EQ(CString("(12)B"), grid().GetItemText(0, 2));
    for (int r = 1; r <= 4; ++r) {
        CString key, text;
        key.Format("%d", r);
        text.Format("B%d", r);
        EXPECT_EQ(key, grid().GetItemText(r, 0));
        EXPECT_EQ(text, grid().GetItemText(r, 2));
    }
    // The colour goes by row and not by column: cells in rows 1 and 3 are orange in different
    // columns, and row 2 between them is light yellow.
    EXPECT_EQ(RGB(255, 128, 0), grid().GetItemBkColour(1, 1)) << "the first data row is orange";
    EXPECT_EQ(RGB(255, 255, 128), grid().GetItemBkColour(2, 2));
    EXPECT_EQ(RGB(255, 128, 0), grid().GetItemBkColour(3, 2));
    // Counts the data columns alone, so it is one less than the grid's own column count.
    EXPECT_EQ(2, view->m_columnCount);
    EXPECT_TRUE(State(ID_DATA_ADD_ROW).enabled);
    EXPECT_FALSE(State(ID_DATA_DELETE_ROW).enabled) << "nothing selected";
}

// The width a text needs in the grid's font (its cells have 3 pixels of
// margin at each side), measured here apart from the grid.
int NeededWidth(HWND grid, const CString& text)
{
    HDC dc = ::GetDC(grid);
    // A fresh device context holds the system font, which would give other widths than the grid's.
    // The old font goes back in before the context is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(grid, WM_GETFONT, 0, 0)));
    std::wstring wide = text.ToWide();
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(grid, dc);
    return size.cx + 6;
}

TEST_F(DataGridViewWindowTest, ColumnsFitTheirWidestTextsFarDownTheTableButNeverTheViewsWidth)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 1500);
    const CString deep = "一个在很下面的很长的名字";
    const CString longer = "改过之后更长的一个名字，比原来那个还长";
    // SetDataCell takes the item's id and the record's key, unlike Cell, which takes positions.
    // This text sits in column A of the record that DeleteRecord(1400) removes further down.
    doc.SetDataCell(7, 1400, deep);
    // 5000 characters are far wider than the 640 pixel host, so this column has to run into the
    // upper limit.
    doc.SetDataCell(12, 1450, CString(std::string(5000, 'x').c_str()));   // a memo field
    Open();
    HWND grid = view->m_grid.m_hWnd;
    RECT client;
    ::GetClientRect(grid, &client);
    EXPECT_GE(view->m_grid.GetColumnWidth(0), NeededWidth(grid, "1500")) << "the largest key fits";
    EXPECT_GE(view->m_grid.GetColumnWidth(1), NeededWidth(grid, deep)) << "a text 1400 rows down fits";
    EXPECT_EQ(client.right, view->m_grid.GetColumnWidth(2)) << "as wide as the view, no wider";

    // The widest texts follow the cells as they change.
    doc.SetDataCell(7, 3, longer);
    // The document was changed directly, so the view is refilled before its widths are read again.
    view->OnInitialUpdate();
    EXPECT_GE(view->m_grid.GetColumnWidth(1), NeededWidth(grid, longer));
    doc.SetDataCell(7, 3, "短");
    doc.DeleteRecord(1400);
    doc.DeleteRecord(1450);
    view->OnInitialUpdate();
    // Columns must shrink as well as grow. With row 3 shortened and both long records gone, column
    // A is left with texts such as "A1500", so its width lies between that and the old long name.
    EXPECT_GE(view->m_grid.GetColumnWidth(1), NeededWidth(grid, "A1500"));
    EXPECT_LT(view->m_grid.GetColumnWidth(1), NeededWidth(grid, deep)) << "the long texts went";
    // The 20 pixels allow for a text slightly wider than "B1500". What counts is that the column
    // no longer has the full width of the view.
    EXPECT_LT(view->m_grid.GetColumnWidth(2), NeededWidth(grid, "B1500") + 20);
}

TEST_F(DataGridViewWindowTest, ATableWithoutColumnsShowsOnlyTheCorner)
{
    Open();
    EXPECT_EQ(1, grid().GetRowCount());
    EXPECT_EQ(1, grid().GetColumnCount());
    EXPECT_EQ(CString("#"), grid().GetItemText(0, 0));
    // These commands add or load records, and with no column there is nothing to put them in.
    for (UINT id : { ID_DATA_ADD_ROW, ID_DATA_BATCH_ADD, ID_DATA_READ_FILE, ID_DATA_READ_DATABASE })
        EXPECT_FALSE(State(id).enabled) << id;
    // Edit mode is switched on first, so that a disabled paste cannot be put down to the read-only
    // state.
    Command(ID_DATA_TOGGLE_READONLY);
    EXPECT_FALSE(State(ID_EDIT_PASTE).enabled);
}

TEST_F(DataGridViewWindowTest, TypingIntoACellAndEnterChangesTheDocumentsCell)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 4);
    // From the gap on, row number and key differ. A write that took row 2 for key 2 would miss the
    // record, which a table without gaps could not reveal.
    doc.DeleteRecord(2);   // keys 1, 3, 4: row 2 holds key 3
    Open();
    ClickCell(2, 2);
    ::SendMessageW(grid().m_hWnd, WM_CHAR, 'q', 1);
    EXPECT_EQ(nullptr, grid().GetInPlaceEdit()) << "read-only until the edit mode is switched on";
    // A read-only grid can copy, but its cut is off rather than silent.
    EXPECT_TRUE(State(ID_EDIT_COPY).enabled);
    EXPECT_FALSE(State(ID_EDIT_CUT).enabled);

    Command(ID_DATA_TOGGLE_READONLY);
    EXPECT_EQ(1, State(ID_DATA_TOGGLE_READONLY).checked);
    EXPECT_TRUE(State(ID_EDIT_CUT).enabled);
    ClickCell(2, 2);
    CPropertyTreeHost::Type(L"新文本");   // the first character opens the editor
    ASSERT_NE(nullptr, grid().GetInPlaceEdit());
    // While the editor is open the text belongs to the grid alone. Enter commits it, and only then
    // is the document changed and marked.
    EXPECT_FALSE(doc.IsModified());
    CPropertyTreeHost::Key(VK_RETURN);
    EXPECT_EQ(CString("新文本"), Cell(1, 1)) << "key 3 in the column of item 12";
    // The neighbours are read too: the record above in the same column and the same record in the
    // other column must keep their texts.
    EXPECT_EQ(CString("B1"), Cell(1, 0));
    EXPECT_EQ(CString("A3"), Cell(0, 1));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(CString("新文本"), grid().GetItemText(2, 2));

    // The edit mode survives a refill (a switch away and back).
    view->OnInitialUpdate();
    EXPECT_TRUE(grid().IsEditable());
}

TEST_F(DataGridViewWindowTest, AddedRowsTakeTheLastKeyPlusOneAndMarkTheDocument)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 5);
    Open();
    Command(ID_DATA_ADD_ROW);
    EXPECT_EQ(std::vector<int>({ 1, 2, 3, 4, 5, 6 }), Keys());
    EXPECT_EQ(6, doc.GetRecordCount());
    // Position 5 is the new sixth record. Column B got a cell for it as well, with an empty text.
    EXPECT_EQ(CString(""), Cell(1, 5));
    EXPECT_EQ(7, grid().GetRowCount());
    EXPECT_EQ(CString("6"), grid().GetItemText(6, 0));
    EXPECT_TRUE(doc.IsModified());

    // Deleting the last row and adding again gives its key again.
    ClickCell(6, 0);
    // The click in the key column selected row 6 for this command. The next click goes to row 5,
    // the last one by then.
    Command(ID_DATA_DELETE_ROW);
    ClickCell(5, 0);
    Command(ID_DATA_DELETE_ROW);
    Command(ID_DATA_ADD_ROW);
    // Keys 6 and 5 are gone, which leaves 4 as the last, and the added row gets 4 + 1 = 5.
    EXPECT_EQ(std::vector<int>({ 1, 2, 3, 4, 5 }), Keys());
    // Keys reads the first column and Column(1) the second, so equal sizes show that adding and
    // deleting touched both.
    EXPECT_EQ(Keys().size(), Column(1).size());
}

TEST_F(DataGridViewWindowTest, DeletingRowsAsksFirstAndRemovesTheirRecordsByKey)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 4);
    Open();
    EXPECT_FALSE(State(ID_DATA_DELETE_ROW).enabled);
    view->OnDeleteRow();
    // Exactly one box: without a selection the handler shows its hint and does not go on to the
    // question.
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("请先选择需要删除的行", g_boxes[0]);

    ClickCell(2, 1);
    EXPECT_TRUE(State(ID_DATA_DELETE_ROW).enabled);
    g_answer = IDNO;
    Command(ID_DATA_DELETE_ROW);
    EXPECT_EQ("确实要将选中的行删除吗?", g_boxes.back());
    EXPECT_EQ(4, doc.GetRecordCount());
    EXPECT_FALSE(doc.IsModified());
    g_answer = IDYES;
    // No new click is needed. The refused deletion left the selection in place, so this one meets
    // the same row 2.
    Command(ID_DATA_DELETE_ROW);
    EXPECT_EQ(std::vector<int>({ 1, 3, 4 }), Keys());
    EXPECT_EQ(4, grid().GetRowCount());
    EXPECT_TRUE(doc.IsModified());

    // Cells in rows 1 and 3 only (keys 1 and 4).
    ClickCell(1, 2);
    // Ctrl adds the cell to the selection without taking in row 2 between them, whose key 3 has to
    // survive.
    ClickCell(3, 1, MK_CONTROL);
    // The single delete wants one selected row, while the plural command below takes rows that are
    // not adjacent.
    EXPECT_FALSE(State(ID_DATA_DELETE_ROW).enabled) << "two rows";
    EXPECT_TRUE(State(ID_DATA_DELETE_ROWS).enabled);
    Command(ID_DATA_DELETE_ROWS);
    EXPECT_EQ(std::vector<int>({ 3 }), Keys());
    EXPECT_EQ(std::vector<CString>({ "B3" }), Column(1));
    EXPECT_EQ(CString("3"), grid().GetItemText(1, 0));

    // Every row: the table empties and the grid keeps its header row.
    ClickCell(0, 0);
    // The click on the corner cell has selected the whole grid, header row included, yet only
    // records are deleted.
    Command(ID_DATA_DELETE_ROWS);
    EXPECT_EQ(0, doc.GetRecordCount());
    EXPECT_EQ(1, grid().GetRowCount());
    // Columns belong to the bound items and stay when the last record goes.
    EXPECT_EQ(2, doc.GetDataColumnCount());
}

TEST_F(DataGridViewWindowTest, PastedAndCutCellsReachTheTableButNeverTheKeys)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 3);
    Open();
    Command(ID_DATA_TOGGLE_READONLY);
    ClickCell(2, 1);
    // The paste starts at the clicked cell (2, 1) and fills rows 2 and 3. "beyond" would land in a
    // fourth grid column, which does not exist, and is dropped instead of adding a column.
    grid().PasteTextToGrid("x\ty\tbeyond\r\nz\tw\r\n");
    EXPECT_EQ(std::vector<CString>({ "A1", "x", "z" }), Column(0));
    EXPECT_EQ(std::vector<CString>({ "B1", "y", "w" }), Column(1));
    EXPECT_EQ(std::vector<int>({ 1, 2, 3 }), Keys());
    EXPECT_TRUE(doc.IsModified());

    // Through the clipboard and the Edit command.
    ClickCell(1, 1);
    // Shift extends the selection from cell (1, 1) to (1, 2), so the copy holds "A1" and "B1",
    // which are then pasted into row 3.
    ClickCell(1, 2, MK_SHIFT);
    Command(ID_EDIT_COPY);
    ClickCell(3, 1);
    EXPECT_TRUE(State(ID_EDIT_PASTE).enabled);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(CString("A1"), Cell(0, 2));
    EXPECT_EQ(CString("B1"), Cell(1, 2));

    // A cut of a whole row empties its cells, not its key.
    ClickCell(1, 0);
    Command(ID_EDIT_CUT);
    EXPECT_EQ(CString(""), Cell(0, 0));
    EXPECT_EQ(CString(""), Cell(1, 0));
    EXPECT_EQ(std::vector<int>({ 1, 2, 3 }), Keys());
    EXPECT_EQ(CString("1"), grid().GetItemText(1, 0));
}

TEST_F(DataGridViewWindowTest, DraggedCellsMoveInTheTable)
{
    Bind("A", 7);
    Bind("B", 12);
    Records(1, 3);
    Open();
    Command(ID_DATA_TOGGLE_READONLY);
    // Selects the cell first, so that the press sent below lands on a selected cell and can start
    // a drag.
    ClickCell(1, 1);
    RECT from, to;
    ASSERT_TRUE(grid().GetCellRect(1, 1, &from));
    ASSERT_TRUE(grid().GetCellRect(3, 2, &to));
    // dx shifts the point sideways. The first move of 12 pixels takes the mouse past a small drag
    // threshold while it is still near its start, and the second goes to the target.
    auto at = [](const RECT& r, int dx) { return MAKELPARAM((r.left + r.right) / 2 + dx, (r.top + r.bottom) / 2); };
    ::SendMessageW(grid().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at(from, 0));
    ::SendMessageW(grid().m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, at(from, 12));
    ::SendMessageW(grid().m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, at(to, 0));
    ::SendMessageW(grid().m_hWnd, WM_LBUTTONUP, 0, at(to, 0));
    CPropertyTreeHost::Pump();
    EXPECT_EQ(std::vector<CString>({ "", "A2", "A3" }), Column(0));
    // "A1" has replaced "B3" in the target cell (3, 2), and its source in column A is empty: a
    // move, not a copy.
    EXPECT_EQ(std::vector<CString>({ "B1", "B2", "A1" }), Column(1));
    EXPECT_EQ(std::vector<int>({ 1, 2, 3 }), Keys());
}

struct BatchCase {
    const char* name;
    std::vector<DataRuleAction> actions;   // on the dialog, whose first item is selected
    std::vector<const char*> first;        // texts appended to the first bound item's column
};

TEST_F(DataGridViewWindowTest, BatchAddAppendsTheRecordsOfEachRuleKind)
{
    // In the first case a length of 3 pads 8 to "008". The last case presses OK on an untouched
    // dialog, which must append nothing.
    const BatchCase cases[] = {
        { "numbers", { Type(IDC_RULE_START, L"8"), Type(IDC_RULE_END, L"11"), Type(IDC_RULE_LENGTH, L"3") },
          { "008", "009", "010", "011" } },
        { "characters", { Click(IDC_RULE_CHARACTERS), Type(IDC_RULE_START_CHAR, L"c"), Type(IDC_RULE_END_CHAR, L"a") },
          { "c", "b", "a" } },
        { "same data", { Click(IDC_RULE_SAME), Type(IDC_RULE_TEMPLATE, L"同一"), Type(IDC_RULE_REPEAT, L"2") },
          { "同一", "同一" } },
        { "template", { Type(IDC_RULE_TEMPLATE, L"NO.(*)"), Type(IDC_RULE_START, L"1"), Type(IDC_RULE_END, L"2") },
          { "NO.1", "NO.2" } },
        { "nothing changed", {}, {} },
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs these two only around the whole test, so they are called by hand to give
        // each case a fresh window and a new document.
        TearDown();
        SetUp();
        Bind("A", 7);
        Bind("B", 12);
        Records(1, 1);
        // Filling the table may have marked the document. The flag is cleared so that the last
        // check sees the batch add alone.
        doc.SetModifiedFlag(FALSE);
        Open();
        // The lambda refers to the current case, and the script is destroyed at the end of the
        // same pass.
        RuleDialogScript script([&](HWND dialog) {
            for (const DataRuleAction& a : c.actions)
                EXPECT_TRUE(Perform(dialog, a));
            EXPECT_TRUE(Perform(dialog, Click(IDOK)));
        });
        Command(ID_DATA_BATCH_ADD);
        std::vector<CString> expected = { "A1" };
        expected.insert(expected.end(), c.first.begin(), c.first.end());
        EXPECT_EQ(expected, Column(0));
        EXPECT_EQ(expected.size(), Column(1).size()) << "B had no template: empty texts";
        EXPECT_EQ(static_cast<int>(expected.size()), doc.GetRecordCount());
        EXPECT_EQ(static_cast<int>(expected.size()) + 1, grid().GetRowCount());
        // The old record has key 1 and the new keys go on from there without gaps, so the last key
        // equals the number of records: 5 after "008" to "011".
        EXPECT_EQ(Keys().back(), static_cast<int>(expected.size()));
        EXPECT_EQ(!c.first.empty(), doc.IsModified() != FALSE);
    }
}

TEST_F(DataGridViewWindowTest, BatchAddGivesEachColumnItsOwnItemsRuleAndNeverUnequalColumns)
{
    // B became bound before A: the table's columns are B, A, and a third column
    // whose item the dialog does not list.
    CDrawItem* a = new CTestItem(ITEM_KIND_TEXT);
    a->m_name = "A";
    a->m_id = 1;
    // Still unbound at this point, so it gets no column yet and B's becomes the first.
    doc.AddItem(a);
    Bind("B", 2);
    a->m_dataSource = 1;
    doc.AddDataColumn(a->m_name, a->m_id);
    // No item has the id 99, so no rule can supply values for this column.
    doc.AddDataColumn("orphan", 99);
    Open();
    // The rest depends on this order. Were A's column first, matching rules to columns by list
    // position would pass unnoticed.
    ASSERT_EQ(CString("(2)B"), grid().GetItemText(0, 1));
    RuleDialogScript script([](HWND dialog) {
        // A (listed first): numbers 1 to 3; B: the same text five times.
        EXPECT_TRUE(Perform(dialog, Type(IDC_RULE_START, L"1")));
        EXPECT_TRUE(Perform(dialog, Type(IDC_RULE_END, L"3")));
        // Turns to B in the list; what was typed for A stays in A's own rule.
        EXPECT_TRUE(Perform(dialog, Select(1)));
        EXPECT_TRUE(Perform(dialog, Click(IDC_RULE_SAME)));
        EXPECT_TRUE(Perform(dialog, Type(IDC_RULE_TEMPLATE, L"b")));
        EXPECT_TRUE(Perform(dialog, Type(IDC_RULE_REPEAT, L"5")));
        EXPECT_TRUE(Perform(dialog, Click(IDOK)));
    });
    Command(ID_DATA_BATCH_ADD);
    EXPECT_EQ(std::vector<CString>({ "b", "b", "b", "b", "b" }), Column(0));
    // B's five repeats set the number of records, and A's three numbers start over: 1, 2, 3, 1, 2.
    // The orphan column is filled with empty texts, so all three have five cells.
    EXPECT_EQ(std::vector<CString>({ "1", "2", "3", "1", "2" }), Column(1));
    EXPECT_EQ(std::vector<CString>(5, CString()), Column(2));
    EXPECT_EQ(std::vector<int>({ 1, 2, 3, 4, 5 }), Keys());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DataGridViewWindowTest, TheFilledViewShowsItsCells)
{
    // Comes before any window is made, as the test needs the real screen for its picture and
    // cannot get it once the program has gone to its private desktop.
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    Bind("文本输入框_1", 3);
    Bind("条码_2", 5, ITEM_KIND_BARCODE);
    Bind("图片_3", 8, ITEM_KIND_PICTURE);
    for (int key = 1; key <= 30; ++key) {
        CString name, number, code;
        name.Format("客户%03d", key);
        number.Format("690123456%04d", key);
        code.Format("C:\\图片\\%d.jpg", key);
        doc.AppendDataCell("", 3, name, key);
        doc.AppendDataCell("", 5, number, key);
        doc.AppendDataCell("", 8, code, key);
    }
    Open(true, 500, 200);
    ::SetWindowPos(host.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Selects rows 3 and 4 for the picture. Row 1 stays out of it, so the ink measured there is
    // not that of a selection.
    ClickCell(3, 1);
    ClickCell(4, 2, MK_SHIFT);
    // RDW_UPDATENOW paints before the call returns, so the pixels read next are the current ones.
    host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CPropertyTreeHost::Pump();
    // Each shown cell of the first record carries its text's ink.
    {
        WindowPixels pixels(grid().m_hWnd);
        for (int col = 1; col <= 3; ++col) {
            RECT cell = {};
            ASSERT_TRUE(grid().GetCellRect(1, col, &cell)) << col;
            EXPECT_GT(pixels.Ink(cell), 10) << "column " << col << " shows no text";
        }
    }
    // The picture is an extra: if it cannot be saved, the reason is printed and the test still
    // passes.
    std::string error = screen_capture::SaveWindow("data-view", host.m_hWnd);   // for a person
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

} // namespace
