// CDialog: dialog windows and the modal loop.
#include "CDialog.h"
#include "AfxMainWnd.h"
#include "CDataExchange.h"
#include "CResourceScope.h"
#include "CUserException.h"

// CWnd.cpp: routes the next window created on this thread through pWnd.
bool AfxHookWindowCreate(CWnd* pWnd);
void AfxUnhookWindowCreate(bool installed);

// The dialog manager calls it for what the dialog's CWnd passes on; the
// CWnd handles everything itself (WM_INITDIALOG included). CDialogBar uses
// it too.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOKCommand)
    ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_nIDHelp(0), m_nIDTemplate(0), m_lpDialogTemplate(NULL), m_pParentWnd(NULL), m_nModalResult(-1),
      m_bModal(false), m_bContinueModal(false)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_lpDialogTemplate(NULL), m_pParentWnd(pParentWnd),
      m_nModalResult(-1), m_bModal(false), m_bContinueModal(false)
{
}

CDialog::~CDialog() {}

LPCDLGTEMPLATE CDialog::LoadTemplate(UINT nIDTemplate, HINSTANCE hInst)
{
    HRSRC hResource = FindResourceW(hInst, MAKEINTRESOURCEW(nIDTemplate), (LPCWSTR)RT_DIALOG);
    if (hResource == NULL)
        return NULL;
    HGLOBAL hTemplate = LoadResource(hInst, hResource);
    return hTemplate != NULL ? (LPCDLGTEMPLATE)LockResource(hTemplate) : NULL;
}

BOOL CDialog::CreateFromTemplate(LPCDLGTEMPLATE lpTemplate, HWND hWndParent, HINSTANCE hInst)
{
    if (m_hWnd != NULL || lpTemplate == NULL)
        return FALSE;
    bool installed = AfxHookWindowCreate(this);
    HWND hWnd = CreateDialogIndirectParamW(hInst, lpTemplate, hWndParent, &AfxDlgProc, 0);
    AfxUnhookWindowCreate(installed);
    if (hWnd == NULL)
        return FALSE;
    if (m_hWnd != hWnd) {
        // Not routed through the hook: take the window now.
        if (m_hWnd == NULL && !SubclassWindow(hWnd)) {
            ::DestroyWindow(hWnd);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    if (m_nIDHelp == 0)
        m_nIDHelp = nIDTemplate;
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    HINSTANCE hInst = AfxGetResourceHandle();
    return CreateFromTemplate(LoadTemplate(nIDTemplate, hInst), m_pParentWnd->GetSafeHwnd(), hInst);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    return CreateFromTemplate(lpDialogTemplate, m_pParentWnd->GetSafeHwnd(), AfxGetResourceHandle());
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (lpDialogTemplate == NULL)
        return FALSE;
    m_lpDialogTemplate = lpDialogTemplate;
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate != NULL ? m_lpDialogTemplate : LoadTemplate(m_nIDTemplate, hInst);
    if (lpTemplate == NULL || m_hWnd != NULL)
        return -1;

    // The owner: the given parent or the main window, or the modal dialog in
    // front when a running modal loop disabled that one.
    HWND hWndOwner = AfxGetModalOwner(m_pParentWnd->GetSafeHwnd());

    bool enableOwner = hWndOwner != NULL && ::IsWindowEnabled(hWndOwner);
    if (enableOwner)
        ::EnableWindow(hWndOwner, FALSE);

    m_nModalResult = -1;
    m_bModal = true;
    m_bContinueModal = true;
    if (CreateFromTemplate(lpTemplate, hWndOwner, hInst)) {
        if (m_bContinueModal) {
            // Centred on its owner (on the screen without one), wherever the
            // template placed it.
            CenterWindow();
            if (!::IsWindowVisible(m_hWnd))
                ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
            HWND modal = m_hWnd;
            AfxPushModalWindow(modal);
            RunModalLoop();
            AfxPopModalWindow(modal);
        }
        // Hide before the owner comes back, so that activation goes there.
        if (m_hWnd != NULL)
            ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (enableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    m_bModal = false;
    INT_PTR result = m_nModalResult;
    // The object may delete itself in PostNcDestroy: nothing after this.
    DestroyWindow();
    return result;
}

void CDialog::RunModalLoop()
{
    // The program's own pump: the PreTranslateMessage chain (this dialog's
    // keyboard navigation included), then TranslateMessage and DispatchMessage.
    MSG msg = {};
    while (m_bContinueModal && m_hWnd != NULL) {
        if (!AfxPumpMessage(&msg)) {
            // WM_QUIT ends the dialog and stays for the loop outside.
            if (msg.message == WM_QUIT)
                ::PostQuitMessage((int)msg.wParam);
            break;
        }
    }
    m_bContinueModal = false;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bModal) {
        m_bContinueModal = false;
        if (m_hWnd != NULL)
            ::PostMessageW(m_hWnd, WM_NULL, 0, 0);     // wakes the loop if it waits
    } else if (m_hWnd != NULL) {
        ::EndDialog(m_hWnd, nResult);
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnOKCommand() { OnOK(); }

void CDialog::OnCancelCommand() { OnCancel(); }

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;   // the user has been told
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Tab, arrows, Enter and Escape move and press as in any dialog box.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd != NULL &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return ::IsDialogMessageW(m_hWnd, pMsg);
    return FALSE;
}

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }

void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1);
}

void CDialog::SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }

DWORD CDialog::GetDefID() const { return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0); }

void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
