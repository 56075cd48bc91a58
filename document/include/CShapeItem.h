// CShapeItem: the shape (kind 1). The item keeps a ShapeSettingBlock and the
// display name of a shape plug-in, whose ShapeDraw draws the shape into the
// item's rectangle. A shape has no data binding.
#pragma once

#include "CDrawItem.h"
#include "DrawingPlugin.h"

class CShapeItem : public CDrawItem {
public:
    CShapeItem();
    ~CShapeItem() override;

    // Common part, then the block's eight integers.
    void Serialize(CArchive& ar) override;
    // Frame, then the plug-in draws into the item's rectangle; data is unused.
    void Draw(CDC* dc, CRect origin, double zoom, const char* data) override;
    void FillProperties(COptionTree* tree, COptionTreeRow*& category) override;
    int OnPropertyChanged(COptionTreeRow* row) override;

    // Runs the plug-in's settings dialog on the item's block: -1 after the
    // call, 0 when there is no such plug-in or it has no settings entry point.
    int OpenPluginSettings();

    ShapeSettingBlock m_settings;
    CString m_pluginName;        // display name of the shape plug-in
    PFN_ShapeDraw m_pfnDraw;     // its ShapeDraw, resolved at a draw while NULL

private:
    void ResolveDrawer();
};
