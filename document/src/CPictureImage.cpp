#include "CPictureImage.h"
#include "CDC.h"
#include "CFile.h"
#include "CFileException.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>

CPictureImage::CPictureImage() : m_picture(nullptr) {}

CPictureImage::~CPictureImage()
{
    Free();
}

void CPictureImage::Free()
{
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

BOOL CPictureImage::Render(CDC* dc, const RECT& rect)
{
    if (!dc || !dc->GetSafeHdc() || !m_picture)
        return FALSE;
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
