// The painters of up-down controls and scroll-bar controls: flat arrow and
// thumb boxes. An up-down also continues its buddy's frame across itself and
// hands its hot state on to the buddy (or to the control it belongs to).
#pragma once

#include "CFlatSkinPainter.h"

class CFlatSpinPainter : public CFlatSkinPainter {
public:
    void DrawFrame(CDC& dc, const CRect& rect) override;
};

class CFlatScrollBarPainter : public CFlatSkinPainter {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawFrame(CDC& dc, const CRect& rect) override;
};
