// CAccessPage: file and password of an Access or Excel database.
#include "CAccessPage.h"
#include "CDbAccessIni.h"
#include "TaviskIds.h"

#include "CDataExchange.h"
#include "CFileDialog.h"

// Collects the file and password for an Access or Excel connection. The controls are filled once
// from the saved settings; from then on they hold the current values, and the owning dialog calls
// UpdateData(TRUE) to fetch them into the members.
BEGIN_MESSAGE_MAP(CAccessPage, CConnectionPage)
    ON_BN_CLICKED(IDC_BROWSE_FILE, OnBrowse)
END_MESSAGE_MAP()

CAccessPage::CAccessPage() : CConnectionPage(IDD_ACCESS_PAGE) {}

void CAccessPage::DoDataExchange(CDataExchange* pDX)
{
    CConnectionPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DB_FILE, m_strFile);
    DDX_Password(pDX, IDC_DB_PASSWORD, m_strPassword);
}

BOOL CAccessPage::OnInitDialog()
{
    CConnectionPage::OnInitDialog();
    m_strFile = CDbAccessIni::Read("access", "filename");
    m_strPassword = CDbAccessIni::Read("access", "pwd");
    UpdateData(FALSE);
    return TRUE;
}

void CAccessPage::OnBrowse()
{
    CFileDialog dialog(TRUE, "MDB", nullptr, 0, "Access数据库文件(*.MDB)|*.mdb|Excell库文件(*.xls)|*.xls|", nullptr);
    if (dialog.DoModal() != IDOK) return;
    m_strFile = dialog.GetPathName();
    // Only the path's control is set. UpdateData(FALSE) would also overwrite a password that was
    // typed but not yet fetched.
    SetDlgItemText(IDC_DB_FILE, m_strFile);
}
