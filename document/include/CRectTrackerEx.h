// CRectTrackerEx: the design view's page tracker. Its rectangle covers the
// rulers and the label in canvas pixels, and it offers only its bottom-right
// handle, by which the user drags the label's size.
#pragma once

#include "CObject.h"
#include "CRectTracker.h"

class CRectTrackerEx : public CObject, public CRectTracker {
    DECLARE_SERIAL(CRectTrackerEx)
public:
    CRectTrackerEx();
    ~CRectTrackerEx() override;

    // m_nStyle and the four coordinates of m_rect, five int32 values.
    void Serialize(CArchive& ar) override;

    // m_rect := 95 mm x 60 mm in screen pixels, from (0, 0).
    void SetDefaultRect();
    // Only the bottom-right handle (bit 2).
    UINT GetHandleMask() const override;
};
