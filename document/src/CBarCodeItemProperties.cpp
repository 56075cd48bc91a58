// The barcode item's rows of the property page and the handling of its rows.
#include "CBarCodeItem.h"
#include "CDrawerPropertyRows.h"
#include "COptionTree.h"
#include "COptionTreeComboRow.h"

void CBarCodeItem::FillProperties(COptionTree* tree, COptionTreeRow*& category)
{
    CDrawItem::FillProperties(tree, category);
    if (tree == NULL)
        return;
    if (!g_multiSelect) {
        AppendDataSourceRow(tree, category, "设置数据来源:静态数据表示上面输入的条码数据;\n动态表格表示条码数据将从表格中读出");
        CDrawerPropertyRows::AppendEngineRow(tree, category, "设置条码绘制形状的引擎插件", CDrawerRegistry::BARCODE,
                                             m_pluginName);
        CDrawerPropertyRows::AppendSettingsRow(tree, category);
    }
    // The caller locked the tree's updates before clearing it; the page is
    // complete now.
    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->RedrawWindow();
}

int CBarCodeItem::OnPropertyChanged(COptionTreeRow* row)
{
    if (row == NULL)
        return 0;
    const CString label = row->GetLabel();
    if (label == "绘制引擎") {
        m_pluginName = CDrawerPropertyRows::ChosenEngine(row);
        // An unknown name keeps the entry point; a known one takes the
        // library's, which may be none.
        if (CDrawerRegistry::FindLibrary(CDrawerRegistry::BARCODE, m_pluginName) != NULL)
            m_pfnDraw = CDrawerRegistry::FindEntry<PFN_BarCodeDraw>(CDrawerRegistry::BARCODE, m_pluginName,
                                                                    PLUGIN_ENTRY_BARCODE_DRAW);
        return 0;
    }
    if (label == "绘制属性")
        return OpenPluginSettings();
    if (label == "数据来源")
        return ApplyDataSourceRow(row);
    return CDrawItem::OnPropertyChanged(row);
}
