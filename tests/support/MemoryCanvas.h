// A 24-bit memory bitmap selected into a CDC, filled white, for drawing tests
// that read pixels back.
#pragma once

#include "CDC.h"

#include <cstdio>
#if __has_include("CScreenMapping.h")   // the framework tests have no document layer
#include "CScreenMapping.h"
#define MEMORY_CANVAS_SCREEN_MAPPING 1
#endif

class MemoryCanvas {
public:
    MemoryCanvas(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc.GetSafeHdc(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = SelectObject(m_dc.GetSafeHdc(), m_bitmap);
        for (int i = 0; i < width * height; ++i) m_bits[i] = 0xFFFFFF;
    }
    ~MemoryCanvas()
    {
        SelectObject(m_dc.GetSafeHdc(), m_old);
        DeleteObject(m_bitmap);
    }
    CDC* dc() { return &m_dc; }
    // Colour of a device pixel as a COLORREF.
    COLORREF Pixel(int x, int y) const
    {
        GdiFlush();
        DWORD v = m_bits[y * m_width + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
#ifdef MEMORY_CANVAS_SCREEN_MAPPING
    // Writes the pixels as a 32-bit BMP file (for a person to look at).
    bool SaveBmp(const char* path) const
    {
        GdiFlush();
        BITMAPFILEHEADER file = {};
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof(info);
        info.biWidth = m_width;
        info.biHeight = -m_height;
        info.biPlanes = 1;
        info.biBitCount = 32;
        DWORD bytes = static_cast<DWORD>(m_width * m_height * 4);
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof(file) + sizeof(info);
        file.bfSize = file.bfOffBits + bytes;
        FILE* out = std::fopen(path, "wb");
        if (!out) return false;
        std::fwrite(&file, sizeof(file), 1, out);
        std::fwrite(&info, sizeof(info), 1, out);
        std::fwrite(m_bits, 1, bytes, out);
        return std::fclose(out) == 0;
    }
    void UseScreenMapping() { CScreenMapping::Apply(&m_dc); }
#endif

private:
    int m_width, m_height;
    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
};
