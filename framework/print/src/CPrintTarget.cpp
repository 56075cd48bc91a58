// The print loop's page targets: the test override and a printer's context.
#include "CPrintTarget.h"
#include "CPrinterTarget.h"

CPrintTarget* CPrintTarget::s_override = nullptr;

CPrintTarget::~CPrintTarget() {}

CPrintTarget* CPrintTarget::GetOverride() { return s_override; }

void CPrintTarget::SetOverride(CPrintTarget* target) { s_override = target; }

CPrinterTarget::CPrinterTarget(HDC printer, ABORTPROC abortProc) : m_abortProc(abortProc)
{
    m_dc.Attach(printer);
    m_dc.m_bPrinting = TRUE;
}

CPrinterTarget::~CPrinterTarget()
{
    m_dc.Detach();
}

int CPrinterTarget::StartDoc(const char* docName)
{
    if (m_abortProc)
        m_dc.SetAbortProc(m_abortProc);
    int started = m_dc.StartDoc(docName);
    if (started > 0)
        m_heapRoom.Keep();
    return started;
}

int CPrinterTarget::StartPage() { return m_dc.StartPage(); }

int CPrinterTarget::EndPage() { return m_dc.EndPage(); }

int CPrinterTarget::EndDoc()
{
    int ended = m_dc.EndDoc();
    m_heapRoom.Release();
    return ended;
}

int CPrinterTarget::AbortDoc()
{
    int aborted = m_dc.AbortDoc();
    m_heapRoom.Release();
    return aborted;
}
