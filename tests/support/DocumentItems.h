// The items of a document, head to tail.
#pragma once

#include "CVellaryDoc.h"

#include <vector>

inline std::vector<CDrawItem*> DocumentItems(const CVellaryDoc& doc)
{
    std::vector<CDrawItem*> items;
    for (POSITION pos = doc.m_items.GetHeadPosition(); pos;) items.push_back(doc.m_items.GetNext(pos));
    return items;
}
