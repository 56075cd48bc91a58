// CDataExchange and the DDX_ functions: moving values between a dialog's
// members and its controls (CDialog::UpdateData, DoDataExchange).
//
// When saving (m_bSaveAndValidate), a text that does not convert is reported
// in a message box, the focus goes back to its control, and Fail() ends the
// exchange (UpdateData returns FALSE). A control id that the dialog does not
// have is a programming error: CNotSupportedException.
#pragma once

#include "CWnd.h"

class FX_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;    // TRUE: controls -> members; FALSE: members -> controls
    CWnd* m_pDlgWnd;
    int m_idLastControl;        // the control of the last exchange
    BOOL m_bEditLastControl;    // whether it is an edit control

    HWND PrepareCtrl(int nIDC);       // the control's handle; notes it as the last one
    HWND PrepareEditCtrl(int nIDC);
    // Puts the focus on the last control (selecting an edit's text) and ends
    // the exchange by throwing CUserException.
    [[noreturn]] void Fail();
};

FX_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
FX_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
FX_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
FX_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);   // up to 15 significant digits
// Check box state: 0, 1 or 2 (indeterminate).
FX_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of a group (WS_GROUP); value is the index of
// the checked button within the group, -1 for none.
FX_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Combo box selection index (-1: none).
FX_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Combo box text. Loading selects the item with exactly that text; without
// one, a combo with an edit field shows the text, a drop-down list selects
// the first item that starts with it.
FX_API void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Subclasses the dialog's control into rControl (once).
FX_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
