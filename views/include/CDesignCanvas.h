// CDesignCanvas: the design view's canvas drawn into any CDC in the 0.01 mm
// mapping (y up): the two 10 mm ruler strips with ticks and numbers, the
// label sheet with its shadow and background picture, the dot grid and the
// items. It has no window; the design view draws through it on the screen
// and when it prints one label.
//
// Geometry, with w, h the label size, z the zoom and every product truncated:
// canvas C = (0, 0, (w + 2000)z, -(h + 2000)z); the rulers are A = 1000z wide
// along the top and left; the label L is C deflated by A on every side.
#pragma once

#include "CRect.h"

#include <windows.h>

class CDC;
class CPictureImage;
class CVellaryDoc;

class CDesignCanvas {
public:
    CDesignCanvas();

    // What to draw.
    CVellaryDoc* m_doc;            // label size and items; not owned
    CPictureImage* m_background;   // drawn stretched over the sheet; not owned, may be NULL
    double m_zoom;
    int m_gridStep;                // 0.01 mm between grid dots (scaled by the zoom)
    // The part of the canvas that can be seen, in the context's logical units:
    // ticks, numbers and grid dots outside it are not drawn. Empty: no limit.
    CRect m_visible;

    static CRect CanvasRect(int labelWidth, int labelHeight, double zoom);
    int RulerWidth() const;        // A = 1000z
    CRect Canvas() const;          // C of the document's label
    // The page tracker's logical rectangle: rulers and label.
    CRect PageRect() const;

    // Canvas logical units and canvas pixels through the screen mapping
    // (origin at the canvas's top-left corner).
    static CRect ToPixels(const CRect& logical);
    static CPoint ToLogical(CPoint pixels);

    // The screen canvas in the order the view paints it (no handles).
    void DrawScreen(CDC* dc, bool showGrid);
    void DrawRulers(CDC* dc, CRect canvas);
    // The face of the rulers' numbers at this zoom (0.01 mm): the platform's
    // screen face, 4 mm high, its em at least kMinRulerEmPixels on the screen
    // so that the digits stay at least 8 pixels high. Numbers that would
    // touch their neighbours show every second one.
    LOGFONTW RulerFont() const;
    static const int kMinRulerEmPixels = 11;
    // printing: rect is the label itself, else the canvas around it.
    void DrawLabelSheet(CDC* dc, CRect rect, bool printing);
    void DrawGrid(CDC* dc, CRect canvas);
    // Items head to tail (later ones on top). On the screen each records its
    // canvas pixels, whatever the context's viewport origin.
    void DrawItems(CDC* dc, CRect rect, bool printing);
    // One label centred on the printable area of dc (0.01 mm, MM_HIMETRIC).
    void DrawForPrinter(CDC* dc);
    // The label's rectangle that DrawForPrinter uses on a printable area of
    // width x height (0.01 mm).
    CRect PrintedLabelRect(int printableWidth, int printableHeight) const;

private:
    int Scaled(double length) const { return static_cast<int>(length * m_zoom); }
    bool Unlimited() const { return m_visible.IsRectNull(); }
    // The visible span of logical x (left to right) and of logical y (top to bottom, y up).
    int VisibleLeft() const;
    int VisibleRight() const;
    int VisibleTop() const;
    int VisibleBottom() const;
};
