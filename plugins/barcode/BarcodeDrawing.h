// Drawing a barcode block into a device context as vectors: Zint's
// rectangles, hexagons, rings and texts become filled GDI shapes in the
// context's logical 0.01 mm units, y growing upward.
#pragma once

#include "BarCodeSettingBlock.h"

#include <windows.h>

class CDC;
class CBarcodeSymbol;

// 1D symbols fill the rectangle (bars across its width, the text under
// them); 2D symbols stay square and centred. A block that cannot be encoded
// draws the notice with its reason instead.
void DrawBarcodeBlock(CDC* dc, const RECT& rect, const BarCodeSettingBlock& block);
void DrawBarcodeSymbol(CDC* dc, const RECT& rect, const CBarcodeSymbol& symbol);
