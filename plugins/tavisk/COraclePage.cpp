// COraclePage: service, user and password.
#include "COraclePage.h"
#include "CDbAccessIni.h"
#include "TaviskIds.h"

#include "CDataExchange.h"

// Loads the page's three fields from the ini file when its window is created and moves them
// between members and controls by data exchange.
COraclePage::COraclePage() : CConnectionPage(IDD_ORACLE_PAGE) {}

void COraclePage::DoDataExchange(CDataExchange* pDX)
{
    CConnectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SERVICE, m_strService);
    DDX_Text(pDX, IDC_USER, m_strUser);
    DDX_Password(pDX, IDC_PASSWORD, m_strPassword);
}

BOOL COraclePage::OnInitDialog()
{
    CConnectionPage::OnInitDialog();
    m_strUser = CDbAccessIni::Read("oracle", "user");
    m_strPassword = CDbAccessIni::Read("oracle", "pwd");
    m_strService = CDbAccessIni::Read("oracle", "service");
    // FALSE copies members to controls, so it must follow the three reads.
    UpdateData(FALSE);
    return TRUE;
}
