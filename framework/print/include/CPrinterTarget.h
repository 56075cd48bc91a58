// CPrinterTarget: a print run's pages sent to a printer's device context.
// While the document is open it keeps free room in the process heap for the
// printer driver's font table reads (CPrintHeapRoom).
#pragma once

#include "CPrintHeapRoom.h"
#include "CPrintTarget.h"
#include "CDC.h"

class FX_API CPrinterTarget : public CPrintTarget {
public:
    // The printer's context stays the caller's.
    explicit CPrinterTarget(HDC printer, ABORTPROC abortProc = nullptr);
    ~CPrinterTarget() override;

    CDC* GetDC() override { return &m_dc; }
    int StartDoc(const char* docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

private:
    CDC m_dc;
    ABORTPROC m_abortProc;
    CPrintHeapRoom m_heapRoom;
};
