// The picture box: construction, its block of the label file, copies, and its
// drawing (read back by pixels in the screen's 0.01 mm mapping): files of each
// kind stretched to the frame, the document's store, the failure text, a bound
// item's records, and the reuse of a decoded picture across draws.
#include "CPictureItem.h"
#include "CVellaryDoc.h"
#include "CArchive.h"
#include "CMemFile.h"
#include "MemoryCanvas.h"
#include "PictureTestFiles.h"


#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace picture_files;

namespace {

const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0), kCyan = RGB(0, 255, 255);

std::string Int32(int v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

// In the screen mapping 1000 units are 32 pixels: the item at (1000, 1000),
// 8000 x 4000, covers the device pixels x 32..287 and y 32..159; its top half
// is y 32..95.
class PictureItemDrawTest : public ::testing::Test {
protected:
    PictureItemDrawTest()
    {
        item.m_left = 1000;
        item.m_top = 1000;
        item.m_width = 8000;
        item.m_height = 4000;
        item.m_designMode = FALSE;   // a print draw: no frame over the picture
    }
    // Draws an item (the fixture's unless told) onto a fresh white canvas and
    // keeps the canvas.
    void Draw(const char* data = nullptr) { DrawItem(item, data); }
    void DrawItem(CPictureItem& box, const char* data = nullptr)
    {
        if (&box != &item) {
            box.m_left = item.m_left; box.m_top = item.m_top;
            box.m_width = item.m_width; box.m_height = item.m_height;
            box.m_designMode = FALSE;
        }
        canvas.reset(new MemoryCanvas(320, 200));
        canvas->UseScreenMapping();
        box.Draw(canvas->dc(), CRect(0, 0, 10000, -6250), 1.0, data);
    }
    // The frame shows the picture whose halves are top and bottom, stretched
    // over all of it and nothing outside.
    ::testing::AssertionResult ShowsPicture(COLORREF top, COLORREF bottom) const
    {
        const struct { int x, y; bool upper; } inside[] = {
            {33, 33, true}, {286, 33, true}, {160, 90, true}, {33, 158, false}, {286, 158, false}, {160, 100, false}};
        for (const auto& p : inside) {
            COLORREF c = canvas->Pixel(p.x, p.y);
            if (!Near(c, p.upper ? top : bottom))
                return ::testing::AssertionFailure() << "pixel (" << p.x << ", " << p.y << ") is " << std::hex << c;
        }
        if (canvas->Pixel(30, 30) != kWhite || canvas->Pixel(289, 161) != kWhite)
            return ::testing::AssertionFailure() << "the picture spills out of the frame";
        return ::testing::AssertionSuccess();
    }
    // Pixels other than white in the frame's rows y0..y1.
    int Ink(int y0, int y1, int x0 = 32, int x1 = 287) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += canvas->Pixel(x, y) != kWhite;
        return n;
    }
    // The failure text: on one line at the top of the frame, centred across
    // it (the frame's middle is x 159.5), nothing below.
    ::testing::AssertionResult ShowsFailureText() const
    {
        int left = 320, right = -1;
        for (int y = 32; y <= 60; ++y)
            for (int x = 32; x < 288; ++x)
                if (canvas->Pixel(x, y) != kWhite) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        if (right < left + 40)
            return ::testing::AssertionFailure() << "no text at the top of the frame";
        if (std::abs(left + right - 319) > 6)
            return ::testing::AssertionFailure() << "text not centred: x " << left << " to " << right;
        if (Ink(70, 159) != 0)
            return ::testing::AssertionFailure() << "ink below the first line";
        return ::testing::AssertionSuccess();
    }
    bool ShowsNothing() const { return Ink(0, 199, 0, 319) == 0; }

    CVellaryDoc doc;   // the active document: its store serves "resource://" names
    ScratchFolder folder;
    CPictureItem item;
    std::unique_ptr<MemoryCanvas> canvas;
};

TEST(PictureItemTest, ConstructionCountsAndNamesThePictureBox)
{
    g_nextItemId = 7;
    int before = g_pictureItemCount;
    CPictureItem item;
    EXPECT_EQ(ITEM_KIND_PICTURE, item.m_kind);
    EXPECT_EQ(7, item.m_id);
    EXPECT_EQ(CString("图像框_7"), item.m_name);
    EXPECT_EQ(DATA_SOURCE_STATIC, item.m_dataSource);
    EXPECT_TRUE(item.m_path.IsEmpty());
    EXPECT_FALSE(item.m_loaded);
    ASSERT_NE(nullptr, item.m_picture);
    EXPECT_FALSE(item.m_picture->HasPicture());
    EXPECT_EQ(before + 1, g_pictureItemCount);
    EXPECT_EQ(g_pictureItemCount, item.GetInstanceCount());
}

TEST(PictureItemTest, BlockIsTheCommonPartThenNameAndDataSource)
{
    CPictureItem item;
    item.m_path = "C:\\图\\a.jpg";
    item.m_dataSource = DATA_SOURCE_TABLE;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        item.Serialize(ar);
        ar.Close();
    }
    std::string bytes(reinterpret_cast<const char*>(file.GetBuffer()), static_cast<size_t>(file.GetLength()));
    const std::string name(item.m_name, item.m_name.GetLength());
    const std::string path(item.m_path, item.m_path.GetLength());
    ASSERT_EQ(1 + name.size() + 52 + 1 + path.size() + 4, bytes.size());
    EXPECT_EQ(std::string(1, static_cast<char>(path.size())) + path + Int32(1), bytes.substr(1 + name.size() + 52));

    CPictureItem loaded;
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    loaded.Serialize(in);
    EXPECT_EQ(item.m_path, loaded.m_path);
    EXPECT_EQ(DATA_SOURCE_TABLE, loaded.m_dataSource);
    EXPECT_EQ(item.m_id, loaded.m_id);
    EXPECT_EQ(item.m_name, loaded.m_name);
}

TEST_F(PictureItemDrawTest, ANewPictureBoxShowsOnlyItsFrame)
{
    item.m_designMode = TRUE;
    Draw();
    EXPECT_EQ(kBlack, canvas->Pixel(32, 90));
    EXPECT_EQ(kBlack, canvas->Pixel(160, 32));
    EXPECT_EQ(0, Ink(36, 155, 36, 283));   // nothing inside it
}

TEST_F(PictureItemDrawTest, EachKindOfFileIsStretchedToTheFrame)
{
    const struct { const char* name; std::string bytes; COLORREF top, bottom; } files[] = {
        {"a.bmp", Bmp(20, 10, kRed, kBlue), kRed, kBlue},
        {"a.jpg", Jpeg(), kJpegTop, kJpegBottom},
        {"a.gif", Gif(), kGifTop, kGifBottom},
    };
    for (const auto& f : files) {
        CPictureItem box;
        box.m_path = folder.Write(f.name, f.bytes);
        DrawItem(box);
        EXPECT_TRUE(box.m_loaded) << f.name;
        EXPECT_TRUE(ShowsPicture(f.top, f.bottom)) << f.name;
    }
}

TEST_F(PictureItemDrawTest, AStaticPictureIsReadOnceThenDrawnFromMemory)
{
    item.m_path = folder.Write("s.bmp", Bmp(8, 8, kRed, kBlue));
    Draw();
    EXPECT_TRUE(ShowsPicture(kRed, kBlue));
    ScratchFolder::Delete(item.m_path);
    Draw();
    EXPECT_TRUE(ShowsPicture(kRed, kBlue));
}

// A file that is missing, too large to be held in memory (a sparse file of
// 3 GiB: larger than any picture block can be) or undecodable draws as the
// failure text in the frame, with no exception out of the paint; a missing
// one is tried again at every draw.
TEST_F(PictureItemDrawTest, AFileThatCannotBeShownShowsTheFailureText)
{
    struct Case {
        const char* name;
        std::function<CString()> make;   // the file's path
    };
    const Case cases[] = {
        { "missing", [&] { return folder.Path("later.bmp"); } },
        { "too large",
          [&] {
              CString path = folder.Write("huge.bmp", Bmp(256, 256, kRed, kBlue));
              HANDLE file = ::CreateFileW(path.ToWide().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
              EXPECT_NE(INVALID_HANDLE_VALUE, file);
              LARGE_INTEGER size;
              size.QuadPart = 3LL << 30;
              EXPECT_TRUE(::SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
              EXPECT_TRUE(::SetEndOfFile(file));
              ::CloseHandle(file);
              return path;
          } },
        { "undecodable", [&] { return folder.Write("bad.gif", "GIF89a but nothing after it"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item.m_path = c.make();
        EXPECT_NO_THROW(Draw());
        EXPECT_FALSE(item.m_loaded);
        EXPECT_TRUE(ShowsFailureText());
        EXPECT_NO_THROW(Draw());
        EXPECT_TRUE(ShowsFailureText());
    }

    // The missing file, written since, shows at the next draw.
    item.m_path = folder.Path("later.bmp");
    Draw();
    folder.Write("later.bmp", Bmp(8, 8, kYellow, kCyan));
    Draw();
    EXPECT_TRUE(item.m_loaded);
    EXPECT_TRUE(ShowsPicture(kYellow, kCyan));
}

// In a box narrower than the line the notice wraps at its words inside the
// frame (x 32 to 95 for 20 mm), one line under the other.
TEST_F(PictureItemDrawTest, TheFailureTextWrapsInANarrowBox)
{
    item.m_width = 2000;
    item.m_path = folder.Path("missing.bmp");
    Draw();
    std::vector<bool> inked(200, false);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (canvas->Pixel(x, y) != kWhite) {
                EXPECT_TRUE(x >= 32 && x < 96) << "ink at x " << x;
                inked[y] = true;
            }
    int lines = 0;
    for (int y = 1; y < 200; ++y) lines += inked[y] && !inked[y - 1];
    EXPECT_GE(lines, 2);
}

TEST_F(PictureItemDrawTest, AnEmbeddedNameDrawsFromTheDocumentsStore)
{
    CString path = folder.Write("e.gif", Gif());
    ASSERT_TRUE(doc.m_resources.AddResource(path));
    ScratchFolder::Delete(path);
    item.m_path = "resource://" + path;
    Draw();
    EXPECT_TRUE(item.m_loaded);
    EXPECT_TRUE(ShowsPicture(kGifTop, kGifBottom));

    CPictureItem absent;
    absent.m_path = "resource://" + folder.Path("never.gif");
    DrawItem(absent);
    EXPECT_TRUE(ShowsFailureText());
}

TEST_F(PictureItemDrawTest, ABoundItemDrawsEachRecordsPicture)
{
    CString stored = folder.Write("stored.bmp", Bmp(6, 6, kYellow, kBlue));
    ASSERT_TRUE(doc.m_resources.AddResource(stored));
    ScratchFolder::Delete(stored);
    const CString bmp = folder.Write("r.bmp", Bmp(12, 12, kRed, kBlue));
    const CString jpg = folder.Write("r.jpg", Jpeg());
    const CString gif = folder.Write("r.gif", Gif());
    const CString embedded = "resource://" + stored;
    const CString absent = "resource://" + folder.Path("absent.bmp");
    const CString missing = folder.Path("missing.bmp");

    enum Shows { PICTURE, FAILURE_TEXT, NOTHING };
    const struct { const CString& data; Shows shows; COLORREF top, bottom; } records[] = {
        {bmp, PICTURE, kRed, kBlue},
        {bmp, PICTURE, kRed, kBlue},
        {jpg, PICTURE, kJpegTop, kJpegBottom},
        {gif, PICTURE, kGifTop, kGifBottom},
        {bmp, PICTURE, kRed, kBlue},
        {CString(), FAILURE_TEXT, 0, 0},       // a missing cell
        {missing, FAILURE_TEXT, 0, 0},
        {missing, FAILURE_TEXT, 0, 0},
        {embedded, PICTURE, kYellow, kBlue},
        {absent, NOTHING, 0, 0},               // the store lacks it: frame only, no text
        {gif, PICTURE, kGifTop, kGifBottom},
    };
    item.m_dataSource = DATA_SOURCE_TABLE;
    int i = 0;
    for (const auto& r : records) {
        Draw(r.data);
        if (r.shows == PICTURE) {
            EXPECT_TRUE(ShowsPicture(r.top, r.bottom)) << "record " << i;
        } else {
            EXPECT_TRUE(r.shows == FAILURE_TEXT ? bool(ShowsFailureText()) : ShowsNothing()) << "record " << i;
        }
        ++i;
    }
}

TEST_F(PictureItemDrawTest, ARewrittenFileIsDecodedAgain)
{
    const CString path = folder.Write("c.bmp", Bmp(8, 8, kRed, kBlue));
    item.m_dataSource = DATA_SOURCE_TABLE;
    Draw(path);
    EXPECT_TRUE(ShowsPicture(kRed, kBlue));

    // Another picture of another size, written later.
    folder.Write("c.bmp", Bmp(10, 10, kYellow, kCyan));
    ScratchFolder::ShiftTime(path, 5);
    Draw(path);
    EXPECT_TRUE(ShowsPicture(kYellow, kCyan));

    // Same size, another time only.
    folder.Write("c.bmp", Bmp(10, 10, kBlue, kRed));
    ScratchFolder::ShiftTime(path, 10);
    Draw(path);
    EXPECT_TRUE(ShowsPicture(kBlue, kRed));

    // A file that is gone is missed at once, though its picture was decoded.
    ScratchFolder::Delete(path);
    Draw(path);
    EXPECT_TRUE(ShowsFailureText());
}

TEST_F(PictureItemDrawTest, AnUnchangedFileIsNotDecodedAgainForTheNextLabel)
{
    const CString path = folder.Write("u.bmp", Bmp(8, 8, kRed, kBlue));
    item.m_dataSource = DATA_SOURCE_TABLE;
    Draw(path);
    // Other bytes of the same size under the same time: only a decode would see them.
    FILETIME time = ScratchFolder::Time(path);
    folder.Write("u.bmp", Bmp(8, 8, kYellow, kCyan));
    ScratchFolder::SetTime(path, time);
    Draw(path);
    EXPECT_TRUE(ShowsPicture(kRed, kBlue));
}

TEST_F(PictureItemDrawTest, FilesOfARunInAnyOrderAreEachDecodedOnce)
{
    const CString a = folder.Write("a.bmp", Bmp(8, 8, kRed, kBlue));
    const CString b = folder.Write("b.bmp", Bmp(8, 8, kYellow, kCyan));
    item.m_dataSource = DATA_SOURCE_TABLE;
    Draw(a);
    Draw(b);
    // Other bytes under a's size and time: only a new decode would see them.
    FILETIME time = ScratchFolder::Time(a);
    folder.Write("a.bmp", Bmp(8, 8, kCyan, kYellow));
    ScratchFolder::SetTime(a, time);
    Draw(a);
    EXPECT_TRUE(ShowsPicture(kRed, kBlue));
    Draw(b);
    EXPECT_TRUE(ShowsPicture(kYellow, kCyan));

    // A kept picture whose file changed is decoded again.
    folder.Write("a.bmp", Bmp(10, 10, kBlue, kRed));
    ScratchFolder::ShiftTime(a, 5);
    Draw(a);
    EXPECT_TRUE(ShowsPicture(kBlue, kRed));
}

TEST_F(PictureItemDrawTest, AReplacedStoreEntryIsDecodedAgain)
{
    const CString path = folder.Write("st.bmp", Bmp(8, 8, kRed, kBlue));
    ASSERT_TRUE(doc.m_resources.AddResource(path));
    const CString name = "resource://" + path;
    item.m_dataSource = DATA_SOURCE_TABLE;
    Draw(name);
    EXPECT_TRUE(ShowsPicture(kRed, kBlue));

    // A packed load brings other bytes of the same length under the name.
    std::string other = Bmp(8, 8, kYellow, kCyan);
    std::string block = Int32(1) + std::string(1, static_cast<char>(name.GetLength())) +
                        std::string(name, name.GetLength()) + Int32(static_cast<int>(other.size())) + other;
    CMemFile file(reinterpret_cast<BYTE*>(&block[0]), static_cast<UINT>(block.size()));
    CArchive ar(&file, CArchive::load);
    doc.m_resources.Serialize(ar);
    Draw(name);
    EXPECT_TRUE(ShowsPicture(kYellow, kCyan));
}

TEST_F(PictureItemDrawTest, ACopyHasThePathAndItsOwnPictureLoadedAtItsFirstDraw)
{
    item.m_path = folder.Write("k.gif", Gif());
    Draw();
    ASSERT_TRUE(item.m_loaded);
    CPictureItem copy;
    int ownId = copy.m_id;
    copy.CopyFrom(&item);
    EXPECT_EQ(ownId, copy.m_id);
    EXPECT_EQ(item.m_path, copy.m_path);
    EXPECT_EQ(item.m_name, copy.m_name);
    EXPECT_NE(item.m_picture, copy.m_picture);
    EXPECT_FALSE(copy.m_loaded);
    EXPECT_FALSE(copy.m_picture->HasPicture());
    DrawItem(copy);
    EXPECT_TRUE(copy.m_loaded);
    EXPECT_TRUE(ShowsPicture(kGifTop, kGifBottom));
}

} // namespace
