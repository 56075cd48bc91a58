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
#include "UserInput.h"
#include "WindowPixels.h"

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
    // What the user sees: the preview's bar across the top of the frame's
    // client area, the paper white under it.
    CRect barRect;
    preview->GetBar()->GetWindowRect(&barRect);
    EXPECT_EQ(area.top, barRect.top);
    EXPECT_EQ(area.left, barRect.left);
    {
        WindowPixels pixels(preview->m_hWnd);
        RECT paper = { 0, barRect.Height(), area.Width(), area.Height() };
        EXPECT_GT(pixels.Count(paper, RGB(255, 255, 255)), (paper.right - paper.left) * (paper.bottom - paper.top) / 10);
    }
    std::string shot = screen_capture::SaveWindow("print-preview-design-view", frame->m_hWnd);   // for a person
    if (!shot.empty())
        std::printf("no screenshot: %s\n", shot.c_str());

    EXPECT_TRUE(user_input::Click(::GetDlgItem(preview->GetBar()->m_hWnd, ID_PREVIEW_CLOSE)));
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
