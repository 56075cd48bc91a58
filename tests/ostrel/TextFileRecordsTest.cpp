// How the text-file plug-in reads a file: its encoding decoded to code page
// 936, its records and their fields as the file has them.
#include "CTextFileRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Collects the whole file into plain vectors, so that one comparison covers the number of records,
// the number of fields and the bytes of each.
Records ReadAll(const std::string& text, const char* separators)
{
    CTextFileRecords reader(CString(text.data(), static_cast<int>(text.size())), separators);
    Records records;
    std::vector<CString> fields;
    // The same vector goes into each call, so Next must leave in it only the fields of the record
    // just read; leftovers would show up as extra fields.
    while (reader.Next(fields)) {
        std::vector<std::string> record;
        for (const CString& field : fields)
            record.emplace_back(field.GetString(), field.GetLength());
        records.push_back(record);
    }
    return records;
}

TEST(TextFileRecordsTest, FieldsKeepTheirPlaceAsTheFileHasThem)
{
    struct Case {
        const char* name;
        std::string text;
        const char* separators;
        Records records;
    };
    // Blanks follow other rules than commas. In "a , b,,c d" with ", " the blanks around the first
    // comma vanish, the two commas in a row hold an empty field, and the lone blank divides c from
    // d: five fields. In the bar case 億 ends in byte 7C, the bar's own code, so a search byte by
    // byte would cut the character in half.
    const Case cases[] = {
        {"an empty field between commas", "x2,,z2\n", ",", {{"x2", "", "z2"}}},
        {"empty fields at both ends", ",a,\n", ",", {{"", "a", ""}}},
        {"only commas", ",,\n", ",", {{"", "", ""}}},
        {"tabs", "a\t\tc\r\n", "\t", {{"a", "", "c"}}},
        {"bars", "|b||\n", "|", {{"", "b", "", ""}}},
        {"a run of blanks is one separator", "  1   x  \n", " ", {{"1", "x"}}},
        {"blanks beside a comma only pad", "a , b,,c d\n", ", ", {{"a", "b", "", "c", "d"}}},
        {"a quoted comma", "\"Smith, J\",42\n", ",", {{"Smith, J", "42"}}},
        {"a doubled quotation mark", "\"say \"\"hi\"\"\",x\n", ",", {{"say \"hi\"", "x"}}},
        {"an empty quoted field", "\"\",b\n", ",", {{"", "b"}}},
        {"a line break inside quotes", "a,\"one\ntwo\"\nb,c\n", ",", {{"a", "one\ntwo"}, {"b", "c"}}},
        {"CRLF inside quotes stays", "\"1\r\n2\",3\r\n", ",", {{"1\r\n2", "3"}}},
        {"quotes mean nothing to the bar", "\"a|b\"|c\n", "|", {{"\"a", "b\"", "c"}}},
        {"a quote inside a field is text", "ab\"c,d\n", ",", {{"ab\"c", "d"}}},
        {"empty lines are no records", "\n1,2\n\r\n\n3,4", ",", {{"1", "2"}, {"3", "4"}}},
        {"a bar as second byte of a character", "億元|北京\n", "|", {{"億元", "北京"}}},
        {"a typed double-byte separator", "甲，，乙\n", "，", {{"甲", "", "乙"}}},
        {"no separator: the line is one field", "a,b\n", "", {{"a,b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.records, ReadAll(c.text, c.separators));
    }
}

TEST(TextFileRecordsTest, UnicodeFilesBecomeCodePage936AndWhatItCannotHoldIsCounted)
{
    // "名称,a" in each encoding; 名 is C3FB and 称 B3C6 in code page 936.
    const std::string expected = "\xC3\xFB\xB3\xC6,a";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        int unmappable;
    };
    // The UTF-16 cases pass a length of 10, two mark bytes plus four characters of two bytes,
    // because their zero bytes would otherwise end the literal early. Where characters are lost,
    // the file's own question mark stays but is not counted: three question marks come out with a
    // count of 2.
    const Case cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xE5\x90\x8D\xE7\xA7\xB0,a", expected, 0},
        {"UTF-8 without a mark", "\xE5\x90\x8D\xE7\xA7\xB0,a", expected, 0},
        {"UTF-16 little-endian", std::string("\xFF\xFE\x0D\x54\xF0\x79,\0a\0", 10), expected, 0},
        {"UTF-16 big-endian", std::string("\xFE\xFF\x54\x0D\x79\xF0\0,\0a", 10), expected, 0},
        {"code page 936 as it is", expected, expected, 0},
        {"ASCII as it is", "a,b?\n", "a,b?\n", 0},
        {"what 936 cannot hold becomes ?", "\xE0\xB8\x81?\xF0\x9F\x98\x80\xE5\x90\x8D", "??\?\xC3\xFB", 2},
        {"only a mark", "\xEF\xBB\xBF", "", 0},
        {"bytes that are no UTF-8 stay 936", "\xC3\xFB\xB3\xC6", "\xC3\xFB\xB3\xC6", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a count of 0 shows that Decode wrote it even when
        // nothing was lost.
        int unmappable = -1;
        CString text = CTextFileRecords::Decode(c.bytes, &unmappable);
        EXPECT_EQ(c.text, std::string(text.GetString(), text.GetLength()));
        EXPECT_EQ(c.unmappable, unmappable);
    }
}

} // namespace
