// The picture object: decoding BMP, JPEG and GIF files and bytes, what a
// failed load leaves, and stretched drawing (read back by pixels).
#include "CPictureImage.h"
#include "CMetafilePrinter.h"
#include "CScreenMapping.h"
#include "MemoryCanvas.h"
#include "PictureTestFiles.h"

#include <gtest/gtest.h>

#include <functional>

using namespace picture_files;

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

TEST(PictureImageTest, LoadsEachKindOfFileOffered)
{
    ScratchFolder folder;
    // The names hold Chinese characters, so Load must also cope with a path outside ASCII. The
    // .jpg and .jpeg rows share one content, which leaves the extension as their only difference.
    const struct { const char* name; std::string bytes; } files[] = {
        {"图片.bmp", Bmp(10, 6, kRed, kBlue)},
        {"图片.jpg", Jpeg()},
        {"图片.gif", Gif()},
        {"图片.jpeg", Jpeg()},
        {"图片.png", Png()},
    };
    for (const auto& f : files) {
        CPictureImage picture;
        EXPECT_TRUE(picture.Load(folder.Write(f.name, f.bytes))) << f.name;
        EXPECT_TRUE(picture.HasPicture()) << f.name;
        // The second load runs on an object that already holds a picture, and gets bytes with no
        // file name, so the kind has to come from the content alone.
        EXPECT_TRUE(picture.LoadFromMemory(f.bytes.data(), static_cast<int>(f.bytes.size()))) << f.name;
    }
}

TEST(PictureImageTest, EveryFailedLoadLeavesNoPicture)
{
    ScratchFolder folder;
    const std::string bmp = Bmp(4, 4, kRed, kBlue);
    const std::string junk = "this is no picture at all, just some text bytes";
    CString junkFile = folder.Write("junk.bmp", junk);
    CString emptyFile = folder.Write("empty.bmp", "");
    CString missing = folder.Path("missing.bmp");

    // The lambdas capture the paths and strings above by reference, so those must outlive the
    // table. The last two cases pass good BMP bytes, which leaves the length as the only reason to
    // refuse them.
    const struct { const char* what; std::function<BOOL(CPictureImage&)> load; } failures[] = {
        {"missing file", [&](CPictureImage& p) { return p.Load(missing); }},
        {"empty file", [&](CPictureImage& p) { return p.Load(emptyFile); }},
        {"file of no picture", [&](CPictureImage& p) { return p.Load(junkFile); }},
        {"bytes of no picture", [&](CPictureImage& p) { return p.LoadFromMemory(junk.data(), (int)junk.size()); }},
        {"no bytes", [&](CPictureImage& p) { return p.LoadFromMemory(nullptr, 10); }},
        {"zero length", [&](CPictureImage& p) { return p.LoadFromMemory(bmp.data(), 0); }},
        {"negative length", [&](CPictureImage& p) { return p.LoadFromMemory(bmp.data(), -1); }},
    };
    for (const auto& f : failures) {
        CPictureImage picture;
        // Each case starts with a picture already held. Without it, the HasPicture check below
        // would pass even if a failed load kept the old picture.
        ASSERT_TRUE(picture.LoadFromMemory(bmp.data(), static_cast<int>(bmp.size())));
        EXPECT_FALSE(f.load(picture)) << f.what;
        EXPECT_FALSE(picture.HasPicture()) << f.what;
    }
}

TEST(PictureImageTest, RenderStretchesThePictureUprightOverTheWholeRectangle)
{
    // Stretching 100 x 50 to 300 x 300 makes each source row 6 pixels high, so the colour change
    // at source row 25 falls exactly on y = 150 and exact comparison is possible.
    const std::string bmp = Bmp(100, 50, kRed, kBlue);
    CPictureImage picture;
    ASSERT_TRUE(picture.LoadFromMemory(bmp.data(), static_cast<int>(bmp.size())));
    MemoryCanvas canvas(300, 300);
    ASSERT_TRUE(picture.Render(canvas.dc(), CRect(0, 0, 300, 300)));
    // Mismatches are summed so that a bad render gives one failure with a count, not up to 90,000
    // messages.
    int wrong = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            wrong += canvas.Pixel(x, y) != (y < 150 ? kRed : kBlue);
    EXPECT_EQ(0, wrong);
}

// A page recorded for a printer holds the picture at the pixels it covers
// there, not at the source's: a 2000 x 1500 picture (9 MB of pixels) in a
// 20 x 15 mm box of a 96-dpi reference is about 76 x 57 pixels. Played back,
// it is still upright; drawn again at the same size, the scaled copy serves.
TEST(PictureImageTest, APrintedPictureGoesAtItsPrintedSize)
{
    const std::string bmp = Bmp(2000, 1500, kRed, kBlue, true);
    CPictureImage picture;
    ASSERT_TRUE(picture.LoadFromMemory(bmp.data(), static_cast<int>(bmp.size())));
    CMetafilePrinter pages(nullptr);
    ASSERT_GT(pages.StartDoc("picture"), 0);
    CScreenMapping::ApplyDevice(pages.GetDC());
    // The second page draws the same picture at the same size, so the size limits below also cover
    // a render served by the scaled copy.
    for (int page = 0; page < 2; ++page) {
        ASSERT_GT(pages.StartPage(), 0);
        // The bottom is negative because y grows upwards in this mapping. At 0.01 mm per unit,
        // 2000 x 1500 is the 20 x 15 mm box.
        EXPECT_TRUE(picture.Render(pages.GetDC(), CRect(0, 0, 2000, -1500)));
        ASSERT_GT(pages.EndPage(), 0);
    }
    ASSERT_GT(pages.EndDoc(), 0);
    for (int page = 0; page < 2; ++page) {
        // With no buffer, GetEnhMetaFileBits only returns the size of the recording in bytes.
        UINT bytes = ::GetEnhMetaFileBits(pages.GetPage(page), 0, nullptr);
        EXPECT_LT(bytes, 100u * 1024u) << "page " << page;
        // The lower bound, 76 * 56 * 3 = 12,768 bytes, catches a page recorded without its pixels;
        // the upper one, 102,400, is far below the 9,000,000 of the source.
        EXPECT_GT(bytes, 76u * 56u * 3u) << "page " << page;
    }
    // Played over the reference's whole page, pixel for pixel.
    const int width = ::GetDeviceCaps(pages.GetReference(), HORZRES);
    const int height = ::GetDeviceCaps(pages.GetReference(), VERTRES);
    // A canvas of the reference's own pixel size keeps playback unscaled, so the positions read
    // below are those of the recording.
    MemoryCanvas canvas(width, height);
    RECT all = {0, 0, width, height};
    ASSERT_TRUE(::PlayEnhMetaFile(canvas.dc()->GetSafeHdc(), pages.GetPage(0), &all));
    // The picture is about 57 pixels high, so y = 8 and y = 48 lie well inside the upper and lower
    // halves. The tolerance allows for colours changed by scaling.
    EXPECT_TRUE(Near(kRed, canvas.Pixel(38, 8), 40)) << std::hex << canvas.Pixel(38, 8);
    EXPECT_TRUE(Near(kBlue, canvas.Pixel(38, 48), 40)) << std::hex << canvas.Pixel(38, 48);
}

TEST(PictureImageTest, RenderNeedsAContextAndAPicture)
{
    MemoryCanvas canvas(8, 8);
    CPictureImage picture;
    EXPECT_FALSE(picture.Render(canvas.dc(), CRect(0, 0, 8, 8)));
    const std::string bmp = Bmp(2, 2, kRed, kBlue);
    ASSERT_TRUE(picture.LoadFromMemory(bmp.data(), static_cast<int>(bmp.size())));
    EXPECT_FALSE(picture.Render(nullptr, CRect(0, 0, 8, 8)));
    picture.Free();
    EXPECT_FALSE(picture.HasPicture());
    // Both refused renders must have left the canvas white.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(4, 4));
}

} // namespace
