// CPrintTarget: where the pages of a print run go. The print loop opens the
// document, starts and ends each page and closes the document through it,
// and draws into its context. CPrinterTarget sends the pages to a printer;
// CMetafilePrinter records each page as an enhanced metafile (the print
// preview, and tests of the print loop that read the pages back).
//
// Tests plug a target in with SetOverride: while one is set, print runs that
// have no target of their own go there instead of to a printer.
#pragma once

#include "FrameworkApi.h"

class CDC;

class FX_API CPrintTarget {
public:
    virtual ~CPrintTarget();

    // The context the run draws into; printing flag set, queries answered by
    // the device the pages are for. Valid between StartDoc and EndDoc.
    virtual CDC* GetDC() = 0;
    // Each answers > 0 on success, as the platform's functions do.
    virtual int StartDoc(const char* docName) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    virtual int AbortDoc() = 0;

    static CPrintTarget* GetOverride();
    // NULL withdraws. Not owned.
    static void SetOverride(CPrintTarget* target);

private:
    static CPrintTarget* s_override;
};
