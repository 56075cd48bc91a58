// CItemClipboard: the design view's in-process copy buffer for items. Copy
// and cut store clones of the selected items; every paste puts fresh clones
// into the document, 5 mm further right and down than the paste before.
// The platform's clipboard is never touched.
#pragma once

#include "CTypedPtrList.h"
#include "CDrawItem.h"
#include "CDynamicData.h"

class CVellaryDoc;

class CItemClipboard {
public:
    CItemClipboard();
    virtual ~CItemClipboard();

    // A new item of the source's kind with the source's contents and name and
    // an ID of its own; NULL for a kind that cannot be cloned.
    static CDrawItem* Clone(const CDrawItem* source);

    // Stores a clone of item; FALSE, nothing stored, when it cannot be cloned.
    // With a column (a cut item's data), a copy of its cells goes along and
    // every paste gives them to the pasted item's column.
    BOOL Add(const CDrawItem* item, const CDynamicData* column = nullptr);
    // Deletes every stored clone; the next paste lands 500 (0.01 mm) off.
    BOOL Clear();
    // Adds shifted fresh clones of every stored clone to doc, in order.
    BOOL Paste(CVellaryDoc* doc);
    int GetCount() const { return static_cast<int>(m_items.GetCount()); }

    int m_pasteOffset;                                  // 0.01 mm
    CTypedPtrList<CPtrList, CDrawItem*> m_items;        // owned, in the order added
    CTypedPtrList<CPtrList, CDynamicData*> m_columns;   // owned, one per item (NULL: none carried)

    static const int kPasteStep = 500;

private:
    CItemClipboard(const CItemClipboard&) = delete;
    CItemClipboard& operator=(const CItemClipboard&) = delete;
};
