/*
 * Draws an item through an engine plugin found by name, handing it a settings block that is saved
 * after the base item's data. The draw entry is looked up at the first draw and kept, while the
 * settings entry is looked up on each call.
 */
#include "CShapeItem.h"
#include "CDrawerRegistry.h"
#include "CArchive.h"
#include "CDC.h"

#include <cstring>

namespace {
const char kDefaultShapePlugin[] = "基本图形绘制引擎";
}

CShapeItem::CShapeItem()
    : m_pluginName(kDefaultShapePlugin), m_pfnDraw(nullptr)
{
    m_kind = ITEM_KIND_SHAPE;
    SetDefaultName();
    std::memset(&m_settings, 0, sizeof(m_settings));
    m_settings.values[1] = 10;
    m_settings.values[3] = -1;
}

CShapeItem::~CShapeItem() {}

void CShapeItem::Serialize(CArchive& ar)
{
    CDrawItem::Serialize(ar);
    // Changing SHAPE_VALUE_COUNT shifts everything that follows in the file.
    for (int i = 0; i < SHAPE_VALUE_COUNT; ++i) {
        if (ar.IsStoring())
            ar << m_settings.values[i];
        else
            ar >> m_settings.values[i];
    }
}

void CShapeItem::ResolveDrawer()
{
    // A failed lookup leaves the pointer null, so the next draw tries again.
    if (!m_pfnDraw)
        m_pfnDraw = CDrawerRegistry::FindEntry<PFN_ShapeDraw>(CDrawerRegistry::SHAPE, m_pluginName,
                                                              PLUGIN_ENTRY_SHAPE_DRAW);
}

void CShapeItem::Draw(CDC* dc, CRect origin, double zoom, const char*)
{
    CDrawItem::Draw(dc, origin, zoom, nullptr);
    ResolveDrawer();
    if (!m_pfnDraw)
        return;
    // The plugin gets a copy, so it cannot alter m_drawRect.
    CRect rect = m_drawRect;
    m_pfnDraw(&m_settings, dc, &rect);
}

int CShapeItem::OpenPluginSettings()
{
    PFN_ShapeSetting setting =
        CDrawerRegistry::FindEntry<PFN_ShapeSetting>(CDrawerRegistry::SHAPE, m_pluginName, PLUGIN_ENTRY_SHAPE_SETTING);
    if (!setting)
        return 0;
    setting(&m_settings);
    return -1;
}
