// ShapeSettingBlock: the 2336-byte settings block of a shape item, handed
// whole to the shape plug-in's drawing and settings entry points.
//
// The program saves only the eight integers from offset 2304; their meaning
// and that of the first 2304 bytes are the plug-in's.
#pragma once

#include <cstddef>

enum {
    SHAPE_PLUGIN_DATA_SIZE = 2304,
    SHAPE_VALUES_OFFSET = 2304,
    SHAPE_VALUE_COUNT = 8,
    SHAPE_BLOCK_SIZE = 2336
};

struct ShapeSettingBlock {
    unsigned char pluginData[SHAPE_PLUGIN_DATA_SIZE]; // the plug-in's own data
    int values[SHAPE_VALUE_COUNT];                    // 2304..2335
};

static_assert(sizeof(int) == 4, "the block's integers are 32 bits");
static_assert(sizeof(ShapeSettingBlock) == SHAPE_BLOCK_SIZE, "shape block is 2336 bytes");
static_assert(offsetof(ShapeSettingBlock, values) == SHAPE_VALUES_OFFSET, "integers from 2304");
static_assert(offsetof(ShapeSettingBlock, values[1]) == 2308, "second integer at 2308");
static_assert(offsetof(ShapeSettingBlock, values[3]) == 2316, "fourth integer at 2316");
static_assert(offsetof(ShapeSettingBlock, values[7]) == 2332, "last integer at 2332");
