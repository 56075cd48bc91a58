// The menu kit's pictures: cut from the program's menu-picture bitmap by
// command id, transparent where the bitmap is light grey, and put on the
// menu commands that have one (submenus included).
#include "BarsIds.h"
#include "CNewMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The order counts as well as the content: the first test compares the whole list with a fixed
// one.
const UINT kMenuPictureIds[] = { MENU_PICTURE_COMMANDS };
const int kMenuPictureCount = (int)(sizeof(kMenuPictureIds) / sizeof(kMenuPictureIds[0]));

// Looks the item up by position, so separators count. If the lookup fails, the zeroed struct
// yields NULL, the same as an item without a picture.
HBITMAP ItemBitmap(HMENU menu, int position)
{
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_BITMAP;
    ::GetMenuItemInfoW(menu, position, TRUE, &item);
    return item.hbmpItem;
}

// Works for DIB sections, whose pixels are directly in memory; for other bitmaps GetObjectW fills
// less than a DIBSECTION and the result is empty. At 32 bits a pixel is one DWORD and rows have no
// padding, so a picture of 16 by 15 gives 240 values.
std::vector<DWORD> PixelsOf(HBITMAP bitmap)
{
    DIBSECTION section = {};
    if (::GetObjectW(bitmap, sizeof(section), &section) != sizeof(section))
        return {};
    const DWORD* bits = static_cast<const DWORD*>(section.dsBm.bmBits);
    return std::vector<DWORD>(bits, bits + section.dsBm.bmWidth * section.dsBm.bmHeight);
}

// Draw mode and pictures are static state of CNewMenu, shared by the whole program. The mode is
// therefore put back after each test.
class NewMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_XP_FLAT);
        ASSERT_TRUE(CNewMenu::LoadMenuPictures(IDB_MENU_ICONS, kMenuPictureIds, kMenuPictureCount));
    }
    void TearDown() override { CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_ORIGINAL); }
};

TEST_F(NewMenuTest, EveryCommandOfTheListHasItsOwnTransparentPicture)
{
    // The ids are not in numeric order: 43720 stands before 43719.
    const std::vector<UINT> expected = { 57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664, 57648, 57650,
                                         57651, 57652, 59648, 59649, 57606, 57604, 57644, 57643, 57665, 57636,
                                         57602, 57612, 57671, 43715, 43716, 43717, 43718, 43720, 43719, 43721,
                                         43722, 43723, 43724, 43725, 43727, 43726, 43728 };
    EXPECT_EQ(expected, std::vector<UINT>(kMenuPictureIds, kMenuPictureIds + kMenuPictureCount));
    std::vector<std::vector<DWORD>> seen;
    for (UINT id : kMenuPictureIds) {
        HBITMAP picture = CNewMenu::GetPicture(id);
        ASSERT_NE((HBITMAP)NULL, picture) << id;
        BITMAP size = {};
        ::GetObjectW(picture, sizeof(size), &size);
        EXPECT_EQ(16, size.bmWidth);
        EXPECT_EQ(15, size.bmHeight);
        EXPECT_EQ(32, size.bmBitsPixel);
        std::vector<DWORD> pixels = PixelsOf(picture);
        int transparent = 0, opaque = 0;
        for (DWORD p : pixels) {
            // The top byte is alpha. Colours premultiplied by an alpha of 0 are 0 too, so the
            // whole value must be zero; the other pixels must be fully opaque.
            if ((p >> 24) == 0) {
                EXPECT_EQ(0u, p) << "a transparent pixel carries no colour";
                ++transparent;
            } else {
                EXPECT_EQ(0xFFu, p >> 24);
                ++opaque;
            }
        }
        EXPECT_GT(transparent, 0) << id;
        EXPECT_GT(opaque, 10) << id;
        seen.push_back(pixels);
    }
    // New, open and save are three different drawings.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    // An id that is not in the list has no picture.
    EXPECT_EQ((HBITMAP)NULL, CNewMenu::GetPicture(32808));
    EXPECT_FALSE(CNewMenu::LoadMenuPictures(4711, kMenuPictureIds, 1));
}

TEST_F(NewMenuTest, PicturesGoOnTheCommandsThatHaveOneInEverySubmenu)
{
    HMENU bar = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    HMENU layout = ::CreatePopupMenu();
    HMENU align = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, 57600, L"新建");
    ::AppendMenuW(file, MF_SEPARATOR, 0, NULL);
    ::AppendMenuW(file, MF_STRING, 32811, L"另存为VLP...");
    ::AppendMenuW(file, MF_STRING, 57665, L"退出");
    ::AppendMenuW(align, MF_STRING, 43715, L"左对齐");
    ::AppendMenuW(layout, MF_POPUP, (UINT_PTR)align, L"对齐");
    ::AppendMenuW(layout, MF_STRING, 43728, L"网格");
    ::AppendMenuW(bar, MF_POPUP, (UINT_PTR)file, L"文件");
    ::AppendMenuW(bar, MF_POPUP, (UINT_PTR)layout, L"布局");

    CNewMenu menu;
    // The object now holds the bar, and destroying it at the end takes the attached submenus
    // along.
    ASSERT_TRUE(menu.Attach(bar));
    CNewMenu::ApplyPictures(menu);
    // The item carries the very handle GetPicture returns, not a copy.
    EXPECT_EQ(CNewMenu::GetPicture(57600), ItemBitmap(file, 0));
    EXPECT_EQ((HBITMAP)NULL, ItemBitmap(file, 2));   // no picture for it
    // The separator takes position 1, which makes this the item at position 3.
    EXPECT_EQ(CNewMenu::GetPicture(57665), ItemBitmap(file, 3));
    EXPECT_EQ(CNewMenu::GetPicture(43715), ItemBitmap(align, 0));
    EXPECT_EQ(CNewMenu::GetPicture(43728), ItemBitmap(layout, 1));

    // The original style draws no pictures.
    CNewMenu::SetMenuDrawMode(CNewMenu::STYLE_ORIGINAL);
    // The items still carry their pictures from the first call, so applying the original style has
    // to take them off again.
    CNewMenu::ApplyPictures(menu);
    EXPECT_EQ((HBITMAP)NULL, ItemBitmap(file, 0));
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ((HMENU)NULL, menu.m_hMenu);
}

} // namespace
