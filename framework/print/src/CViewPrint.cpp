// CView: the class library's print loop and print preview.
#include "CView.h"
#include "AfxMessageBox.h"
#include "CDocument.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CMetafilePrinter.h"
#include "CPrintInfo.h"
#include "CPrintPreviewWnd.h"
#include "CPrinterTarget.h"
#include "CPrintingDialog.h"
#include "CWinApp.h"
#include "FrameworkPrintIds.h"

#include <exception>
#include <memory>
#include <new>

namespace {

const char kNoPrinter[] = "没有安装打印机。请先安装一台打印机,再打印或预览。";
const char kPrintFailed[] = "打印失败:打印机没有接受这份文档。";
const char kPrintStopped[] = "打印没有完成:在%s停止(%s)。\n打印作业已取消,没有送到打印机。";
const char kSpoolerRefused[] = "打印机没有接受这一页";

// The reason an exception gives, for the message of a stopped run.
CString ExceptionText(const CException& e)
{
    char text[512] = {};
    if (!e.GetErrorMessage(text, sizeof(text)) || !text[0])
        return CString("打印时出错");
    return CString(text);
}

// One page of a run: start it, draw it, end it. FALSE with the reason when
// the spooler refuses a step or the drawing throws.
template <class Draw>
BOOL PrintOnePage(CPrintTarget* target, Draw draw, CString* reason)
{
    if (target->StartPage() <= 0) {
        *reason = kSpoolerRefused;
        return FALSE;
    }
    try {
        draw();
    } catch (const CException& e) {
        *reason = ExceptionText(e);
        return FALSE;
    } catch (const std::bad_alloc&) {
        *reason = "内存不足";
        return FALSE;
    } catch (const std::exception& e) {
        *reason = e.what();
        return FALSE;
    }
    if (target->EndPage() <= 0) {
        *reason = kSpoolerRefused;
        return FALSE;
    }
    return TRUE;
}

// The application's printer, or the system's default printer when there is
// no application object.
HDC DefaultPrinterDC()
{
    if (CWinApp* app = AfxGetApp()) {
        CDC dc;
        return app->CreatePrinterDC(dc) ? dc.Detach() : NULL;
    }
    wchar_t name[256];
    DWORD size = 256;
    return ::GetDefaultPrinterW(name, &size) ? ::CreateDCW(L"WINSPOOL", name, nullptr, nullptr) : NULL;
}

// Why no printer context could be made: the chosen printer by its name when
// there is one (the /pt command line names it), else no printer at all.
CString NoPrinterText(const CString& chosen)
{
    if (chosen.IsEmpty())
        return CString(kNoPrinter);
    CString text;
    text.Format("找不到打印机“%s”,无法打印或预览。请检查打印机的名称。", chosen.GetString());
    return text;
}

// The device name of the application's chosen printer, if it chose one.
CString ChosenPrinterName()
{
    CWinApp* app = AfxGetApp();
    HGLOBAL names = app ? app->m_hDevNames : NULL;
    if (!names)
        return CString();
    const DEVNAMES* record = static_cast<const DEVNAMES*>(::GlobalLock(names));
    if (!record)
        return CString();
    CString device = CString::FromWide(reinterpret_cast<const wchar_t*>(record) + record->wDeviceOffset);
    ::GlobalUnlock(names);
    return device;
}

// The device name of the printer a context was made for.
CString PrinterName(HDC printer)
{
    if (!printer)
        return CString();
    CString chosen = ChosenPrinterName();
    if (!chosen.IsEmpty())
        return chosen;
    wchar_t name[256];
    DWORD size = 256;
    return ::GetDefaultPrinterW(name, &size) ? CString::FromWide(name) : CString();
}

} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* info)
{
    return DoPreparePrinting(info);
}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    // Tests plug a page target in: a direct run needs no printer at all.
    CPrintTarget* override = info->m_bPreview ? nullptr : CPrintTarget::GetOverride();
    if (override && info->m_bDirect) {
        info->m_pTarget = override;
        return TRUE;
    }
    if (info->m_bPreview || info->m_bDirect) {
        info->m_pd.hDC = DefaultPrinterDC();
        if (!info->m_pd.hDC) {
            AfxMessageBox(NoPrinterText(ChosenPrinterName()), MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        return TRUE;
    }

    // The print dialog on the application's printer; its answer makes the context.
    info->PutRangeInDialog();
    info->m_pd.Flags |= PD_RETURNDC;
    info->m_pd.hwndOwner = GetTopLevelParent() ? GetTopLevelParent()->m_hWnd : m_hWnd;
    if (CWinApp* app = AfxGetApp()) {
        if (app->DoPrintDialog(&info->m_pd) != IDOK)
            return FALSE;
        // The handles are the application's.
        info->m_pd.hDevMode = NULL;
        info->m_pd.hDevNames = NULL;
    } else {
        BOOL chosen = ::PrintDlgW(&info->m_pd);
        if (info->m_pd.hDevMode) ::GlobalFree(info->m_pd.hDevMode);
        if (info->m_pd.hDevNames) ::GlobalFree(info->m_pd.hDevNames);
        info->m_pd.hDevMode = info->m_pd.hDevNames = NULL;
        if (!chosen)
            return FALSE;
    }
    if (override) {
        info->m_pTarget = override;
        return TRUE;
    }
    if (!info->m_pd.hDC)
        info->m_pd.hDC = DefaultPrinterDC();
    if (!info->m_pd.hDC) {
        AfxMessageBox(NoPrinterText(ChosenPrinterName()), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* info)
{
    // A view that sets no page count prints one page.
    if (info && info->GetMaxPage() == 0xFFFF)
        info->m_bContinuePrinting = info->m_nCurPage == 1;
}

void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

CString CView::DescribePrintStop(CPrintInfo* info)
{
    CString where;
    where.Format("第 %u 页", info->m_nCurPage);
    return where;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    const MSG* message = GetCurrentMessage();
    if (message && message->message == WM_COMMAND && LOWORD(message->wParam) == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;
    if (!OnPreparePrinting(&info))
        return;

    std::unique_ptr<CPrinterTarget> printer;
    CPrintTarget* target = info.m_pTarget;
    if (!target) {
        if (!info.GetPrinterDC())
            return;
        printer.reset(new CPrinterTarget(info.GetPrinterDC(), CPrintingDialog::AbortProc));
        target = printer.get();
    }
    CDC* dc = target->GetDC();

    CString docName = info.m_strDocName;
    if (docName.IsEmpty() && GetDocument())
        docName = GetDocument()->GetTitle();

    // The program's windows wait while the run goes out; the printing
    // dialog stays live and its Cancel ends the run after the current page.
    CWnd* top = GetTopLevelParent();
    CPrintingDialog printing;
    printing.Open(this, docName, PrinterName(info.GetPrinterDC()));
    if (top) top->EnableWindow(FALSE);
    CPrintingDialog::ResetAbort();

    // A run that stops part-way is aborted, never ended: the printer gets no
    // short document that looks complete.
    BOOL failed = FALSE, stopped = FALSE;
    CString reason, where;
    if (target->StartDoc(docName) <= 0) {
        failed = TRUE;
    } else {
        OnBeginPrinting(dc, &info);
        if (!info.m_bContinuePrinting) {
            // The view refused the run (it said why).
            target->AbortDoc();
            OnEndPrinting(dc, &info);
            if (top) top->EnableWindow(TRUE);
            printing.Close();
            return;
        }
        // A range chosen in the dialog before the view knew its page count
        // ends at the run's last page.
        UINT last = info.GetToPage() < info.GetMaxPage() ? info.GetToPage() : info.GetMaxPage();
        for (UINT page = info.GetFromPage(); page <= last; ++page) {
            info.m_nCurPage = page;
            OnPrepareDC(dc, &info);
            if (!info.m_bContinuePrinting)
                break;
            printing.ShowPage(page);
            if (!PrintOnePage(target, [&] { OnPrint(dc, &info); }, &reason)) {
                stopped = TRUE;
                where = DescribePrintStop(&info);
                break;
            }
            if (!CPrintingDialog::AbortProc(dc->GetSafeHdc(), 0))
                break;
        }
        if (stopped || CPrintingDialog::UserAborted())
            target->AbortDoc();
        else if (target->EndDoc() <= 0)
            failed = TRUE;
        OnEndPrinting(dc, &info);
    }
    if (top) top->EnableWindow(TRUE);
    printing.Close();
    if (stopped) {
        CString text;
        text.Format(kPrintStopped, where.GetString(), reason.GetString());
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    } else if (failed) {
        AfxMessageBox(kPrintFailed, MB_OK | MB_ICONEXCLAMATION);
    }
}

void CView::OnFilePrintPreview()
{
    if (CPrintPreviewWnd::GetActive())
        return;
    CPrintInfo* info = new CPrintInfo;
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info)) {
        delete info;
        return;
    }
    CPrintPreviewWnd::Open(this, info);   // owns info from here on
}

void CView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT, CView*)
{
    OnEndPrinting(dc, info);
    // dc and info go with the preview.
    if (CPrintPreviewWnd* preview = CPrintPreviewWnd::GetActive())
        preview->End();
}
