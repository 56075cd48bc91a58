// The property bar.
#include "CPropertyBar.h"

BEGIN_MESSAGE_MAP(CPropertyBar, CSizingControlBarG)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CPropertyBar::CPropertyBar()
{
    // Docked at the left or right edge of the frame the bar is 300 wide.
    m_szVert = CSize(300, 200);
}

CPropertyBar::~CPropertyBar() {}

int CPropertyBar::OnCreate(LPCREATESTRUCT cs)
{
    if (CSizingControlBarG::OnCreate(cs) == -1)
        return -1;
    // No sizing edges of its own yet (docking gives it its edge); the tree
    // always fills the bar.
    SetSCBStyle((GetSCBStyle() & ~static_cast<DWORD>(SCBS_EDGEALL)) | SCBS_SIZECHILD);
    m_tree.Create(WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                  OT_OPTION_INFO_PANE | OT_OPTION_SHADE_EXPAND_COLUMN | OT_OPTION_SHADE_CATEGORIES,
                  IDC_PROPERTY_TREE);
    return 0;
}

BOOL CPropertyBar::SetNotifyTarget(CWnd* wnd)
{
    m_tree.SetNotifyTarget(TRUE, wnd);
    return TRUE;
}
