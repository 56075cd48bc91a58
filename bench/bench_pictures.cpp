// A print run of 10,000 labels whose picture box is bound to three picture
// files (and to the same three embedded in the document's store), drawn into
// a memory context. "alternating" records name a different file on every
// label, so every draw decodes; "grouped" records repeat a file for a run of
// labels, so an unchanged file is decoded once per run.
// Run: cmake/wine-run.sh build/bin/bench_pictures.exe
#include "CPictureItem.h"
#include "CVellaryDoc.h"
#include "CDC.h"
#include "CScreenMapping.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kLabels = 10000;

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A 24-bit BMP of width x height in one colour.
std::string Bmp(int width, int height, COLORREF colour)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 320 gives 960 with no padding, 321
    // would give 963 rounded up to 964.
    const int stride = (width * 3 + 3) & ~3;
    // The pixels start after a 14-byte file header and a 40-byte info header, so 320 x 240 takes
    // 54 + 960 * 240 = 230,454 bytes. Header fields not set below stay zero, which for the
    // compression field means BI_RGB.
    std::string bytes(54 + stride * height, '\0');
    // Writes the value low byte first, as the BMP headers need. The plane and bit counts are
    // 16-bit fields, and their small values fit in the single bytes set directly.
    auto put32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<unsigned>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<unsigned>(width));
    put32(22, static_cast<unsigned>(height));
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int at = 54 + y * stride + x * 3;
            // Pixels are stored blue, green, red. Blue varies with x and green with y in a pattern
            // that repeats every 64 pixels, while red stays constant.
            bytes[at] = static_cast<char>(GetBValue(colour) ^ (x & 0x3F));
            bytes[at + 1] = static_cast<char>(GetGValue(colour) ^ (y & 0x3F));
            bytes[at + 2] = static_cast<char>(GetRValue(colour));
        }
    return bytes;
}

// An existing file of the same name is overwritten. The handle is opened without sharing, so it
// must be closed before anything else can read the file. The caller deletes the file.
CString WriteTemp(const char* name, const std::string& bytes)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    CString path = CString::FromWide(temp) + name;
    HANDLE h = CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return path;
}

// Draws one label per record and returns the seconds taken.
double PrintRun(CDC& dc, const std::vector<CString>& records)
{
    // One item draws the whole run, so what it keeps from one label is there for the next; a new
    // run starts with a new item. Its setup stays outside the timing.
    CPictureItem item;
    item.m_dataSource = DATA_SOURCE_TABLE;
    item.m_designMode = FALSE;
    item.m_left = 0;
    item.m_top = 0;
    item.m_width = 10000;
    item.m_height = 7500;
    auto start = std::chrono::steady_clock::now();
    for (const CString& record : records)
        item.Draw(&dc, CRect(0, 0, 10000, -7500), 1.0, record);
    return Seconds(start);
}

// Needs three names. The index goes 0, 1, 2, 0, so neighbouring labels never share a file.
std::vector<CString> Alternating(const CString* names)
{
    std::vector<CString> records;
    for (int i = 0; i < kLabels; ++i) records.push_back(names[i % 3]);
    return records;
}

std::vector<CString> Grouped(const CString* names)
{
    std::vector<CString> records;
    // The division cuts the run into three blocks: i = 3333 gives 9999 / 10000 = 0 and i = 3334
    // gives 1, so the blocks hold 3334, 3333 and 3333 labels.
    for (int i = 0; i < kLabels; ++i) records.push_back(names[i * 3 / kLabels]);
    return records;
}

} // namespace

int main()
{
    CVellaryDoc doc;
    const COLORREF colours[3] = {RGB(200, 40, 40), RGB(40, 200, 40), RGB(40, 40, 200)};
    CString files[3], embedded[3];
    for (int i = 0; i < 3; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "bench_pictures_%d.bmp", i);
        files[i] = WriteTemp(name, Bmp(320, 240, colours[i]));
        doc.m_resources.AddResource(files[i]);
        embedded[i] = CString("resource://") + files[i];
    }

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 320;
    // A negative height makes the bitmap top-down, with its first row at the top.
    info.bmiHeader.biHeight = -240;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // A new memory context holds only a 1 x 1 monochrome bitmap, so the colour bitmap must be
    // selected before drawing. The old one is kept to be put back at the end.
    HGDIOBJ old = SelectObject(dc.GetSafeHdc(), bitmap);
    CScreenMapping::Apply(&dc);

    std::printf("%d labels, picture box bound to 3 files of 320 x 240 (%u bytes each)\n", kLabels,
                static_cast<unsigned>(Bmp(320, 240, 0).size()));
    // The four record lists are built here, before any run is timed.
    const struct { const char* what; std::vector<CString> records; } runs[] = {
        {"files, alternating (a decode per label)", Alternating(files)},
        {"files, grouped (a decode per run of equal names)", Grouped(files)},
        {"store, alternating (a decode per label)", Alternating(embedded)},
        {"store, grouped (a decode per run of equal names)", Grouped(embedded)},
    };
    for (const auto& run : runs) {
        double s = PrintRun(dc, run.records);
        std::printf("  %-50s %8.3f s  %8.4f ms/label\n", run.what, s, 1000.0 * s / kLabels);
    }

    // The bitmap has to leave the context first, because GDI does not delete a bitmap that is
    // still selected.
    SelectObject(dc.GetSafeHdc(), old);
    DeleteObject(bitmap);
    for (const CString& f : files) DeleteFileW(f.ToWide().c_str());
    return 0;
}
