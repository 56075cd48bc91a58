// Entry points of a drawing plug-in.
//
// The program files a library that exports GetPluginName under its display
// name in one map per drawing kind whose marker export it has (ShapeDraw,
// TextDraw, BarCodeDraw, PicDraw). The device context is the class library's
// CDC object (layout frozen, exported from Framework.dll), so a plug-in built
// against the framework's headers draws through its members. Rectangles are
// in the context's logical coordinates: 0.01 mm, y growing upward (top is
// greater than bottom). Results of the drawing and settings entry points are
// not looked at.
#pragma once

#include "PluginCall.h"
#include "BarCodeSettingBlock.h"
#include "ShapeSettingBlock.h"

class CDC;

#define PLUGIN_ENTRY_SHAPE_DRAW "ShapeDraw"
#define PLUGIN_ENTRY_TEXT_DRAW "TextDraw"
#define PLUGIN_ENTRY_BARCODE_DRAW "BarCodeDraw"
#define PLUGIN_ENTRY_PIC_DRAW "PicDraw"
#define PLUGIN_ENTRY_SHAPE_SETTING "ShapeSetting"
#define PLUGIN_ENTRY_BARCODE_SETTING "BarCodeSetting"
#define PLUGIN_ENTRY_TEXT_SETTING "TextSetting"
#define PLUGIN_ENTRY_PIC_SETTING "PicSetting"
#define PLUGIN_ENTRY_DO_SETTING "DoSetting"

// Draws the shape that a ShapeSettingBlock describes into rect.
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeDraw(void* block, CDC* dc, RECT* rect);
// Draws the text at offset 2304 of a BarCodeSettingBlock as a barcode into rect.
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeDraw(void* block, CDC* dc, RECT* rect);
// Modal settings dialogs that edit the block in place and return when closed.
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeSetting(void* block);
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeSetting(void* block);
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL TextSetting(void* block);
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL PicSetting(void* block);
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL DoSetting(void* block);
// Markers: never called; their presence files the library under the kind.
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL TextDraw();
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL PicDraw();

// Pointer types of the entry points, from their declarations.
typedef decltype(&ShapeDraw) PFN_ShapeDraw;
typedef decltype(&BarCodeDraw) PFN_BarCodeDraw;
typedef decltype(&ShapeSetting) PFN_ShapeSetting;
typedef decltype(&BarCodeSetting) PFN_BarCodeSetting;
typedef decltype(&TextSetting) PFN_TextSetting;
typedef decltype(&PicSetting) PFN_PicSetting;
typedef decltype(&DoSetting) PFN_DoSetting;
typedef decltype(&TextDraw) PFN_TextDraw;
typedef decltype(&PicDraw) PFN_PicDraw;
