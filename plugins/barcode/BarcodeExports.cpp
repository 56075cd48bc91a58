// The barcode plug-in's entry points (DrawingPlugin.h). The settings dialog
// runs with the plug-in's own resources switched in.
#include "BarcodeDrawing.h"
#include "BarcodeIds.h"
#include "CBarcodeSettingDlg.h"
#include "CResourceScope.h"
#include "DrawingPlugin.h"
#include "PluginStrings.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HINSTANCE BarcodeModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

} // namespace

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    CResourceScope scope(BarcodeModule());
    return CopyPluginString(IDS_PLUGIN_NAME, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetInfo(char* buffer, int size)
{
    CResourceScope scope(BarcodeModule());
    return CopyPluginString(IDS_PLUGIN_INFO, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeDraw(void* block, CDC* dc, RECT* rect)
{
    if (!block || !dc || !rect)
        return 0;
    DrawBarcodeBlock(dc, *rect, *static_cast<const BarCodeSettingBlock*>(block));
    return 1;
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL BarCodeSetting(void* block)
{
    // The plug-in list's hidden test button passes no block: nothing to edit.
    if (!block)
        return 0;
    CResourceScope scope(BarcodeModule());
    CBarcodeSettingDlg dialog(static_cast<BarCodeSettingBlock*>(block));
    return dialog.DoModal() == IDOK ? 1 : 0;
}
