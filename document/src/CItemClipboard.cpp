// CItemClipboard: clones by kind, and pastes that step 5 mm further each time.
#include "CItemClipboard.h"
#include "CBarCodeItem.h"
#include "CPictureItem.h"
#include "CShapeItem.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"

namespace {

// A new item of the kind whose CopyFrom copies the whole item; NULL when the
// source is not of that class after all.
template <class Kind>
CDrawItem* CloneOf(const CDrawItem* source)
{
    const Kind* typed = dynamic_cast<const Kind*>(source);
    if (typed == nullptr) return nullptr;
    Kind* copy = new Kind;
    copy->CopyFrom(typed);
    return copy;
}

} // namespace

CItemClipboard::CItemClipboard() : m_pasteOffset(kPasteStep) {}

CItemClipboard::~CItemClipboard() { Clear(); }

CDrawItem* CItemClipboard::Clone(const CDrawItem* source)
{
    if (source == nullptr) return nullptr;
    switch (source->m_kind) {
    case ITEM_KIND_SHAPE: {
        const CShapeItem* shape = dynamic_cast<const CShapeItem*>(source);
        if (shape == nullptr) return nullptr;
        // A shape has no CopyFrom of its own: the base, then its block and drawer.
        CShapeItem* copy = new CShapeItem;
        copy->CDrawItem::CopyFrom(shape);
        copy->m_settings = shape->m_settings;
        copy->m_pluginName = shape->m_pluginName;
        copy->m_pfnDraw = shape->m_pfnDraw;
        return copy;
    }
    case ITEM_KIND_TEXT: return CloneOf<CTextItem>(source);
    case ITEM_KIND_PICTURE: return CloneOf<CPictureItem>(source);
    case ITEM_KIND_BARCODE: return CloneOf<CBarCodeItem>(source);
    default: return nullptr;
    }
}

BOOL CItemClipboard::Add(const CDrawItem* item, const CDynamicData* column)
{
    CDrawItem* clone = Clone(item);
    if (clone == nullptr) return FALSE;
    m_items.AddTail(clone);
    CDynamicData* cells = nullptr;
    if (column != nullptr) {
        cells = new CDynamicData(column->m_name, column->m_itemId);
        cells->CopyCellsFrom(column);
    }
    m_columns.AddTail(cells);
    return TRUE;
}

BOOL CItemClipboard::Clear()
{
    while (!m_items.IsEmpty()) delete m_items.RemoveHead();
    while (!m_columns.IsEmpty()) delete m_columns.RemoveHead();
    m_pasteOffset = kPasteStep;
    return TRUE;
}

BOOL CItemClipboard::Paste(CVellaryDoc* doc)
{
    POSITION cells = m_columns.GetHeadPosition();
    for (POSITION pos = m_items.GetHeadPosition(); pos != nullptr;) {
        CDrawItem* fresh = Clone(m_items.GetNext(pos));
        const CDynamicData* column = cells != nullptr ? m_columns.GetNext(cells) : nullptr;
        if (fresh == nullptr) continue;
        fresh->m_left += m_pasteOffset;
        fresh->m_top += m_pasteOffset;   // m_top counts downward: below the original
        doc->AddItem(fresh);
        if (column != nullptr && fresh->m_dataSource == DATA_SOURCE_TABLE) doc->RestoreDataColumn(fresh->m_id, column);
    }
    m_pasteOffset += kPasteStep;
    return TRUE;
}
