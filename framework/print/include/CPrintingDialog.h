// CPrintingDialog: the modeless dialog shown while a run goes to the printer:
// the document, the printer and the page being printed, and Cancel, which
// ends the run after the page being printed. AbortProc is the printer's
// abort procedure: it keeps the dialog responsive while the printer works.
#pragma once

#include "CDialog.h"

class FX_API CPrintingDialog : public CDialog {
public:
    CPrintingDialog();
    ~CPrintingDialog() override;

    // Shows the dialog over parent; FALSE when its template is missing (the
    // run then goes on without it).
    BOOL Open(CWnd* parent, const char* docName, const char* printerName);
    void ShowPage(UINT page);
    void Close();

    // TRUE once the user pressed Cancel during the current run.
    static BOOL UserAborted() { return s_userAbort; }
    static void ResetAbort() { s_userAbort = FALSE; }
    // Handles the messages waiting for the thread's windows; answers whether
    // the run goes on.
    static BOOL CALLBACK AbortProc(HDC dc, int code);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    CString m_docName;
    CString m_printerName;
    static BOOL s_userAbort;
};
