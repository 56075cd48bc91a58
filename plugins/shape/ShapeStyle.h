// ShapeStyle: the meaning of a shape block's eight saved integers, and
// drawing it. The integers from 2304:
//   values[0]  kind (ShapeKind): 0 rectangle, the default
//   values[1]  line width in 0.01 mm; 0 is a hairline (one device pixel)
//   values[2]  line colour (0x00BBGGRR)
//   values[3]  fill colour (0x00BBGGRR), -1 for no fill
//   values[4]  line style: 0 solid, 1 dashed, 2 dotted
//   values[5]  corner radius of a rounded rectangle in 0.01 mm; 0 picks an
//              eighth of the shorter side
//   values[6], values[7]  not used, kept as they are
// A new item (0, 10, 0, -1, 0, 0, 0, 0) is a rectangle with a 0.1 mm black
// line and no fill.
#pragma once

#include "ShapeSettingBlock.h"
#include "CString.h"

#include <windows.h>

class CDC;

enum ShapeKind {
    SHAPE_RECTANGLE = 0,
    SHAPE_ROUNDED_RECTANGLE = 1,
    SHAPE_ELLIPSE = 2,
    SHAPE_HORIZONTAL_LINE = 3,
    SHAPE_VERTICAL_LINE = 4,
    SHAPE_FALLING_DIAGONAL = 5,   // top left to bottom right
    SHAPE_RISING_DIAGONAL = 6,    // bottom left to top right
    SHAPE_KIND_COUNT = 7
};

enum ShapeLineStyle { SHAPE_LINE_SOLID = 0, SHAPE_LINE_DASH = 1, SHAPE_LINE_DOT = 2, SHAPE_LINE_STYLE_COUNT = 3 };

enum { SHAPE_NO_FILL = -1, SHAPE_MAX_LINE_WIDTH = 10000 };

// The names the settings dialog lists, in ShapeKind and ShapeLineStyle order.
extern const char* const kShapeKindNames[SHAPE_KIND_COUNT];
extern const char* const kShapeLineStyleNames[SHAPE_LINE_STYLE_COUNT];

// Empty when the block describes a shape this plug-in draws, else the reason.
CString ShapeBlockProblem(const ShapeSettingBlock& block);
// Draws the block's shape inside rect (logical 0.01 mm, y upward): the whole
// line stays inside the rectangle. A bad block draws the notice.
void DrawShapeBlock(CDC* dc, const RECT& rect, const ShapeSettingBlock& block);
