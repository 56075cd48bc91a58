// CTextPreviewDlg: the preview's text goes to its read-only edit.
#include "CTextPreviewDlg.h"
#include "CDataExchange.h"
#include "OstrelIds.h"

CTextPreviewDlg::CTextPreviewDlg(CWnd* parent) : CDialog(IDD_TEXT_PREVIEW, parent) {}

void CTextPreviewDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXT_PREVIEW_CONTENT, m_strContent);
}
