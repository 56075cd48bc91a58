// A barcode drawing plug-in for the tests. Built in three variants:
// TEST_TWIN 0 (the basic barcode plug-in), 1 (also exports TextDraw) and 2
// (also exports PicDraw); all three report the same display name.
#include "TestPluginRecord.h"
#include "CDC.h"
#include "CBrush.h"

#include <cstring>

namespace {

// Acts as a barcode plug-in that records how it was called. BarCodeDraw and BarCodeSetting note
// their arguments in one shared record and do simple, predictable work; TestLastCall hands out
// that record so a test can compare it. The counters are not reset here, so they grow for as long
// as the module stays loaded.
TestPluginRecord g_record;

int CopyText(const char* text, char* buffer, int size)
{
    int length = static_cast<int>(std::strlen(text));
    // The zero byte has to fit too: "Test barcode drawer" has 19 characters and needs a size of
    // 20. A refusal leaves the buffer untouched.
    if (length + 1 > size)
        return 0;
    std::memcpy(buffer, text, length + 1);
    return 1;
}

} // namespace

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    return CopyText("基本条码绘制插件", buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetInfo(char* buffer, int size)
{
    return CopyText("Test barcode drawer", buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeDraw(void* block, CDC* dc, RECT* rect)
{
    const BarCodeSettingBlock* settings = static_cast<const BarCodeSettingBlock*>(block);
    ++g_record.drawCalls;
    g_record.drawBlock = block;
    g_record.drawDC = dc;
    g_record.drawRect = *rect;
    // The limit keeps the scan inside the field when its text has no zero byte.
    int length = static_cast<int>(strnlen(settings->text, BARCODE_TEXT_SIZE));
    g_record.textLength = length;
    std::memcpy(g_record.text, settings->text, length);
    g_record.text[length] = '\0';

    CBrush black(RGB(0, 0, 0));
    int x = rect->left;
    for (int i = 0; i < length; ++i) {
        // Bars are 1 to 4 modules wide: '1' is 49, 49 % 4 is 1, so 2 modules. The cast keeps bytes
        // above 127 from giving a negative remainder.
        int width = (static_cast<unsigned char>(settings->text[i]) % 4 + 1) * TEST_BARCODE_MODULE;
        // A bar that would cross the right border ends the drawing and is not clipped.
        if (x + width > rect->right)
            break;
        CRect bar(x, rect->top, x + width, rect->bottom);
        dc->FillRect(&bar, &black);
        x += width + TEST_BARCODE_MODULE;
    }
    return 1;
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeSetting(void* block)
{
    BarCodeSettingBlock* settings = static_cast<BarCodeSettingBlock*>(block);
    ++g_record.settingCalls;
    g_record.settingBlock = block;
    std::strcpy(settings->text, TEST_SETTINGS_TEXT);
    settings->values[0] = TEST_SETTINGS_VALUE;
    return 1;
}

#if TEST_TWIN == 1
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL TextDraw() {}
#elif TEST_TWIN == 2
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL PicDraw() {}
#endif

VELLARY_PLUGIN_EXPORT TestPluginRecord* VELLARY_PLUGIN_CALL TestLastCall()
{
    return &g_record;
}
