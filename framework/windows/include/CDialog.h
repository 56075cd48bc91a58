// CDialog: a dialog box from a dialog template, modal or modeless.
//
// The template comes from the current resource module (AfxGetResourceHandle,
// see CResourceScope) by id, or from memory (InitModalIndirect,
// CreateIndirect). DoModal disables the owner and pumps the program's
// messages through AfxPumpMessage, the application's own pump (the
// PreTranslateMessage chain, in which the dialog's keys go to
// IsDialogMessage, then TranslateMessage/DispatchMessage), until EndDialog
// is called.
#pragma once

#include "CWnd.h"

class CDataExchange;

class FX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Modeless: creates the dialog window (visible when the template says
    // WS_VISIBLE). End it with DestroyWindow.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);

    // Modal: DoModal shows the dialog and returns the EndDialog result
    // (-1 when the dialog could not be created). The in-memory template
    // must stay valid until DoModal returns.
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();
    // Ends a modal dialog with nResult (DoModal returns it); hides a modeless
    // one.
    void EndDialog(int nResult);

    // Called with the controls created; the default exchanges the data into
    // the controls (UpdateData(FALSE)). TRUE: the system sets the focus to
    // the first control.
    virtual BOOL OnInitDialog();
    // OK: UpdateData(TRUE), and EndDialog(IDOK) when that succeeded.
    virtual void OnOK();
    // Cancel: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // Runs DoDataExchange; FALSE when a value did not validate.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Keyboard navigation of a modeless dialog (IsDialogMessage).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;

    UINT m_nIDHelp;

protected:
    UINT m_nIDTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    CWnd* m_pParentWnd;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOKCommand();
    afx_msg void OnCancelCommand();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFromTemplate(LPCDLGTEMPLATE lpTemplate, HWND hWndParent, HINSTANCE hInst);
    static LPCDLGTEMPLATE LoadTemplate(UINT nIDTemplate, HINSTANCE hInst);
    void RunModalLoop();

    int m_nModalResult;
    bool m_bModal;          // DoModal is running
    bool m_bContinueModal;
};
