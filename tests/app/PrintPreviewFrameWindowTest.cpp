// The print preview in the program's own main frame: the design view's
// preview takes the view's place, the frame's bars go while it is shown and
// come back when it closes, and the design view is the frame's pane again.
#include "AfxMessageBox.h"
#include "CMainFrame.h"
#include "CPrintPreviewWnd.h"
#include "CTextItem.h"
#include "CVellaryApp.h"
#include "CVellaryDoc.h"
#include "CVellaryView.h"
#include "FrameworkIds.h"
#include "FrameworkPrintIds.h"
#include "PdfOutput.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int AnswerOk(const CString&, UINT) { return IDOK; }

// The frame's visible bars: every visible child but the pane.
std::vector<HWND> VisibleBars(CWnd* frame)
{
    std::vector<HWND> bars;
    for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetDlgCtrlID(child) != AFX_IDW_PANE_FIRST && ::IsWindowVisible(child)) bars.push_back(child);
    return bars;
}

TEST(PrintPreviewFrameWindowTest, TheDesignViewsPreviewHidesTheFramesBarsAndPutsThemBack)
{
    if (!PdfOutput::Available())
        GTEST_SKIP() << "the preview needs a printer";
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(AnswerOk);
    CVellaryApp app;
    CStringArray none;
    app.SetArguments(none);
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    CVellaryView* design = dynamic_cast<CVellaryView*>(frame->GetActiveView());
    ASSERT_NE(nullptr, design);
    CTextItem* text = new CTextItem;
    text->m_text = "PREVIEW";
    text->m_width = 6000;
    text->m_height = 1500;
    text->m_points = 14;
    design->GetDocument()->AddItem(text);

    std::vector<HWND> bars = VisibleBars(frame);
    ASSERT_FALSE(bars.empty());   // the property bar at least
    EXPECT_TRUE(frame->m_wndPropertyBar.IsWindowVisible());
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPrintPreviewWnd* preview = CPrintPreviewWnd::GetActive();
    ASSERT_NE(nullptr, preview);
    screen_capture::PumpMessages();
    EXPECT_TRUE(VisibleBars(frame).empty());
    EXPECT_FALSE(frame->m_wndPropertyBar.IsWindowVisible());
    EXPECT_FALSE(design->IsWindowVisible());
    EXPECT_EQ(1u, preview->GetPageCount());   // the design view prints one page
    CRect client, area;
    frame->GetClientRect(&client);
    preview->GetWindowRect(&area);
    EXPECT_EQ(client.Size(), area.Size());
    std::string shot = screen_capture::SaveWindow("print-preview-design-view", frame->m_hWnd);
    EXPECT_TRUE(shot.empty() || !screen_capture::Available()) << shot;

    preview->GetBar()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_CLOSE, BN_CLICKED));
    screen_capture::PumpMessages();
    EXPECT_EQ(nullptr, CPrintPreviewWnd::GetActive());
    EXPECT_EQ(bars, VisibleBars(frame));
    EXPECT_TRUE(design->IsWindowVisible());
    EXPECT_EQ(AFX_IDW_PANE_FIRST, design->GetDlgCtrlID());
    EXPECT_EQ(design, frame->GetActiveView());

    frame->DestroyWindow();
    screen_capture::PumpMessages();
    AfxSetMessageBoxHook(previous);
}

} // namespace
