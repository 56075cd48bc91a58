// The grid control as a person uses it: a real window, clicks, drags and keys
// as messages, its cells and notifications read back.
#include "CutTextTipWatch.h"
#include "GridHost.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>
#include <string>

namespace {

// Each test gets a new window with 6 rows and 4 columns. Row 0 and column 0 are fixed, and a
// cell's text is its own position, such as "3,1", so a cell that moved can be told from one that
// stayed.
class GridCtrlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here also keeps the test body from running, so no test works on a
        // grid without a window.
        ASSERT_TRUE(host.Open());
        host.Fill(6, 4);
    }
    CGridCtrl& grid() { return host.grid; }
    CString Text(int r, int c) { return grid().GetItemText(r, c); }

    CGridHost host;
};

TEST_F(GridCtrlWindowTest, RowsAndColumnsInsertAndDeleteWithTheirCells)
{
    EXPECT_EQ(6, grid().GetRowCount());
    EXPECT_EQ(4, grid().GetColumnCount());
    // The result is the index of the new row. The old row 3 moves down to 4 and takes its texts
    // along.
    EXPECT_EQ(3, grid().InsertRow("new", 3));
    EXPECT_EQ(CString("new"), Text(3, 0));
    EXPECT_EQ(CString("3,1"), Text(4, 1));
    // Without an index the row goes to the end: seven rows were there, so it gets index 7.
    EXPECT_EQ(7, grid().InsertRow("last"));
    EXPECT_EQ(8, grid().GetRowCount());

    // Many rows in one call, in any order: the others keep their order.
    grid().DeleteRows({ 7, 1, 3, 1 });
    // The indices mean the rows as they stood before the call, and the repeated 1 counts once: 8 -
    // 3 = 5. Gone are "last", the row "1,0" and "new".
    ASSERT_EQ(5, grid().GetRowCount());
    const char* firsts[] = { "0,0", "2,0", "3,0", "4,0", "5,0" };
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(CString(firsts[r]), Text(r, 0)) << r;

    // The heading goes into row 0 of the new column, and the old column 1 becomes column 2. Row 1
    // now holds the texts of the former row 2, hence "2,1" below.
    EXPECT_EQ(1, grid().InsertColumn("c", DT_CENTER | DT_VCENTER | DT_SINGLELINE, 1));
    EXPECT_EQ(CString("c"), Text(0, 1));
    EXPECT_EQ(CString("2,1"), Text(1, 2));
    // The format given for the column also reaches the cells below its heading.
    EXPECT_EQ(static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE), grid().GetItemFormat(2, 1));
    // Column 0 was the fixed one, so deleting it lowers the fixed count too; otherwise an ordinary
    // column would become fixed in its place.
    EXPECT_TRUE(grid().DeleteColumn(0));
    EXPECT_EQ(0, grid().GetFixedColumnCount());
    EXPECT_FALSE(grid().DeleteColumn(9));

    EXPECT_TRUE(grid().SetItemBkColour(1, 1, RGB(255, 128, 0)));
    EXPECT_EQ(RGB(255, 128, 0), grid().GetItemBkColour(1, 1));
    // CLR_DEFAULT means the cell has no colour of its own; setting the background must not give it
    // a text colour.
    EXPECT_EQ(static_cast<COLORREF>(CLR_DEFAULT), grid().GetItemFgColour(1, 1));

    grid().DeleteAllItems();
    EXPECT_EQ(0, grid().GetRowCount());
    EXPECT_EQ(0, grid().GetColumnCount());
    // Writing to a cell that does not exist reports failure and does not make the grid grow.
    EXPECT_FALSE(grid().SetItemText(0, 0, "x"));
}

TEST_F(GridCtrlWindowTest, ClicksSelectCellsRangesWholeRowsAndColumns)
{
    host.Click(2, 2);
    EXPECT_EQ(CCellRange(2, 2, 2, 2), grid().GetSelectedCellRange());
    EXPECT_EQ(CCellID(2, 2), grid().GetFocusCell());
    EXPECT_GE(host.Count(GVN_SELCHANGED), 1);

    // Shift extends from the cell of the plain click before it: rows 2 to 4 by columns 2 to 3 are
    // 6 cells.
    host.Click(4, 3, MK_SHIFT);
    EXPECT_EQ(CCellRange(2, 2, 4, 3), grid().GetSelectedCellRange());
    EXPECT_EQ(6, grid().GetSelectedCount());

    // Ctrl adds beside the selection.
    host.Click(1, 1);
    host.Click(3, 1, MK_CONTROL);
    // The range is the box around the selection, so it covers (2,1) although that cell is not
    // selected. The count and IsCellSelected tell the real cells.
    EXPECT_EQ(CCellRange(1, 1, 3, 1), grid().GetSelectedCellRange());
    EXPECT_EQ(2, grid().GetSelectedCount());
    EXPECT_FALSE(grid().IsCellSelected(2, 1));
    EXPECT_EQ(std::vector<int>({ 1, 3 }), grid().GetSelectedRows());

    // A fixed column cell selects its row, a fixed row cell its column, the
    // corner everything; fixed cells themselves are never selected.
    host.Click(3, 0);
    EXPECT_EQ(CCellRange(3, 1, 3, 3), grid().GetSelectedCellRange());
    // Shift on a row header extends by whole rows from row 3, the header clicked before.
    host.Click(5, 0, MK_SHIFT);
    EXPECT_EQ(CCellRange(3, 1, 5, 3), grid().GetSelectedCellRange());
    host.Click(0, 2);
    EXPECT_EQ(CCellRange(1, 2, 5, 2), grid().GetSelectedCellRange());
    host.Click(0, 0);
    EXPECT_EQ(CCellRange(1, 1, 5, 3), grid().GetSelectedCellRange());
    EXPECT_FALSE(grid().IsCellSelected(0, 1));

    grid().ResetSelectedRange();
    // An empty selection is reported as a range whose last row is -1.
    EXPECT_EQ(-1, grid().GetSelectedCellRange().GetMaxRow());
}

TEST_F(GridCtrlWindowTest, DragSelectsAndScrollsPastTheBottomEdge)
{
    // Enough rows to scroll; six would leave nothing below the bottom edge.
    host.Fill(200, 4);
    ASSERT_EQ(1, grid().GetTopRow());
    POINT start = host.CellPoint(2, 1);
    host.MouseDown(start);
    RECT client;
    ::GetClientRect(grid().m_hWnd, &client);
    // 20 pixels below the client area. The 10 pixels to the right stay inside column 1, as the
    // column checks at the end confirm.
    POINT below = { start.x + 10, client.bottom + 20 };
    host.MouseMove(below);
    // Each tick scrolls by one row, so five take the top row from 1 to 6. They are sent by hand,
    // so the test does not wait for the clock.
    for (int i = 0; i < 5; ++i)
        ::SendMessageW(grid().m_hWnd, WM_TIMER, 1, 0);   // the auto-scroll timer's ticks
    host.MouseUp(below);
    EXPECT_EQ(6, grid().GetTopRow());
    CCellRange range = grid().GetSelectedCellRange();
    EXPECT_EQ(2, range.GetMinRow());
    // The bottom of a client rectangle is one past its last pixel. Asking the grid which row lies
    // there keeps the check independent of the row height.
    POINT bottom = { start.x, client.bottom - 1 };
    EXPECT_EQ(grid().GetCellFromPt(bottom).row, range.GetMaxRow()) << "down to the row at the bottom edge";
    EXPECT_EQ(1, range.GetMinCol());
    EXPECT_EQ(1, range.GetMaxCol());
}

TEST_F(GridCtrlWindowTest, KeysMoveTheFocusCellAndScroll)
{
    host.Fill(100, 4);
    host.Click(1, 1);
    host.KeyToGrid(VK_RIGHT);
    host.KeyToGrid(VK_DOWN);
    EXPECT_EQ(CCellID(2, 2), grid().GetFocusCell());
    EXPECT_EQ(CCellRange(2, 2, 2, 2), grid().GetSelectedCellRange());
    host.KeyToGrid(VK_LEFT);
    host.KeyToGrid(VK_LEFT);   // stops at the first non-fixed column
    EXPECT_EQ(CCellID(2, 1), grid().GetFocusCell());
    // End goes to the last column of the same row; it does not leave row 2.
    host.KeyToGrid(VK_END);
    EXPECT_EQ(CCellID(2, 3), grid().GetFocusCell());
    host.KeyToGrid(VK_NEXT);
    // Page Down moves by as many rows as are visible, counted from row 2.
    EXPECT_EQ(2 + grid().GetVisibleRowCount(), grid().GetFocusCell().row);
    RECT rect;
    EXPECT_TRUE(grid().GetCellRect(grid().GetFocusCell().row, 3, &rect)) << "the focus cell is scrolled into view";
}

TEST_F(GridCtrlWindowTest, EditorOpensByF2TypingOrDoubleClickAndCommitsOrCancels)
{
    struct Case {
        const char* name;
        UINT closeKey;       // key in the editor; 0: the focus moves away
        bool committed;
        CCellID focusAfter;
    };
    // The key that closes the editor also decides the next focus cell: Tab goes one column right,
    // Down one row down, and the others stay on the edited cell. Escape is the one that drops the
    // typed text.
    const Case cases[] = {
        { "Enter", VK_RETURN, true, CCellID(2, 2) },
        { "Tab", VK_TAB, true, CCellID(2, 3) },
        { "Down", VK_DOWN, true, CCellID(3, 2) },
        { "Escape", VK_ESCAPE, false, CCellID(2, 2) },
        { "focus loss", 0, true, CCellID(2, 2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four of the five cases commit, so the starting text is put back for each.
        grid().SetItemText(2, 2, "old");
        host.notes.clear();
        host.Click(2, 2);
        host.KeyToGrid(VK_F2);
        ASSERT_NE(nullptr, host.Editor());
        EXPECT_EQ(CString("old"), CPropertyTreeHost::TextOf(host.Editor()));
        ::SendMessageW(host.Editor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        // The editor was emptied just above, so the typed text is the whole new value whatever was
        // selected.
        CPropertyTreeHost::Type(L"新值");
        if (c.closeKey != 0)
            CPropertyTreeHost::Key(c.closeKey);
        else
            ::SetFocus(host.m_hWnd);
        // Runs the messages still waiting, so the checks below see the settled state.
        CPropertyTreeHost::Pump();
        EXPECT_EQ(nullptr, host.Editor());
        EXPECT_EQ(CString(c.committed ? "新值" : "old"), Text(2, 2));
        ASSERT_EQ(c.committed ? 1 : 0, host.Count(GVN_ENDLABELEDIT));
        // The text in a note is what the parent could read while the notification ran, so the new
        // value must already be available at that moment.
        for (const auto& n : host.notes)
            if (n.code == GVN_ENDLABELEDIT) {
                EXPECT_EQ(CCellID(2, 2), CCellID(n.row, n.col));
                EXPECT_EQ(CString("新值"), n.text) << "the parent reads the new text";
            }
        EXPECT_EQ(c.focusAfter, grid().GetFocusCell());
        // The focus-loss case leaves the focus on the host window, and keys for the grid need it
        // back.
        grid().SetFocus();
    }

    // A typed character opens the editor with it; a double click opens it too.
    host.Click(1, 1);
    ::SendMessageW(grid().m_hWnd, WM_CHAR, 'x', 1);
    ASSERT_NE(nullptr, host.Editor());
    // The character replaces the cell's text; F2 in the cases above kept it.
    EXPECT_EQ(CString("x"), CPropertyTreeHost::TextOf(host.Editor()));
    // Cancels, so the cell keeps its text and the double click below starts with no editor open.
    CPropertyTreeHost::Key(VK_ESCAPE);
    POINT pt = host.CellPoint(3, 3);
    ::SendMessageW(grid().m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, host.Count(GVN_DBLCLK));
    ASSERT_NE(nullptr, host.Editor());
    CPropertyTreeHost::Key(VK_ESCAPE);

    // A read-only grid opens no editor.
    grid().SetEditable(FALSE);
    host.KeyToGrid(VK_F2);
    EXPECT_EQ(nullptr, host.Editor());
}

TEST_F(GridCtrlWindowTest, CopyAndPasteMoveTabSeparatedTextAndNeverWriteFixedCells)
{
    host.Click(1, 1);
    host.Click(2, 2, MK_SHIFT);
    grid().OnEditCopy();
    ASSERT_TRUE(::OpenClipboard(host.m_hWnd));
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(nullptr, data);
    // The clipboard keeps ownership of the handle. The text is taken while the memory is locked
    // and the clipboard still open, and the handle is not freed here.
    CString copied = CString::FromWide(static_cast<const wchar_t*>(::GlobalLock(data)));
    ::GlobalUnlock(data);
    ::CloseClipboard();
    // A tab stands between cells and a line end after each row, the last one included.
    EXPECT_EQ(CString("1,1\t1,2\r\n2,1\t2,2\r\n"), copied);

    host.Click(4, 2);
    host.notes.clear();
    // The block is laid out from the clicked cell: its two rows and columns fill (4,2) to (5,3).
    // Each written cell sends its own notification, and the pasted block becomes the selection.
    grid().OnEditPaste();
    EXPECT_EQ(CString("1,1"), Text(4, 2));
    EXPECT_EQ(CString("2,2"), Text(5, 3));
    EXPECT_EQ(4, host.Count(GVN_ENDLABELEDIT));
    EXPECT_EQ(CCellRange(4, 2, 5, 3), grid().GetSelectedCellRange());

    // Lines and cells beyond the edges are dropped; a cut of a whole row
    // leaves the row header alone.
    host.Click(5, 2);
    host.notes.clear();
    // Pasting starts at (5,2), in the last row and the last column but one. Of the six texts just
    // "a" and "b" find a cell, yet the call still succeeds.
    EXPECT_TRUE(grid().PasteTextToGrid("a\tb\tc\td\r\ne\tf\r\n"));
    EXPECT_EQ(CString("a"), Text(5, 2));
    EXPECT_EQ(CString("b"), Text(5, 3));
    EXPECT_EQ(2, host.Count(GVN_ENDLABELEDIT));
    // A click on the row header selects cells 1 to 3 of the row, which are the ones the cut
    // empties.
    host.Click(3, 0);
    grid().OnEditCut();
    EXPECT_EQ(CString("3,0"), Text(3, 0));
    EXPECT_EQ(CString(""), Text(3, 1));
    EXPECT_EQ(CString(""), Text(3, 3));

    grid().SetEditable(FALSE);
    EXPECT_FALSE(grid().PasteTextToGrid("z"));
}

TEST_F(GridCtrlWindowTest, DraggedCellsMoveAndEveryChangedCellIsNotified)
{
    // Turned on before the press, so that dragging the selected block moves its cells.
    grid().EnableDragAndDrop(TRUE);
    host.Click(1, 1);
    host.Click(1, 2, MK_SHIFT);
    host.notes.clear();
    POINT from = host.CellPoint(1, 1);
    POINT to = host.CellPoint(3, 2);
    host.MouseDown(from);
    // The press lands inside the selection, and this small step starts the movement before the
    // mouse reaches the drop cell.
    host.MouseMove({ from.x + 10, from.y + 10 });
    host.MouseMove(to);
    host.MouseUp(to);
    EXPECT_EQ(CString("1,1"), Text(3, 2));
    EXPECT_EQ(CString("1,2"), Text(3, 3));
    EXPECT_EQ(CString(""), Text(1, 1));
    EXPECT_EQ(CString(""), Text(1, 2));
    // Two cells were emptied and two filled, and the parent must hear of both kinds to keep its
    // data in step.
    EXPECT_EQ(4, host.Count(GVN_ENDLABELEDIT));
    EXPECT_EQ(CCellRange(3, 2, 3, 3), grid().GetSelectedCellRange());
}

// A drag keeps the grabbed cell under the mouse; a block that would reach
// past the last row or column is not dropped, and every text stays.
TEST_F(GridCtrlWindowTest, ADropKeepsTheGrabbedCellUnderTheMouseAndNeverLosesAText)
{
    grid().EnableDragAndDrop(TRUE);
    struct Case {
        const char* name;
        CCellID first, last;    // the selected block
        CCellID grab, over;     // the cell taken and the cell dropped on
        std::vector<std::pair<CCellID, const char*>> after;
    };
    // The block moves by the drop cell minus the grabbed cell. Taken at (1,2) and dropped on
    // (3,3), it goes 2 rows down and 1 column right, so "1,1" lands on (3,2). The other three
    // would reach row 6, column 4 and the fixed column 0, so nothing may change.
    const Case cases[] = {
        { "taken by its right cell", { 1, 1 }, { 1, 2 }, { 1, 2 }, { 3, 3 },
          { { { 3, 2 }, "1,1" }, { { 3, 3 }, "1,2" }, { { 1, 1 }, "" }, { { 1, 2 }, "" } } },
        { "past the last row", { 4, 2 }, { 5, 3 }, { 4, 2 }, { 5, 2 },
          { { { 4, 2 }, "4,2" }, { { 5, 2 }, "5,2" }, { { 4, 3 }, "4,3" }, { { 5, 3 }, "5,3" } } },
        { "past the last column", { 2, 2 }, { 2, 3 }, { 2, 2 }, { 4, 3 },
          { { { 2, 2 }, "2,2" }, { { 2, 3 }, "2,3" }, { { 4, 3 }, "4,3" } } },
        { "into the fixed column", { 3, 1 }, { 3, 2 }, { 3, 2 }, { 4, 1 },
          { { { 3, 1 }, "3,1" }, { { 3, 2 }, "3,2" }, { { 4, 1 }, "4,1" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts every non-fixed text back, because a drop in an earlier case moves cells.
        for (int r = 1; r < grid().GetRowCount(); ++r)
            for (int col = 1; col < grid().GetColumnCount(); ++col) {
                CString text;
                text.Format("%d,%d", r, col);
                grid().SetItemText(r, col, text);
            }
        host.Click(c.first.row, c.first.col);
        host.Click(c.last.row, c.last.col, MK_SHIFT);
        POINT from = host.CellPoint(c.grab.row, c.grab.col);
        POINT to = host.CellPoint(c.over.row, c.over.col);
        host.MouseDown(from);
        host.MouseMove({ from.x + 10, from.y + 10 });
        host.MouseMove(to);
        host.MouseUp(to);
        for (const auto& cell : c.after)
            EXPECT_EQ(CString(cell.second), Text(cell.first.row, cell.first.col)) << cell.first.row << "," << cell.first.col;
    }
}

TEST_F(GridCtrlWindowTest, ColumnBorderDragsInTheFixedRowResizeTheColumn)
{
    int before = grid().GetColumnWidth(1);
    RECT cell;
    ASSERT_TRUE(grid().GetCellRect(0, 1, &cell));
    // One pixel inside the right edge, at half the height of the heading cell, where a press takes
    // hold of the border.
    POINT border = { cell.right - 1, (cell.top + cell.bottom) / 2 };
    host.MouseDown(border);
    host.MouseMove({ border.x + 30, border.y });
    host.MouseUp({ border.x + 30, border.y });
    // The column grows by exactly the distance the mouse moved.
    EXPECT_EQ(before + 30, grid().GetColumnWidth(1));
    EXPECT_EQ(-1, grid().GetSelectedCellRange().GetMaxRow()) << "a resize selects nothing";
}

// Virtual mode: a callback answers every cell; an edit hands the parent the
// new text while its notification runs.
struct VirtualTable {
    int rows;
    // Counts the calls, which is how the test tells whether a redraw reads more than the visible
    // cells.
    int reads = 0;
    // Static because the grid takes a plain function pointer; the LPARAM given along with it leads
    // back to the table.
    static void Answer(GRIDCELLREQUEST* request, LPARAM data)
    {
        VirtualTable* table = reinterpret_cast<VirtualTable*>(data);
        ++table->reads;
        request->text.Format("v%d.%d", request->row, request->col);
        // Fixed cells keep the grid's own colour; the others alternate by row, orange on odd rows.
        if (request->row > 0 && request->col > 0)
            request->bkColor = request->row % 2 ? RGB(255, 128, 0) : RGB(255, 255, 128);
    }
};

TEST_F(GridCtrlWindowTest, VirtualModeReadsOnlyTheVisibleCellsOfAMillionRows)
{
    // One heading row and a million data rows, so the last index is 1000000.
    VirtualTable table{ 1000001 };
    grid().DeleteAllItems();
    // Mode and callback come before the counts, so the grid has its source of texts by the time it
    // gets rows.
    grid().SetVirtualMode(TRUE);
    grid().SetCallbackFunc(&VirtualTable::Answer, reinterpret_cast<LPARAM>(&table));
    grid().SetColumnCount(21);
    grid().SetRowCount(table.rows);
    grid().SetFixedRowCount(1);
    grid().SetFixedColumnCount(1);
    grid().AutoSize();
    // AutoSize may read cells as well; from here on the redraw alone is counted.
    table.reads = 0;
    grid().RedrawWindow();
    // Room for 40 rows of 21 columns read twice, 1680 calls, against some 21 million cells in the
    // table.
    EXPECT_LT(table.reads, 40 * 21 * 2) << "only the rows on the screen";

    ::SendMessageW(grid().m_hWnd, WM_VSCROLL, SB_BOTTOM, 0);
    grid().UpdateWindow();
    RECT last;
    EXPECT_TRUE(grid().GetCellRect(table.rows - 1, 1, &last));
    EXPECT_EQ(RGB(255, 128, 0), grid().GetItemBkColour(1, 1));
    EXPECT_EQ(CString("v1000000.3"), Text(1000000, 3));

    host.notes.clear();
    grid().SetFocusCell(table.rows - 1, 2);
    host.KeyToGrid(VK_F2);
    ASSERT_NE(nullptr, host.Editor());
    ::SendMessageW(host.Editor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"edited"));
    CPropertyTreeHost::Key(VK_RETURN);
    ASSERT_EQ(1, host.Count(GVN_ENDLABELEDIT));
    // The grid keeps no text in this mode. A parent that wants the edit must store it during the
    // notification; this table does not, so its old answer comes back.
    EXPECT_EQ(CString("edited"), host.notes.back().text);
    EXPECT_EQ(CString("v1000000.2"), Text(1000000, 2)) << "after the notification the callback answers again";
}

} // namespace

namespace {

TEST(GridCtrlTipWindowTest, ACutTextShowsWholeInATipAndNoColumnIsWiderThanTheGrid)
{
    // The tip needs the real mouse cursor and visible windows, so the test is skipped where the
    // screen desktop cannot be used.
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    CMouseRestore mouse;
    CGridHost host;
    ASSERT_TRUE(host.Open(480, 320, 40, 40, true));
    host.Fill(6, 4);
    // The end differs from the middle, so a tip that shows a shortened text fails the comparison.
    const std::string whole = "一段很长的文字，" + std::string(300, 'x') + "，到这里才完";
    host.grid.SetItemText(2, 1, whole.c_str());
    host.grid.AutoSize();
    RECT client;
    ::GetClientRect(host.grid.m_hWnd, &client);
    EXPECT_EQ(client.right, host.grid.GetColumnWidth(1)) << "as wide as the grid, no wider";

    cut_text_tip::MoveMouseTo(host.grid.m_hWnd, host.CellPoint(2, 1));
    // Kept in a variable and not asserted at once, so the cursor and window positions can be
    // gathered for the failure message.
    bool up = cut_text_tip::WaitForTip(host.grid.m_hWnd, true);
    POINT cursor;
    ::GetCursorPos(&cursor);
    RECT gridRect;
    ::GetWindowRect(host.grid.m_hWnd, &gridRect);
    ASSERT_TRUE(up) << "no tip over the cut text; tip " << cut_text_tip::TipOf(host.grid.m_hWnd) << " cursor " << cursor.x << ","
                    << cursor.y << " grid " << gridRect.left << "," << gridRect.top << " under "
                    << ::WindowFromPoint(cursor) << " grid " << host.grid.m_hWnd;
    HWND tip = cut_text_tip::TipOf(host.grid.m_hWnd);
    EXPECT_EQ(CString(whole.c_str()), cut_text_tip::TipText(tip, host.grid.m_hWnd));

    // A text that fits shows no tip.
    cut_text_tip::MoveMouseTo(host.grid.m_hWnd, host.CellPoint(3, 2));
    EXPECT_TRUE(cut_text_tip::WaitForTip(host.grid.m_hWnd, false));
    ::Sleep(1000);
    // Sleep handles no messages, so a tip that was due in that second would come up here, before
    // the last check.
    CPropertyTreeHost::Pump();
    EXPECT_FALSE(::IsWindowVisible(tip));
}

} // namespace
