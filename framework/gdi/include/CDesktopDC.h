// CDesktopDC: the screen's device context, for code that needs one without a
// window (measuring text, a reference for metafiles, compatible bitmaps).
#pragma once

#include "CDC.h"

class FX_API CDesktopDC : public CDC {
public:
    CDesktopDC();            // GetDC(NULL); m_hDC stays NULL if that fails
    ~CDesktopDC() override;  // ReleaseDC
};
