// CMetaFileDC: records drawing into an enhanced metafile.
//
// The output context is the metafile; the attribute context is the reference
// context given to CreateEnhanced (the screen when none is given), so that
// text measures and unit conversions are those of the reference device. The
// reference context's state is saved at CreateEnhanced and restored at
// CloseEnhanced: mapping modes and objects set while recording do not stay
// behind in it.
#pragma once

#include "CDC.h"

class FX_API CMetaFileDC : public CDC {
    DECLARE_DYNCREATE(CMetaFileDC)
public:
    CMetaFileDC();
    // Closes and discards a metafile that was not closed.
    ~CMetaFileDC() override;

    // fileName NULL: the metafile stays in memory. bounds in 0.01 mm (NULL:
    // GDI works them out). description: the creating program's name, or NULL.
    // Texts in code page 936. Fails when this already holds a context.
    BOOL CreateEnhanced(CDC* reference, const char* fileName, LPCRECT bounds, const char* description);
    // Ends the recording; the caller owns the handle (DeleteEnhMetaFile).
    HENHMETAFILE CloseEnhanced();

private:
    HDC m_hReference;         // the attribute context while recording
    bool m_bOwnReference;     // created here (no reference given): deleted at close
    int m_nReferenceState;    // SaveDC level of a reference context given by the caller
};
