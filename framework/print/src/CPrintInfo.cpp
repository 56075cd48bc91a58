// The state of one print run.
#include "CPrintInfo.h"

// Keeps the page range twice: as the full numbers the view sets, and as 16-bit fields in the
// dialog's record, which PutRangeInDialog fills from them. The destructor frees the handles left
// in the record, so code that takes one over must null its field.
CPrintInfo::CPrintInfo()
    : m_bDirect(FALSE), m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(1),
      m_lpUserData(nullptr), m_pTarget(nullptr), m_nMinPage(1),
      m_nMaxPage(0xFFFF)
{
    ZeroMemory(&m_pd, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    // All pages, no selection, print-to-file hidden, copies left to the printer.
    m_pd.Flags = PD_ALLPAGES | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintInfo::~CPrintInfo()
{
    if (m_pd.hDC)
        ::DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode)
        ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames)
        ::GlobalFree(m_pd.hDevNames);
}

namespace {
// Clamps because a bare cast would wrap: page 70000 gives 65535, not 4464.
WORD DialogPage(UINT page) { return static_cast<WORD>(page > 0xFFFF ? 0xFFFF : page); }
} // namespace

void CPrintInfo::SetMinPage(UINT page) { m_nMinPage = page; }

void CPrintInfo::SetMaxPage(UINT page) { m_nMaxPage = page; }

void CPrintInfo::PutRangeInDialog()
{
    m_pd.nMinPage = DialogPage(m_nMinPage);
    // A maximum below the minimum is raised for the dialog only: 5 and 3 give 5 to 5, while
    // m_nMaxPage stays 3.
    m_pd.nMaxPage = DialogPage(m_nMaxPage < m_nMinPage ? m_nMinPage : m_nMaxPage);
    m_pd.nFromPage = m_pd.nMinPage;
    m_pd.nToPage = m_pd.nMaxPage;
}

UINT CPrintInfo::GetFromPage() const
{
    return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nFromPage : m_nMinPage;
}

UINT CPrintInfo::GetToPage() const
{
    // Without PD_PAGENUMS the unclamped maximum counts, so 70000 pages are not cut to 65535.
    return (m_pd.Flags & PD_PAGENUMS) ? m_pd.nToPage : m_nMaxPage;
}
