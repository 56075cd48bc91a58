// The property bar: its tree (control 102) fills the bar, the bar is 300 wide
// at the left or right, and a commit reaches the window that registered last.
#include "CPropertyBar.h"
#include "COptionTreeEditRow.h"
#include "PropertyTreeHost.h"

#include <gtest/gtest.h>

namespace {

// A window that counts the commits of control 102 through its message map.
class CCommitCounter : public CWnd {
public:
    int commits = 0;
    COptionTreeRow* last = nullptr;
    BOOL Open(CWnd* parent)
    {
        // The new window is a sibling of the bar under the same frame, so a commit reaches it only
        // if the bar passes it on.
        return CreateEx(0, NULL, "view", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent->m_hWnd, NULL);
    }

protected:
    afx_msg void OnCommitted(NMHDR* header, LRESULT* result)
    {
        ++commits;
        // The cast relies on NMOPTIONTREE starting with its NMHDR, the usual layout for WM_NOTIFY
        // data.
        last = reinterpret_cast<NMOPTIONTREE*>(header)->row;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommitCounter, CWnd)
    ON_NOTIFY(OT_NOTIFY_VALUE_COMMITTED, IDC_PROPERTY_TREE, OnCommitted)
END_MESSAGE_MAP()

class PropertyBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the test creates its first window, because Win32 does not let a thread that
        // owns windows switch to another desktop.
        CPropertyTreeHost::UsePrivateDesktop();
        ASSERT_TRUE(frame.CreateEx(0, NULL, "frame", WS_POPUP | WS_CLIPCHILDREN, 30, 30, 900, 600, NULL, NULL));
        CPropertyTreeHost::ShowActive(frame.m_hWnd);
        ASSERT_TRUE(bar.Create("属性", &frame, 0xE805, WS_CHILD | WS_VISIBLE, SCB_SIDE_RIGHT));
    }
    // Declared before the bar, so the bar is destroyed first, while its parent object still
    // exists.
    CWnd frame;
    CPropertyBar bar;
};

TEST_F(PropertyBarTest, HoldsTheTreeAsControl102FillingTheBar)
{
    CRect window;
    bar.GetWindowRect(&window);
    EXPECT_EQ(CSize(300, 200), window.Size());
    EXPECT_EQ(CSize(300, 200), bar.GetSideSize(SCB_SIDE_LEFT));
    EXPECT_EQ(CSize(200, 200), bar.GetSideSize(SCB_SIDE_TOP));
    EXPECT_EQ(CSize(200, 200), bar.GetSideSize(SCB_SIDE_FLOATING));
    EXPECT_EQ((DWORD)(SCBS_SHOWEDGES | SCBS_SIZECHILD), bar.GetSCBStyle());
    // Holds only while CPropertyBar declares no runtime class of its own.
    EXPECT_EQ(bar.GetRuntimeClass(), RUNTIME_CLASS(CSizingControlBarG));

    COptionTree* tree = bar.GetOptionTree();
    ASSERT_NE(nullptr, tree->m_hWnd);
    // GetDlgItem looks at direct children only, so this checks the tree's parent as well as its
    // id.
    EXPECT_EQ(tree->m_hWnd, ::GetDlgItem(bar.m_hWnd, IDC_PROPERTY_TREE));
    EXPECT_EQ(25u, tree->GetOptions());
    DWORD style = tree->GetStyle();
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
              style & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));

    CRect barClient, treeWindow;
    bar.GetClientRect(&barClient);
    tree->GetWindowRect(&treeWindow);
    bar.ScreenToClient(&treeWindow);
    EXPECT_EQ(barClient, treeWindow);
    // A size other than the initial one; the tree has to follow within the call, as no messages
    // are pumped before the next check.
    bar.MoveWindow(0, 0, 260, 480);
    bar.GetClientRect(&barClient);
    tree->GetWindowRect(&treeWindow);
    bar.ScreenToClient(&treeWindow);
    EXPECT_EQ(barClient, treeWindow);
}

TEST_F(PropertyBarTest, CommitsReachTheWindowThatRegisteredLast)
{
    CCommitCounter designView, printView;
    ASSERT_TRUE(designView.Open(&frame));
    ASSERT_TRUE(printView.Open(&frame));
    EXPECT_TRUE(bar.SetNotifyTarget(&designView));
    EXPECT_TRUE(bar.SetNotifyTarget(&printView));
    EXPECT_TRUE(bar.GetOptionTree()->GetOptions() & OT_OPTION_NOTIFY);

    COptionTree* tree = bar.GetOptionTree();
    auto* row = tree->AppendNewRow<COptionTreeEditRow>(NULL, "水平", "");
    ASSERT_TRUE(row->CreateEditRow(OT_EDIT_NUMERIC, 0));
    row->SetNumber(5);
    tree->SelectRow(row);
    // The first Enter goes to the row area and moves the focus into the row's own window; the
    // second goes to that window and commits the value. Both are sent, not posted, so the counters
    // can be read straight afterwards.
    tree->GetRowArea()->SetFocus();
    ::SendMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_EQ(row->m_hWnd, ::GetFocus());
    ::SendMessageW(row->m_hWnd, WM_KEYDOWN, VK_RETURN, 1);

    EXPECT_EQ(1, printView.commits);
    EXPECT_EQ(row, printView.last);
    // Registering printView replaced designView rather than adding a second receiver.
    EXPECT_EQ(0, designView.commits);
}

} // namespace
