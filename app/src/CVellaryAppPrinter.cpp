// CVellaryApp: the printer defaults of the print view and its print setup.
#include "CVellaryApp.h"
#include "CDC.h"
#include "CFrameWnd.h"
#include "CView.h"

#include <cstring>

namespace {
// Copies a printer's name into a 32-byte field of the record: code page 936,
// at most 31 bytes of whole characters, then the terminator.
void CopyName(char (&field)[CCHDEVICENAME], const wchar_t* name)
{
    CString text = CString::FromWide(name, (int)wcsnlen(name, CCHDEVICENAME));
    int length = CString::FitBytes(text, text.GetLength(), CCHDEVICENAME - 1);
    std::memcpy(field, (const char*)text, (size_t)length);
    field[length] = '\0';
}
} // namespace

int CVellaryApp::OffsetToHundredthMm(int pixels, int pixelsPerInch)
{
    // A printer that reports no resolution has no offset to speak of.
    if (pixelsPerInch == 0) return 0;
    long long product = (long long)pixels * 2540;
    long long quotient = product / pixelsPerInch;
    long long remainder = product % pixelsPerInch;
    // Halves away from zero.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (pixelsPerInch < 0 ? -pixelsPerInch : pixelsPerInch))
        quotient += ((product < 0) != (pixelsPerInch < 0)) ? -1 : 1;
    return (int)quotient;
}

BOOL CVellaryApp::GetPrinterDefaults(DEVMODEA* settings, int* offsetX, int* offsetY)
{
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_ALLPAGES | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
    if (!GetPrinterDeviceDefaults(&pd) || pd.hDevMode == NULL || settings == nullptr) return FALSE;
    const DEVMODEW* mode = static_cast<const DEVMODEW*>(::GlobalLock(pd.hDevMode));
    if (!mode) return FALSE;
    CopyName(reinterpret_cast<char(&)[CCHDEVICENAME]>(settings->dmDeviceName), mode->dmDeviceName);
    CopyName(reinterpret_cast<char(&)[CCHDEVICENAME]>(settings->dmFormName), mode->dmFormName);
    if (!LookupPaperSize(mode->dmPaperSize, &settings->dmPaperLength, &settings->dmPaperWidth)) {
        settings->dmPaperLength = mode->dmPaperLength;
        settings->dmPaperWidth = mode->dmPaperWidth;
    }
    settings->dmOrientation = mode->dmOrientation;
    ::GlobalUnlock(pd.hDevMode);

    // The unprintable margins; 0 when no context can be made for the printer.
    int x = 0, y = 0;
    CDC dc;
    if (CreatePrinterDC(dc)) {
        x = OffsetToHundredthMm(dc.GetDeviceCaps(PHYSICALOFFSETX), dc.GetDeviceCaps(LOGPIXELSX));
        y = OffsetToHundredthMm(dc.GetDeviceCaps(PHYSICALOFFSETY), dc.GetDeviceCaps(LOGPIXELSY));
    }
    if (offsetX) *offsetX = x;
    if (offsetY) *offsetY = y;
    return TRUE;
}

BOOL CVellaryApp::GetPrintableSize(int* widthMm, int* heightMm)
{
    CDC dc;
    if (!CreatePrinterDC(dc)) return FALSE;
    if (widthMm) *widthMm = dc.GetDeviceCaps(HORZSIZE);
    if (heightMm) *heightMm = dc.GetDeviceCaps(VERTSIZE);
    return TRUE;
}

void CVellaryApp::DoPrintSetup()
{
    OnFilePrintSetup();
    // The active view takes the printer's settings, whatever was chosen.
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (view) view->OnInitialUpdate();
}
