// CAboutDlg: the about box. Besides the icon and the version line it draws a
// banner through the barcode drawing plug-in (none installed: no banner) and
// holds the two link labels of the contact addresses.
#pragma once

#include "CDialog.h"
#include "CLinkLabel.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* parent = nullptr);

    // The banner's credit line, drawn as a barcode.
    static const char* const kBannerText;
    // The display name of the plug-in that draws the banner.
    static const char* const kBannerPlugin;

    CLinkLabel m_link1;
    CLinkLabel m_link2;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
