// COraclePage: the connection page of an Oracle service.
#pragma once

#include "CConnectionPage.h"

class COraclePage : public CConnectionPage {
public:
    COraclePage();

    CString m_strService;
    CString m_strUser;
    CString m_strPassword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
