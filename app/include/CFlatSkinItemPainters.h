// The painters that draw more than a frame: the trackbar painter redraws the
// channel and the thumb; the header, tool-bar and tab painters redraw every
// item of their control and light the one item under the mouse. They draw on
// the control's client device context, which they take themselves.
#pragma once

#include "CFlatSkinPainter.h"

class CFlatTrackBarPainter : public CFlatSkinPainter {
public:
    void DrawFrame(CDC& dc, const CRect& rect) override;
    // The channel in client coordinates, in the orientation it is drawn.
    CRect GetChannel() const;

private:
    void DrawThumb(CDC& dc, const CRect& thumb);
};

// A painter that tracks the item under the cursor.
class CFlatItemPainter : public CFlatSkinPainter {
public:
    int m_hotItem = -1;     // the item under the cursor at the last drawing, -1 for none

    // Forgets the hot item when the control paints itself.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // FALSE only while this control is the hot one and the item under the
    // cursor is still the hot item.
    BOOL IsNotHot(POINT cursor) override;
    // The item under a point of the client area, -1 for none.
    virtual int ItemAt(POINT client) = 0;

protected:
    // The cursor in client coordinates.
    POINT ClientCursor() const;
};

class CFlatHeaderPainter : public CFlatItemPainter {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawFrame(CDC& dc, const CRect& rect) override;
    int ItemAt(POINT client) override;
};

class CFlatToolBarPainter : public CFlatItemPainter {
public:
    void DrawFrame(CDC& dc, const CRect& rect) override;
    int ItemAt(POINT client) override;
};

class CFlatTabPainter : public CFlatItemPainter {
public:
    enum Orientation { kTop = 0, kLeft = 1, kRight = 2, kBottom = 3 };

    void DrawFrame(CDC& dc, const CRect& rect) override;
    BOOL HasFocus() override { return FALSE; }
    int ItemAt(POINT client) override;
    Orientation GetOrientation() const;

private:
    void DrawTab(CDC& dc, CRect rect, int index, int selected, bool isSelected, bool hot);
};
