// CPrinterServices: what the print view needs of the application object.
//
// The printer defaults, the paper-size table and the print setup that
// refreshes the active view are members of the application object, which
// lives in the layer above the views; the application registers itself here
// at start-up. Tests register a source of their own.
#pragma once

#include <windows.h>

class CPrinterServices {
public:
    virtual ~CPrinterServices() = default;

    // The application's printer's name, form, orientation and paper size into
    // the caller's record (dmDeviceName, dmFormName: code page 936 bytes), and
    // its physical offsets in 0.01 mm. FALSE, nothing written, without a printer.
    virtual BOOL GetPrinterDefaults(DEVMODEA* settings, int* offsetX, int* offsetY) = 0;
    // The printable size of the application's printer in whole millimetres
    // (its context's HORZSIZE and VERTSIZE), the area a print run lays the
    // labels out on. FALSE, nothing written, without a context for it.
    virtual BOOL GetPrintableSize(int* widthMm, int* heightMm)
    {
        (void)widthMm;
        (void)heightMm;
        return FALSE;
    }
    // Length and width (0.1 mm) of a paper code; FALSE, nothing written, when
    // the table has no size for it.
    virtual BOOL LookupPaperSize(int paperCode, short* length, short* width) = 0;
    // The print setup dialog, then the active view's initial update.
    virtual void DoPrintSetup() = 0;

    static CPrinterServices* Get();
    static void Set(CPrinterServices* services);   // NULL withdraws

private:
    static CPrinterServices* s_services;
};
