// CMetafilePrinter: a "printer" whose pages are enhanced metafiles, recorded
// against a real reference context (a printer's, or the display's), so the
// pages measure and map exactly as on that device. The print preview plays
// such pages back scaled; tests read them.
//
// One context serves the whole run: its queries go to the reference, and
// from StartPage to EndPage its drawing goes into the page's metafile, which
// starts with the mapping set on the context before the page began.
#pragma once

#include "CPrintTarget.h"
#include "CDC.h"
#include "CString.h"

#include <vector>

class FX_API CMetafilePrinter : public CPrintTarget {
public:
    // reference: the device the pages are for; NULL: the display. The
    // reference stays the caller's. keepPages FALSE: every finished page is
    // counted and deleted at once (long runs in constant memory).
    explicit CMetafilePrinter(HDC reference = NULL, BOOL keepPages = TRUE);
    ~CMetafilePrinter() override;

    CDC* GetDC() override { return &m_dc; }
    int StartDoc(const char* docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    HDC GetReference() const { return m_reference; }
    // Pages finished since the last StartDoc; the kept ones stay this
    // object's (deleted with it, or at the next StartDoc).
    int GetPageCount() const { return m_pageCount; }
    HENHMETAFILE GetPage(int index) const;
    const CString& GetDocName() const { return m_docName; }
    int GetDocCount() const { return m_docCount; }
    BOOL IsDocOpen() const { return m_docOpen; }
    BOOL WasAborted() const { return m_aborted; }
    // Deletes the pages kept so far; the document stays open.
    void DiscardPages() { DeletePages(); }
    // The page's frame in 0.01 mm: the reference's printable area.
    RECT GetPageFrame() const;

private:
    void DeletePages();
    void CloseOpenPage();

    CDC m_dc;
    HDC m_reference;
    BOOL m_ownReference;
    BOOL m_keepPages;
    HDC m_page;                    // the metafile being recorded, or NULL
    int m_referenceState;          // SaveDC level of the reference during a document
    std::vector<HENHMETAFILE> m_pages;
    int m_pageCount;
    int m_docCount;
    BOOL m_docOpen;
    BOOL m_aborted;
    CString m_docName;
};
