// CTextPreviewDlg: the import dialog's modeless preview of the first lines
// of the file; closing it only hides it.
#pragma once

#include "CDialog.h"

class CTextPreviewDlg : public CDialog {
public:
    explicit CTextPreviewDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strContent;
};
