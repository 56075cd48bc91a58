// The painters of the entry fields: edits, combo boxes, date-time pickers and
// IP-address controls. They draw the base frame; what differs is where it
// runs (under a buddy up-down, around a simple combo's edit), the drop
// button box, and which window's focus counts.
#pragma once

#include "CFlatSkinPainter.h"

class CFlatEditPainter : public CFlatSkinPainter {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawFrame(CDC& dc, const CRect& rect) override;

protected:
    // The up-down next in z-order whose buddy is this edit, or NULL.
    HWND BuddyUpDown() const;
};

// The edit of a simple combo box: its frame is drawn on the combo box.
class CFlatComboEditPainter : public CFlatEditPainter {
public:
    HWND GetFrameDC(HDC* dc, RECT* rect) override;
};

class CFlatComboPainter : public CFlatSkinPainter {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawFrame(CDC& dc, const CRect& rect) override;
    BOOL HasFocus() override;
};

class CFlatDateTimePainter : public CFlatComboPainter {
public:
    void DrawFrame(CDC& dc, const CRect& rect) override;
};

class CFlatIPAddressPainter : public CFlatSkinPainter {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL HasFocus() override;
};
