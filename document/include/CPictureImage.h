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
    // picture, or when the platform cannot draw it.
    BOOL Render(CDC* dc, const RECT& rect);

    BOOL HasPicture() const { return m_picture != nullptr; }

    IPicture* m_picture;   // the decoded picture, or NULL

private:
    // Decodes the bytes of a movable block, which the decoder's stream frees.
    BOOL Decode(HGLOBAL block, int length);

    CPictureImage(const CPictureImage&) = delete;
    CPictureImage& operator=(const CPictureImage&) = delete;
};
