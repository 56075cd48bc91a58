// CArchive: the exact bytes of numbers and strings, reading back, and what a
// damaged or hostile file does to a reader.
#include <gtest/gtest.h>

#include "CArchive.h"
#include "CArchiveException.h"
#include "CMemFile.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

typedef std::vector<BYTE> Bytes;

// Runs the writer against an archive over a memory file and returns a copy of the bytes, since the
// file is gone when the function returns.
Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Small writes wait in the archive's buffer, so the file holds the complete bytes only after
    // Close.
    ar.Close();
    return Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

// A memory file holding bytes, named like a label file.
struct LoadedFile {
    // Declare it before the archive that reads it, so that the archive is destroyed first. Empty
    // input is allowed and skips the write.
    explicit LoadedFile(const Bytes& bytes)
    {
        if (!bytes.empty())
            file.Write(bytes.data(), (UINT)bytes.size());
        // Writing leaves the position at the end, where a reader would find nothing.
        file.SeekToBegin();
        // No such file is opened; the path is a label that the archive's exceptions carry, and the
        // truncation test compares it.
        file.SetFilePath("C:\\标签\\损坏.vly");
    }
    CMemFile file;
};

std::string Hex(const Bytes& bytes)
{
    std::string out;
    // Two digits, a space and the terminating zero fill the four characters exactly. Every byte
    // brings its space, so expected strings must end with one too.
    char buf[4];
    for (BYTE b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

TEST(CArchiveTest, NumbersAreLittleEndian)
{
    // The stream carries no type marks, so readBack has to extract the same type that write put
    // in.
    struct Case {
        const char* name;
        std::function<void(CArchive&)> write;
        std::function<bool(CArchive&)> readBack;
        Bytes expected;
    };
    // Worked values: 8500 is 0x2134 and is stored as 34 21 00 00. For -2.5 the double is 0xC004
    // followed by zeros, so the sign and exponent come last, as 04 C0.
    const Case cases[] = {
        {"int 0", [](CArchive& a) { a << 0; }, [](CArchive& a) { int v; a >> v; return v == 0; }, {0, 0, 0, 0}},
        {"int 8500", [](CArchive& a) { a << 8500; }, [](CArchive& a) { int v; a >> v; return v == 8500; },
         {0x34, 0x21, 0, 0}},
        {"int -1", [](CArchive& a) { a << -1; }, [](CArchive& a) { int v; a >> v; return v == -1; },
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {"int min", [](CArchive& a) { a << INT_MIN; }, [](CArchive& a) { int v; a >> v; return v == INT_MIN; },
         {0, 0, 0, 0x80}},
        {"LONG -2", [](CArchive& a) { a << (LONG)-2; }, [](CArchive& a) { LONG v; a >> v; return v == -2; },
         {0xFE, 0xFF, 0xFF, 0xFF}},
        {"DWORD", [](CArchive& a) { a << (DWORD)0xDEADBEEF; },
         [](CArchive& a) { DWORD v; a >> v; return v == 0xDEADBEEF; }, {0xEF, 0xBE, 0xAD, 0xDE}},
        {"UINT", [](CArchive& a) { a << 5000u; }, [](CArchive& a) { UINT v; a >> v; return v == 5000u; },
         {0x88, 0x13, 0, 0}},
        {"byte", [](CArchive& a) { a << (BYTE)0xAB; }, [](CArchive& a) { BYTE v; a >> v; return v == 0xAB; },
         {0xAB}},
        {"WORD", [](CArchive& a) { a << (WORD)0x1234; }, [](CArchive& a) { WORD v; a >> v; return v == 0x1234; },
         {0x34, 0x12}},
        {"short", [](CArchive& a) { a << (short)-2; }, [](CArchive& a) { short v; a >> v; return v == -2; },
         {0xFE, 0xFF}},
        {"double 1.0", [](CArchive& a) { a << 1.0; }, [](CArchive& a) { double v; a >> v; return v == 1.0; },
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"double -2.5", [](CArchive& a) { a << -2.5; }, [](CArchive& a) { double v; a >> v; return v == -2.5; },
         {0, 0, 0, 0, 0, 0, 0x04, 0xC0}},
        {"float 1.0", [](CArchive& a) { a << 1.0f; }, [](CArchive& a) { float v; a >> v; return v == 1.0f; },
         {0, 0, 0x80, 0x3F}},
    };
    for (const Case& c : cases) {
        Bytes got = Store(c.write);
        EXPECT_EQ(Hex(c.expected), Hex(got)) << c.name;
        LoadedFile in(got);
        CArchive ar(&in.file, CArchive::load);
        EXPECT_TRUE(c.readBack(ar)) << c.name;
        // Nothing left over means the reader took as many bytes as the writer produced, which the
        // value alone would not show.
        EXPECT_EQ(0u, ar.GetBytesRemaining()) << c.name;
    }
}

TEST(CArchiveTest, StringLengthPrefixes)
{
    struct Case {
        int length;
        Bytes prefix;
    };
    // Lengths up to 254 fit in one byte. From 255 an FF announces a 2-byte length, and from 65534
    // FF FF FF announces a 4-byte one, because the 2-byte values FFFE and FFFF are taken as
    // markers. So 70000, or 0x11170, ends in 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString text;
        // This sets the length at once, so no ReleaseBuffer follows; one that searched for the
        // terminator would cut the text at its first zero byte.
        char* p = text.GetBufferSetLength(c.length);
        // The pattern includes zero bytes: i = 73 gives 512, which is 0 as a char. A writer that
        // stopped at a terminator would fail from length 254 on.
        for (int i = 0; i < c.length; ++i)
            p[i] = (char)(i * 7 + 1);
        Bytes got = Store([&](CArchive& ar) { ar << text; });
        // Asserted, not just expected, because the lines below slice and compare that many bytes.
        ASSERT_EQ(c.prefix.size() + c.length, got.size()) << c.length;
        EXPECT_EQ(Hex(c.prefix), Hex(Bytes(got.begin(), got.begin() + c.prefix.size()))) << c.length;
        EXPECT_EQ(0, std::memcmp(got.data() + c.prefix.size(), text.GetString(), c.length)) << c.length;

        LoadedFile in(got);
        CArchive ar(&in.file, CArchive::load);
        // The old content must be replaced completely, even when the stored string is empty.
        CString back("previous");
        ar >> back;
        EXPECT_EQ(text, back) << c.length;
    }

    // The document's own example: a column named T with two cells.
    Bytes column = Store([](CArchive& ar) { ar << CString("T") << 3 << 2 << 1 << "a" << 2 << CString("bc"); });
    // Read it as 01 54 for the name, the ints 3 and 2, then each cell as an int and a string: 1
    // with "a", 2 with "bc". A char literal is stored in the same form as a CString.
    EXPECT_EQ("01 54 03 00 00 00 02 00 00 00 01 00 00 00 01 61 02 00 00 00 02 62 63 ", Hex(column));
}

TEST(CArchiveTest, ReadsUtf16Strings)
{
    // 0xFF, marker 0xFFFE, then the length in characters and UTF-16LE text.
    LoadedFile in({0xFF, 0xFE, 0xFF, 0x02, 0x2D, 0x4E, 0x87, 0x65, 0x05});
    CArchive ar(&in.file, CArchive::load);
    CString text;
    BYTE after = 0;
    // The length counts characters, so 2 stands for 4 bytes. The byte behind the text shows that
    // the reader stopped right there.
    ar >> text >> after;
    EXPECT_EQ(CString("中文"), text);
    EXPECT_EQ(5, after);

    // A long form length inside the marker.
    Bytes longForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};
    // The length behind the marker follows the same prefix scheme: FF, then 2C 01 for 300. Each
    // character then takes two bytes, low byte first.
    for (int i = 0; i < 300; ++i) {
        longForm.push_back('x');
        longForm.push_back(0);
    }
    LoadedFile in2(longForm);
    CArchive ar2(&in2.file, CArchive::load);
    ar2 >> text;
    EXPECT_EQ(CString('x', 300), text);
}

TEST(CArchiveTest, StoringWritesNothingUntilTheBufferFillsOrFlush)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (int i = 0; i < 10; ++i)
        ar << i;
    // Ten ints make 40 bytes, which the archive still holds; a file inspected before Flush or
    // Close looks empty.
    EXPECT_EQ(0u, file.GetLength());
    ar.Flush();
    EXPECT_EQ(40u, file.GetLength());
    CString big('z', 5000);
    ar << big;
    // The long string overflows the buffer, so a good part must have gone out already, while a
    // tail may still wait for Close.
    EXPECT_GE(file.GetLength(), 4096u);
    ar.Close();
    EXPECT_EQ(40u + 3 + 5000, file.GetLength());
    // Closing also detaches the archive from its file.
    EXPECT_EQ(nullptr, ar.GetFile());
}

TEST(CArchiveTest, ManyRecordsRoundTripAcrossBufferBoundaries)
{
    const int records = 20000, columns = 20;
    auto cellText = [](int r, int c) {
        char buf[40];
        int n = std::snprintf(buf, sizeof buf, "%d:%d", r, c);
        // These strings are 300 to 349 characters long and so take the 3-byte prefix. The changing
        // record sizes let prefixes, ints and text fall across the buffer's end at many different
        // places.
        if ((r + c) % 97 == 0)
            return CString('q', 300 + r % 50);   // some long-prefix strings
        return CString(buf, n);
    };
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << records;
        for (int r = 0; r < records; ++r)
            for (int c = 0; c < columns; ++c)
                ar << r << cellText(r, c);
        ar << 1.0;
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    int count = 0;
    ar >> count;
    // A record needs at least 5 bytes, 4 for the int and 1 for an empty string's prefix. The count
    // is checked against the bytes left before anything relies on it.
    ar.CheckCount(count, 5);
    ASSERT_EQ(records, count);
    int mismatches = 0;
    CString text;
    for (int r = 0; r < records; ++r) {
        for (int c = 0; c < columns; ++c) {
            int key = -1;
            ar >> key >> text;
            // Counted, not expected one by one, so a single slip in 400,000 cells gives one
            // failure and not a flood.
            if (key != r || text != cellText(r, c))
                ++mismatches;
        }
    }
    double zoom = 0;
    // The number behind the last cell would come out wrong if the reader had drifted by even one
    // byte.
    ar >> zoom;
    EXPECT_EQ(0, mismatches);
    EXPECT_EQ(1.0, zoom);
    EXPECT_EQ(0u, ar.GetBytesRemaining());
}

// A small sequence of every kind of value; every truncation of it must raise
// the end-of-file error naming the file, never crash or hang.
void WriteSequence(CArchive& ar)
{
    ar << 7 << CString("abc") << (BYTE)9 << 2.0 << CString('s', 300) << (WORD)0x55AA << CString('L', 70000)
       << -5;
}

// The types must follow WriteSequence in order. Later values overwrite earlier ones, since the
// callers only care whether reading throws.
void ReadSequence(CArchive& ar)
{
    int i;
    CString s;
    BYTE b;
    double d;
    WORD w;
    ar >> i >> s >> b >> d >> s >> w >> s >> i;
}

TEST(CArchiveTest, EveryTruncationThrowsEndOfFile)
{
    Bytes full = Store(WriteSequence);
    // The terms follow the write order: int, 1 + 3 for "abc", BYTE, double, 3 + 300, WORD, 7 +
    // 70000, int. The long string's prefix thus covers offsets 322 to 328.
    ASSERT_EQ(4 + 4 + 1 + 8 + 303 + 2 + 70007 + 4u, full.size());
    {
        LoadedFile in(full);
        CArchive ar(&in.file, CArchive::load);
        EXPECT_NO_THROW(ReadSequence(ar));
    }
    int failures = 0;
    // Stops one short of the full size, so something is missing every time. Up to 340, and for the
    // last 20, each length is tried; in between just multiples of 4099, where the cut falls inside
    // the same long run of text.
    for (size_t length = 0; length < full.size(); ++length) {
        // Past the long string's prefix only a few lengths are worth trying.
        if (length > 340 && length < full.size() - 20 && length % 4099 != 0)
            continue;
        LoadedFile in(Bytes(full.begin(), full.begin() + length));
        // A 64-byte buffer forces many refills, so the cut is met while refilling as well as
        // within the buffer.
        CArchive ar(&in.file, CArchive::load, 64);
        try {
            ReadSequence(ar);
            ADD_FAILURE() << "no error at length " << length;
        } catch (const CArchiveException& e) {
            // Both the cause and the path must be right, since the error has to name the damaged
            // file.
            if (e.m_cause != CArchiveException::endOfFile || e.m_strFileName != CString("C:\\标签\\损坏.vly"))
                ++failures;
        }
    }
    EXPECT_EQ(0, failures);
}

// A memory file that remembers the largest read asked of it: a reader that
// trusted a length would ask for that many bytes (after allocating them).
class SpyFile : public CMemFile {
public:
    // Notes the size asked for, not the size delivered, so a huge request counts even when the
    // file is short.
    UINT Read(void* buffer, UINT count) override
    {
        if (count > largestRead)
            largestRead = count;
        return CMemFile::Read(buffer, count);
    }
    UINT largestRead = 0;
};

TEST(CArchiveTest, HugeLengthsThrowBeforeAllocating)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Every case announces more text than follows: 0x14 asks for 20 bytes and 3 are there. The
    // UTF-16 length 0x40000000 doubles to 0x80000000 bytes, beyond a signed 32-bit number. The
    // last case needs 4 bytes for two characters and has 3.
    const Case cases[] = {
        // 0xFF 0xFFFF, then 2,000,000,000 as 4 bytes, in a 20-byte file.
        {"4-byte length", {0xFF, 0xFF, 0xFF, 0x00, 0x94, 0x35, 0x77, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"4-byte length 0xFFFFFFFF", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}},
        {"2-byte length", {0xFF, 0xFD, 0xFF, 1, 2, 3, 4, 5, 6, 7}},
        {"1-byte length", {0x14, 1, 2, 3}},
        {"UTF-16 length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 1, 2}},
        {"UTF-16 odd byte", {0xFF, 0xFE, 0xFF, 0x02, 0x2D, 0x4E, 0x87}},
    };
    for (const Case& c : cases) {
        SpyFile file;
        file.Write(c.bytes.data(), (UINT)c.bytes.size());
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CString text("untouched");
        try {
            ar >> text;
            ADD_FAILURE() << c.name << ": no error";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(CArchiveException::endOfFile, e.m_cause) << c.name;
        }
        // Filling the buffer is allowed; a request sized by the announced length is not.
        EXPECT_LE(file.largestRead, 4096u) << c.name;
        // The length must be checked before the target is touched, so a failed read leaves the
        // caller's string as it was.
        EXPECT_EQ(CString("untouched"), text) << c.name;
    }
}

// A memory file that counts how often it is asked for its length or position.
class CountingFile : public CMemFile {
public:
    ULONGLONG GetLength() const override
    {
        ++asked;
        return CMemFile::GetLength();
    }
    ULONGLONG GetPosition() const override
    {
        ++asked;
        return CMemFile::GetPosition();
    }
    // Mutable because the overrides are const queries and still have to count.
    mutable int asked = 0;
};

// Strings that cross the buffer's end many times: the bytes left are learnt
// from the file once, then counted.
TEST(CArchiveTest, BytesLeftAreKnownWithoutAskingTheFileForEveryString)
{
    CountingFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (int i = 0; i < 2000; ++i)
            ar << CString('x', 300 + i % 700);
        ar.Close();
    }
    file.SeekToBegin();
    // Storing may ask the file too, so the count starts again just before the reader is made.
    file.asked = 0;
    CArchive ar(&file, CArchive::load);
    CString text;
    for (int i = 0; i < 2000; ++i) {
        ar >> text;
        ASSERT_EQ(300 + i % 700, text.GetLength()) << i;
    }
    EXPECT_EQ(0u, ar.GetBytesRemaining());
    // Two leaves room for one length and one position query in total, against 2000 strings of 300
    // to 999 bytes.
    EXPECT_LE(file.asked, 2);
}

TEST(CArchiveTest, CheckCountRules)
{
    Bytes bytes(100, 0);
    LoadedFile in(bytes);
    CArchive ar(&in.file, CArchive::load);
    int first;
    ar >> first;   // reads ahead into the buffer: 96 bytes remain
    // The file's own position may already be past these bytes, so the remaining count has to
    // include what is still in the buffer.
    EXPECT_EQ(96u, ar.GetBytesRemaining());

    struct Case {
        LONGLONG count;
        ULONGLONG each;
        int cause;   // none: no exception
    };
    // With 96 bytes left, 12 x 8 just fits and 13 x 8 = 104 does not. 2^62 x 8 is 2^65, which
    // wraps to 0 in 64 bits, so a plain product would let it through. An element size of 0 puts no
    // limit on the count, but a negative count is refused even then, and as badIndex.
    const Case cases[] = {
        {0, 8, CArchiveException::none},
        {96, 1, CArchiveException::none},
        {12, 8, CArchiveException::none},
        {13, 8, CArchiveException::endOfFile},
        {97, 1, CArchiveException::endOfFile},
        {1LL << 62, 8, CArchiveException::endOfFile},    // count * each overflows 64 bits
        {LLONG_MAX, 1, CArchiveException::endOfFile},
        {1000, 0, CArchiveException::none},
        {-1, 1, CArchiveException::badIndex},
        {-1, 0, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        int cause = CArchiveException::none;
        try {
            ar.CheckCount(c.count, c.each);
        } catch (const CArchiveException& e) {
            cause = e.m_cause;
        }
        EXPECT_EQ(c.cause, cause) << c.count << " x " << c.each;
    }
}

TEST(CArchiveTest, ReadsAtTheEndAndWrongDirection)
{
    LoadedFile in({1, 2, 3, 4, 5});
    CArchive ar(&in.file, CArchive::load);
    BYTE buf[8] = {};
    EXPECT_EQ(3u, ar.Read(buf, 3));
    // Read gives back what there is and reports a short count, without an exception; ReadExact
    // below throws when a byte is missing.
    EXPECT_EQ(2u, ar.Read(buf, 8));
    // The two bytes delivered, 4 and 5, go to the start of the buffer.
    EXPECT_EQ(5, buf[1]);
    EXPECT_EQ(0u, ar.Read(buf, 8));
    EXPECT_THROW(ar.ReadExact(buf, 1), CArchiveException);
    try {
        ar << 1;
        ADD_FAILURE() << "writing into a loading archive";
    } catch (const CArchiveException& e) {
        // The cause describes the archive and not the attempt: a loading archive is readOnly, and
        // a storing one, below, is writeOnly.
        EXPECT_EQ(CArchiveException::readOnly, e.m_cause);
    }

    CMemFile out;
    CArchive store(&out, CArchive::store);
    int v;
    try {
        store >> v;
        ADD_FAILURE() << "reading from a storing archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::writeOnly, e.m_cause);
    }
}

TEST(CArchiveTest, LoadingCloseLeavesTheFileWhereReadingStopped)
{
    Bytes bytes(100, 7);
    LoadedFile in(bytes);
    {
        CArchive ar(&in.file, CArchive::load);
        int v;
        ar >> v;
        ar.Close();
    }
    // The archive reads ahead, so Close has to move the file back over the bytes nobody extracted.
    // The owner of the file can then go on right behind the int.
    EXPECT_EQ(4u, in.file.GetPosition());
}

TEST(CArchiveTest, RawRunsLargerThanTheBuffer)
{
    Bytes payload(10000);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = (BYTE)(i * 31);
    // The single bytes around the run check the order: the buffered 1 must reach the file before
    // the large block, and the 2 after it.
    Bytes stored = Store([&](CArchive& ar) {
        ar << (BYTE)1;
        ar.Write(payload.data(), (UINT)payload.size());
        ar << (BYTE)2;
    });
    ASSERT_EQ(10002u, stored.size());
    LoadedFile in(stored);
    CArchive ar(&in.file, CArchive::load);
    BYTE a, b;
    Bytes back(payload.size());
    ar >> a;
    // The run starts one byte into the stream, so part of it can come from the buffer and the rest
    // from the file; the two must join without a gap.
    ar.ReadExact(back.data(), (UINT)back.size());
    ar >> b;
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
    EXPECT_TRUE(back == payload);
}

} // namespace
