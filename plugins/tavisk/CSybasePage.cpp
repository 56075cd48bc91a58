// CSybasePage: server, user and password.
#include "CSybasePage.h"
#include "CDbAccessIni.h"
#include "TaviskIds.h"

#include "CDataExchange.h"

// Loads user, password and server from the ini file when the page is created and exchanges them
// with the controls.
CSybasePage::CSybasePage() : CConnectionPage(IDD_SYBASE_PAGE) {}

void CSybasePage::DoDataExchange(CDataExchange* pDX)
{
    CConnectionPage::DoDataExchange(pDX);
    DDX_Password(pDX, IDC_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_SERVER, m_strServer);
    DDX_Text(pDX, IDC_USER, m_strUser);
}

BOOL CSybasePage::OnInitDialog()
{
    CConnectionPage::OnInitDialog();
    m_strUser = CDbAccessIni::Read("sybase", "user");
    m_strPassword = CDbAccessIni::Read("sybase", "pwd");
    // The server's key here is "service", unlike "server" on the SQL Server page.
    m_strServer = CDbAccessIni::Read("sybase", "service");
    UpdateData(FALSE);
    return TRUE;
}
