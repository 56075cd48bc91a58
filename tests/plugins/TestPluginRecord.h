// What a test plug-in saw at its last calls, read back by the tests through
// the plug-in's extra export TestLastCall.
#pragma once

#include "DrawingPlugin.h"
#include "PluginEntry.h"

struct TestPluginRecord {
    int drawCalls;
    int settingCalls;
    const void* drawBlock;       // block handed to the last draw
    CDC* drawDC;                 // device context of the last draw
    RECT drawRect;               // rectangle of the last draw
    int textLength;              // barcode draws: bytes before the field's first NUL (1280: none)
    char text[BARCODE_TEXT_SIZE + 1]; // barcode draws: the text field, always terminated here
    void* settingBlock;          // block handed to the last settings call
};

#define TEST_ENTRY_LAST_CALL "TestLastCall"
VELLARY_PLUGIN_EXPORT TestPluginRecord* VELLARY_PLUGIN_CALL TestLastCall();
typedef decltype(&TestLastCall) PFN_TestLastCall;

// Test plug-ins' drawing: a barcode module is 125 units (4 screen pixels in
// the 0.01 mm screen mapping); a byte b draws a black bar of (b % 4 + 1)
// modules, then a white gap of one module, from the rectangle's left edge.
// The shape plug-in fills an ellipse with TEST_SHAPE_COLOR.
enum { TEST_BARCODE_MODULE = 125 };
#define TEST_SHAPE_COLOR RGB(0, 0, 255)
#define TEST_SETTINGS_TEXT "SETTINGS"
enum { TEST_SETTINGS_VALUE = 42 };
