// The resizable bar of the docking-bar kit: a size per docking side, the
// sizing edge on the inner side, and the first child filling the client area.
#include "CSizingControlBarG.h"
#include "EdgeDrag.h"
#include "PropertyTreeHost.h"

#include <gtest/gtest.h>

namespace {

class SizingControlBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CPropertyTreeHost::UsePrivateDesktop();
        ASSERT_TRUE(frame.CreateEx(0, NULL, "frame", WS_POPUP | WS_CLIPCHILDREN, 20, 20, 800, 600, NULL, NULL));
        CPropertyTreeHost::ShowActive(frame.m_hWnd);
    }
    static CRect ClientOf(HWND hWnd)
    {
        CRect rect;
        ::GetClientRect(hWnd, &rect);
        return rect;
    }
    static CRect WindowOf(HWND hWnd)
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        return rect;
    }
    CWnd frame;
};

TEST_F(SizingControlBarTest, TakesTheSizeOfItsSideAndSizesOnTheInnerEdge)
{
    CSizingControlBarG bar;
    ASSERT_TRUE(bar.Create("属性", &frame, 200));
    EXPECT_EQ(CSize(200, 200), WindowOf(bar.m_hWnd).Size());
    EXPECT_EQ(SCB_SIDE_LEFT, (int)bar.GetDockSide());
    EXPECT_EQ((DWORD)(SCBS_EDGERIGHT | SCBS_SHOWEDGES), bar.GetSCBStyle());
    EXPECT_EQ(200 - 5, ClientOf(bar.m_hWnd).Width());   // the sizing edge takes 5 pixels

    bar.SetSideSize(SCB_SIDE_RIGHT, CSize(260, 180));
    bar.SetSideSize(SCB_SIDE_TOP, CSize(500, 90));
    bar.SetDockSide(SCB_SIDE_TOP);
    EXPECT_EQ(CSize(500, 90), WindowOf(bar.m_hWnd).Size());
    EXPECT_EQ((DWORD)(SCBS_EDGEBOTTOM | SCBS_SHOWEDGES), bar.GetSCBStyle());
    EXPECT_EQ(90 - 5, ClientOf(bar.m_hWnd).Height());
    bar.SetDockSide(SCB_SIDE_RIGHT);
    EXPECT_EQ(CSize(260, 180), WindowOf(bar.m_hWnd).Size());
    EXPECT_EQ((DWORD)(SCBS_EDGELEFT | SCBS_SHOWEDGES), bar.GetSCBStyle());
    EXPECT_EQ(CSize(200, 200), bar.GetSideSize(SCB_SIDE_FLOATING));

    // Dragging the sizing edge (the left one, docked at the right) keeps the
    // new width for that side.
    CRect before = WindowOf(bar.m_hWnd);
    CPoint edge(before.left + 2, before.top + 50);
    ASSERT_EQ(HTLEFT, ::SendMessageW(bar.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)));
    DragSizingEdge(bar.m_hWnd, HTLEFT, edge, -40, 0);
    EXPECT_EQ(300, WindowOf(bar.m_hWnd).Width());
    EXPECT_EQ(CSize(300, 180), bar.GetSideSize(SCB_SIDE_RIGHT));
    EXPECT_EQ(before.right, WindowOf(bar.m_hWnd).right);
}

TEST_F(SizingControlBarTest, KeepsItsFirstChildFillingTheClientArea)
{
    CSizingControlBarG bar;
    ASSERT_TRUE(bar.Create("bar", &frame, 201, WS_CHILD | WS_VISIBLE, SCB_SIDE_LEFT));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, NULL, "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, bar.m_hWnd, NULL));

    bar.SetSCBStyle((bar.GetSCBStyle() & ~SCBS_EDGEALL) | SCBS_SIZECHILD);
    EXPECT_EQ(ClientOf(bar.m_hWnd), ClientOf(child.m_hWnd));
    EXPECT_EQ(200, ClientOf(bar.m_hWnd).Width());   // no edge left
    bar.MoveWindow(0, 0, 333, 444);
    EXPECT_EQ(CSize(333, 444), ClientOf(child.m_hWnd).Size());

    bar.SetSCBStyle(bar.GetSCBStyle() & ~SCBS_SIZECHILD);
    bar.MoveWindow(0, 0, 100, 100);
    EXPECT_EQ(CSize(333, 444), ClientOf(child.m_hWnd).Size());
}

} // namespace
