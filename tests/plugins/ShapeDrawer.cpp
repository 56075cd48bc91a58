// A shape drawing plug-in for the tests: fills an ellipse in the rectangle.
#include "TestPluginRecord.h"
#include "CDC.h"
#include "CBrush.h"
#include "CPen.h"

#include <cstring>

namespace {
// Static storage starts zeroed, so both call counts begin at 0 when the library loads.
TestPluginRecord g_record;
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    const char name[] = "基本图形绘制引擎";
    // sizeof counts the terminating zero, so a buffer too small for name and terminator is left
    // untouched.
    if (static_cast<int>(sizeof(name)) > size)
        return 0;
    std::memcpy(buffer, name, sizeof(name));
    return 1;
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeDraw(void* block, CDC* dc, RECT* rect)
{
    ++g_record.drawCalls;
    g_record.drawBlock = block;
    g_record.drawDC = dc;
    // Copied by value, so it stays readable after the caller's rectangle is gone.
    g_record.drawRect = *rect;
    CBrush fill(TEST_SHAPE_COLOR);
    CPen outline;
    // Width 0 gives a one-pixel outline in any mapping mode.
    outline.CreatePen(PS_SOLID, 0, TEST_SHAPE_COLOR);
    CBrush* oldBrush = dc->SelectObject(&fill);
    CPen* oldPen = dc->SelectObject(&outline);
    dc->Ellipse(rect);
    // Deselects both objects before their destructors run, since GDI cannot delete a selected pen
    // or brush.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    return 1;
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeSetting(void* block)
{
    ++g_record.settingCalls;
    g_record.settingBlock = block;
    static_cast<ShapeSettingBlock*>(block)->values[0] = TEST_SETTINGS_VALUE;
    return 1;
}

VELLARY_PLUGIN_EXPORT TestPluginRecord* VELLARY_PLUGIN_CALL TestLastCall()
{
    return &g_record;
}
