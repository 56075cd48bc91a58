// Docking in a real frame of the menu kit: dock bars at every side with the
// view in what is left, floating frames and docking back, showing and hiding
// bars at once and delayed, the View menu's bar toggles with their check
// marks, the resizable bar docked, resized and floating, a bar dragged by its
// gripper, the menu pictures of the frame's menus, and a screenshot of a
// frame with all the bars.
#include "BarsIds.h"
#include "CDialogBar.h"
#include "CDockBar.h"
#include "CNewFrameWnd.h"
#include "CReBar.h"
#include "CSizingControlBarG.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "EdgeDrag.h"
#include "MemoryCanvas.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// A frame with a plain view; the frame deletes itself with its window.
class CDockTestFrame : public CNewFrameWnd {
public:
    CWnd view;

    static CDockTestFrame* Open(int width = 900, int height = 640, HMENU menu = NULL, bool docking = true)
    {
        CDockTestFrame* frame = new CDockTestFrame;
        if (!frame->Create(nullptr, "docking", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
                           CRect(0, 0, width, height), nullptr, menu)) {
            return nullptr;
        }
        frame->view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 10, 10), frame,
                           AFX_IDW_PANE_FIRST);
        if (docking)
            frame->EnableDocking(CBRS_ALIGN_ANY);
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        return frame;
    }

    CRect ViewRect() const { return RectIn(view.m_hWnd); }
    CRect RectIn(HWND hWnd) const
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    CDockBar* DockBar(UINT id) const
    {
        return dynamic_cast<CDockBar*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, (int)id)));
    }
};

// Owns the frame for a test and closes it at the end.
struct FrameCloser {
    void operator()(CDockTestFrame* frame) const
    {
        if (frame != nullptr && frame->m_hWnd != NULL)
            frame->DestroyWindow();
    }
};
typedef std::unique_ptr<CDockTestFrame, FrameCloser> FramePtr;

std::unique_ptr<CToolBar> MakeToolBar(CFrameWnd* frame, UINT resource, DWORD style = CBRS_TOP | CBRS_GRIPPER)
{
    std::unique_ptr<CToolBar> bar(new CToolBar);
    if (!bar->CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | style | CBRS_TOOLTIPS | CBRS_FLYBY |
                                                CBRS_SIZE_DYNAMIC) ||
        !bar->LoadToolBar(resource))
        return nullptr;
    bar->EnableDocking(CBRS_ALIGN_ANY);
    return bar;
}

CMiniDockFrameWnd* FloatingFrameOf(CControlBar* bar)
{
    if (bar->m_pDockBar == nullptr || !bar->m_pDockBar->m_bFloating)
        return nullptr;
    return dynamic_cast<CMiniDockFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(bar->m_pDockBar->m_hWnd)));
}

TEST(DockingWindowTest, ABarDockedAtEachSideTakesItsStripAndTheViewGetsTheRest)
{
    FramePtr frame(CDockTestFrame::Open());
    ASSERT_TRUE(frame);
    auto top = MakeToolBar(frame.get(), IDR_MAINFRAME_TOOLBAR);
    auto bottom = MakeToolBar(frame.get(), IDR_LAYOUT);
    auto left = MakeToolBar(frame.get(), IDR_CONTROLS);
    auto right = MakeToolBar(frame.get(), IDR_DATATOOLS);
    ASSERT_TRUE(top && bottom && left && right);
    frame->DockControlBar(top.get(), AFX_IDW_DOCKBAR_TOP);
    frame->DockControlBar(bottom.get(), AFX_IDW_DOCKBAR_BOTTOM);
    frame->DockControlBar(left.get(), AFX_IDW_DOCKBAR_LEFT);
    frame->DockControlBar(right.get(), AFX_IDW_DOCKBAR_RIGHT);

    CRect client;
    frame->GetClientRect(&client);
    CRect topDock = frame->RectIn(frame->DockBar(AFX_IDW_DOCKBAR_TOP)->m_hWnd);
    CRect bottomDock = frame->RectIn(frame->DockBar(AFX_IDW_DOCKBAR_BOTTOM)->m_hWnd);
    CRect leftDock = frame->RectIn(frame->DockBar(AFX_IDW_DOCKBAR_LEFT)->m_hWnd);
    CRect rightDock = frame->RectIn(frame->DockBar(AFX_IDW_DOCKBAR_RIGHT)->m_hWnd);
    EXPECT_EQ(CRect(0, 0, client.right, topDock.bottom), topDock);
    EXPECT_EQ(CRect(0, bottomDock.top, client.right, client.bottom), bottomDock);
    EXPECT_EQ(CRect(0, topDock.bottom, leftDock.right, bottomDock.top), leftDock);
    EXPECT_EQ(CRect(rightDock.left, topDock.bottom, client.right, bottomDock.top), rightDock);
    EXPECT_EQ(CRect(leftDock.right, topDock.bottom, rightDock.left, bottomDock.top), frame->ViewRect());
    EXPECT_EQ(22 + 2, topDock.Height());   // a row of buttons and the bar's bottom border
    EXPECT_EQ(frame->DockBar(AFX_IDW_DOCKBAR_LEFT), left->m_pDockBar);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, left->GetBarStyle() & CBRS_ALIGN_ANY);

    // Docked at the left or right the buttons stand one under the other.
    for (CToolBar* standing : { left.get(), right.get() }) {
        CRect first, next;
        standing->GetItemRect(0, &first);
        standing->GetItemRect(1, &next);
        EXPECT_EQ(first.left, next.left);
        EXPECT_GE(next.top, first.bottom);
        EXPECT_LT(frame->RectIn(standing->m_hWnd).Width(), 40);
    }
    CRect first, next;
    bottom->GetItemRect(0, &first);
    bottom->GetItemRect(2, &next);
    EXPECT_EQ(first.top, next.top);
    EXPECT_GT(next.left, first.right);

    // A second bar on the same side takes a row of its own.
    auto second = MakeToolBar(frame.get(), IDR_CONTROLS);
    frame->DockControlBar(second.get(), AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(2 * (22 + 2), frame->RectIn(frame->DockBar(AFX_IDW_DOCKBAR_TOP)->m_hWnd).Height());
    EXPECT_EQ(topDock.bottom + 24, frame->ViewRect().top);

    // A bar that is destroyed leaves its row.
    second.reset();
    EXPECT_EQ(1, frame->DockBar(AFX_IDW_DOCKBAR_TOP)->GetDockedCount());
    frame->RecalcLayout();
    EXPECT_EQ(topDock.bottom, frame->ViewRect().top);
}

TEST(DockingWindowTest, AFloatingBarLeavesItsStripAndDocksBackWhereItWas)
{
    FramePtr frame(CDockTestFrame::Open());
    ASSERT_TRUE(frame);
    auto bar = MakeToolBar(frame.get(), IDR_CONTROLS);
    ASSERT_TRUE(bar);
    bar->SetWindowText("控件");
    frame->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_LEFT);
    CRect docked = frame->ViewRect();
    ASSERT_GT(docked.left, 0);

    frame->FloatControlBar(bar.get(), CPoint(300, 200), CBRS_ALIGN_TOP);
    EXPECT_TRUE(bar->IsFloating());
    CMiniDockFrameWnd* mini = FloatingFrameOf(bar.get());
    ASSERT_NE(nullptr, mini);
    EXPECT_TRUE(mini->IsKindOf(RUNTIME_CLASS(CNewMiniDockFrameWnd)));
    EXPECT_EQ(frame->m_hWnd, ::GetWindow(mini->m_hWnd, GW_OWNER));
    EXPECT_TRUE(mini->IsWindowVisible());
    CString title;
    mini->GetWindowText(title);
    EXPECT_EQ(CString("控件"), title);
    CRect miniRect;
    mini->GetWindowRect(&miniRect);
    EXPECT_EQ(CPoint(300, 200), miniRect.TopLeft());
    EXPECT_EQ(0, frame->ViewRect().left);
    // Floating, the buttons lie in one row.
    CRect first, next;
    bar->GetItemRect(0, &first);
    bar->GetItemRect(1, &next);
    EXPECT_EQ(first.top, next.top);

    // Commands of the floating bar reach the frame, and its idle update too.
    HWND miniWnd = mini->m_hWnd;
    ::SendMessageW(miniWnd, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(miniRect.left + 10, miniRect.top + 5));
    EXPECT_FALSE(bar->IsFloating());
    EXPECT_FALSE(::IsWindow(miniWnd)) << "an empty floating frame goes";
    EXPECT_EQ(frame->DockBar(AFX_IDW_DOCKBAR_LEFT), bar->m_pDockBar);
    EXPECT_EQ(docked, frame->ViewRect());

    // Closing the floating frame hides the bar.
    frame->FloatControlBar(bar.get(), CPoint(300, 200), CBRS_ALIGN_TOP);
    mini = FloatingFrameOf(bar.get());
    ASSERT_NE(nullptr, mini);
    mini->SendMessage(WM_CLOSE);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(mini->IsWindowVisible());
    frame->ShowControlBar(bar.get(), TRUE, FALSE);
    EXPECT_TRUE(mini->IsWindowVisible());
}

TEST(DockingWindowTest, ShowControlBarHidesAtOnceOrAtTheNextLayout)
{
    FramePtr frame(CDockTestFrame::Open());
    ASSERT_TRUE(frame);
    auto bar = MakeToolBar(frame.get(), IDR_LAYOUT);
    ASSERT_TRUE(bar);
    frame->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_BOTTOM);
    CRect client;
    frame->GetClientRect(&client);
    int withBar = frame->ViewRect().bottom;
    ASSERT_LT(withBar, client.bottom);

    frame->ShowControlBar(bar.get(), FALSE, FALSE);
    EXPECT_FALSE(bar->IsWindowVisible());
    EXPECT_EQ(client.bottom, frame->ViewRect().bottom);
    frame->ShowControlBar(bar.get(), TRUE, FALSE);
    EXPECT_TRUE(bar->IsWindowVisible());
    EXPECT_EQ(withBar, frame->ViewRect().bottom);

    // Delayed: the bar counts as hidden at once and goes at the next layout.
    frame->ShowControlBar(bar.get(), FALSE, TRUE);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_TRUE(bar->IsWindowVisible());
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);   // the application's idle time
    EXPECT_FALSE(bar->IsWindowVisible());
    EXPECT_EQ(client.bottom, frame->ViewRect().bottom);
}

TEST(DockingWindowTest, ViewMenuTogglesHideTheFirstToolBarAndTheStatusBarWithCheckMarks)
{
    FramePtr frame(CDockTestFrame::Open());
    ASSERT_TRUE(frame);
    // The main tool bar in a rebar, then a second bar with the same id.
    CReBar rebar;
    auto main = MakeToolBar(frame.get(), IDR_MAINFRAME_TOOLBAR, CBRS_TOP);
    auto controls = MakeToolBar(frame.get(), IDR_CONTROLS);
    ASSERT_TRUE(main && controls);
    ASSERT_TRUE(rebar.Create(frame.get()));
    ASSERT_TRUE(rebar.AddBar(main.get()));
    frame->DockControlBar(controls.get(), AFX_IDW_DOCKBAR_LEFT);
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.get()));
    UINT panes[] = { ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM };
    ASSERT_TRUE(status.SetIndicators(panes, 3));
    frame->RecalcLayout();
    EXPECT_EQ(main.get(), frame->GetControlBar(AFX_IDW_TOOLBAR));
    EXPECT_EQ(&status, frame->GetControlBar(AFX_IDW_STATUS_BAR));

    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING, ID_VIEW_TOOLBAR, L"主工具栏");
    ::AppendMenuW(menu, MF_STRING, ID_VIEW_STATUS_BAR, L"状态栏");
    auto checked = [&](int position) {
        frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)menu, 0);
        return (::GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) != 0;
    };
    EXPECT_TRUE(checked(0));
    EXPECT_TRUE(checked(1));

    int viewTop = frame->ViewRect().top;
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(main->IsWindowVisible());
    EXPECT_TRUE(controls->IsWindowVisible());
    EXPECT_FALSE(checked(0));
    EXPECT_LT(frame->ViewRect().top, viewTop) << "the rebar's band went with its bar";

    CRect client;
    frame->GetClientRect(&client);
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(status.IsWindowVisible());
    EXPECT_FALSE(checked(1));
    EXPECT_EQ(client.bottom, frame->ViewRect().bottom);
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(checked(0));
    EXPECT_TRUE(checked(1));
    EXPECT_EQ(viewTop, frame->ViewRect().top);
    ::DestroyMenu(menu);
}

TEST(DockingWindowTest, ResizableBarDocksWithItsSizeCaptionAndEdgeAndFloatsResizable)
{
    FramePtr frame(CDockTestFrame::Open());
    ASSERT_TRUE(frame);
    CSizingControlBarG bar;
    bar.SetSideSize(SCB_SIDE_RIGHT, CSize(300, 200));
    ASSERT_TRUE(bar.Create("属性", frame.get(), 103, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    bar.SetBarStyle(0x35);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT);

    CRect client;
    frame->GetClientRect(&client);
    CRect docked = frame->RectIn(bar.m_hWnd);
    EXPECT_EQ(CRect(client.right - 300, 0, client.right, client.bottom), docked);
    EXPECT_EQ(client.right - 300, frame->ViewRect().right);
    EXPECT_EQ((UINT)SCB_SIDE_RIGHT, bar.GetDockSide());
    EXPECT_TRUE(bar.GetSCBStyle() & SCBS_EDGELEFT);
    // The caption with the title and the close button, over the client area.
    CRect caption = bar.GetCaptionRect();
    EXPECT_EQ(18, caption.Height());   // an 18-pixel caption
    CRect barClient;
    bar.GetClientRect(&barClient);
    EXPECT_EQ(docked.Height() - 18, barClient.Height());
    CRect close = bar.GetCloseButtonRect();
    CPoint closePoint(docked.left + close.CenterPoint().x, docked.top + close.CenterPoint().y);
    frame->ClientToScreen(&closePoint);
    EXPECT_EQ(HTCLOSE, ::SendMessageW(bar.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(closePoint.x, closePoint.y)));

    // Dragging the sizing edge 40 pixels to the left widens the bar and the
    // view gives way.
    CPoint edge(docked.left + 2, docked.top + 100);
    frame->ClientToScreen(&edge);
    ASSERT_EQ(HTLEFT, ::SendMessageW(bar.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)));
    DragSizingEdge(bar.m_hWnd, HTLEFT, edge, -40, 0);
    EXPECT_EQ(CSize(340, 200), bar.GetSideSize(SCB_SIDE_RIGHT));
    EXPECT_EQ(client.right - 340, frame->ViewRect().right);

    // Floating: a resizable floating frame at the floating size, no caption
    // of the bar's own; docking back keeps the side's size.
    frame->FloatControlBar(&bar, CPoint(200, 150), CBRS_ALIGN_TOP);
    CMiniDockFrameWnd* mini = FloatingFrameOf(&bar);
    ASSERT_NE(nullptr, mini);
    EXPECT_TRUE(mini->GetStyle() & WS_THICKFRAME);
    EXPECT_EQ((UINT)SCB_SIDE_FLOATING, bar.GetDockSide());
    EXPECT_TRUE(bar.GetCaptionRect().IsRectEmpty());
    CRect floatingClient;
    mini->GetClientRect(&floatingClient);
    EXPECT_EQ(bar.GetSideSize(SCB_SIDE_FLOATING), floatingClient.Size());
    // The floating frame's border sizes the bar, which keeps the size.
    CRect miniRect;
    mini->GetWindowRect(&miniRect);
    mini->SetWindowPos(nullptr, 0, 0, miniRect.Width() + 50, miniRect.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    mini->GetClientRect(&floatingClient);
    EXPECT_EQ(floatingClient.Size(), bar.GetSideSize(SCB_SIDE_FLOATING));
    CRect barRect;
    bar.GetWindowRect(&barRect);
    EXPECT_EQ(floatingClient.Size(), barRect.Size());
    EXPECT_EQ(client.right, frame->ViewRect().right);
    frame->DockControlBar(&bar, bar.m_nMRUDockID);
    EXPECT_EQ(client.right - 340, frame->ViewRect().right);

    // The close button hides the bar.
    ::SendMessageW(bar.m_hWnd, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(closePoint.x, closePoint.y));
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(client.right, frame->ViewRect().right);
}

TEST(DockingWindowTest, ABarDraggedByItsGripperDocksAtTheEdgeOrFloats)
{
    FramePtr frame(CDockTestFrame::Open());
    ASSERT_TRUE(frame);
    auto bar = MakeToolBar(frame.get(), IDR_LAYOUT);
    ASSERT_TRUE(bar);
    frame->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_BOTTOM);
    CRect start;
    bar->GetWindowRect(&start);
    CPoint grip(start.left + 3, start.top + 10);

    // The mouse moves to the frame's left edge and lets go there.
    auto drag = [&](CPoint to) {
        CPoint client = to;
        bar->ScreenToClient(&client);
        bar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
        bar->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        bar->SendMessage(WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(grip.x, grip.y));
    };
    CRect frameClient;
    frame->GetClientRect(&frameClient);
    frame->ClientToScreen(&frameClient);
    drag(CPoint(frameClient.left + 5, frameClient.top + 200));
    EXPECT_EQ(frame->DockBar(AFX_IDW_DOCKBAR_LEFT), bar->m_pDockBar);
    EXPECT_TRUE(bar->GetButtonStyle(0) & TBBS_WRAPPED);

    bar->GetWindowRect(&start);
    grip = CPoint(start.left + 10, start.top + 3);
    drag(CPoint(frameClient.left + 400, frameClient.top + 300));
    EXPECT_TRUE(bar->IsFloating());
    EXPECT_NE(nullptr, FloatingFrameOf(bar.get()));

    // Dragged by the floating frame's caption: moved, then docked at the top.
    CMiniDockFrameWnd* mini = FloatingFrameOf(bar.get());
    CRect floating;
    mini->GetWindowRect(&floating);
    auto dragCaption = [&](CPoint from, CPoint to) {
        CPoint client = to;
        bar->ScreenToClient(&client);
        bar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
        bar->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        mini->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(from.x, from.y));
    };
    CPoint caption(floating.left + 20, floating.top + 4);
    dragCaption(caption, CPoint(caption.x + 30, caption.y + 20));
    EXPECT_TRUE(bar->IsFloating());
    CRect movedTo;
    mini->GetWindowRect(&movedTo);
    EXPECT_EQ(CPoint(floating.left + 30, floating.top + 20), movedTo.TopLeft());
    caption = CPoint(movedTo.left + 20, movedTo.top + 4);
    dragCaption(caption, CPoint(frameClient.left + 300, frameClient.top + 5));
    EXPECT_EQ(frame->DockBar(AFX_IDW_DOCKBAR_TOP), bar->m_pDockBar);
}

TEST(DockingWindowTest, TheFramesMenusCarryTheMenuPictures)
{
    const UINT ids[] = { 57600, 57601, 57665 };
    ASSERT_TRUE(CNewMenu::LoadMenuPictures(IDB_MENU_ICONS, ids, 3));
    CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_XP_FLAT);
    HMENU bar = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, 57600, L"新建(&N)");
    ::AppendMenuW(file, MF_STRING, 57665, L"退出(&X)");
    ::AppendMenuW(bar, MF_POPUP, (UINT_PTR)file, L"文件(&F)");
    FramePtr frame(CDockTestFrame::Open(600, 400, bar));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->GetStyle() & WS_SYSMENU);
    EXPECT_TRUE(frame->GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(bar, frame->m_DefaultNewMenu.m_hMenu);
    ASSERT_TRUE(frame->m_SystemNewMenu.TakeSystemMenu(frame.get()));
    EXPECT_EQ(::GetSystemMenu(frame->m_hWnd, FALSE), frame->m_SystemNewMenu.m_hMenu);

    // A picture taken off comes back when the menu opens.
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_BITMAP;
    item.hbmpItem = NULL;
    ::SetMenuItemInfoW(file, 0, TRUE, &item);
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)file, 0);
    ::GetMenuItemInfoW(file, 0, TRUE, &item);
    EXPECT_EQ(CNewMenu::GetPicture(57600), item.hbmpItem);
    ::GetMenuItemInfoW(file, 1, TRUE, &item);
    EXPECT_EQ(CNewMenu::GetPicture(57665), item.hbmpItem);
    CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_ORIGINAL);
}

TEST(DockingWindowTest, AFrameWithAllItsBarsShowsEachWhereItBelongs)
{
    const UINT ids[] = { 57600, 57601, 57603, 57607, 57664 };
    ASSERT_TRUE(CNewMenu::LoadMenuPictures(IDB_MENU_ICONS, ids, 5));
    FramePtr frame(CDockTestFrame::Open(1000, 700, NULL, false));
    ASSERT_TRUE(frame);
    frame->SetWindowText("Vellary Adv");
    auto main = MakeToolBar(frame.get(), IDR_MAINFRAME_TOOLBAR, CBRS_TOP);
    auto controls = MakeToolBar(frame.get(), IDR_CONTROLS);
    auto layout = MakeToolBar(frame.get(), IDR_LAYOUT, CBRS_TOP | CBRS_BORDER_BOTTOM | CBRS_GRIPPER);
    auto data = MakeToolBar(frame.get(), IDR_DATATOOLS);
    ASSERT_TRUE(main && controls && layout && data);
    for (int i = 0; i < 5; ++i)
        controls->SetButtonStyle(i, TBBS_CHECKGROUP);
    controls->SetButtonStyle(0, TBBS_CHECKGROUP | TBBS_CHECKED);
    CDialogBar viewBar;
    ASSERT_TRUE(viewBar.Create(frame.get(), IDD_VIEW_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_DIALOGBAR));
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(frame.get()));
    ASSERT_TRUE(rebar.AddBar(main.get()));
    ASSERT_TRUE(rebar.AddBar(&viewBar));
    viewBar.CheckDlgButton(IDC_DESIGN_VIEW, BST_CHECKED);
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame.get()));
    UINT panes[] = { ID_SEPARATOR, 40010, ID_INDICATOR_CAPS, ID_INDICATOR_NUM };
    status.SetIndicators(panes, 4);
    status.SetPaneInfo(1, 40010, SBPS_NORMAL, 120);
    // As the main frame does: docking after the rebar and the status bar.
    frame->EnableDocking(CBRS_ALIGN_ANY);
    status.SetPaneText(1, "X: 120 Y: 45");
    status.SetPaneText(0, "就绪");
    CSizingControlBarG property;
    property.SetSideSize(SCB_SIDE_RIGHT, CSize(300, 200));
    ASSERT_TRUE(property.Create("属性", frame.get(), 103, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    property.SetBarStyle(0x35);
    property.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&property, AFX_IDW_DOCKBAR_RIGHT);
    frame->DockControlBar(layout.get(), AFX_IDW_DOCKBAR_BOTTOM);
    frame->DockControlBar(controls.get(), AFX_IDW_DOCKBAR_LEFT);
    frame->DockControlBar(data.get(), AFX_IDW_DOCKBAR_LEFT);
    frame->RecalcLayout();
    frame->SendMessage(WM_IDLEUPDATECMDUI, FALSE);
    frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    screen_capture::PumpMessages();

    // Each bar where the user sees it in the frame's client area: the rebar
    // across the top, the status bar across the bottom, the property bar at
    // the right edge, the layout bar above the status bar, the control and
    // data bars in the left dock, under the rebar.
    auto rectOf = [&](CWnd& bar) {
        CRect rect;
        bar.GetWindowRect(&rect);
        frame->ScreenToClient(&rect);
        return rect;
    };
    CRect client;
    frame->GetClientRect(&client);
    CRect top = rectOf(rebar), bottom = rectOf(status), right = rectOf(property), below = rectOf(*layout),
          left = rectOf(*controls), left2 = rectOf(*data);
    EXPECT_EQ(0, top.top);
    EXPECT_EQ(client.Width(), top.Width());
    EXPECT_EQ(client.bottom, bottom.bottom);
    EXPECT_EQ(client.Width(), bottom.Width());
    EXPECT_NEAR(client.right, right.right, 4);
    EXPECT_GE(right.top, top.bottom);
    EXPECT_LE(below.bottom, bottom.top);
    EXPECT_GT(below.top, client.Height() / 2);
    EXPECT_LE(left.left, 4);
    EXPECT_LE(left2.left, left.right + 4);   // the next column of the left dock
    EXPECT_LT(left2.right, client.Width() / 4);
    EXPECT_GE(left.top, top.bottom);
    EXPECT_FALSE(CRect().IntersectRect(&left, &left2)) << "the two left bars overlap";
    for (CWnd* bar : { static_cast<CWnd*>(&rebar), static_cast<CWnd*>(&status), static_cast<CWnd*>(&property),
                       static_cast<CWnd*>(layout.get()), static_cast<CWnd*>(controls.get()),
                       static_cast<CWnd*>(data.get()) })
        EXPECT_TRUE(bar->IsWindowVisible());

    // A picture for a person to look at, not a check.
    CRect area;
    frame->GetWindowRect(&area);
    std::string failure = screen_capture::Save("docking-frame", area);
    if (!failure.empty())
        std::printf("no screenshot: %s\n", failure.c_str());
}

// While the menu is open (its own loop runs), the timer has the menu's
// window print itself into a memory bitmap and closes the menu.
std::unique_ptr<MemoryCanvas> g_menuPicture;
CSize g_menuSize;
ULONGLONG g_menuDeadline = 0;
void CALLBACK PrintOpenMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    // Polls until the menu shows (or a deadline of seconds passes).
    HWND popup = ::FindWindowW(L"#32768", NULL);
    if ((popup == NULL || !::IsWindowVisible(popup)) && ::GetTickCount64() < g_menuDeadline)
        return;
    ::KillTimer(NULL, id);
    if (popup != NULL) {
        CRect rect;
        ::GetClientRect(popup, &rect);
        g_menuPicture.reset(new MemoryCanvas(rect.Width(), rect.Height()));
        g_menuSize = rect.Size();
        ::SendMessageW(popup, WM_PRINTCLIENT, (WPARAM)g_menuPicture->dc()->GetSafeHdc(), PRF_CLIENT);
    }
    ::EndMenu();
}

TEST(DockingWindowTest, AnOpenMenuShowsThePicturesBesideItsCommands)
{
    CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_XP_FLAT);
    const UINT strip[] = { 57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664, 57648, 57650, 57651, 57652,
                           59648, 59649, 57606, 57604, 57644, 57643, 57665 };
    ASSERT_TRUE(CNewMenu::LoadMenuPictures(IDB_MENU_ICONS, strip, (int)(sizeof(strip) / sizeof(strip[0]))));
    FramePtr frame(CDockTestFrame::Open(400, 300));
    ASSERT_TRUE(frame);
    HMENU file = ::CreatePopupMenu();
    const struct {
        UINT id;
        const wchar_t* text;
    } items[] = { { 57600, L"新建(&N)\tCtrl+N" }, { 57601, L"打开(&O)...\tCtrl+O" }, { 57603, L"保存(&S)\tCtrl+S" },
                  { 57604, L"另存为(&A)..." }, { 0, nullptr }, { 57607, L"打印(&P)...\tCtrl+P" },
                  { 57606, L"打印设置(&R)..." }, { 0, nullptr }, { 57665, L"退出(&X)" } };
    for (const auto& item : items)
        ::AppendMenuW(file, item.id != 0 ? MF_STRING : MF_SEPARATOR, item.id, item.text);
    CNewMenu::ApplyPictures(file);
    ::SetForegroundWindow(frame->m_hWnd);
    g_menuDeadline = ::GetTickCount64() + 15000;
    ::SetTimer(NULL, 0, 50, &PrintOpenMenu);
    ::TrackPopupMenu(file, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, 20, 20, 0, frame->m_hWnd, NULL);
    ::DestroyMenu(file);
    CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_ORIGINAL);
    ASSERT_TRUE(g_menuPicture) << "the menu did not show within 15 s";
    if (const char* build = std::getenv("VELLARY_BUILD"))
        g_menuPicture->SaveBmp((std::string(build) + "/screenshots/menu-pictures.bmp").c_str());
    // The disk of the save command is drawn in its navy, and no picture
    // leaves a black square where its light grey was.
    int navy = 0, grey = 0;
    CRect column(0, 0, std::min<int>(48, g_menuSize.cx), g_menuSize.cy);
    for (int y = column.top; y < column.bottom; ++y)
        for (int x = column.left; x < column.right; ++x) {
            COLORREF c = g_menuPicture->Pixel(x, y);
            navy += c == RGB(0, 0, 128);
            grey += c == RGB(192, 192, 192);
        }
    EXPECT_GT(navy, 20);
    EXPECT_EQ(0, grey);
    g_menuPicture.reset();
}

} // namespace
