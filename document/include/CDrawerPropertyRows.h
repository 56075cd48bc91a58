// CDrawerPropertyRows: the two property rows that the barcode and the shape
// item share: "绘制引擎", a list of the loaded drawing plug-ins of the item's
// kind, and "绘制属性", a link that asks for the plug-in's settings dialog.
#pragma once

#include "CDrawerRegistry.h"

class COptionTree;
class COptionTreeRow;

class CDrawerPropertyRows {
public:
    // Appends the engine row under category: the display names of the kind's
    // drawers in the map's own order, pluginName selected (the first entry
    // when it is not among them; nothing when no drawer is loaded).
    static void AppendEngineRow(COptionTree* tree, COptionTreeRow* category, const char* description,
                                CDrawerRegistry::Kind kind, const CString& pluginName);
    // Appends the settings link row under category; a click commits it.
    static void AppendSettingsRow(COptionTree* tree, COptionTreeRow* category);
    // The text committed in an engine row (empty for a row of another kind).
    static CString ChosenEngine(COptionTreeRow* row);
};
