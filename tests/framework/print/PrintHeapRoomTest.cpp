// The heap room a printer run keeps: a block the size of the default face's
// glyph-name table, which the PostScript driver reads for every glyph it
// prints, comes from the room, again and again, while the room is kept.
#include "CPrintHeapRoom.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// The size of the 'post' table of the face a new text item is drawn with.
DWORD DefaultFacePostTableBytes()
{
    LOGFONTW font = {};
    font.lfHeight = -12;
    font.lfCharSet = GB2312_CHARSET;
    lstrcpyW(font.lfFaceName, L"\x5b8b\x4f53");   // 宋体
    HFONT handle = CreateFontIndirectW(&font);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, handle);
    const DWORD post = 'p' | 'o' << 8 | 's' << 16 | 't' << 24;
    DWORD bytes = GetFontData(dc, post, 0, nullptr, 0);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(handle);
    return bytes;
}

bool Inside(const void* block, const void* room)
{
    const char* start = static_cast<const char*>(room);
    return block >= start && block < start + CPrintHeapRoom::RoomBytes();
}

TEST(PrintHeapRoomTest, TheDefaultFacesGlyphNameTableIsReadIntoTheRoomEveryTime)
{
    DWORD bytes = DefaultFacePostTableBytes();
    ASSERT_NE(GDI_ERROR, bytes);
    ASSERT_GT(bytes, 100u * 1024) << "the environment's default face has a small glyph-name table";
    ASSERT_LT(bytes, CPrintHeapRoom::RoomBytes());

    HANDLE heap = GetProcessHeap();
    CPrintHeapRoom room;
    ASSERT_TRUE(room.Keep());
    ASSERT_NE(nullptr, room.Room());
    for (int glyph = 0; glyph < 3; ++glyph) {
        void* table = HeapAlloc(heap, 0, bytes);
        EXPECT_TRUE(Inside(table, room.Room())) << "read " << glyph;
        HeapFree(heap, 0, table);
    }
    room.Release();
    EXPECT_EQ(nullptr, room.Room());
    // Kept again for the next run.
    ASSERT_TRUE(room.Keep());
    void* table = HeapAlloc(heap, 0, bytes);
    EXPECT_TRUE(Inside(table, room.Room()));
    HeapFree(heap, 0, table);
}

} // namespace
