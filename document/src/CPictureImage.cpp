#include "CPictureImage.h"
#include "CDC.h"
#include "CRect.h"
#include "CFile.h"
#include "CFileException.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

CPictureImage::CPictureImage() : m_picture(nullptr), m_scaled(NULL), m_scaledBits(nullptr), m_scaledSize() {}

CPictureImage::~CPictureImage()
{
    Free();
}

void CPictureImage::Free()
{
    FreeScaled();
    if (m_picture) {
        m_picture->Release();
        m_picture = nullptr;
    }
}

namespace {

// A movable block of length bytes for a stream; NULL when it cannot be had.
HGLOBAL NewBlock(int length, void** bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(length));
    if (!block)
        return NULL;
    *bytes = GlobalLock(block);
    if (!*bytes) {
        GlobalFree(block);
        return NULL;
    }
    return block;
}

} // namespace

BOOL CPictureImage::Load(const char* path)
{
    Free();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    try {
        ULONGLONG size = file.GetLength();
        if (size == 0 || size > static_cast<ULONGLONG>(INT_MAX))
            return FALSE;
        int length = static_cast<int>(size);
        // The file is read straight into the stream's block: one copy.
        void* target = nullptr;
        HGLOBAL block = NewBlock(length, &target);
        if (!block)
            return FALSE;
        int got = 0;
        try {
            while (got < length) {
                UINT n = file.Read(static_cast<BYTE*>(target) + got, static_cast<UINT>(length - got));
                if (n == 0) break;
                got += static_cast<int>(n);
            }
        } catch (...) {
            GlobalUnlock(block);
            GlobalFree(block);
            throw;
        }
        GlobalUnlock(block);
        file.Close();
        if (got <= 0) {
            GlobalFree(block);
            return FALSE;
        }
        Decode(block, got);
    } catch (const CFileException&) {
        file.Abort();
        Free();
    } catch (const std::bad_alloc&) {
        // A file too large to hold is a picture that cannot be loaded: the
        // item shows its failure text, and no paint ends in an exception.
        file.Abort();
        Free();
    }
    return m_picture != nullptr;
}

BOOL CPictureImage::LoadFromMemory(const void* bytes, int length)
{
    Free();
    if (!bytes || length <= 0)
        return FALSE;
    void* target = nullptr;
    HGLOBAL block = NewBlock(length, &target);
    if (!block)
        return FALSE;
    std::memcpy(target, bytes, static_cast<size_t>(length));
    GlobalUnlock(block);
    return Decode(block, length);
}

BOOL CPictureImage::Decode(HGLOBAL block, int length)
{
    // The stream frees the block when it is released.
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream)) || !stream) {
        GlobalFree(block);
        return FALSE;
    }
    IPicture* picture = nullptr;
    HRESULT hr = OleLoadPicture(stream, length, FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
    stream->Release();
    if (FAILED(hr) || !picture) {
        if (picture) picture->Release();
        return FALSE;
    }
    m_picture = picture;
    return TRUE;
}

void CPictureImage::FreeScaled()
{
    if (m_scaled)
        ::DeleteObject(m_scaled);
    m_scaled = NULL;
    m_scaledBits = nullptr;
    m_scaledSize = SIZE();
}

BOOL CPictureImage::SourcePixels(SIZE* size) const
{
    short type = PICTYPE_UNINITIALIZED;
    OLE_HANDLE handle = 0;
    DWORD attributes = 0;
    // A picture with transparent parts keeps drawing itself over what lies under it.
    if (!m_picture || FAILED(m_picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
        FAILED(m_picture->get_Attributes(&attributes)) || (attributes & PICTURE_TRANSPARENT) ||
        FAILED(m_picture->get_Handle(&handle)) || !handle)
        return FALSE;
    BITMAP bitmap = {};
    if (!::GetObjectW(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle)), sizeof(bitmap), &bitmap))
        return FALSE;
    size->cx = bitmap.bmWidth;
    size->cy = bitmap.bmHeight;
    return TRUE;
}

namespace {

BITMAPINFOHEADER ScaledHeader(int width, int height)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;   // bottom-up
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    return header;
}

} // namespace

BOOL CPictureImage::MakeScaled(int width, int height)
{
    if (m_scaled && m_scaledSize.cx == width && m_scaledSize.cy == height)
        return TRUE;
    FreeScaled();
    OLE_XSIZE_HIMETRIC sourceWidth = 0;
    OLE_YSIZE_HIMETRIC sourceHeight = 0;
    if (FAILED(m_picture->get_Width(&sourceWidth)) || FAILED(m_picture->get_Height(&sourceHeight)))
        return FALSE;
    BITMAPINFOHEADER header = ScaledHeader(width, height);
    void* bits = nullptr;
    HBITMAP scaled = ::CreateDIBSection(NULL, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, NULL, 0);
    if (!scaled)
        return FALSE;
    HDC memory = ::CreateCompatibleDC(NULL);
    if (!memory) {
        ::DeleteObject(scaled);
        return FALSE;
    }
    HGDIOBJ before = ::SelectObject(memory, scaled);
    ::PatBlt(memory, 0, 0, width, height, WHITENESS);
    // Averaged down, not sampled: thin lines and small print survive.
    ::SetStretchBltMode(memory, HALFTONE);
    ::SetBrushOrgEx(memory, 0, 0, nullptr);
    RECT bounds = {0, 0, width, height};
    HRESULT hr = m_picture->Render(memory, 0, 0, width, height, 0, sourceHeight, sourceWidth, -sourceHeight, &bounds);
    ::GdiFlush();
    ::SelectObject(memory, before);
    ::DeleteDC(memory);
    if (FAILED(hr)) {
        ::DeleteObject(scaled);
        return FALSE;
    }
    m_scaled = scaled;
    m_scaledBits = bits;
    m_scaledSize.cx = width;
    m_scaledSize.cy = height;
    return TRUE;
}

BOOL CPictureImage::Render(CDC* dc, const RECT& rect)
{
    if (!dc || !dc->GetSafeHdc() || !m_picture)
        return FALSE;
    if (dc->IsPrinting()) {
        // The rectangle's size in the device's pixels.
        CRect device(rect);
        dc->LPtoDP(&device);
        int width = std::abs(device.Width()), height = std::abs(device.Height());
        SIZE source = {};
        // A source smaller than its printed size goes at its own size, once,
        // and the device stretches it.
        if (width > 0 && height > 0 && SourcePixels(&source) &&
            static_cast<long long>(width) * height > static_cast<long long>(source.cx) * source.cy) {
            width = source.cx;
            height = source.cy;
        }
        if (width > 0 && height > 0 && source.cx > 0 && MakeScaled(width, height)) {
            BITMAPINFOHEADER header = ScaledHeader(width, height);
            int done = ::StretchDIBits(dc->GetSafeHdc(), rect.left, rect.top, rect.right - rect.left,
                                       rect.bottom - rect.top, 0, 0, width, height, m_scaledBits,
                                       reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY);
            return done != 0 && done != static_cast<int>(GDI_ERROR);
        }
    }
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (FAILED(m_picture->get_Width(&width)) || FAILED(m_picture->get_Height(&height)))
        return FALSE;
    // The picture's own coordinates run upward: the source starts at its
    // height and has a negative extent, so the picture comes out upright.
    HRESULT hr = m_picture->Render(dc->GetSafeHdc(), rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top,
                                   0, height, width, -height, &rect);
    return SUCCEEDED(hr);
}
