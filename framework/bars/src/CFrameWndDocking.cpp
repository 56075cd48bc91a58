// CFrameWnd: its control bars: the dock bars at its sides, docking,
// floating frames, showing and hiding bars, and the View menu's toggles.
#include "CFrameWnd.h"
#include "CCmdUI.h"
#include "CControlBar.h"
#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"
#include "CReBar.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The sides in the order their dock bars are made and laid out: the top and
// bottom strips span the frame, the left and right ones lie between them.
const struct {
    // The same bit serves as the dock bar's alignment and as the permission tested in a bar's
    // m_dwDockStyle. The table's order also decides which side wins when several would do.
    DWORD side;
    UINT id;
} kSides[] = {
    { CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP },
    { CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM },
    { CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT },
    { CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT },
};

// A drop this close to an edge of the frame's free client area docks there.
const int kDockZone = 24;

// The map is built on first use, so it exists whenever the first bar registers. It holds plain
// pointers and owns neither frames nor bars.
std::map<CFrameWnd*, std::vector<CControlBar*>>& Sites()
{
    static std::map<CFrameWnd*, std::vector<CControlBar*>> sites;
    return sites;
}

// The result is null when the frame has no such child or when the child is not a CDockBar, which
// is how callers learn that docking is not enabled at a side.
CDockBar* DockBarOf(CFrameWnd* frame, UINT id)
{
    return dynamic_cast<CDockBar*>(CWnd::FromHandlePermanent(::GetDlgItem(frame->m_hWnd, (int)id)));
}

// Goes from the bar to its dock bar and on to that window's parent. A bar docked at a side, or
// never docked, gives null.
CMiniDockFrameWnd* FloatingFrameOf(CControlBar* bar)
{
    if (bar->m_pDockBar == nullptr || !bar->m_pDockBar->m_bFloating)
        return nullptr;
    return dynamic_cast<CMiniDockFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(bar->m_pDockBar->m_hWnd)));
}

// After a bar left a floating frame: the empty frame goes, another one fits
// its remaining bars.
void TidyFloatingFrame(CMiniDockFrameWnd* mini)
{
    if (mini == nullptr)
        return;
    // Destroying the window also deletes the object, in its PostNcDestroy, so mini must not be
    // used after this call.
    if (mini->m_wndDockBar.GetDockedCount() == 0)
        mini->DestroyWindow();
    else
        mini->RecalcLayout();
}

CReBar* ReBarOf(CControlBar* bar)
{
    return dynamic_cast<CReBar*>(CWnd::FromHandlePermanent(::GetParent(bar->m_hWnd)));
}

} // namespace

// --- CDockState ------------------------------------------------------------

void CDockState::Register(CFrameWnd* frame, CControlBar* bar)
{
    auto& bars = Sites()[frame];
    if (std::find(bars.begin(), bars.end(), bar) == bars.end())
        bars.push_back(bar);
}

void CDockState::Unregister(CControlBar* bar)
{
    auto& sites = Sites();
    for (auto it = sites.begin(); it != sites.end();) {
        auto& bars = it->second;
        bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
        // A frame's entry goes with its last bar, so no empty lists stay behind. Erasing returns
        // the next iterator, as the old one is no longer valid.
        it = bars.empty() ? sites.erase(it) : std::next(it);
    }
}

CControlBar* CDockState::FindBar(CFrameWnd* frame, UINT id)
{
    auto found = Sites().find(frame);
    if (found == Sites().end())
        return nullptr;
    // Bars without a window are passed over, since they have no ID yet. If two bars share an ID,
    // the one registered first is found.
    for (CControlBar* bar : found->second)
        if (bar->GetSafeHwnd() != NULL && (UINT)bar->GetDlgCtrlID() == id)
            return bar;
    return nullptr;
}

void CDockState::UpdateFloatingBars(CFrameWnd* frame, BOOL disableIfNoHandler)
{
    auto found = Sites().find(frame);
    if (found == Sites().end())
        return;
    // The loop walks a copy, because a handler that registers or unregisters a bar would otherwise
    // change the list under the iteration.
    std::vector<CControlBar*> bars = found->second;
    for (CControlBar* bar : bars)
        if (FloatingFrameOf(bar) != nullptr && bar->IsVisible())
            bar->UpdateCmdUIFrom(frame, disableIfNoHandler);
}

void CDockState::ToggleDocking(CControlBar* bar)
{
    CFrameWnd* frame = bar != nullptr ? bar->m_pDockSite : nullptr;
    if (frame == nullptr || frame->GetSafeHwnd() == NULL)
        return;
    if (bar->IsFloating()) {
        // If m_nMRUDockID is 0, DockControlBar picks the first side that the bar allows.
        frame->DockControlBar(bar, bar->m_nMRUDockID);
        return;
    }
    CRect rect;
    bar->GetWindowRect(&rect);
    frame->FloatControlBar(bar, rect.TopLeft(), CBRS_ALIGN_TOP);
}

void CDockState::DragBar(CControlBar* bar, CPoint screenPoint)
{
    CFrameWnd* frame = bar != nullptr ? bar->m_pDockSite : nullptr;
    if (frame == nullptr || frame->GetSafeHwnd() == NULL)
        return;
    // A floating bar is dragged with its floating frame.
    CRect start;
    CMiniDockFrameWnd* mini = FloatingFrameOf(bar);
    if (mini != nullptr)
        mini->GetWindowRect(&start);
    else
        bar->GetWindowRect(&start);
    // Our own loop: the outline follows the mouse until the button goes up;
    // Escape or the right button cancel.
    bar->SetCapture();
    HDC screen = ::GetDC(NULL);
    CRect drawn;
    bool shown = false;
    bool cancelled = false;
    CPoint last = screenPoint;
    MSG msg;
    while (::GetCapture() == bar->m_hWnd) {
        // Zero means WM_QUIT. It is posted again so that the outer message loop sees it too, and
        // the drag is dropped.
        if (!::GetMessageW(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            cancelled = true;
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            // The casts to short keep negative coordinates, which occur left of or above the
            // window: 0xFFF6 has to become -10, not 65526.
            CPoint point((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            ::ClientToScreen(msg.hwnd, &point);
            last = point;
            // DrawFocusRect works by XOR, so drawing the same rectangle again erases it. This has
            // to happen before drawn changes.
            if (shown)
                ::DrawFocusRect(screen, &drawn);
            drawn = start;
            drawn.OffsetRect(last.x - screenPoint.x, last.y - screenPoint.y);
            // Releasing the button leaves the outline erased and shown false, so the clean-up
            // after the loop doesn't draw it again.
            shown = msg.message == WM_MOUSEMOVE;
            if (shown)
                ::DrawFocusRect(screen, &drawn);
            if (msg.message == WM_LBUTTONUP)
                break;
            continue;
        }
        if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
            cancelled = true;
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (shown)
        ::DrawFocusRect(screen, &drawn);
    ::ReleaseDC(NULL, screen);
    if (::GetCapture() == bar->m_hWnd)
        ::ReleaseCapture();
    // A move of less than 4 pixels both ways counts as a click: (3, -3) does nothing, (4, 0) is a
    // drop.
    if (cancelled || (std::abs(last.x - screenPoint.x) < 4 && std::abs(last.y - screenPoint.y) < 4))
        return;

    CRect dropped = start;
    dropped.OffsetRect(last.x - screenPoint.x, last.y - screenPoint.y);
    // The free client area between the frame's bars and the view.
    CRect client;
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);
    // The zones overlap in the corners, and the first match wins: top and bottom come before left
    // and right.
    for (const auto& side : kSides) {
        CDockBar* dock = DockBarOf(frame, side.id);
        if (dock == nullptr || !(bar->m_dwDockStyle & side.side))
            continue;
        CRect zone;
        dock->GetWindowRect(&zone);
        CRect edge = client;
        switch (side.side) {
        // With the client top at 100 and the dock bar ending at 126, the zone ends at 150: a drop
        // at y = 149 docks, one at 150 doesn't. The max keeps the zone inside the client area when
        // the dock bar is empty. The other sides mirror this.
        case CBRS_ALIGN_TOP: edge.bottom = std::max<LONG>(zone.bottom, client.top) + kDockZone; break;
        case CBRS_ALIGN_BOTTOM: edge.top = std::min<LONG>(zone.top, client.bottom) - kDockZone; break;
        case CBRS_ALIGN_LEFT: edge.right = std::max<LONG>(zone.right, client.left) + kDockZone; break;
        default: edge.left = std::min<LONG>(zone.left, client.right) - kDockZone; break;
        }
        if (edge.PtInRect(last)) {
            // The mouse position chose the side; the dropped outline goes along so that the dock
            // bar can choose the row by its centre.
            frame->DockControlBar(bar, side.id, &dropped);
            return;
        }
    }
    frame->FloatControlBar(bar, dropped.TopLeft(), CBRS_ALIGN_TOP);
}

// --- CFrameWnd -------------------------------------------------------------

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    for (const auto& side : kSides) {
        // Sides that already have a dock bar are skipped, so repeated calls only add the missing
        // ones.
        if (!(dwDockStyle & side.side) || DockBarOf(this, side.id) != nullptr)
            continue;
        CDockBar* dock = new CDockBar(FALSE);
        dock->m_bAutoDelete = TRUE;
        if (!dock->Create(this, side.side, side.id))
            delete dock;
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || m_hWnd == NULL)
        return;
    // A named dock bar that doesn't exist ends the call below; the search for another side runs
    // only for ID 0.
    CDockBar* dock = nDockBarID != 0 ? DockBarOf(this, nDockBarID) : nullptr;
    // Without a dock bar named: the first side the bar may dock at.
    for (size_t i = 0; dock == nullptr && nDockBarID == 0 && i < sizeof(kSides) / sizeof(kSides[0]); ++i)
        if (pBar->m_dwDockStyle & kSides[i].side)
            dock = DockBarOf(this, kSides[i].id);
    if (dock == nullptr)
        return;
    // The floating frame must be looked up now, since docking changes the bar's m_pDockBar. It is
    // tidied only after the bar has a new parent, or destroying the frame would take the bar's
    // window with it.
    CMiniDockFrameWnd* oldFrame = FloatingFrameOf(pBar);
    pBar->m_pDockSite = this;
    dock->DockControlBar(pBar, lpRect);
    TidyFloatingFrame(oldFrame);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || m_hWnd == NULL)
        return;
    // A bar that already floats keeps its frame, which is only laid out and moved.
    CMiniDockFrameWnd* mini = FloatingFrameOf(pBar);
    if (mini == nullptr) {
        CRuntimeClass* cls = m_pFloatingFrameClass != nullptr ? m_pFloatingFrameClass
                                                              : RUNTIME_CLASS(CMiniDockFrameWnd);
        CObject* object = cls->CreateObject();
        // m_pFloatingFrameClass may name another class, but its objects must derive from
        // CMiniDockFrameWnd, or the bar stays where it is.
        mini = dynamic_cast<CMiniDockFrameWnd*>(object);
        if (mini == nullptr) {
            delete object;
            return;
        }
        if (!mini->Create(this, dwStyle, pBar->FillsDockRow())) {
            // A window that came into being deletes its object when it goes.
            if (mini->m_hWnd != NULL)
                mini->DestroyWindow();
            else
                delete mini;
            return;
        }
        pBar->m_pDockSite = this;
        mini->m_wndDockBar.DockControlBar(pBar);
    }
    mini->RecalcLayout();
    // The new frame has been hidden so far; it appears only if its bar is meant to be visible.
    UINT show = pBar->IsVisible() ? SWP_SHOWWINDOW : 0;
    mini->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | show);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return;
    CMiniDockFrameWnd* mini = FloatingFrameOf(pBar);
    // Only bars outside a floating frame can wait: CDockBar::CalcFixedLayout takes their pending
    // state at the next layout. For a floating bar the delay is ignored, as its frame has to
    // follow at once.
    if (bDelay && mini == nullptr) {
        pBar->DelayShow(bShow);
        DelayRecalcLayout();
        return;
    }
    pBar->DelayShow(bShow);
    pBar->ApplyDelayedShow();
    if (CReBar* rebar = ReBarOf(pBar)) {
        // A bar in a band: the band goes with it.
        for (int i = 0; i < rebar->GetBandCount(); ++i)
            if (rebar->GetBandChild(i) == pBar->m_hWnd)
                rebar->SendMessage(RB_SHOWBAND, (WPARAM)i, bShow);
    }
    if (mini != nullptr) {
        // This layout hides the floating frame when none of its bars is visible, but it doesn't
        // show it again, so showing needs the call below.
        mini->RecalcLayout();
        if (bShow)
            mini->ShowWindow(SW_SHOWNOACTIVATE);
    }
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    return CDockState::FindBar(this, nID);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    // FALSE tells the caller that the ID belongs to none of this frame's bars.
    if (bar == nullptr)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (bar == nullptr) {
        // The ID is not a bar's, so the update is passed on for another handler to answer.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}
