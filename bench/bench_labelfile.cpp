// Saving and loading a label file whose data table holds 100,000 records x
// 20 columns. Prints write and read times and the file size.
// Run: cmake/wine-run.sh build/bin/bench_labelfile.exe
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
    const int kRecords = 100000, kColumns = 20;
    CVellaryDoc doc;
    doc.OnNewDocument();
    for (int c = 0; c < kColumns; ++c) {
        CString name;
        name.Format("列%d", c);
        doc.AddDataColumn(name, c);
    }
    CString text;
    for (int r = 1; r <= kRecords; ++r) {
        text.Format("记录 %d 的文字", r);
        for (int c = 0; c < kColumns; ++c) doc.AppendDataCell(CString(), c, text, r);
    }

    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    CString path = CString::FromWide(folder) + "bench_labelfile.vly";

    auto start = std::chrono::steady_clock::now();
    BOOL saved = doc.OnSaveDocument(path);
    double write = Seconds(start);

    WIN32_FILE_ATTRIBUTE_DATA info = {};
    GetFileAttributesExW(path.ToWide().c_str(), GetFileExInfoStandard, &info);

    start = std::chrono::steady_clock::now();
    CVellaryDoc loaded;
    BOOL opened = loaded.OnOpenDocument(path);
    double read = Seconds(start);

    std::printf("label file, %d records x %d columns\n", kRecords, kColumns);
    std::printf("  save: %6.3f s (%s)\n", write, saved ? "ok" : "FAILED");
    std::printf("  load: %6.3f s (%s, %d records)\n", read, opened ? "ok" : "FAILED", loaded.GetRecordCount());
    std::printf("  size: %lu bytes\n", static_cast<unsigned long>(info.nFileSizeLow));
    DeleteFileW(path.ToWide().c_str());
    return saved && opened ? 0 : 1;
}
