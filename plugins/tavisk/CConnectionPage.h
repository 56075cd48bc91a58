// CConnectionPage: what the four connection pages share: a child dialog on
// which Enter and Escape do nothing.
#pragma once

#include "CDialog.h"

class CDataExchange;

class CConnectionPage : public CDialog {
public:
    explicit CConnectionPage(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr) {}

    // The dialog manager would hand Enter and Escape of a page's control to
    // the import dialog (the page is a DS_CONTROL child), ending it: here
    // they stay in the page, where Enter presses a focused push button and
    // does nothing else.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR || pMsg->message == WM_KEYUP;
        bool enter = pMsg->wParam == VK_RETURN, escape = pMsg->wParam == VK_ESCAPE;
        if (key && (enter || escape) && m_hWnd && ::IsChild(m_hWnd, pMsg->hwnd)) {
            LRESULT code = ::SendMessageW(pMsg->hwnd, WM_GETDLGCODE, 0, 0);
            if (enter && pMsg->message == WM_KEYDOWN && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
                ::SendMessageW(pMsg->hwnd, BM_CLICK, 0, 0);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    void OnOK() override {}
    void OnCancel() override {}

    // DDX_Text for a password edit: no copy of the old or the read text is
    // left behind in memory.
    static void DDX_Password(CDataExchange* pDX, int nIDC, CString& value);
};
