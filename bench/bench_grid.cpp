// The data view's grid over a table of 10,000, 100,000 and 1,000,000 records
// x 20 columns: filling and first paint, scrolling to the last row, one cell
// edit through the in-place editor, deleting 10,000 selected rows, appending
// 10,000 records.
// Run (needs a display): cmake/winenv.sh start build; cmake/wine-run.sh build/bin/bench_grid.exe
#include "CDataGridCells.h"
#include "CGridInPlaceEdit.h"
#include "CVellaryDoc.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double Millis(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

const int kColumns = 20;

// A top-level window with the grid, writing edits back as the data view does.
class CBenchHost : public CWnd {
public:
    CGridCtrl grid;
    CVellaryDoc* doc = nullptr;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const NM_GRIDVIEW* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (nm->hdr.hwndFrom == grid.m_hWnd && static_cast<int>(nm->hdr.code) == GVN_ENDLABELEDIT) {
            int itemId = CDataGridCells::ItemIdOf(grid.GetItemText(0, nm->iColumn));
            int key = CDataGridCells::KeyOf(grid.GetItemText(nm->iRow, 0));
            doc->SetDataCell(itemId, key, grid.GetItemText(nm->iRow, nm->iColumn));
            grid.AutoSizeCell(nm->iRow, nm->iColumn);
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    }
};

void Run(int records)
{
    CVellaryDoc doc;
    doc.OnNewDocument();
    for (int c = 0; c < kColumns; ++c)
        doc.AddDataColumn(CString("列"), 100 + c);
    CString text;
    for (int r = 1; r <= records; ++r) {
        text.Format("记录 %d", r);
        for (int c = 0; c < kColumns; ++c)
            doc.AppendDataCell(CString(), 100 + c, text, r);
    }

    CBenchHost host;
    host.doc = &doc;
    LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    host.CreateEx(0, cls, "bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1200, 800, NULL, NULL);
    host.grid.Create(CRect(0, 0, 1200, 800), &host, 101);

    // Filling: the counts and one screen of measuring, then the first paint.
    auto start = std::chrono::steady_clock::now();
    CGridCtrl& grid = host.grid;
    grid.DeleteAllItems();
    CDataGridCells::Bind(grid, &doc);
    grid.SetColumnCount(doc.GetDataColumnCount() + 1);
    grid.SetRowCount(doc.GetRecordCount() + 1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.AutoSize();
    grid.RedrawWindow();
    double fill = Millis(start);

    // Scrolling: the mean of ten jumps between the first and the last row.
    double scroll = 0;
    for (int i = 0; i < 10; ++i) {
        ::SendMessageW(grid.m_hWnd, WM_VSCROLL, SB_TOP, 0);
        grid.UpdateWindow();
        start = std::chrono::steady_clock::now();
        ::SendMessageW(grid.m_hWnd, WM_VSCROLL, SB_BOTTOM, 0);
        grid.UpdateWindow();
        scroll += Millis(start) / 10;
    }

    grid.SetFocusCell(records, 5);
    grid.EditCell(records, 5);
    ::SendMessageW(grid.GetInPlaceEdit()->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"新的文本"));
    start = std::chrono::steady_clock::now();
    ::SendMessageW(grid.GetInPlaceEdit()->m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
    grid.UpdateWindow();
    double edit = Millis(start);
    doc.GetDataCellAt(4, records - 1, text);
    bool edited = text.Compare("新的文本") == 0;

    // Every other row from the top: the keys first, then one deletion of the
    // grid's rows and the records by key.
    int deletes = std::min(10000, records / 2);
    start = std::chrono::steady_clock::now();
    std::vector<int> rows, keys;
    for (int i = 0; i < deletes; ++i) {
        rows.push_back(1 + 2 * i);
        keys.push_back(CDataGridCells::KeyOf(grid.GetItemText(1 + 2 * i, 0)));
    }
    grid.DeleteRows(rows);
    for (int key : keys)
        doc.DeleteRecord(key);
    grid.RedrawWindow();
    double remove = Millis(start);

    // Appending 10,000 records as the batch add does: a grid row, then a
    // cell per column.
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10000; ++i) {
        int key = CDataGridCells::KeyOf(grid.GetItemText(grid.GetRowCount() - 1, 0)) + 1;
        grid.InsertRow(NULL);
        for (int c = 0; c < kColumns; ++c)
            doc.AppendDataCell(CString(), 100 + c, "新", key);
    }
    grid.RedrawWindow();
    double append = Millis(start);

    std::printf("%8d records x %d: fill+first paint %7.1f ms, scroll to last row %6.1f ms, "
                "one edit %5.2f ms%s, delete %d rows %7.1f ms, append 10000 %7.1f ms (%d records)\n",
                records, kColumns, fill, scroll, edit, edited ? "" : " (NOT WRITTEN)", deletes, remove, append,
                doc.GetRecordCount());
    host.DestroyWindow();
}

} // namespace

int main()
{
    for (int records : { 10000, 100000, 1000000 })
        Run(records);
    return 0;
}
