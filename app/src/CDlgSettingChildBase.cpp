// The configuration pages' base and the general page.
#include "CDlgSettingChildBase.h"
#include "CcDlgGeneral.h"

// Window destruction runs OnDestroy, then the virtual OnPageDestroy, and finally PostNcDestroy,
// which frees the page.
IMPLEMENT_DYNCREATE(CDlgSettingChildBase, CDialog)

BEGIN_MESSAGE_MAP(CDlgSettingChildBase, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgSettingChildBase::CDlgSettingChildBase() {}

void CDlgSettingChildBase::OnDestroy()
{
    OnPageDestroy();
}

void CDlgSettingChildBase::OnPageDestroy()
{
    CDialog::OnDestroy();
}

void CDlgSettingChildBase::PostNcDestroy()
{
    // Pages must therefore be created with new, and no member may be used after this.
    delete this;
}

IMPLEMENT_DYNCREATE(CcDlgGeneral, CDlgSettingChildBase)

CcDlgGeneral::CcDlgGeneral() {}
