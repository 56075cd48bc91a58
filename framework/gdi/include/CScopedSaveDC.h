// CScopedSaveDC: saves a device context's whole state (mapping, origins,
// selected objects, colours, clipping) and restores it when the scope ends.
//
//     CScopedSaveDC saved(dc);
//     CScreenMapping::Apply(dc);
#pragma once

#include "CDC.h"

class CScopedSaveDC {
public:
    explicit CScopedSaveDC(CDC* dc) : m_dc(dc), m_saved(dc != nullptr ? dc->SaveDC() : 0) {}
    ~CScopedSaveDC()
    {
        if (m_dc != nullptr && m_saved != 0)
            m_dc->RestoreDC(m_saved);
    }

    CScopedSaveDC(const CScopedSaveDC&) = delete;
    CScopedSaveDC& operator=(const CScopedSaveDC&) = delete;

private:
    CDC* m_dc;
    int m_saved;
};
