// CMainFrame: the switch between the design, data and print views, and the
// relay of the document's request to empty the selection.
#include "CMainFrame.h"
#include "CCreateContext.h"
#include "CDataGridView.h"
#include "CPageView.h"
#include "CVellaryDoc.h"
#include "CVellaryView.h"
#include "FrameworkIds.h"
#include "VellaryIds.h"

namespace {

const UINT kDataViewId = AFX_IDW_PANE_FIRST + 1;    // 0xE901
const UINT kPrintViewId = AFX_IDW_PANE_FIRST + 2;   // 0xE902

// A hidden child view of the frame over the document.
CView* CreateHiddenView(CView* view, CCreateContext* context, CFrameWnd* frame, UINT id)
{
    if (!view->Create(NULL, "AnyWindowName", WS_CHILD, CRect(0, 0, 0, 0), frame, id, context)) {
        delete view;   // no window: nothing else deletes it
        return nullptr;
    }
    return view;
}

} // namespace

void CMainFrame::OnSwitchView(UINT nID)
{
    // A view command that arrives while the frame is still being made (from
    // the view bar as it is created) is not the user's: it does nothing. The
    // user's first click is a switch like any other.
    if (!IsWindowVisible())
        return;

    // The data and print views are made at the first switch and kept (with
    // the frame, whose children they are).
    if (m_pDataView == nullptr && m_pPrintView == nullptr) {
        m_pDesignView = GetActiveView();
        CCreateContext context;
        context.m_pCurrentDoc = GetActiveDocument();
        context.m_pLastView = GetActiveView();
        context.m_pCurrentFrame = this;
        m_pDataView = CreateHiddenView(new CDataGridView, &context, this, kDataViewId);
        m_pPrintView = CreateHiddenView(new CPageView, &context, this, kPrintViewId);
        if (m_pPrintView != nullptr)
            m_pPrintView->ShowWindow(SW_HIDE);
    }

    if (static_cast<int>(nID) == m_nCurrentView)
        return;
    CView* target = nullptr;
    switch (nID) {
    case IDC_DESIGN_VIEW: target = m_pDesignView; break;
    case IDC_PRINT_VIEW: target = m_pPrintView; break;
    case IDC_DATA_VIEW: target = m_pDataView; break;
    default: return;
    }
    CView* old = GetActiveView();
    if (target == nullptr || old == nullptr)
        return;
    m_nCurrentView = static_cast<int>(nID);

    // The target's initial update fills its property page (the design
    // view's or its selection's, the print settings; the data view's is
    // empty), at most once per switch and only when it would show other
    // values than it does.
    //
    // The bars the view wants, the swap of the views and the new view's place
    // all go into one layout pass: the bars' shows and hides wait for it, and
    // it moves every window at once (deferred window positions). The target
    // is placed while still hidden and shown last, so it paints once.
    ApplyBarsOfView();
    if (old != target) {
        // The shown view always carries the first pane's id, which the
        // layout gives the client area.
        int oldId = old->GetDlgCtrlID();
        old->SetDlgCtrlID(target->GetDlgCtrlID());
        target->SetDlgCtrlID(oldId);
    }
    // The cursor position belongs to the design view: the other views leave
    // its pane empty.
    if (nID != IDC_DESIGN_VIEW)
        SetStatusText(1, "");
    SetActiveView(target, TRUE);
    target->OnInitialUpdate();
    // Each view keeps its page in the property bar: the target's is shown.
    m_wndPropertyBar.ShowPage(target);
    m_wndPropertyBar.SetNotifyTarget(target);
    RecalcLayout();
    if (old != target)
        old->ShowWindow(SW_HIDE);
    target->ShowWindow(SW_SHOW);
}

LRESULT CMainFrame::OnClearSelection(WPARAM wParam, LPARAM lParam)
{
    if (m_pDesignView != nullptr)
        m_pDesignView->SendMessage(WM_CLEAR_SELECTION, wParam, lParam);
    return 0;
}
