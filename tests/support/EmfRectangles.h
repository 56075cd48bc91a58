// The rectangles an enhanced metafile draws (EMR_RECTANGLE boxes, normalized,
// with the record's inclusive right and bottom edges), in recording order.
#pragma once

#include "CRect.h"
#include "EmfText.h"

#include <cstdlib>
#include <vector>

inline std::vector<CRect> ReadEmfRectangles(HENHMETAFILE emf)
{
    std::vector<CRect> boxes;
    ForEachEmfRecord(emf, [&](const EMR* record) {
        if (record->iType != EMR_RECTANGLE) return;
        const RECTL& b = reinterpret_cast<const EMRRECTANGLE*>(record)->rclBox;
        boxes.push_back(CRect(b.left, b.top, b.right, b.bottom));
    });
    return boxes;
}

// Whether a box of the metafile is rect (given in logical units, either
// orientation), allowing the record's inclusive edges.
inline bool HasEmfRectangle(HENHMETAFILE emf, CRect rect)
{
    rect.NormalizeRect();
    for (const CRect& box : ReadEmfRectangles(emf))
        if (box.left == rect.left && box.top == rect.top && std::abs(box.right - rect.right) <= 1 &&
            std::abs(box.bottom - rect.bottom) <= 1)
            return true;
    return false;
}
