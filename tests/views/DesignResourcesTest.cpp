// The design view's cursors are in the program's resources with their hot
// spots, and its commands carry their prompts.
#include "DesignViewIds.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Loads the design view's cursors and command strings from the running program's own resources and
// compares them with the expected hot spots and texts.
TEST(DesignResourcesTest, CursorsWithTheirHotSpots)
{
    const struct {
        int id;
        DWORD x, y;
    } cursors[] = {{IDC_CREATE_CURSOR, 15, 14}, {IDC_SELECT_CURSOR, 0, 0}};
    for (const auto& c : cursors) {
        HCURSOR cursor = ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.id));
        ASSERT_NE(nullptr, cursor) << c.id;
        ICONINFO info = {};
        ASSERT_TRUE(::GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(c.x, info.xHotspot);
        EXPECT_EQ(c.y, info.yHotspot);
        // GetIconInfo creates these bitmaps for the caller, who must delete them; the shared
        // cursor itself is not destroyed.
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
    }
}

TEST(DesignResourcesTest, ToolPromptsAndTips)
{
    wchar_t text[128] = {};
    // The part before the line break is the status bar prompt, the part after it the tooltip.
    ASSERT_GT(::LoadStringW(::GetModuleHandleW(nullptr), ID_TOOL_TEXT, text, 128), 0);
    EXPECT_STREQ(L"文本框控件\n文本框", text);
    ASSERT_GT(::LoadStringW(::GetModuleHandleW(nullptr), ID_LAYOUT_GRID, text, 128), 0);
    EXPECT_STREQ(L"绘制网格\n网格", text);
}

} // namespace
