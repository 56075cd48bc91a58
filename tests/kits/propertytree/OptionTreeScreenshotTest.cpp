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
#include "ScreenCapture.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void BuildSamplePage(COptionTree& tree)
{
    tree.LockWindowUpdate();
    tree.ClearRows();
    COptionTreeRow* page = tree.AppendNewRow<COptionTreeRow>(NULL, "控件属性", "控件属性");
    auto* id = tree.AppendNewRow<COptionTreeStaticRow>(page, "ID", "控件ID,控件的唯一表示");
    if (id->CreateStaticRow(NULL))
        id->SetStaticText("3");
    auto* name = tree.AppendNewRow<COptionTreeEditRow>(page, "名称", "控件名称");
    if (name->CreateEditRow(0, 0))
        name->SetWindowText("文本输入框_3");
    auto* kind = tree.AppendNewRow<COptionTreeStaticRow>(page, "类型", "控件类型");
    if (kind->CreateStaticRow(NULL))
        kind->SetStaticText("文本输入框");
    auto* left = tree.AppendNewRow<COptionTreeEditRow>(page, "左侧位置", "控件左侧位置,单位:0.01mm");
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
        source->SetCurSel(1);
    }
    LOGFONTA lf = {};
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, "宋体");
    auto* font = tree.AppendNewRow<COptionTreeFontRow>(page, "文字属性", "选择文字字体,字号,颜色等属性");
    if (font->CreateFontRow(lf, 0xFF0000, 1024))
        font->SetTextColor(RGB(200, 0, 0));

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
    tree.ExpandAll();
    tree.UnlockWindowUpdate();
    tree.SelectRow(transparent);
    tree.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

TEST(OptionTreeScreenshot, EveryRowShowsItsLabel)
{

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

    // Each shown row's label cell carries the ink of its text.
    {
        WindowPixels pixels(host.RowArea());
        int rows = 0;
        for (COptionTreeRow* row = host.tree.GetFirstRootRow(); row; row = host.tree.GetNextRow(row)) {
            RECT label;
            if (row->GetLabel().IsEmpty() || !host.tree.GetRowCells(row, NULL, &label, NULL))
                continue;
            ++rows;
            EXPECT_GT(pixels.Ink(label), 5) << "row " << row->GetLabel().GetString() << " shows no label";
        }
        EXPECT_GT(rows, 3);
    }

    // A picture for a person to look at, not a check.
    std::string error = screen_capture::Save("property-tree", RECT{ x - 8, y - 8, x + width + 8, y + height + 8 });
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

} // namespace
