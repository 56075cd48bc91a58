// CAccessPage: the connection page of an Access (.mdb) or Excel (.xls) file.
#pragma once

#include "CConnectionPage.h"

class CAccessPage : public CConnectionPage {
public:
    CAccessPage();

    CString m_strFile;
    CString m_strPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()
};
