// CScopedSelect: selects a GDI object into a device context and puts the
// previous object back when the scope ends, so that no early return leaves a
// pen, brush, font or bitmap selected.
//
//     CScopedSelect pen(dc, &redPen);
//     dc->Rectangle(&rect);
#pragma once

#include "CDC.h"
#include "CGdiObject.h"

class CScopedSelect {
public:
    // Nothing is selected (and nothing restored) for a NULL context or object.
    CScopedSelect(CDC* dc, CGdiObject* object)
        : CScopedSelect(dc, object != nullptr ? object->m_hObject : NULL)
    {
    }
    CScopedSelect(CDC* dc, HGDIOBJ object) : m_dc(dc), m_old(NULL)
    {
        if (m_dc != nullptr && object != NULL)
            m_old = m_dc->SelectObject(object);
    }
    ~CScopedSelect()
    {
        if (m_dc != nullptr && m_old != NULL)
            m_dc->SelectObject(m_old);
    }

    CScopedSelect(const CScopedSelect&) = delete;
    CScopedSelect& operator=(const CScopedSelect&) = delete;

private:
    CDC* m_dc;
    HGDIOBJ m_old;
};
