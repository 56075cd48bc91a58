// CSqlServerPage: the connection page of a SQL Server database.
#pragma once

#include "CConnectionPage.h"

class CSqlServerPage : public CConnectionPage {
public:
    CSqlServerPage();

    CString m_strDatabase;
    CString m_strPassword;
    CString m_strServer;
    CString m_strUser;
    BOOL m_bWindowsAuth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnWindowsAuth();
    DECLARE_MESSAGE_MAP()
};
