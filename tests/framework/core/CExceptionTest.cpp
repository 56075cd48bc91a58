// Exceptions as the user sees them (messages through AfxMessageBox), and the
// run-time class records.
#include <gtest/gtest.h>

#include "AfxMainWnd.h"
#include "AfxMessageBox.h"
#include "CArchiveException.h"
#include "CFileException.h"
#include "CMemoryException.h"
#include "CNotSupportedException.h"
#include "CStringArray.h"
#include "CUserException.h"

#include <cstring>
#include <vector>

namespace {

struct ShownBox {
    CString text;
    UINT type;
};
std::vector<ShownBox> g_shown;

int RecordBox(const CString& text, UINT type)
{
    g_shown.push_back({text, type});
    return IDRETRY;
}

class CExceptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_shown.clear();
        m_previous = AfxSetMessageBoxHook(RecordBox);
    }
    void TearDown() override { AfxSetMessageBoxHook(m_previous); }
    AFX_MESSAGEBOX_HOOK m_previous = nullptr;
};

CString MessageOf(const CException& e)
{
    char text[512];
    EXPECT_TRUE(e.GetErrorMessage(text, sizeof text));
    return CString(text);
}

TEST_F(CExceptionTest, ThrownByValueCaughtAsTheBase)
{
    try {
        throw CArchiveException(CArchiveException::endOfFile, "C:\\标签\\a.vly");
    } catch (const CException& e) {
        EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_FALSE(e.IsKindOf(RUNTIME_CLASS(CFileException)));
        const CArchiveException* archive = dynamic_cast<const CArchiveException*>(&e);
        ASSERT_NE(nullptr, archive);
        EXPECT_EQ(CArchiveException::endOfFile, archive->m_cause);
        e.Delete();   // nothing to free for a thrown value
    }
}

TEST_F(CExceptionTest, MessagesNameTheFileAndTheProblem)
{
    struct Case {
        CString message;
        const char* expected;
    };
    const Case cases[] = {
        {MessageOf(CArchiveException(CArchiveException::endOfFile, "C:\\标签\\a.vly")),
         "读文件 C:\\标签\\a.vly 时意外到达文件末尾。"},
        {MessageOf(CArchiveException(CArchiveException::badIndex, "b.vly")), "文件 b.vly 的格式不正确。"},
        {MessageOf(CArchiveException(CArchiveException::badClass, "b.vly")), "文件 b.vly 的格式不正确。"},
        {MessageOf(CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "c.bmp")),
         "找不到文件 c.bmp。"},
        {MessageOf(CFileException(CFileException::diskFull, ERROR_DISK_FULL, "d.vly")),
         "磁盘已满，无法写入文件 d.vly。"},
        {MessageOf(CMemoryException()), "内存不足。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), c.message);

    // Every file cause has its own text naming the file.
    for (int cause = CFileException::genericException; cause <= CFileException::endOfFile; ++cause)
        EXPECT_NE(-1, MessageOf(CFileException(cause, -1, "x.vly")).Find("x.vly")) << cause;
}

TEST_F(CExceptionTest, GetErrorMessageTruncatesAtACharacterBoundary)
{
    CFileException e(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "c.bmp");   // "找不到文件 c.bmp。"
    char text[6];
    std::memset(text, 'x', sizeof text);
    ASSERT_TRUE(e.GetErrorMessage(text, 6));   // room for 5 bytes: two characters, not two and a half
    EXPECT_STREQ("找不", text);
    EXPECT_FALSE(e.GetErrorMessage(nullptr, 10));

    UINT help = 99;
    char big[64];
    EXPECT_FALSE(CUserException().GetErrorMessage(big, sizeof big, &help));
    EXPECT_EQ(0u, help);
}

TEST_F(CExceptionTest, ReportErrorShowsTheMessageBox)
{
    CArchiveException e(CArchiveException::endOfFile, "a.vly");
    EXPECT_EQ(IDRETRY, e.ReportError(MB_RETRYCANCEL | MB_ICONSTOP));
    ASSERT_EQ(1u, g_shown.size());
    EXPECT_EQ(CString("读文件 a.vly 时意外到达文件末尾。"), g_shown[0].text);
    EXPECT_EQ((UINT)(MB_RETRYCANCEL | MB_ICONSTOP), g_shown[0].type);

    CUserException().ReportError();   // the user was told already
    EXPECT_EQ(1u, g_shown.size());

    EXPECT_EQ(IDRETRY, AfxMessageBox("直接的提示", MB_YESNO));
    ASSERT_EQ(2u, g_shown.size());
    EXPECT_EQ(CString("直接的提示"), g_shown[1].text);

    EXPECT_EQ(RecordBox, AfxSetMessageBoxHook(RecordBox));   // returns the previous hook
}

TEST_F(CExceptionTest, AppNameAndMainWindowSettings)
{
    EXPECT_EQ(CString("Vellary"), AfxGetAppName());
    AfxSetAppName("标签设计");
    EXPECT_EQ(CString("标签设计"), AfxGetAppName());
    AfxSetAppName("Vellary");

    EXPECT_EQ(nullptr, AfxGetMainWndHandle());
    HWND fake = reinterpret_cast<HWND>(0x1234);
    AfxSetMainWndHandle(fake);
    EXPECT_EQ(fake, AfxGetMainWndHandle());
    AfxSetMainWndHandle(nullptr);
}

TEST(CRuntimeClassTest, CreatesRegisteredClassesByName)
{
    CRuntimeClass* record = CRuntimeClass::FromName("CStringArray");
    ASSERT_EQ(RUNTIME_CLASS(CStringArray), record);
    EXPECT_TRUE(record->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsDerivedFrom(record));
    CObject* object = CRuntimeClass::CreateObject("CStringArray");
    ASSERT_NE(nullptr, object);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_TRUE(object->IsSerializable());
    delete object;

    EXPECT_EQ(nullptr, CRuntimeClass::FromName("NoSuchClass"));
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CFileException"));   // no creation function
    EXPECT_NE(nullptr, CRuntimeClass::FromName("CFileException"));
}

} // namespace
