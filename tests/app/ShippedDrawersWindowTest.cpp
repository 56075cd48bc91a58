// The drawing plug-ins that ship with the program, met where the shell shows
// them: the loaded plug-ins list and the about box's banner.
#include "CAboutDlg.h"
#include "CPluginListDlg.h"
#include "CVellaryApp.h"
#include "PluginFolder.h"
#include "ScreenCapture.h"
#include "ShellDialogsIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screen_capture::PumpMessages;

// The list's text is copied into a std::string, so comparing it with a char pointer compares
// characters, not addresses.
std::string ListText(CListCtrl& list, int row, int column)
{
    return std::string(static_cast<const char*>(list.GetItemText(row, column)));
}

// Each test gets its own folder and host; the plug-ins are loaded before the test body and freed
// after it.
class ShippedDrawersWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed copy ends SetUp here and skips the test body, yet TearDown still calls
        // FreePlugins, with nothing loaded.
        ASSERT_TRUE(folder.AddShippedPlugin(L"Barcode.dll"));
        ASSERT_TRUE(folder.AddShippedPlugin(L"Shape.dll"));
        ASSERT_TRUE(folder.AddShippedPlugin(L"Ostrel.dll"));
        // The folder has to be set before the scan that reads it, and the scan has to come before
        // the load.
        host.m_pluginFolder = folder.Path();
        host.ScanPluginFolder();
        host.LoadPlugins();
    }
    void TearDown() override { host.FreePlugins(); }
    // Rows are found by file name, so the tests don't rely on the list's order.
    int RowOf(CPluginListDlg& dialog, const char* file)
    {
        for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
            if (ListText(dialog.m_list, row, 0) == file)
                return row;
        return -1;
    }

    // Declared before the host, so it is destroyed after it.
    PluginFolder folder;
    CVellaryApp host;
};

TEST_F(ShippedDrawersWindowTest, ThePluginListShowsBothDrawersWithTheirKindAndDescription)
{
    CPluginListDlg dialog(host);
    ASSERT_TRUE(dialog.Create(IDD_PLUGIN_LIST, nullptr));
    // kinds[0] to kinds[3] match list columns 2 to 5: Barcode.dll has its 是 in kinds[3], which is
    // column 5.
    struct Expected { const char* file; const char* name; const char* kinds[4]; const char* described; };
    const Expected expected[] = {
        {"Barcode.dll", "基本条码绘制插件", {"否", "否", "否", "是"}, "Code 128"},
        {"Shape.dll", "基本图形绘制引擎", {"是", "否", "否", "否"}, "圆角矩形"},
        {"Ostrel.dll", "文件操作基本插件", {"否", "否", "否", "否"}, "Ostrel"},
    };
    for (const Expected& e : expected) {
        int row = RowOf(dialog, e.file);
        ASSERT_GE(row, 0) << e.file;
        EXPECT_EQ(e.name, ListText(dialog.m_list, row, 1)) << e.file;
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(e.kinds[kind], ListText(dialog.m_list, row, 2 + kind)) << e.file << " column " << 2 + kind;
        // Selecting the row is what makes the dialog show that plug-in's description, read back
        // below.
        dialog.m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        PumpMessages();
        CString shown;
        dialog.GetDlgItemText(IDC_PLUGIN_INFO, shown);
        EXPECT_NE(-1, shown.Find(e.described)) << e.file << ": " << static_cast<const char*>(shown);
    }
    dialog.DestroyWindow();
}

// The banner is the credit line as a barcode of the real plug-in: bars and
// gaps across the banner's width, the readable text under them, no notice.
TEST_F(ShippedDrawersWindowTest, TheAboutBoxBannerIsDrawnByTheShippedBarcodePlugin)
{
    CAboutDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_ABOUTBOX, nullptr));
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ::RedrawWindow(dialog.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    ::GdiFlush();
    // Taken in screen coordinates, then mapped to the client coordinates that GetPixel needs on
    // this window's DC.
    RECT banner;
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, IDC_ABOUT_BANNER), &banner);
    ::MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&banner), 2);
    HDC dc = ::GetDC(dialog.m_hWnd);
    int transitions = 0, red = 0;
    // A quarter of the way down crosses the bars and stays above the readable text: top 10 and
    // bottom 50 give 20.
    int upper = banner.top + (banner.bottom - banner.top) / 4;
    COLORREF last = ::GetPixel(dc, banner.left, upper);
    for (int x = banner.left; x < banner.right; ++x) {
        COLORREF pixel = ::GetPixel(dc, x, upper);
        // Counts each change between pure black and anything else, so white, black, black, white
        // adds 2.
        transitions += (pixel == RGB(0, 0, 0)) != (last == RGB(0, 0, 0));
        last = pixel;
        // Every column is sampled, so an upright side of the notice's red outline can't slip
        // between samples.
        for (int y = banner.top; y < banner.bottom; y += 3)
            red += ::GetPixel(dc, x, y) == RGB(220, 0, 0);
    }
    ::ReleaseDC(dialog.m_hWnd, dc);
    // Code 39: five bars per character, 34 characters with start, stop and check.
    EXPECT_GT(transitions, 2 * 5 * 30);
    EXPECT_EQ(0, red);
    screen_capture::SaveWindow("about-box-shipped-banner", dialog.m_hWnd);
    dialog.DestroyWindow();
}

} // namespace
