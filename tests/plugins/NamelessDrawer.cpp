// Drawing libraries that misbehave about their display name. TEST_NAME_MODE
// 0: no GetPluginName at all (loaded and listed, in no drawer map whatever
// it exports); 1: GetPluginName fills the whole buffer and writes no
// terminator; 2: GetPluginName writes nothing.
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
#endif

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeDraw(void*, CDC*, RECT*) { return 1; }
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeDraw(void*, CDC*, RECT*) { return 1; }
