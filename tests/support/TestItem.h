// A small item kind for tests of the item base and the document: it draws
// only what the base draws (the frame).
#pragma once

#include "CDrawItem.h"

class CTestItem : public CDrawItem {
public:
    explicit CTestItem(int kind = ITEM_KIND_SHAPE)
    {
        m_kind = kind;
        SetDefaultName();
    }
    void Place(int left, int top, int width, int height)
    {
        m_left = left; m_top = top; m_width = width; m_height = height;
    }
};
