// CSybasePage: the connection page of a Sybase server.
#pragma once

#include "CConnectionPage.h"

class CSybasePage : public CConnectionPage {
public:
    CSybasePage();

    CString m_strPassword;
    CString m_strServer;
    CString m_strUser;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
