// CStdioFile reading text files line by line: line breaks of either kind,
// empty lines, a last line without a break, lines longer than its buffer.
#include "CStdioFile.h"
#include "CFileException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes bytes to a file of its own under the temp folder, removed afterwards.
class TextFile {
public:
    explicit TextFile(const std::string& bytes)
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        static int serial = 0;
        m_path = std::wstring(base) + L"vellary-stdio-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++serial) + L".txt";
        HANDLE file = CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    ~TextFile() { DeleteFileW(m_path.c_str()); }
    CString Path() const { return CString::FromWide(m_path.c_str()); }

private:
    std::wstring m_path;
};

std::vector<std::string> Lines(const std::string& bytes)
{
    TextFile file(bytes);
    CStdioFile reader;
    EXPECT_TRUE(reader.Open(file.Path(), CFile::modeRead | CFile::typeText));
    std::vector<std::string> lines;
    CString line;
    while (reader.ReadString(line))
        lines.push_back(std::string(line.GetString(), line.GetLength()));
    EXPECT_TRUE(line.IsEmpty());
    return lines;
}

TEST(CStdioFileTest, ReadStringGivesEachLineWithoutItsBreak)
{
    const std::string longLine(200000, 'x');
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty file", "", {}},
        {"line feeds", "a\nb\n", {"a", "b"}},
        {"carriage return and line feed", "一\r\n二\r\n", {"一", "二"}},
        {"last line without a break", "a\nb", {"a", "b"}},
        {"empty lines stay", "\n\na\n\n", {"", "", "a", ""}},
        {"a lone carriage return inside a line stays", "a\rb\n", {"a\rb"}},
        {"a line longer than the buffer", longLine + "\r\nend", {longLine, "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines, Lines(c.bytes));
    }
}

TEST(CStdioFileTest, TheCarriageReturnOfAPairSplitByTheBufferIsDropped)
{
    // The buffer holds 65536 bytes: the pair straddles its end.
    std::string first(65535, 'a');
    EXPECT_EQ((std::vector<std::string>{first, "b"}), Lines(first + "\r\nb\r\n"));
}

TEST(CStdioFileTest, OpeningAMissingFileReportsIt)
{
    CStdioFile reader;
    CFileException error;
    EXPECT_FALSE(reader.Open("Z:\\no\\such\\file.txt", CFile::modeRead, &error));
    EXPECT_NE(CFileException::none, error.m_cause);
}

} // namespace
