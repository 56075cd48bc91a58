// CPrintInfo: what the print loop and a view tell each other during one run:
// the pages (the range the view sets, the range the print dialog chose, the
// page being printed), whether the run prints straight to the default
// printer or is a print preview, and the printer the run goes to.
#pragma once

#include "FrameworkApi.h"
#include "CRect.h"
#include "CString.h"

#include <windows.h>
#include <commdlg.h>

class CPrintTarget;

class FX_API CPrintInfo {
public:
    CPrintInfo();
    // Deletes the printer context and the dialog's settings handles that the
    // run acquired.
    ~CPrintInfo();

    void SetMinPage(UINT page);
    void SetMaxPage(UINT page);
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The range to print: the dialog's page range when the user chose one,
    // otherwise all pages from the minimum to the maximum.
    UINT GetFromPage() const;
    UINT GetToPage() const;
    // The page range into the dialog's record before it is shown (the record
    // counts pages in 16 bits; a run may have more pages).
    void PutRangeInDialog();

    // The printer's context of the run (the print dialog's, or the default
    // printer's for a direct run); NULL when the run goes elsewhere.
    HDC GetPrinterDC() const { return m_pd.hDC; }

    PRINTDLGW m_pd;            // the print dialog's record: pages, flags, printer
    BOOL m_bDirect;            // no print dialog: the default printer at once
    BOOL m_bPreview;           // the run is a print preview
    BOOL m_bContinuePrinting;  // FALSE from the view ends the run before the next page
    UINT m_nCurPage;           // the page being prepared or printed
    UINT m_nNumPreviewPages;   // pages a preview shows side by side (2 and more: two)
    LPVOID m_lpUserData;       // the view's own
    CRect m_rectDraw;          // the page's printable area in logical units
    CString m_strDocName;      // the print job's name; empty: the document's title
    CPrintTarget* m_pTarget;   // where the pages go when not to m_pd.hDC (not owned)

private:
    UINT m_nMinPage;
    UINT m_nMaxPage;

    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;
};
