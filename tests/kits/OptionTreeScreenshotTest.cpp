// A filled property tree on the screen, saved as
// BUILD/screenshots/property-tree.png for a person to look at (xwd of the X
// display, cropped to the window by ImageMagick). Skipped where there is no
// X display to take it from.
#include "PropertyTreeHost.h"
#include "COptionTreeStaticRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeCheckRow.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeFontRow.h"
#include "COptionTreeLinkRow.h"
#include "COptionTreeFileRow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Starts a shell command line of the host system (Wine starts Unix programs
// given by their Unix path; their process cannot be waited for). The command
// must not hold double quotes.
bool StartHostShell(const std::string& command)
{
    std::wstring line = L"/bin/sh -c \"" + CString(command.c_str()).ToWide() + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessW(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return false;
    if (pi.hProcess != NULL)
        ::CloseHandle(pi.hProcess);
    if (pi.hThread != NULL)
        ::CloseHandle(pi.hThread);
    return true;
}

// The Windows name of a Unix path (Wine's drive Z: is the Unix root).
std::wstring HostPath(const std::string& unixPath)
{
    std::wstring path = L"Z:" + CString(unixPath.c_str()).ToWide();
    for (wchar_t& ch : path)
        if (ch == L'/')
            ch = L'\\';
    return path;
}

// Waits (painting meanwhile) until the file exists; its size, or -1.
long long WaitForFile(const std::wstring& path, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < timeoutMs) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
            return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        CPropertyTreeHost::Pump();
        ::Sleep(50);
    }
    return -1;
}

// Fills a property tree with a sample page, shows it in a host window on the real display and
// saves that part of the screen as a picture. BuildSamplePage appends the rows while window
// updates are locked, then unlocks, selects one row and repaints. The test settles the desktop,
// opens the host, fills its tree and gives the painting time to reach the display before
// capturing. A missing display, build folder or host shell skips the test; other capture errors
// fail it.
void BuildSamplePage(COptionTree& tree)
{
    tree.LockWindowUpdate();
    tree.ClearRows();
    COptionTreeRow* page = tree.AppendNewRow<COptionTreeRow>(NULL, "控件属性", "控件属性");
    auto* id = tree.AppendNewRow<COptionTreeStaticRow>(page, "ID", "控件ID,控件的唯一表示");
    // Appending puts the row into the tree; its own Create call comes second, and the content is
    // set only if that succeeded.
    if (id->CreateStaticRow(NULL))
        id->SetStaticText("3");
    auto* name = tree.AppendNewRow<COptionTreeEditRow>(page, "名称", "控件名称");
    if (name->CreateEditRow(0, 0))
        name->SetWindowText("文本输入框_3");
    auto* kind = tree.AppendNewRow<COptionTreeStaticRow>(page, "类型", "控件类型");
    if (kind->CreateStaticRow(NULL))
        kind->SetStaticText("文本输入框");
    auto* left = tree.AppendNewRow<COptionTreeEditRow>(page, "左侧位置", "控件左侧位置,单位:0.01mm");
    // The description gives the unit as 0.01mm, so 1250 stands for 12.5 mm.
    if (left->CreateEditRow(OT_EDIT_NUMERIC, 0))
        left->SetNumber(1250);
    auto* border = tree.AppendNewRow<COptionTreeCheckRow>(page, "打印边框", "选择是否打印边框");
    if (border->CreateCheckRow(FALSE, 0x40400)) {
        border->SetCheckTexts("是", "否");
        border->SetChecked(TRUE);
    }
    auto* transparent = tree.AppendNewRow<COptionTreeCheckRow>(page, "背景透明",
                                                               "设置背景是否透明\n如果打勾则背景颜色设置无效");
    if (transparent->CreateCheckRow(FALSE, 0x40400)) {
        transparent->SetCheckTexts("透明", "不透明");
        transparent->SetChecked(FALSE);
    }
    auto* source = tree.AppendNewRow<COptionTreeComboRow>(page, "数据来源", "设置数据来源");
    if (source->CreateComboRow(0)) {
        source->AddString("1 静态数据");
        source->AddString("2 动态表格");
        // The index counts from zero, so 1 selects the second entry added.
        source->SetCurSel(1);
    }
    LOGFONTA lf = {};
    // A negative height asks GDI for the character height, 16 units here, instead of the cell
    // height.
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, "宋体");
    auto* font = tree.AppendNewRow<COptionTreeFontRow>(page, "文字属性", "选择文字字体,字号,颜色等属性");
    if (font->CreateFontRow(lf, 0xFF0000, 1024))
        font->SetTextColor(RGB(200, 0, 0));

    // Appended below page, so the rows given layout as parent sit one level deeper.
    COptionTreeRow* layout = tree.AppendNewRow<COptionTreeRow>(page, "排版属性", "排版属性");
    layout->SetLabelCellColor(RGB(0, 150, 200));
    auto* count = tree.AppendNewRow<COptionTreeEditRow>(layout, "打印标签数量", "设置/显示当前打印标签的数量");
    if (count->CreateEditRow(OT_EDIT_NUMERIC, 0))
        count->SetNumber(24);
    count->SetReadOnly(TRUE);
    auto* link = tree.AppendNewRow<COptionTreeLinkRow>(layout, "绘制属性", "绘制属性对话框");
    if (link->CreateLinkRow(0x80000000, "打开绘制属性", 0xFF0000, 0, 0))
        link->SetLinkTarget("打开绘制设置页面");
    auto* file = tree.AppendNewRow<COptionTreeFileRow>(layout, "图像文件", "选择磁盘中的图像文件\n当前文件: ");
    file->CreateFileRow("", "", "JPEG文件|*.jpg|", 0x20400, 2);
    // Comes after the last append, so that the nested layout rows are open in the picture too.
    tree.ExpandAll();
    tree.UnlockWindowUpdate();
    tree.SelectRow(transparent);
    tree.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

TEST(OptionTreeScreenshot, SavesAFilledTree)
{
    const char* build = std::getenv("VELLARY_BUILD");
    const char* display = std::getenv("DISPLAY");
    if (build == NULL || display == NULL || *display == '\0')
        GTEST_SKIP() << "no build folder or X display";

    // A corner of the screen that other test windows do not use, above them.
    const int x = 960, y = 540, width = 300, height = 460;
    CPropertyTreeHost host;
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    ASSERT_TRUE(host.Open(x, y, width, height, 25, true));
    ::SetWindowPos(host.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    BuildSamplePage(host.tree);
    CPropertyTreeHost::Pump();
    ::GdiFlush();
    ::Sleep(300);
    CPropertyTreeHost::Pump();

    std::string folder = std::string(build) + "/screenshots";
    std::string file = folder + "/property-tree.png";
    std::string done = folder + "/property-tree.done";
    ::DeleteFileW(HostPath(done).c_str());
    char crop[64];
    std::snprintf(crop, sizeof(crop), "%dx%d+%d+%d", width + 16, height + 16, x - 8, y - 8);
    // xwd gives up when a window of another program goes away while it reads
    // the screen: a few tries. The marker file is empty when one succeeded.
    std::string capture = "xwd -root -silent -display " + std::string(display) + " | convert xwd:- -crop " + crop +
                          " +repage png:'" + file + ".tmp' && mv '" + file + ".tmp' '" + file + "'";
    std::string command = "mkdir -p '" + folder + "'; rm -f '" + done + ".tmp'; ok=; for try in 1 2 3 4 5; do (" +
                          capture + ") 2>'" + folder + "/property-tree.log' && ok=1 && break; sleep 0.3; done; " +
                          "[ x$ok = x1 ] || echo failed >'" + done + ".tmp'; touch '" + done + ".tmp'; mv '" +
                          done + ".tmp' '" + done + "'";
    if (!StartHostShell(command))
        GTEST_SKIP() << "no host shell";
    long long status = WaitForFile(HostPath(done), 20000);
    if (status < 0)
        GTEST_SKIP() << "the host shell did not run";
    ::DeleteFileW(HostPath(done).c_str());
    ASSERT_EQ(0, status) << "xwd or convert failed: see " << folder << "/property-tree.log";
    // A picture of rows and texts, not an empty screen.
    EXPECT_GT(WaitForFile(HostPath(file), 1000), 4000);
}

} // namespace
