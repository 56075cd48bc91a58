// The shape item's rows of the property page and the handling of its rows.
#include "CShapeItem.h"
#include "CDrawerPropertyRows.h"
#include "COptionTree.h"

void CShapeItem::FillProperties(COptionTree* tree, COptionTreeRow*& category)
{
    CDrawItem::FillProperties(tree, category);
    if (tree == NULL)
        return;
    if (!g_multiSelect) {
        CDrawerPropertyRows::AppendEngineRow(tree, category, "设置绘制形状的引擎插件", CDrawerRegistry::SHAPE,
                                             m_pluginName);
        CDrawerPropertyRows::AppendSettingsRow(tree, category);
    }
    // The caller locked the tree's updates before clearing it; the page is
    // complete now.
    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->RedrawWindow();
}

int CShapeItem::OnPropertyChanged(COptionTreeRow* row)
{
    // The base applies every row first; its answer does not count here.
    CDrawItem::OnPropertyChanged(row);
    if (row == NULL)
        return 0;
    const CString label = row->GetLabel();
    if (label == "绘制引擎") {
        m_pluginName = CDrawerPropertyRows::ChosenEngine(row);
        if (CDrawerRegistry::FindLibrary(CDrawerRegistry::SHAPE, m_pluginName) != NULL)
            m_pfnDraw = CDrawerRegistry::FindEntry<PFN_ShapeDraw>(CDrawerRegistry::SHAPE, m_pluginName,
                                                                  PLUGIN_ENTRY_SHAPE_DRAW);
        return 0;
    }
    if (label == "绘制属性")
        return OpenPluginSettings();
    return 0;
}
