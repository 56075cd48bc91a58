// The shape plug-in's entry points (DrawingPlugin.h). The settings dialog
// runs with the plug-in's own resources switched in.
#include "CResourceScope.h"
#include "CShapeSettingDlg.h"
#include "DrawingPlugin.h"
#include "PluginStrings.h"
#include "ShapeIds.h"
#include "ShapeStyle.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HINSTANCE ShapeModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

} // namespace

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetPluginName(char* buffer, int size)
{
    CResourceScope scope(ShapeModule());
    return CopyPluginString(IDS_PLUGIN_NAME, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL GetInfo(char* buffer, int size)
{
    CResourceScope scope(ShapeModule());
    return CopyPluginString(IDS_PLUGIN_INFO, buffer, size);
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeDraw(void* block, CDC* dc, RECT* rect)
{
    if (!block || !dc || !rect)
        return 0;
    DrawShapeBlock(dc, *rect, *static_cast<const ShapeSettingBlock*>(block));
    return 1;
}

VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL ShapeSetting(void* block)
{
    // The plug-in list's hidden test button passes no block: nothing to edit.
    if (!block)
        return 0;
    CResourceScope scope(ShapeModule());
    CShapeSettingDlg dialog(static_cast<ShapeSettingBlock*>(block));
    return dialog.DoModal() == IDOK ? 1 : 0;
}
