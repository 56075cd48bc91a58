// CString: bytes in code page 936, searches that respect double-byte
// characters, clamping substrings, formatting and the UTF-16 boundary.
#include <gtest/gtest.h>

#include "CString.h"

#include <cstring>
#include <string>

namespace {

// Narrow literals are code page 936: "誠" is D5 5C, its second byte is '\\';
// "癆" is B0 41 and "癮" B0 61, second bytes 'A' and 'a'.
TEST(CStringTest, LiteralsAreCodePage936)
{
    CString s("誠癆");
    ASSERT_EQ(4, s.GetLength());
    EXPECT_EQ(0, std::memcmp(s.GetString(), "\xD5\x5C\xB0\x41", 4));
}

TEST(CStringTest, HoldsBytesIncludingNul)
{
    CString s("a\0b", 3);
    EXPECT_EQ(3, s.GetLength());
    EXPECT_EQ('b', s[2]);
    CString copy(s);
    EXPECT_EQ(3, copy.GetLength());
    EXPECT_EQ(0, std::memcmp(copy.GetString(), "a\0b", 3));

    CString moved(std::move(copy));
    EXPECT_EQ(3, moved.GetLength());
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_STREQ("", copy.GetString());

    EXPECT_TRUE(CString(nullptr).IsEmpty());
    EXPECT_EQ(CString("xxx"), CString('x', 3));
    EXPECT_EQ(0, CString('x', -1).GetLength());
    EXPECT_EQ('\0', s.GetAt(3));    // out of range reads give NUL
    EXPECT_EQ('\0', s.GetAt(-1));
}

TEST(CStringTest, AppendAndConcatenateIncludingSelf)
{
    CString s("ab");
    s += s;
    s += "中";
    s += 'z';
    EXPECT_EQ(CString("abab中z"), s);
    EXPECT_EQ(CString("x-ab"), "x-" + CString("ab"));
    EXPECT_EQ(CString("ab-y"), CString("ab") + "-y");
    EXPECT_EQ(CString("ab!"), CString("ab") + '!');

    CString grow;
    for (int i = 0; i < 10000; ++i)
        grow += "0123456789";
    EXPECT_EQ(100000, grow.GetLength());
    EXPECT_EQ('9', grow[99999]);

    s = s.GetString() + 2;   // assignment from inside itself
    EXPECT_EQ(CString("ab中z"), s);
}

TEST(CStringTest, ComparisonsAreByteWise)
{
    EXPECT_EQ(0, CString("abc").Compare("abc"));
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_GT(CString("\xB0").Compare("a"), 0);   // bytes are unsigned
    EXPECT_NE(CString("Abc"), CString("abc"));
    EXPECT_EQ(0, CString("ABC").CompareNoCase("abc"));
    // The second bytes of 癆 and 癮 are 'A' and 'a': two different characters.
    EXPECT_NE(0, CString("癆").CompareNoCase("癮"));
    EXPECT_EQ(0, CString("X癆").CompareNoCase("x癆"));
}

struct FindCase {
    const char* text;
    char ch;
    int find;      // Find(ch)
    int reverse;   // ReverseFind(ch)
};

TEST(CStringTest, CharSearchesNeverMatchSecondBytes)
{
    const FindCase cases[] = {
        {"誠", '\\', -1, -1},
        {"誠\\a", '\\', 2, 2},
        {"a\\誠", '\\', 1, 1},
        {"\\誠\\誠", '\\', 0, 3},
        {"癆A", 'A', 2, 2},
        {"abc", 'b', 1, 1},
        {"", 'a', -1, -1},
    };
    for (const FindCase& c : cases) {
        CString s(c.text);
        EXPECT_EQ(c.find, s.Find(c.ch)) << c.text;
        EXPECT_EQ(c.reverse, s.ReverseFind(c.ch)) << c.text;
    }
    CString path("C:\\誠\\誠.vly");
    EXPECT_EQ(5, path.Find('\\', 3));
    EXPECT_EQ(-1, path.Find('\\', 6));
}

TEST(CStringTest, SubstringAndSetSearchesRespectCharacters)
{
    EXPECT_EQ(-1, CString("誠a").Find("\\a"));         // D5 5C 61: the 5C is a second byte
    EXPECT_EQ(2, CString("誠\\a").Find("\\a"));
    EXPECT_EQ(4, CString("ab中文").Find("文"));
    EXPECT_EQ(-1, CString("ab中文").Find(""));
    EXPECT_EQ(3, CString("abcabc").Find("abc", 1));
    EXPECT_EQ(2, CString("誠/").FindOneOf("\\/"));
    EXPECT_EQ(-1, CString("誠").FindOneOf("\\"));
    EXPECT_EQ(1, CString("a誠").FindOneOf("x誠"));
    EXPECT_EQ(-1, CString("\\").FindOneOf("誠"));       // a set's second byte is no member
}

TEST(CStringTest, ModificationsSkipSecondBytes)
{
    CString path("C:\\目录\\誠.vly");
    EXPECT_EQ(2, path.Replace('\\', '/'));
    EXPECT_EQ(CString("C:/目录/誠.vly"), path);

    CString upper("癮b");
    upper.MakeUpper();
    EXPECT_EQ(CString("癮B"), upper);
    CString lower("癆B");
    lower.MakeLower();
    EXPECT_EQ(CString("癆b"), lower);

    CString removing("誠\\誠\\");
    EXPECT_EQ(2, removing.Remove('\\'));
    EXPECT_EQ(CString("誠誠"), removing);

    CString text("a-b-c");
    EXPECT_EQ(2, text.Replace("-", "::"));
    EXPECT_EQ(CString("a::b::c"), text);
    EXPECT_EQ(0, text.Replace("", "x"));
    CString noMatch("誠a");
    EXPECT_EQ(0, noMatch.Replace("\\a", "!"));
    CString match("誠\\a");
    EXPECT_EQ(1, match.Replace("\\a", "!"));
    EXPECT_EQ(CString("誠!"), match);
}

struct SubstringCase {
    const char* op;
    int first;
    int count;
    const char* expected;
};

TEST(CStringTest, LeftMidRightClampTheirArguments)
{
    const CString s("abcdef");
    const SubstringCase cases[] = {
        {"Left", 0, 3, "abc"},   {"Left", 0, 0, ""},     {"Left", 0, -2, ""},
        {"Left", 0, 99, "abcdef"},
        {"Right", 0, 2, "ef"},   {"Right", 0, -1, ""},   {"Right", 0, 99, "abcdef"},
        {"Mid", 2, -1, "cdef"},  {"Mid", -3, -1, "abcdef"}, {"Mid", 6, -1, ""}, {"Mid", 99, -1, ""},
        {"Mid2", 1, 3, "bcd"},   {"Mid2", 4, 99, "ef"},  {"Mid2", -2, 3, "abc"},
        {"Mid2", 2, -1, ""},     {"Mid2", 7, 1, ""},
    };
    for (const SubstringCase& c : cases) {
        CString got;
        std::string op = c.op;
        if (op == "Left") got = s.Left(c.count);
        else if (op == "Right") got = s.Right(c.count);
        else if (op == "Mid") got = s.Mid(c.first);
        else got = s.Mid(c.first, c.count);
        EXPECT_EQ(CString(c.expected), got) << c.op << "(" << c.first << ", " << c.count << ")";
    }
}

TEST(CStringTest, InsertDeleteTrim)
{
    CString s("ace");
    EXPECT_EQ(4, s.Insert(1, "b"));
    EXPECT_EQ(5, s.Insert(99, "f"));
    EXPECT_EQ(6, s.Insert(-5, "_"));
    EXPECT_EQ(CString("_abcef"), s);
    EXPECT_EQ(4, s.Delete(0, 2));
    EXPECT_EQ(2, s.Delete(2, 99));
    EXPECT_EQ(2, s.Delete(5));
    EXPECT_EQ(CString("bc"), s);

    CString t(" \t 中文 \r\n");
    t.Trim();
    EXPECT_EQ(CString("中文"), t);
}

TEST(CStringTest, FormatHandlesLongOutputAndSelfArguments)
{
    CString s;
    s.Format("%d|%s|%.2f|%u|%lld", -42, "中文", 3.14159, 7u, 1234567890123LL);
    EXPECT_EQ(CString("-42|中文|3.14|7|1234567890123"), s);

    s.Format("%0600d", 5);
    EXPECT_EQ(600, s.GetLength());
    EXPECT_EQ('5', s[599]);

    CString self("ab");
    self.Format("%s-%s", self.GetString(), self.GetString());
    EXPECT_EQ(CString("ab-ab"), self);
}

TEST(CStringTest, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(CString("hello"), s);
    s.GetBufferSetLength(3);
    EXPECT_EQ(CString("hel"), s);
    s.GetBuffer(1)[0] = 'H';
    s.ReleaseBuffer(2);
    EXPECT_EQ(CString("He"), s);

    // The empty value stays empty whatever happened to other strings.
    CString fresh;
    EXPECT_EQ(0, fresh.GetLength());
    EXPECT_STREQ("", fresh.GetString());
}

TEST(CStringTest, WideRoundTripThroughCodePage936)
{
    const wchar_t* wide = L"标签 Label 誠\\癆";
    CString narrow = CString::FromWide(wide);
    EXPECT_EQ(CString("标签 Label 誠\\癆"), narrow);
    EXPECT_EQ(std::wstring(wide), narrow.ToWide());
    EXPECT_EQ(CString("标"), CString::FromWide(wide, 1));
    EXPECT_TRUE(CString::FromWide(nullptr).IsEmpty());
    EXPECT_TRUE(CString().ToWide().empty());
}

} // namespace
