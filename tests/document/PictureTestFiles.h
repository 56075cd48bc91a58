// Small picture files for the picture store, picture object and picture item
// tests, and a scratch folder to put them in. Every picture is two-coloured:
// one colour in its top half, another in its bottom half, so a drawing shows
// both whether it fills its rectangle and whether it is upright.
#pragma once

#include "CString.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace picture_files {

// A 24-bit BMP file of width x height pixels, written by hand; with noise,
// the low five bits of every channel are scrambled (no compressor shrinks it).
inline std::string Bmp(int width, int height, COLORREF top, COLORREF bottom, bool noise = false)
{
    unsigned seed = 12345;
    const int stride = (width * 3 + 3) & ~3;
    const int imageSize = stride * height;
    std::string bytes(54 + imageSize, '\0');
    auto put32 = [&](int at, unsigned v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<unsigned>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<unsigned>(width));
    put32(22, static_cast<unsigned>(height));   // positive: rows bottom-up
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, static_cast<unsigned>(imageSize));
    for (int row = 0; row < height; ++row) {
        // File row 0 is the picture's bottom row.
        COLORREF c = row < height / 2 ? bottom : top;
        for (int x = 0; x < width; ++x) {
            int at = 54 + row * stride + x * 3;
            unsigned scramble = 0;
            if (noise) {
                seed = seed * 1103515245u + 12345u;
                scramble = seed >> 8;
            }
            bytes[at] = static_cast<char>(GetBValue(c) ^ (scramble & 0x1F));
            bytes[at + 1] = static_cast<char>(GetGValue(c) ^ ((scramble >> 5) & 0x1F));
            bytes[at + 2] = static_cast<char>(GetRValue(c) ^ ((scramble >> 10) & 0x1F));
        }
    }
    return bytes;
}

// A 16 x 16 JPEG: red above, blue below (made once with ImageMagick).
const unsigned char kJpegBytes[] = {
  0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01,
  0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43,
  0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
  0x01, 0x01, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10, 0x03,
  0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00,
  0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0xff, 0xc4, 0x00, 0x14,
  0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4, 0x00, 0x17, 0x01, 0x01,
  0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x0b, 0x09, 0x0a, 0xff, 0xc4, 0x00, 0x14, 0x11,
  0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00,
  0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x8b, 0xec, 0xa7, 0x77, 0xf0,
  0x02, 0x43, 0xaa, 0xa0, 0x9a, 0xf8, 0x0f, 0xff, 0xd9
};
const COLORREF kJpegTop = RGB(255, 0, 0), kJpegBottom = RGB(0, 0, 255);

// A 16 x 16 GIF: green above, magenta below.
const unsigned char kGifBytes[] = {
  0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x10, 0x00, 0xf0, 0x00,
  0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00,
  0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x10, 0x00,
  0x00, 0x02, 0x14, 0x84, 0x8f, 0xa9, 0xcb, 0xed, 0x0f, 0xa3, 0x9c, 0x2c,
  0xd8, 0x8b, 0xb3, 0xde, 0xbc, 0xfb, 0x0f, 0x86, 0xe2, 0xc8, 0x15, 0x00,
  0x3b
};
const COLORREF kGifTop = RGB(0, 255, 0), kGifBottom = RGB(255, 0, 255);

inline std::string Jpeg() { return std::string(reinterpret_cast<const char*>(kJpegBytes), sizeof(kJpegBytes)); }
inline std::string Gif() { return std::string(reinterpret_cast<const char*>(kGifBytes), sizeof(kGifBytes)); }

// Colours equal within a small tolerance (JPEG is lossy by one or two steps).
inline bool Near(COLORREF a, COLORREF b, int tolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// A scratch folder under the temporary folder, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static int serial = 0;
        m_folder = std::wstring(temp) + L"vellary-pictures-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                   std::to_wstring(++serial);
        CreateDirectoryW(m_folder.c_str(), nullptr);
    }
    ~ScratchFolder()
    {
        for (const std::wstring& file : m_files) DeleteFileW(file.c_str());
        RemoveDirectoryW(m_folder.c_str());
    }
    // The code page 936 path of a file in the folder.
    CString Path(const char* name) const
    {
        return CString::FromWide(m_folder.c_str()) + "\\" + name;
    }
    // Writes a file (replacing one of the same name) and returns its path.
    CString Write(const char* name, const std::string& bytes)
    {
        CString path = Path(name);
        std::wstring wide = path.ToWide();
        HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (h != INVALID_HANDLE_VALUE) {
            WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            CloseHandle(h);
        }
        m_files.push_back(wide);
        return path;
    }
    static void Delete(const CString& path) { DeleteFileW(path.ToWide().c_str()); }
    // Moves a file's modification time by seconds (negative: into the past).
    static void ShiftTime(const CString& path, int seconds)
    {
        HANDLE h = CreateFileW(path.ToWide().c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        FILETIME t;
        GetFileTime(h, nullptr, nullptr, &t);
        ULARGE_INTEGER v;
        v.LowPart = t.dwLowDateTime;
        v.HighPart = t.dwHighDateTime;
        v.QuadPart += static_cast<LONGLONG>(seconds) * 10000000LL;
        t.dwLowDateTime = v.LowPart;
        t.dwHighDateTime = v.HighPart;
        SetFileTime(h, nullptr, nullptr, &t);
        CloseHandle(h);
    }
    static FILETIME Time(const CString& path)
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExW(path.ToWide().c_str(), GetFileExInfoStandard, &data);
        return data.ftLastWriteTime;
    }
    static void SetTime(const CString& path, FILETIME t)
    {
        HANDLE h = CreateFileW(path.ToWide().c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        SetFileTime(h, nullptr, nullptr, &t);
        CloseHandle(h);
    }

private:
    std::wstring m_folder;
    std::vector<std::wstring> m_files;
};

} // namespace picture_files
