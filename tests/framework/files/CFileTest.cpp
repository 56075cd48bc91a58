// CFile on real files (Chinese names included), CMemFile, and the file
// errors a person gets to see.
#include <gtest/gtest.h>

#include "CArchive.h"
#include "CFile.h"
#include "CFileException.h"
#include "CMemFile.h"
#include "CMemoryException.h"

#include <cstring>
#include <string>

namespace {

// A fresh folder under the temp folder, removed with its files afterwards.
class TempFolder {
public:
    TempFolder()
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        m_path = std::wstring(base) + L"vellary_cfile_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                 std::to_wstring(GetTickCount());
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~TempFolder()
    {
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((m_path + L"\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileW((m_path + L"\\" + data.cFileName).c_str());
            } while (FindNextFileW(find, &data));
            FindClose(find);
        }
        RemoveDirectoryW(m_path.c_str());
    }
    std::wstring Wide(const wchar_t* name) const { return m_path + L"\\" + name; }
    CString Path(const char* name) const { return CString::FromWide(m_path.c_str()) + "\\" + name; }

private:
    std::wstring m_path;
};

TEST(CFileTest, WritesAndReadsAFileWithAChineseName)
{
    TempFolder folder;
    // 誠 ends in the byte '\\': the name part must not be cut there.
    CString path = folder.Path("标签誠.vly");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("hello world", 11);
        EXPECT_EQ(11u, file.GetPosition());
        EXPECT_EQ(CString("标签誠.vly"), file.GetFileName());
        EXPECT_EQ(CString("标签誠"), file.GetFileTitle());
        EXPECT_EQ(path, file.GetFilePath());
        file.Close();
    }
    // The file exists under its real UTF-16 name.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder.Wide(L"标签誠.vly").c_str()));

    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeReadWrite | CFile::shareDenyWrite));
    EXPECT_EQ(11u, file.GetLength());
    char buf[32] = {};
    EXPECT_EQ(5u, file.Read(buf, 5));
    EXPECT_EQ(0, std::memcmp(buf, "hello", 5));
    EXPECT_EQ(2u, file.Seek(-3, CFile::current));
    EXPECT_EQ(9u, file.Read(buf, sizeof buf));
    EXPECT_EQ(0, std::memcmp(buf, "llo world", 9));
    EXPECT_EQ(0u, file.Read(buf, sizeof buf));
    EXPECT_EQ(11u, file.SeekToEnd());
    file.SetLength(4);
    EXPECT_EQ(4u, file.GetLength());
    file.SeekToBegin();
    EXPECT_EQ(0u, file.GetPosition());

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(4u, status.m_size);
    EXPECT_NE(0u, status.m_mtime.dwHighDateTime);
    file.Close();

    CString renamed = folder.Path("改名.vly");
    CFile::Rename(path, renamed);
    EXPECT_FALSE(CFile::GetStatus(path, status));
    CFile::Remove(renamed);
    EXPECT_FALSE(CFile::GetStatus(renamed, status));
}

TEST(CFileTest, OpenFailureReportsCauseAndName)
{
    TempFolder folder;
    CString missing = folder.Path("不存在.vly");
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing, CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ((LONG)ERROR_FILE_NOT_FOUND, error.m_lOsError);
    EXPECT_EQ(missing, error.m_strFileName);
    EXPECT_EQ(INVALID_HANDLE_VALUE, file.m_hFile);

    try {
        CFile thrown(missing, CFile::modeRead);
        ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(CFileException::fileNotFound, e.m_cause);
        char text[256];
        ASSERT_TRUE(e.GetErrorMessage(text, sizeof text));
        EXPECT_NE(nullptr, std::strstr(text, "不存在.vly")) << text;
    }

    EXPECT_FALSE(file.Open(folder.Path("无此目录\\a.vly"), CFile::modeRead, &error));
    EXPECT_EQ(CFileException::badPath, error.m_cause);
    EXPECT_THROW(CFile::Remove(missing), CFileException);

    // An exclusively opened file cannot be opened again.
    CString path = folder.Path("独占.vly");
    CFile first(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(CFileException::sharingViolation, error.m_cause);
}

TEST(CFileTest, CreateTruncatesUnlessNoTruncate)
{
    TempFolder folder;
    CString path = folder.Path("t.bin");
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("123456", 6);
    }
    {
        CFile f(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(6u, f.GetLength());
    }
    CFile f(path, CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(0u, f.GetLength());
}

TEST(CFileTest, ErrorOnClosedFileThrows)
{
    CFile file;
    char c;
    EXPECT_THROW(file.Read(&c, 1), CFileException);
    EXPECT_THROW(file.Write(&c, 1), CFileException);
    file.Abort();   // harmless when closed
}

TEST(CFileTest, ArchiveOverARealFile)
{
    TempFolder folder;
    CString path = folder.Path("档案.vly");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        for (int i = 0; i < 3000; ++i)
            ar << i << CString("单元格");
        ar.Close();
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(3000u * 11, ar.GetBytesRemaining());
    int value = 0;
    CString text;
    for (int i = 0; i < 3000; ++i) {
        ar >> value >> text;
        ASSERT_EQ(i, value);
        ASSERT_EQ(CString("单元格"), text);
    }
    EXPECT_EQ(0u, ar.GetBytesRemaining());
}

TEST(CMemFileTest, GrowsSeeksAndDetaches)
{
    CMemFile file(16);
    for (int i = 0; i < 1000; ++i)
        file.Write(&i, sizeof i);
    EXPECT_EQ(4000u, file.GetLength());
    file.Seek(4004, CFile::begin);   // past the end: the gap reads as zeros
    BYTE one = 1;
    file.Write(&one, 1);
    EXPECT_EQ(4005u, file.GetLength());
    EXPECT_EQ(0, file.GetBuffer()[4001]);
    int third = 0;
    file.Seek(8, CFile::begin);
    EXPECT_EQ(4u, file.Read(&third, 4));
    EXPECT_EQ(2, third);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);

    file.SetFilePath("C:\\目录\\内存.vly");
    EXPECT_EQ(CString("内存.vly"), file.GetFileName());

    UINT length = (UINT)file.GetLength();
    BYTE* data = file.Detach();
    EXPECT_EQ(0u, file.GetLength());
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(1, data[4004]);
    std::free(data);
    (void)length;
}

TEST(CMemFileTest, AttachedBuffers)
{
    BYTE fixed[4] = {1, 2, 3, 4};
    CMemFile file(fixed, sizeof fixed);   // growBytes 0: the buffer is the file
    EXPECT_EQ(4u, file.GetLength());
    BYTE b = 0;
    file.Seek(2, CFile::begin);
    file.Read(&b, 1);
    EXPECT_EQ(3, b);
    BYTE nine = 9;
    file.Seek(0, CFile::begin);
    file.Write(&nine, 1);
    EXPECT_EQ(9, fixed[0]);
    file.Seek(4, CFile::begin);
    EXPECT_THROW(file.Write(&nine, 1), CMemoryException);
    EXPECT_EQ(fixed, file.Detach());

    BYTE small[2] = {0, 0};
    CMemFile growing(small, sizeof small, 8);   // empty file, may grow past the buffer
    EXPECT_EQ(0u, growing.GetLength());
    growing.Write("abcdef", 6);
    EXPECT_EQ(6u, growing.GetLength());
    EXPECT_EQ(0, std::memcmp(growing.GetBuffer(), "abcdef", 6));
    EXPECT_EQ(0, small[0]);   // the caller's buffer was copied, not overrun
}

} // namespace
