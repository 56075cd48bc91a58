// BarCodeSettingBlock: the 3600-byte settings block of a barcode item, handed
// whole to the barcode plug-in's drawing and settings entry points.
//
// The program sets and saves only the barcode text and the four integers;
// the first 2304 bytes belong to the plug-in and are never saved.
#pragma once

#include <cstddef>

enum {
    BARCODE_PLUGIN_DATA_SIZE = 2304,
    BARCODE_TEXT_OFFSET = 2304,
    BARCODE_TEXT_SIZE = 1280,                   // text bytes plus the terminator
    BARCODE_TEXT_MAX = BARCODE_TEXT_SIZE - 1,   // 1279 bytes of text at most
    BARCODE_VALUES_OFFSET = 3584,
    BARCODE_BLOCK_SIZE = 3600
};

struct BarCodeSettingBlock {
    unsigned char pluginData[BARCODE_PLUGIN_DATA_SIZE]; // the plug-in's own data
    char text[BARCODE_TEXT_SIZE];                       // code page 936, NUL-terminated
    int values[4];                                      // the plug-in's integers, 3584..3599
};

static_assert(sizeof(int) == 4, "the block's integers are 32 bits");
static_assert(sizeof(BarCodeSettingBlock) == BARCODE_BLOCK_SIZE, "barcode block is 3600 bytes");
static_assert(offsetof(BarCodeSettingBlock, text) == BARCODE_TEXT_OFFSET, "barcode text at 2304");
static_assert(offsetof(BarCodeSettingBlock, values) == BARCODE_VALUES_OFFSET, "integers at 3584");
static_assert(offsetof(BarCodeSettingBlock, values[1]) == 3588, "second integer at 3588");
static_assert(offsetof(BarCodeSettingBlock, values[2]) == 3592, "third integer at 3592");
static_assert(offsetof(BarCodeSettingBlock, values[3]) == 3596, "fourth integer at 3596");
