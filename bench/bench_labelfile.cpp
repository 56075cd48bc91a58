// Label files with a data table of 10,000, 100,000 and 1,000,000 records x 20
// columns, against the raw speed of the same bytes: for each size, the raw
// write and read of the file's bytes with CreateFileW/WriteFile/ReadFile in
// 1 MiB pieces, then the document's load and save of that file, each with its
// ratio to raw (best of three runs), the peak working set of the loaded
// table, the time that the table's memory costs by itself, and the time to
// delete every record one by one (from the front, the back and the middle;
// best of two runs).
//
// The parent builds and saves each table; a child process of its own measures
// it, so the peak working set is the loaded table's and not the builder's,
// and the raw and the document's figures come from the same process and run.
// Run: cmake/wine-run.sh build/bin/bench_labelfile.exe [records...]
#include "CVellaryDoc.h"

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kColumns = 20;
const DWORD kPiece = 1 << 20;
const int kRuns = 3;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Megabytes(ULONGLONG bytes) { return bytes / (1024.0 * 1024.0); }

PROCESS_MEMORY_COUNTERS Memory()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

ULONGLONG FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA info = {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info)) return 0;
    return (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

void BuildAndSave(int records, const CString& path)
{
    CVellaryDoc doc;
    doc.OnNewDocument();
    for (int c = 0; c < kColumns; ++c) {
        CString name;
        name.Format("列%d", c);
        doc.AddDataColumn(name, c);
    }
    CString text;
    for (int r = 1; r <= records; ++r) {
        text.Format("记录 %d 的文字", r);
        for (int c = 0; c < kColumns; ++c) doc.AppendDataCell(CString(), c, text, r);
    }
    if (!doc.OnSaveDocument(path)) std::exit(2);
}

// Raw write: the file's own bytes, read piece by piece from the saved file
// (not timed) and written to a new file with WriteFile (timed, with the
// create and the close).
double RawWrite(const std::wstring& from, const std::wstring& to, std::vector<char>& piece)
{
    HANDLE in = CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    double start = Now();
    HANDLE out = CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    double timed = Now() - start;
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(in, piece.data(), kPiece, &got, nullptr) || got == 0) break;
        start = Now();
        DWORD written = 0;
        WriteFile(out, piece.data(), got, &written, nullptr);
        timed += Now() - start;
    }
    start = Now();
    CloseHandle(out);
    timed += Now() - start;
    CloseHandle(in);
    return timed;
}

double RawRead(const std::wstring& path, std::vector<char>& piece)
{
    double start = Now();
    HANDLE in = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD got = 0;
    while (ReadFile(in, piece.data(), kPiece, &got, nullptr) && got > 0) {}
    CloseHandle(in);
    return Now() - start;
}

bool SameBytes(const std::wstring& a, const std::wstring& b, std::vector<char>& pieceA)
{
    std::vector<char> pieceB(kPiece);
    HANDLE fa = CreateFileW(a.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE fb = CreateFileW(b.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    bool same = fa != INVALID_HANDLE_VALUE && fb != INVALID_HANDLE_VALUE;
    while (same) {
        DWORD ga = 0, gb = 0;
        ReadFile(fa, pieceA.data(), kPiece, &ga, nullptr);
        ReadFile(fb, pieceB.data(), kPiece, &gb, nullptr);
        same = ga == gb && memcmp(pieceA.data(), pieceB.data(), ga) == 0;
        if (ga == 0) break;
    }
    CloseHandle(fa);
    CloseHandle(fb);
    return same;
}

// What the memory of a table costs before anything is put in it: the pages
// committed and touched once.
double TouchFreshMemory(SIZE_T bytes)
{
    double start = Now();
    char* memory = static_cast<char*>(VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!memory) return 0;
    for (SIZE_T i = 0; i < bytes; i += 4096) memory[i] = 1;
    double seconds = Now() - start;
    VirtualFree(memory, 0, MEM_RELEASE);
    return seconds;
}

enum Order { kFront, kBack, kMiddle };

// Deletes every record one by one, as the data view does: the key is read
// from the first column's cell at a position, the record deleted by key.
double DeleteAll(CVellaryDoc& doc, Order order, SIZE_T* fifthLeft = nullptr)
{
    double start = Now();
    int fifth = doc.GetRecordCount() / 5;
    for (int left = doc.GetRecordCount(); left > 0; --left) {
        if (left == fifth && fifthLeft) *fifthLeft = Memory().WorkingSetSize;
        int position = order == kFront ? 0 : order == kBack ? left - 1 : left / 2;
        int key = 0;
        doc.GetDataCellKeyAt(0, position, &key);
        if (!doc.DeleteRecord(key)) std::exit(3);
    }
    double seconds = Now() - start;
    if (doc.GetRecordCount() != 0) std::exit(4);
    return seconds;
}

// The child: every figure of one table, written to the report file.
int Measure(int records, const CString& path, const CString& reportPath)
{
    std::wstring file = path.ToWide();
    std::wstring raw = file + L".raw";
    std::wstring saved = file + L".saved.vly";
    std::vector<char> piece(kPiece);
    ULONGLONG size = FileSize(file);

    // Every time is the best of kRuns, the machine being shared.
    double rawWrite = 1e9, rawRead = 1e9, load = 1e9, save = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        rawWrite = std::min(rawWrite, RawWrite(file, raw, piece));
        rawRead = std::min(rawRead, RawRead(raw, piece));
    }
    DeleteFileW(raw.c_str());

    SIZE_T before = Memory().WorkingSetSize;
    CVellaryDoc doc;
    double start = Now();
    BOOL opened = doc.OnOpenDocument(path);
    load = Now() - start;
    PROCESS_MEMORY_COUNTERS afterLoad = Memory();
    int loaded = doc.GetRecordCount();

    bool same = true;
    for (int run = 0; run < kRuns; ++run) {
        start = Now();
        BOOL stored = doc.OnSaveDocument(CString::FromWide(saved.c_str()));
        save = std::min(save, Now() - start);
        same = same && stored && SameBytes(file, saved, piece);
        DeleteFileW(saved.c_str());
    }
    for (int run = 1; run < kRuns; ++run) {
        CVellaryDoc again;
        start = Now();
        again.OnOpenDocument(path);
        load = std::min(load, Now() - start);
    }
    SIZE_T table = afterLoad.PeakWorkingSetSize - before;
    double touch = TouchFreshMemory(table);

    double deletes[3];
    SIZE_T fifthLeft = 0;
    deletes[kFront] = DeleteAll(doc, kFront, &fifthLeft);
    SIZE_T emptied = Memory().WorkingSetSize;
    for (Order order : {kFront, kBack, kMiddle}) {
        for (int run = order == kFront ? 1 : 0; run < 2; ++run) {   // the best of two
            CVellaryDoc again;
            if (!again.OnOpenDocument(path)) return 5;
            double seconds = DeleteAll(again, order);
            deletes[order] = run == 0 ? seconds : std::min(deletes[order], seconds);
        }
    }

    FILE* report = _wfopen(reportPath.ToWide().c_str(), L"a");
    if (!report) return 6;
    std::fprintf(report, "%d records x %d columns: file %.1f MB (%s, %d records loaded, saved again %s)\n", records,
                 kColumns, Megabytes(size), opened ? "opened" : "OPEN FAILED", loaded,
                 same ? "byte for byte the same" : "DIFFERENT");
    std::fprintf(report, "  raw write %7.3f s  raw read %7.3f s  (CreateFileW/WriteFile/ReadFile, 1 MiB pieces)\n",
                 rawWrite, rawRead);
    std::fprintf(report, "  save      %7.3f s  = %5.2f x raw write\n", save, save / rawWrite);
    std::fprintf(report, "  load      %7.3f s  = %5.2f x raw read\n", load, load / rawRead);
    std::fprintf(report, "  peak working set %.1f MB, %.1f MB before the load: the loaded table %.1f MB = %.2f x file\n",
                 Megabytes(afterLoad.PeakWorkingSetSize), Megabytes(before), Megabytes(table), table / (double)size);
    std::fprintf(report, "  (committing and touching %.1f MB of fresh memory alone takes %.3f s = %.2f x raw read)\n",
                 Megabytes(table), touch, touch / rawRead);
    std::fprintf(report, "  delete every record one by one: from the front %.3f s, from the back %.3f s, "
                         "from the middle %.3f s\n",
                 deletes[kFront], deletes[kBack], deletes[kMiddle]);
    std::fprintf(report, "  working set with the table loaded %.1f MB, with a fifth of the records left %.1f MB, "
                         "after deleting every record %.1f MB\n",
                 Megabytes(afterLoad.WorkingSetSize), Megabytes(fifthLeft), Megabytes(emptied));
    std::fprintf(report, "#delete %d %.6f %.6f %.6f\n", records, deletes[kFront], deletes[kBack], deletes[kMiddle]);
    std::fclose(report);
    return opened && same ? 0 : 1;
}

int RunChild(const std::wstring& arguments)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(self, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc == 5 && std::wstring(argv[1]) == L"measure")
        return Measure(_wtoi(argv[2]), CString::FromWide(argv[3]), CString::FromWide(argv[4]));

    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(_wtoi(argv[i]));
    if (sizes.empty()) sizes = {10000, 100000, 1000000};

    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    std::wstring file = std::wstring(folder) + L"bench_labelfile.vly";
    std::wstring report = std::wstring(folder) + L"bench_labelfile.txt";
    DeleteFileW(report.c_str());

    int failures = 0;
    for (int records : sizes) {
        BuildAndSave(records, CString::FromWide(file.c_str()));
        int code = RunChild(L"measure " + std::to_wstring(records) + L" \"" + file + L"\" \"" + report + L"\"");
        if (code != 0) {
            std::printf("%d records: the measuring process failed (%d)\n", records, code);
            ++failures;
        }
        DeleteFileW(file.c_str());
    }

    FILE* in = _wfopen(report.c_str(), L"r");
    std::vector<std::vector<double>> deletes;   // records, front, back, middle
    char line[512];
    while (in && std::fgets(line, sizeof line, in)) {
        int records;
        double front, back, middle;
        if (std::sscanf(line, "#delete %d %lf %lf %lf", &records, &front, &back, &middle) == 4)
            deletes.push_back({static_cast<double>(records), front, back, middle});
        else
            std::fputs(line, stdout);
    }
    if (in) std::fclose(in);
    DeleteFileW(report.c_str());
    for (size_t i = 1; i < deletes.size(); ++i) {
        const std::vector<double>& small = deletes[i - 1];
        const std::vector<double>& large = deletes[i];
        std::printf("deleting every record, %.0f against %.0f records: %.1f x (front), %.1f x (back), %.1f x (middle)\n",
                    large[0], small[0], large[1] / small[1], large[2] / small[2], large[3] / small[3]);
    }
    return failures ? 1 : 0;
}
