// Drawing libraries that misbehave about their display name. TEST_NAME_MODE
// 0: no GetPluginName at all (loaded and listed, in no drawer map whatever
// it exports); 1: GetPluginName fills the whole buffer and writes no
// terminator; 2: GetPluginName writes nothing; 3: a well-behaved second
// drawer ("其他条码插件") that draws nothing and has no settings dialog.
#include "TestPluginRecord.h"

#include <cstring>

#if TEST_NAME_MODE == 1
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    std::memset(buffer, 'N', size);
    return 1;
}
#elif TEST_NAME_MODE == 2
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char*, int) { return 0; }
#elif TEST_NAME_MODE == 3
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    const char name[] = "其他条码插件";
    if (static_cast<int>(sizeof(name)) > size)
        return 0;
    std::memcpy(buffer, name, sizeof(name));
    return 1;
}
#endif

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeDraw(void*, CDC*, RECT*) { return 1; }
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeDraw(void*, CDC*, RECT*) { return 1; }
