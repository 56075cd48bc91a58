// CSqlServerPage: server, database, user and password, or Windows authentication.
#include "CSqlServerPage.h"
#include "CDbAccessIni.h"
#include "TaviskIds.h"

#include "CDataExchange.h"

// Loads four connection fields from the ini file when the page is created and exchanges them with
// the controls. The Windows authentication box isn't read from the file, so it starts clear, and
// each click on it enables or disables user and password.
BEGIN_MESSAGE_MAP(CSqlServerPage, CConnectionPage)
    ON_BN_CLICKED(IDC_WINDOWS_AUTH, OnWindowsAuth)
END_MESSAGE_MAP()

CSqlServerPage::CSqlServerPage() : CConnectionPage(IDD_SQLSERVER_PAGE), m_bWindowsAuth(FALSE) {}

void CSqlServerPage::DoDataExchange(CDataExchange* pDX)
{
    CConnectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DATABASE, m_strDatabase);
    DDX_Password(pDX, IDC_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_SERVER, m_strServer);
    DDX_Text(pDX, IDC_USER, m_strUser);
    // The check box exchange works on an int of 0 or 1, so the BOOL goes through a local both
    // ways.
    int check = m_bWindowsAuth ? 1 : 0;
    DDX_Check(pDX, IDC_WINDOWS_AUTH, check);
    m_bWindowsAuth = check == 1;
}

BOOL CSqlServerPage::OnInitDialog()
{
    CConnectionPage::OnInitDialog();
    m_strDatabase = CDbAccessIni::Read("sqlserver", "database");
    m_strUser = CDbAccessIni::Read("sqlserver", "user");
    m_strPassword = CDbAccessIni::Read("sqlserver", "pwd");
    m_strServer = CDbAccessIni::Read("sqlserver", "server");
    UpdateData(FALSE);
    return TRUE;
}

void CSqlServerPage::OnWindowsAuth()
{
    // The click has changed the control but not the member, so the member is fetched before it
    // decides the enabling.
    UpdateData(TRUE);
    GetDlgItem(IDC_USER)->EnableWindow(!m_bWindowsAuth);
    GetDlgItem(IDC_PASSWORD)->EnableWindow(!m_bWindowsAuth);
}
