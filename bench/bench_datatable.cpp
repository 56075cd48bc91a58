// Data table of 100,000 records x 20 columns: build, append, read every cell by
// position, find columns by item ID, delete 1,000 records by key, then delete
// all the others one by one from the front.
// Run: cmake/wine-run.sh build/bin/bench_datatable.exe
#include "CVellaryDoc.h"

#include <chrono>
#include <cstdio>

namespace {
double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
} // namespace

int main()
{
    const int kRecords = 100000, kColumns = 20, kDeletes = 1000;
    CVellaryDoc doc;
    doc.OnNewDocument();
    // Item IDs run from 100 to 119. The append loop and the read by ID use the same 100 + c, so
    // the three must change together.
    for (int c = 0; c < kColumns; ++c) doc.AddDataColumn(CString("col"), 100 + c);

    auto start = std::chrono::steady_clock::now();
    CString text;
    // Keys run from 1 to 100,000, while the reads below count positions from 0.
    for (int r = 1; r <= kRecords; ++r) {
        text.Format("record %d", r);
        for (int c = 0; c < kColumns; ++c) doc.AppendDataCell(CString(), 100 + c, text, r);
    }
    double build = Seconds(start);

    start = std::chrono::steady_clock::now();
    // Both read passes add to this total. When every read succeeds, one pass gives 1,188,895 x 20
    // = 23,777,900 bytes, so the printed figure is 47,555,800.
    long long bytes = 0;
    for (int r = 0; r < doc.GetRecordCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            if (doc.GetDataCell(CString(), 100 + c, r, text)) bytes += text.GetLength();
    double readById = Seconds(start);

    start = std::chrono::steady_clock::now();
    for (int r = 0; r < doc.GetRecordCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            if (doc.GetDataCellAt(c, r, text)) bytes += text.GetLength();
    double readByIndex = Seconds(start);

    start = std::chrono::steady_clock::now();
    int deleted = 0;
    // The step is 100,000 / 1,000 = 100, so the keys are 1, 101, 201 and so on up to 99,901,
    // spread over the whole table.
    for (int i = 0; i < kDeletes; ++i) deleted += doc.DeleteRecord(1 + i * (kRecords / kDeletes)) ? 1 : 0;
    double remove = Seconds(start);
    int afterDeletes = doc.GetRecordCount();

    start = std::chrono::steady_clock::now();
    // The count is taken once, because a loop tested against the shrinking count would stop about
    // halfway.
    int left = doc.GetRecordCount();
    for (int r = 0; r < left; ++r) {
        int key = 0;
        // The key is read afresh each time, since the earlier deletions left gaps and it can't be
        // worked out from r.
        doc.GetDataCellKeyAt(0, 0, &key);
        doc.DeleteRecord(key);
    }
    double removeAll = Seconds(start);

    std::printf("data table %d records x %d columns\n", kRecords, kColumns);
    std::printf("  append all cells:            %8.3f s\n", build);
    std::printf("  read every cell by item ID:  %8.3f s\n", readById);
    std::printf("  read every cell by index:    %8.3f s\n", readByIndex);
    std::printf("  delete %d records by key:  %8.3f s (%d deleted, %d left)\n", kDeletes, remove, deleted,
                afterDeletes);
    std::printf("  delete the other %d one by one: %6.3f s (%d left)\n", left, removeAll, doc.GetRecordCount());
    std::printf("  (%lld bytes read)\n", bytes);
    return 0;
}
