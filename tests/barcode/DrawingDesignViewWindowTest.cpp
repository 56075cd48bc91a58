// The shipped drawing plug-ins on the screen: items made with the design
// view's barcode and shape tools and their defaults, drawn by the real
// plug-ins; the screenshot reads back, and a bad text shows its notice.
#include "ShippedDrawers.h"
#include "CBarCodeItem.h"
#include "CCreateContext.h"
#include "CPropertyBar.h"
#include "CShapeItem.h"
#include "CVellaryDoc.h"
#include "CVellaryView.h"
#include "CViewHost.h"
#include "DesignViewIds.h"
#include "DocumentItems.h"
#include "FrameworkIds.h"
#include "ScreenCapture.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

namespace {

class CTestViewHost : public CViewHost {
public:
    CPropertyBar* bar = nullptr;
    CView* view = nullptr;
    CPropertyBar* GetPropertyBar() override { return bar; }
    void SetStatusText(int, const char*) override {}
    void ShowBarsForView() override {}
    CView* GetDesignView() override { return view; }
};

class DrawingDesignViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At 200 % a module of a barcode across the label is about four
        // pixels, as a person zooms in to check one.
        doc.OnNewDocument();
        doc.m_zoom = 2.0;
        ASSERT_TRUE(frame.CreateEx(0, NULL, "design view", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 900, 600,
                                   NULL, NULL));
        ASSERT_TRUE(bar.Create("属性", &frame, 0xE805, WS_CHILD | WS_VISIBLE, SCB_SIDE_RIGHT));
        bar.MoveWindow(600, 0, 300, 600);
        host.bar = &bar;
        CViewHost::Set(&host);
        view = new CVellaryView;
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        ASSERT_TRUE(view->Create(NULL, "design", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 600), &frame,
                                 AFX_IDW_PANE_FIRST, &context));
        host.view = view;
        view->OnInitialUpdate();
        ::SetWindowPos(frame.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
        Repaint();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        screen_capture::PumpMessages();
        CViewHost::Set(nullptr);
        g_zoomFactor = 1.0;
    }
    void Repaint()
    {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        screen_capture::PumpMessages();
    }
    void Post(UINT message, int x, int y, WPARAM flags) { view->PostMessage(message, flags, MAKELPARAM(x, y)); }
    // Draws an item with a tool, as a person drags it on the canvas.
    CDrawItem* DrawWithTool(UINT tool, CPoint from, CPoint to)
    {
        view->SendMessage(WM_COMMAND, tool);
        Post(WM_LBUTTONDOWN, from.x, from.y, MK_LBUTTON);
        Post(WM_MOUSEMOVE, (from.x + to.x) / 2, (from.y + to.y) / 2, MK_LBUTTON);
        Post(WM_MOUSEMOVE, to.x, to.y, MK_LBUTTON);
        Post(WM_LBUTTONUP, to.x, to.y, 0);
        screen_capture::PumpMessages();
        Repaint();
        std::vector<CDrawItem*> items = DocumentItems(doc);
        return items.empty() ? nullptr : items.back();
    }
    int CountPixels(const RECT& area, COLORREF colour) { return WindowPixels(view->m_hWnd).Count(area, colour); }

    ShippedDrawers drawers;
    CTestViewHost host;
    CVellaryDoc doc;
    CWnd frame;
    CPropertyBar bar;
    CVellaryView* view = nullptr;
};

TEST_F(DrawingDesignViewWindowTest, TheToolsDefaultsDrawAReadableBarcodeAndARectangle)
{
    ASSERT_NE(nullptr, drawers.barcodeDraw);
    // Both inside the new label (8500 x 5000 from canvas pixel 64, 64 at 200 %).
    CDrawItem* barcode = DrawWithTool(ID_TOOL_BARCODE, CPoint(72, 72), CPoint(560, 220));
    ASSERT_NE(nullptr, barcode);
    EXPECT_EQ(ITEM_KIND_BARCODE, barcode->m_kind);
    CDrawItem* shape = DrawWithTool(ID_TOOL_SHAPE, CPoint(60, 240), CPoint(500, 340));
    ASSERT_NE(nullptr, shape);
    EXPECT_EQ(ITEM_KIND_SHAPE, shape->m_kind);
    // The rectangle's 0.1 mm black line: at 3.2 pixels per millimetre at
    // least one pixel wide on each of the four sides.
    screen_capture::SaveWindow("design-view-tool-defaults", frame.m_hWnd, 0);
    RECT inside = {80, 260, 480, 320};
    EXPECT_GT(CountPixels(inside, RGB(255, 255, 255)), 400 * 60 * 95 / 100) << "no fill: white but the grid's dots";
    RECT left = {55, 260, 70, 320};
    EXPECT_GE(CountPixels(left, RGB(0, 0, 0)), 60);

    if (!screen_capture::Available())
        GTEST_SKIP() << "no screenshots here";
    RECT area;
    ::GetWindowRect(view->m_hWnd, &area);
    // The label with both items (the rulers left out).
    area.left += 64;
    area.top += 64;
    area.right = area.left + 520;
    area.bottom = area.top + 300;
    ASSERT_EQ("", screen_capture::Save("design-view-barcode-default", area));
    EXPECT_EQ(std::vector<std::string>{"CODE-128:1234567890128"},
              DecodeBarcodes(std::string(std::getenv("VELLARY_BUILD")) + "/screenshots/design-view-barcode-default.png"));
}

TEST_F(DrawingDesignViewWindowTest, ATextTheSymbologyCannotTakeShowsTheNoticeOnScreen)
{
    CBarCodeItem* barcode = static_cast<CBarCodeItem*>(DrawWithTool(ID_TOOL_BARCODE, CPoint(72, 72), CPoint(560, 220)));
    ASSERT_NE(nullptr, barcode);
    RECT area = {72, 72, 560, 220};
    EXPECT_EQ(0, CountPixels(area, RGB(220, 0, 0)));
    barcode->m_settings.values[0] = 2;   // EAN-13
    std::strcpy(barcode->m_settings.text, "ABC");
    Repaint();
    EXPECT_GT(CountPixels(area, RGB(220, 0, 0)), 200) << "the red outline and reason";
    screen_capture::SaveWindow("design-view-barcode-notice", frame.m_hWnd, 0);
}

} // namespace
