// CWinApp: the application's printer (DEVNAMES and DEVMODE handles), the
// print dialog and the printer's device context.
#include "CWinApp.h"
#include "AfxMainWnd.h"
#include "CDC.h"
#include "FrameworkIds.h"

#include <winspool.h>

#include <string>
#include <vector>

namespace {
AFX_PRINTDLG_HOOK g_printDlgHook = nullptr;

// A DEVNAMES block of the three names (the default printer when isDefault).
HGLOBAL MakeDevNames(const std::wstring& driver, const std::wstring& device, const std::wstring& port, bool isDefault)
{
    size_t chars = driver.size() + device.size() + port.size() + 3;
    HGLOBAL block = ::GlobalAlloc(GHND, sizeof(DEVNAMES) + chars * sizeof(wchar_t));
    if (!block) return NULL;
    DEVNAMES* names = static_cast<DEVNAMES*>(::GlobalLock(block));
    wchar_t* text = reinterpret_cast<wchar_t*>(names);
    WORD offset = (WORD)(sizeof(DEVNAMES) / sizeof(wchar_t));
    names->wDriverOffset = offset;
    wcscpy(text + offset, driver.c_str());
    offset = (WORD)(offset + driver.size() + 1);
    names->wDeviceOffset = offset;
    wcscpy(text + offset, device.c_str());
    offset = (WORD)(offset + device.size() + 1);
    names->wOutputOffset = offset;
    wcscpy(text + offset, port.c_str());
    names->wDefault = isDefault ? DN_DEFAULTPRN : 0;
    ::GlobalUnlock(block);
    return block;
}

// The printer's own settings record, NULL when it cannot be opened.
HGLOBAL MakeDevMode(const std::wstring& device)
{
    HANDLE printer = NULL;
    if (!::OpenPrinterW(const_cast<wchar_t*>(device.c_str()), &printer, nullptr)) return NULL;
    HGLOBAL block = NULL;
    LONG size = ::DocumentPropertiesW(NULL, printer, const_cast<wchar_t*>(device.c_str()), nullptr, nullptr, 0);
    if (size > 0) {
        block = ::GlobalAlloc(GHND, (SIZE_T)size);
        if (block) {
            DEVMODEW* mode = static_cast<DEVMODEW*>(::GlobalLock(block));
            LONG result = ::DocumentPropertiesW(NULL, printer, const_cast<wchar_t*>(device.c_str()), mode, nullptr,
                                                DM_OUT_BUFFER);
            ::GlobalUnlock(block);
            if (result != IDOK) {
                ::GlobalFree(block);
                block = NULL;
            }
        }
    }
    ::ClosePrinter(printer);
    return block;
}

// The driver and port of an installed printer ("winspool" and its port).
void PrinterDriverAndPort(const std::wstring& device, std::wstring& driver, std::wstring& port)
{
    driver = L"winspool";
    HANDLE printer = NULL;
    if (!::OpenPrinterW(const_cast<wchar_t*>(device.c_str()), &printer, nullptr)) return;
    DWORD needed = 0;
    ::GetPrinterW(printer, 2, nullptr, 0, &needed);
    if (needed > 0) {
        std::vector<BYTE> buffer(needed);
        if (::GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
            const PRINTER_INFO_2W* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
            if (info->pPortName) port = info->pPortName;
        }
    }
    ::ClosePrinter(printer);
}
} // namespace

AFX_PRINTDLG_HOOK AfxSetPrintDlgHook(AFX_PRINTDLG_HOOK hook)
{
    AFX_PRINTDLG_HOOK previous = g_printDlgHook;
    g_printDlgHook = hook;
    return previous;
}

void CWinApp::SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        if (m_hDevNames && m_hDevNames != hDevNames) ::GlobalFree(m_hDevNames);
        if (m_hDevMode && m_hDevMode != hDevMode) ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

BOOL CWinApp::SelectPrinterByName(const char* printer, const char* driver, const char* port)
{
    if (printer == nullptr || *printer == '\0') return FALSE;
    std::wstring device = CString(printer).ToWide();
    std::wstring driverName, portName;
    PrinterDriverAndPort(device, driverName, portName);
    if (driver && *driver) driverName = CString(driver).ToWide();
    if (port && *port) portName = CString(port).ToWide();
    HGLOBAL names = MakeDevNames(driverName, device, portName, false);
    if (!names) return FALSE;
    SelectPrinter(names, MakeDevMode(device));
    return TRUE;
}

void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (m_hDevNames && !bForceDefaults) return;
    // The system's default printer, without any dialog.
    DWORD length = 0;
    ::GetDefaultPrinterW(nullptr, &length);
    if (length == 0) return;
    std::wstring device(length, L'\0');
    if (!::GetDefaultPrinterW(&device[0], &length)) return;
    device.resize(wcslen(device.c_str()));
    std::wstring driver, port;
    PrinterDriverAndPort(device, driver, port);
    HGLOBAL names = MakeDevNames(driver, device, port, true);
    if (names) SelectPrinter(names, MakeDevMode(device));
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pd)
{
    UpdatePrinterSelection(m_hDevNames == NULL);
    if (m_hDevNames == NULL || pd == nullptr) return FALSE;
    pd->hDevNames = m_hDevNames;
    pd->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    UpdatePrinterSelection(FALSE);
    if (m_hDevNames == NULL) return FALSE;
    const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(m_hDevNames));
    const wchar_t* text = reinterpret_cast<const wchar_t*>(names);
    CString driver = CString::FromWide(text + names->wDriverOffset);
    CString device = CString::FromWide(text + names->wDeviceOffset);
    CString port = CString::FromWide(text + names->wOutputOffset);
    ::GlobalUnlock(m_hDevNames);
    const void* mode = m_hDevMode ? ::GlobalLock(m_hDevMode) : nullptr;
    BOOL made = dc.CreateDC(driver, device, port, mode);
    if (m_hDevMode) ::GlobalUnlock(m_hDevMode);
    return made;
}

INT_PTR CWinApp::DoPrintDialog(PRINTDLG* pd)
{
    UpdatePrinterSelection(FALSE);
    pd->lStructSize = sizeof(PRINTDLG);
    pd->hDevMode = m_hDevMode;
    pd->hDevNames = m_hDevNames;
    if (pd->hwndOwner == NULL) pd->hwndOwner = AfxGetModalOwner(NULL);
    INT_PTR result = g_printDlgHook ? g_printDlgHook(pd) : (::PrintDlgW(pd) ? IDOK : IDCANCEL);
    // The dialog may have replaced the handles, whatever the answer.
    m_hDevMode = pd->hDevMode;
    m_hDevNames = pd->hDevNames;
    return result;
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_PRINTSETUP;
    DoPrintDialog(&pd);
}
