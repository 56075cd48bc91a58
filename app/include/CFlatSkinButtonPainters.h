// The painters of buttons: push buttons get flat frames (three for the
// default button), check boxes a flat box and radio buttons a flat ring
// around the mark the control drew. Check boxes and radios never count the
// focus, so they light only while the mouse is over them.
#pragma once

#include "CFlatSkinPainter.h"

class CFlatButtonPainter : public CFlatSkinPainter {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawFrame(CDC& dc, const CRect& rect) override;
};

class CFlatCheckBoxPainter : public CFlatButtonPainter {
public:
    void DrawFrame(CDC& dc, const CRect& rect) override;
    BOOL HasFocus() override { return FALSE; }

protected:
    // The top of the 13-pixel box (or ring) by the vertical alignment style.
    int MarkTop(const CRect& rect) const;
};

class CFlatRadioPainter : public CFlatCheckBoxPainter {
public:
    void DrawFrame(CDC& dc, const CRect& rect) override;
};
