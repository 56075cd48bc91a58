// The main frame's switch between the design, data and print views, with the
// program started as it starts itself: the view commands as the view bar
// sends them, the views' child ids, the active view, the property tree's
// notify target, and no refill when the shown view is asked for again.
#include "AfxMessageBox.h"
#include "CDataGridView.h"
#include "CMainFrame.h"
#include "COptionTree.h"
#include "COptionTreeStaticRow.h"
#include "CPageView.h"
#include "CTextItem.h"
#include "CVellaryApp.h"
#include "CVellaryDoc.h"
#include "CVellaryView.h"
#include "FrameworkIds.h"
#include "UserInput.h"
#include "VellaryIds.h"

#include <gtest/gtest.h>

namespace {

int AnswerOk(const CString&, UINT) { return IDOK; }

using user_input::Pump;

class ViewSwitchWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousBox = AfxSetMessageBoxHook(&AnswerOk);
        CStringArray none;
        app.SetArguments(none);
        ASSERT_TRUE(app.InitInstance());
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(nullptr, frame);
        doc = dynamic_cast<CVellaryDoc*>(frame->GetActiveDocument());
        ASSERT_NE(nullptr, doc);
        Pump();
    }
    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd())
            app.m_pMainWnd->DestroyWindow();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
        AfxSetMessageBoxHook(previousBox);
    }
    // A click on a view bar button where it shows.
    void Switch(UINT id)
    {
        EXPECT_TRUE(user_input::Click(::GetDlgItem(frame->m_wndViewBar.m_hWnd, id))) << "view button " << id;
    }
    void BindText(const char* name)
    {
        CTextItem* item = new CTextItem;
        item->m_name = name;
        item->m_dataSource = 1;
        doc->AddItem(item);
    }
    HWND NotifyTarget() { return frame->m_wndPropertyBar.GetOptionTree()->GetNotifyTarget(); }

    CVellaryApp app;
    CMainFrame* frame = nullptr;
    CVellaryDoc* doc = nullptr;
    AFX_MESSAGEBOX_HOOK previousBox = nullptr;
};

TEST_F(ViewSwitchWindowTest, OnlyACommandDuringCreationIsAbsorbedAndTheChildIdsFollowTheShownView)
{
    CView* design = frame->m_pDesignView;
    ASSERT_NE(nullptr, design);

    // A command while the frame is being made (not shown yet, so no click
    // can reach its bar) is absorbed.
    frame->ShowWindow(SW_HIDE);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DATA_VIEW, BN_CLICKED), 0);
    Pump();
    EXPECT_EQ(nullptr, frame->m_pDataView);
    EXPECT_EQ(IDC_DESIGN_VIEW, frame->m_nCurrentView);
    frame->ShowWindow(SW_SHOW);

    Switch(IDC_DATA_VIEW);
    CDataGridView* data = dynamic_cast<CDataGridView*>(frame->m_pDataView);
    CPageView* print = dynamic_cast<CPageView*>(frame->m_pPrintView);
    ASSERT_NE(nullptr, data) << "the first click is not swallowed";
    ASSERT_NE(nullptr, print);
    EXPECT_EQ(IDC_DATA_VIEW, frame->m_nCurrentView);
    EXPECT_EQ(static_cast<CView*>(data), frame->GetActiveView());
    EXPECT_EQ(AFX_IDW_PANE_FIRST, data->GetDlgCtrlID());
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 1, design->GetDlgCtrlID());
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 2, print->GetDlgCtrlID());
    EXPECT_TRUE(data->IsWindowVisible());
    EXPECT_FALSE(design->IsWindowVisible());
    EXPECT_FALSE(print->IsWindowVisible());
    EXPECT_EQ(data->m_hWnd, NotifyTarget());

    Switch(IDC_PRINT_VIEW);
    EXPECT_EQ(IDC_PRINT_VIEW, frame->m_nCurrentView);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, print->GetDlgCtrlID());
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 1, design->GetDlgCtrlID());
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 2, data->GetDlgCtrlID());
    EXPECT_TRUE(print->IsWindowVisible());
    EXPECT_FALSE(data->IsWindowVisible());
    EXPECT_EQ(print->m_hWnd, NotifyTarget());

    Switch(IDC_DESIGN_VIEW);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, design->GetDlgCtrlID());
    EXPECT_EQ(design, frame->GetActiveView());
    EXPECT_TRUE(design->IsWindowVisible());
    EXPECT_EQ(design->m_hWnd, NotifyTarget());
    // The shown view fills the client area beside the property bar.
    CRect pane, bar;
    design->GetWindowRect(&pane);
    frame->m_wndPropertyBar.GetWindowRect(&bar);
    EXPECT_GT(pane.Width(), 0);
    EXPECT_LE(pane.right, bar.left);

    // An id outside the range changes nothing.
    frame->OnSwitchView(1006);
    EXPECT_EQ(IDC_DESIGN_VIEW, frame->m_nCurrentView);
}

TEST_F(ViewSwitchWindowTest, EachViewShowsItsOwnToolBars)
{
    struct Row {
        UINT view;
        bool controls, layout, data;
    };
    const Row rows[] = {
        { IDC_DATA_VIEW, false, false, true },
        { IDC_PRINT_VIEW, false, false, false },
        { IDC_DESIGN_VIEW, true, true, false },
        { IDC_PRINT_VIEW, false, false, false },
        { IDC_DATA_VIEW, false, false, true },
        { IDC_DESIGN_VIEW, true, true, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        Switch(row.view);
        EXPECT_EQ(row.controls, frame->m_wndControlBar.IsWindowVisible() != FALSE);
        EXPECT_EQ(row.layout, frame->m_wndLayoutBar.IsWindowVisible() != FALSE);
        EXPECT_EQ(row.data, frame->m_wndDataBar.IsWindowVisible() != FALSE);
        EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());
        EXPECT_TRUE(frame->m_wndPropertyBar.IsWindowVisible());
        // The pushed view button is the shown view's.
        for (UINT id : { IDC_DESIGN_VIEW, IDC_DATA_VIEW, IDC_PRINT_VIEW })
            EXPECT_EQ(id == row.view ? BST_CHECKED : BST_UNCHECKED,
                      ::SendDlgItemMessageW(frame->m_wndViewBar.m_hWnd, id, BM_GETCHECK, 0, 0)) << id;
    }
    // A view number outside the three leaves the bars as they are.
    frame->m_nCurrentView = 0;
    frame->ShowBarsForView();
    EXPECT_TRUE(frame->m_wndControlBar.IsWindowVisible());
    EXPECT_FALSE(frame->m_wndDataBar.IsWindowVisible());
    frame->m_nCurrentView = IDC_DESIGN_VIEW;

    // A layout bar hidden in the design view comes back after a switch away and back.
    frame->SendMessage(WM_COMMAND, ID_VIEW_LAYOUTBAR, 0);
    Pump();
    EXPECT_FALSE(frame->m_wndLayoutBar.IsWindowVisible());
    Switch(IDC_PRINT_VIEW);
    Switch(IDC_DESIGN_VIEW);
    EXPECT_TRUE(frame->m_wndLayoutBar.IsWindowVisible());
}

TEST_F(ViewSwitchWindowTest, TheDataViewShowsTheTableAndTheShownViewIsNotRefilled)
{
    BindText("文本_1");
    doc->AppendDataCell("", doc->GetDataColumnAt(0)->m_itemId, "甲", 1);

    // The design view asked for again makes the two views, nothing more.
    Switch(IDC_DESIGN_VIEW);
    ASSERT_NE(nullptr, frame->m_pDataView);
    EXPECT_EQ(IDC_DESIGN_VIEW, frame->m_nCurrentView);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, frame->m_pDesignView->GetDlgCtrlID());

    Switch(IDC_DATA_VIEW);
    CDataGridView* data = dynamic_cast<CDataGridView*>(frame->m_pDataView);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(1, data->m_columnCount);
    CString header;
    header.Format("(%d)文本_1", doc->GetDataColumnAt(0)->m_itemId);
    EXPECT_EQ(header, data->m_grid.GetItemText(0, 1));
    EXPECT_EQ(CString("甲"), data->m_grid.GetItemText(1, 1));
    EXPECT_EQ(0, frame->m_wndPropertyBar.GetOptionTree()->GetRowCount()) << "the data view has no page";

    // Asking for the shown view again: no initial update, no page refill.
    COptionTree* tree = frame->m_wndPropertyBar.GetOptionTree();
    tree->AppendNewRow<COptionTreeStaticRow>(nullptr, "marker", "");
    BindText("文本_2");
    Switch(IDC_DATA_VIEW);
    EXPECT_EQ(1, data->m_columnCount);
    EXPECT_EQ(2, data->m_grid.GetColumnCount());
    EXPECT_EQ(1, tree->GetRowCount());

    // Away and back: refilled, with the edit mode kept.
    data->SendMessage(WM_COMMAND, 32806, 0);   // the edit-mode toggle
    Switch(IDC_PRINT_VIEW);
    Switch(IDC_DATA_VIEW);
    EXPECT_EQ(2, data->m_columnCount);
    EXPECT_EQ(3, data->m_grid.GetColumnCount());
    EXPECT_TRUE(data->m_grid.IsEditable());
}

TEST_F(ViewSwitchWindowTest, TheDataViewIsRefilledOnlyWhenTheTableChanged)
{
    BindText("文本_1");
    int itemId = doc->GetDataColumnAt(0)->m_itemId;
    for (int key = 1; key <= 500; ++key) doc->AppendDataCell("", itemId, "值", key);
    Switch(IDC_DATA_VIEW);
    CDataGridView* data = dynamic_cast<CDataGridView*>(frame->m_pDataView);
    ASSERT_NE(nullptr, data);
    ASSERT_EQ(501, data->m_grid.GetRowCount());
    data->m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    data->m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    int top = data->m_grid.GetTopRow();
    ASSERT_GT(top, 1);

    // The same table: the grid stays where the user left it.
    Switch(IDC_PRINT_VIEW);
    Switch(IDC_DATA_VIEW);
    EXPECT_EQ(top, data->m_grid.GetTopRow());
    EXPECT_EQ(501, data->m_grid.GetRowCount());

    // A record more, or another column: filled again.
    doc->AppendDataCell("", itemId, "值", 501);
    Switch(IDC_DESIGN_VIEW);
    Switch(IDC_DATA_VIEW);
    EXPECT_EQ(502, data->m_grid.GetRowCount());
    BindText("文本_2");
    Switch(IDC_PRINT_VIEW);
    Switch(IDC_DATA_VIEW);
    EXPECT_EQ(3, data->m_grid.GetColumnCount());
}

TEST_F(ViewSwitchWindowTest, ThePositionPaneIsEmptyInThePrintAndDataViews)
{
    for (UINT view : {IDC_PRINT_VIEW, IDC_DATA_VIEW}) {
        SCOPED_TRACE(view);
        Switch(IDC_DESIGN_VIEW);
        // The mouse over the design view writes its position.
        frame->GetActiveView()->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(120, 90));
        Pump();
        CString position = frame->m_wndStatusBar.GetPaneText(1);
        position.Trim();
        EXPECT_FALSE(position.IsEmpty());
        Switch(view);
        position = frame->m_wndStatusBar.GetPaneText(1);
        position.Trim();
        EXPECT_TRUE(position.IsEmpty()) << (const char*)position;
    }
}

TEST_F(ViewSwitchWindowTest, TheClearSelectionRequestReachesTheDesignView)
{
    CVellaryView* design = dynamic_cast<CVellaryView*>(frame->m_pDesignView);
    ASSERT_NE(nullptr, design);
    CTextItem* item = new CTextItem;
    doc->AddItem(item);
    design->m_tracker.Add(item);
    ASSERT_EQ(1, design->m_tracker.GetCount());
    EXPECT_EQ(0, frame->SendMessage(WM_CLEAR_SELECTION, 0, 0));
    EXPECT_EQ(0, design->m_tracker.GetCount());
}

} // namespace
