// Pages recorded as enhanced metafiles against a reference device.
#include "CMetafilePrinter.h"

CMetafilePrinter::CMetafilePrinter(HDC reference, BOOL keepPages)
    : m_reference(reference), m_ownReference(FALSE), m_keepPages(keepPages), m_page(NULL), m_referenceState(0),
      m_pageCount(0), m_docCount(0), m_docOpen(FALSE), m_aborted(FALSE)
{
    if (!m_reference) {
        m_reference = ::CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
        m_ownReference = TRUE;
    }
    m_dc.Attach(m_reference);
    m_dc.m_bPrinting = TRUE;
}

CMetafilePrinter::~CMetafilePrinter()
{
    if (m_docOpen)
        AbortDoc();
    DeletePages();
    m_dc.ReleaseOutputDC();
    m_dc.Detach();
    if (m_ownReference)
        ::DeleteDC(m_reference);
}

void CMetafilePrinter::DeletePages()
{
    for (HENHMETAFILE page : m_pages)
        ::DeleteEnhMetaFile(page);
    m_pages.clear();
    m_pageCount = 0;
}

HENHMETAFILE CMetafilePrinter::GetPage(int index) const
{
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[index] : NULL;
}

RECT CMetafilePrinter::GetPageFrame() const
{
    // GDI turns the frame into device units by the reference's size in
    // millimetres and in pixels, so this frame is exactly the printable area.
    RECT frame = {0, 0, ::GetDeviceCaps(m_reference, HORZSIZE) * 100, ::GetDeviceCaps(m_reference, VERTSIZE) * 100};
    return frame;
}

int CMetafilePrinter::StartDoc(const char* docName)
{
    if (!m_reference || m_docOpen)
        return SP_ERROR;
    DeletePages();
    m_docName = docName ? docName : "";
    m_aborted = FALSE;
    m_docOpen = TRUE;
    ++m_docCount;
    // What the run sets on the reference is put back at the document's end.
    m_referenceState = ::SaveDC(m_reference);
    return 1;
}

int CMetafilePrinter::StartPage()
{
    if (!m_docOpen || m_page)
        return SP_ERROR;
    RECT frame = GetPageFrame();
    m_page = ::CreateEnhMetaFileW(m_reference, nullptr, &frame, L"Vellary\0\0");
    if (!m_page)
        return SP_ERROR;
    // The page starts with the mapping that was prepared on the context; a
    // metric mode goes in as the reference's extents of it (see CDC::SetMapMode).
    int mode = ::GetMapMode(m_reference);
    if (mode != MM_TEXT) {
        SIZE window, viewport;
        ::GetWindowExtEx(m_reference, &window);
        ::GetViewportExtEx(m_reference, &viewport);
        ::SetMapMode(m_page, MM_ANISOTROPIC);
        ::SetWindowExtEx(m_page, window.cx, window.cy, nullptr);
        ::SetViewportExtEx(m_page, viewport.cx, viewport.cy, nullptr);
    }
    POINT origin;
    ::GetWindowOrgEx(m_reference, &origin);
    ::SetWindowOrgEx(m_page, origin.x, origin.y, nullptr);
    ::GetViewportOrgEx(m_reference, &origin);
    ::SetViewportOrgEx(m_page, origin.x, origin.y, nullptr);
    m_dc.SetOutputDC(m_page);
    return 1;
}

void CMetafilePrinter::CloseOpenPage()
{
    if (!m_page)
        return;
    m_dc.SetOutputDC(m_reference);
    HENHMETAFILE page = ::CloseEnhMetaFile(m_page);
    m_page = NULL;
    if (!page)
        return;
    ++m_pageCount;
    if (m_keepPages)
        m_pages.push_back(page);
    else
        ::DeleteEnhMetaFile(page);
}

int CMetafilePrinter::EndPage()
{
    if (!m_page)
        return SP_ERROR;
    CloseOpenPage();
    return 1;
}

int CMetafilePrinter::EndDoc()
{
    if (!m_docOpen)
        return SP_ERROR;
    CloseOpenPage();
    if (m_referenceState > 0)
        ::RestoreDC(m_reference, m_referenceState);
    m_referenceState = 0;
    m_docOpen = FALSE;
    return 1;
}

int CMetafilePrinter::AbortDoc()
{
    if (!m_docOpen)
        return SP_ERROR;
    if (m_page) {
        m_dc.SetOutputDC(m_reference);
        ::DeleteEnhMetaFile(::CloseEnhMetaFile(m_page));
        m_page = NULL;
    }
    if (m_referenceState > 0)
        ::RestoreDC(m_reference, m_referenceState);
    m_referenceState = 0;
    m_docOpen = FALSE;
    m_aborted = TRUE;
    return 1;
}
