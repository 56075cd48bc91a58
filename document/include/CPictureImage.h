// CPictureImage: one decoded picture (BMP, JPEG or GIF) through the platform's
// picture decoder, drawn stretched into a rectangle.
#pragma once

#include "CString.h"

#include <windows.h>

struct IPicture;
class CDC;

class CPictureImage {
public:
    CPictureImage();
    virtual ~CPictureImage();

    // Releases the picture, if any.
    void Free();

    // Decodes the picture file at path (code page 936). TRUE when a picture
    // resulted; the picture held before is released in every case.
    BOOL Load(const char* path);

    // Decodes a picture from length bytes. TRUE when a picture resulted; the
    // picture held before is released in every case, and no bytes (NULL or a
    // length below 1) is a failure.
    BOOL LoadFromMemory(const void* bytes, int length);

    // Draws the whole picture stretched to fill rect (logical units of dc),
    // without keeping its proportions. FALSE without a context, without a
    // picture, or when the platform cannot draw it. A printing context (a
    // printer, a recorded page) gets a copy scaled once to the rectangle's
    // device pixels (or the source's own, when they are fewer), kept until
    // the size or the picture changes, so a run sends the printed area and
    // not the source's pixels, and no page holds a decoded copy of its own.
    BOOL Render(CDC* dc, const RECT& rect);

    BOOL HasPicture() const { return m_picture != nullptr; }

    IPicture* m_picture;   // the decoded picture, or NULL

private:
    // Decodes the bytes of a movable block, which the decoder's stream frees.
    BOOL Decode(HGLOBAL block, int length);
    // The picture scaled to width x height device pixels (24-bit, bottom-up),
    // made when the size differs from the copy held.
    BOOL MakeScaled(int width, int height);
    void FreeScaled();
    // The source's size in pixels; FALSE for a picture that is no bitmap or
    // has transparent parts.
    BOOL SourcePixels(SIZE* size) const;

    HBITMAP m_scaled;      // the printed-size copy, or NULL
    void* m_scaledBits;    // its pixels (owned by the bitmap)
    SIZE m_scaledSize;

    CPictureImage(const CPictureImage&) = delete;
    CPictureImage& operator=(const CPictureImage&) = delete;
};
