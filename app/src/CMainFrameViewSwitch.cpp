// CMainFrame: the switch between the views, in its smallest form: the design
// view stays.
#include "CMainFrame.h"

void CMainFrame::OnSwitchView(UINT) {}

LRESULT CMainFrame::OnClearSelection(WPARAM, LPARAM) { return 0; }
