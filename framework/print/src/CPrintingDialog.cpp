// The dialog of a run going to the printer.
#include "CPrintingDialog.h"
#include "FrameworkPrintIds.h"

BOOL CPrintingDialog::s_userAbort = FALSE;

CPrintingDialog::CPrintingDialog() {}

CPrintingDialog::~CPrintingDialog()
{
    Close();
}

BOOL CPrintingDialog::Open(CWnd* parent, const char* docName, const char* printerName)
{
    m_docName = docName ? docName : "";
    m_printerName = printerName ? printerName : "";
    s_userAbort = FALSE;
    if (!Create(IDD_PRINTING, parent))
        return FALSE;
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return TRUE;
}

BOOL CPrintingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString text;
    text.Format("正在打印: %s", (const char*)m_docName);
    SetDlgItemText(IDC_PRINTING_DOCUMENT, text);
    text.Format("打印机: %s", (const char*)m_printerName);
    SetDlgItemText(IDC_PRINTING_PRINTER, text);
    return TRUE;
}

void CPrintingDialog::ShowPage(UINT page)
{
    if (!m_hWnd)
        return;
    CString text;
    text.Format("第 %u 页", page);
    SetDlgItemText(IDC_PRINTING_PAGE, text);
}

void CPrintingDialog::OnCancel()
{
    s_userAbort = TRUE;
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(FALSE);
}

void CPrintingDialog::Close()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CALLBACK CPrintingDialog::AbortProc(HDC, int)
{
    MSG msg;
    while (!s_userAbort && ::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The loop that owns the quit sees it again after the run.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            s_userAbort = TRUE;
            break;
        }
        if (!CWnd::WalkPreTranslateTree(NULL, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return !s_userAbort;
}
