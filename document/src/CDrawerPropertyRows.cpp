/*
 * Builds the property rows for choosing a drawing engine and opening its settings, and reads the
 * chosen engine back. The choices come from the tables held by CDrawerRegistry, so these must be
 * set before the rows are built.
 */
#include "CDrawerPropertyRows.h"
#include "COptionTree.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeLinkRow.h"

void CDrawerPropertyRows::AppendEngineRow(COptionTree* tree, COptionTreeRow* category, const char* description,
                                          CDrawerRegistry::Kind kind, const CString& pluginName)
{
    COptionTreeComboRow* engine = tree->AppendNewRow<COptionTreeComboRow>(category, "绘制引擎", description);
    if (engine == NULL || !engine->CreateComboRow(0))
        return;
    const CMapStringToPtr* drawers = CDrawerRegistry::GetDrawers(kind);
    // Without a table for the kind the row stays, but with an empty list.
    if (drawers == NULL)
        return;
    int selected = -1;
    for (POSITION pos = drawers->GetStartPosition(); pos;) {
        CString name;
        void* library;
        drawers->GetNextAssoc(pos, name, library);
        int index = engine->AddString(name);
        if (name == pluginName)
            selected = index;
    }
    // A plugin name not in the table shows the first engine; only the row is affected, not the
    // item's stored name.
    if (engine->GetCount() > 0)
        engine->SetCurSel(selected >= 0 ? selected : 0);
}

void CDrawerPropertyRows::AppendSettingsRow(COptionTree* tree, COptionTreeRow* category)
{
    COptionTreeLinkRow* link = tree->AppendNewRow<COptionTreeLinkRow>(category, "绘制属性", "绘制属性对话框");
    if (link != NULL && link->CreateLinkRow(OT_LINK_NOTIFY, "打开绘制属性", 0xFF0000, 0, 0))
        link->SetWindowText("打开绘制设置页面");
}

// Empty when the row is not a combo row.
CString CDrawerPropertyRows::ChosenEngine(COptionTreeRow* row)
{
    CString text;
    COptionTreeComboRow* engine = COptionTreeComboRow::FromRow(row);
    if (engine != NULL)
        engine->GetWindowText(text);
    return text;
}
