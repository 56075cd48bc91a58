// CCommonDialog: base of the system's common dialogs (file, font, colour).
// DoModal shows the system dialog centred on its owner: the parent or the
// main window, or the modal dialog in front when that one is disabled.
//
// Test seam: while a hook is set (AfxSetCommonDialogHook), DoModal of every
// common dialog calls the hook instead of showing the system dialog, and
// returns what the hook returns (IDOK, IDCANCEL). The hook fills in the
// answer through the dialog's members (CFileDialog::SetResultPath,
// CFontDialog::m_lf / m_cf, CColorDialog::m_cc), as a person choosing would.
#pragma once

#include "CDialog.h"
#include <commdlg.h>

class CCommonDialog;

typedef INT_PTR (*AFX_COMMONDIALOG_HOOK)(CCommonDialog& dialog, void* context);

// Sets the hook (NULL: show the system dialogs again) and its context.
FX_API void AfxSetCommonDialogHook(AFX_COMMONDIALOG_HOOK hook, void* context = NULL);
FX_API AFX_COMMONDIALOG_HOOK AfxGetCommonDialogHook();

class FX_API CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);

protected:
    // The top-level window that owns the system dialog (may be NULL).
    HWND GetOwnerHwnd() const;
    // TRUE when the test hook answered; *pResult is its answer.
    BOOL CallHook(INT_PTR* pResult);
    // The system dialog's hook procedure that centres it on its owner. An
    // explorer-style file dialog's hook is a child of the dialog it centres.
    static UINT_PTR CALLBACK CentreHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
