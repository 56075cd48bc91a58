// The common dialogs through their test hook: the vertical-bar filter, the
// parts of a chosen path (taken apart in UTF-16, so double-byte characters
// whose second byte is '\\' or '|' stay whole), several chosen files, and the
// font dialog's code page 936 face names.
#include "CFileDialog.h"
#include "CFontDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A wide literal with its embedded NULs (all but the literal's own terminator).
#define WIDE(literal) std::wstring(literal, sizeof(literal) / sizeof(wchar_t) - 1)

struct HookAnswer {
    std::wstring buffer;        // what the "system" writes into the file buffer
    INT_PTR result = IDOK;
    int calls = 0;
    HWND owner = NULL;
};

INT_PTR FileHook(CCommonDialog& dialog, void* context)
{
    HookAnswer* answer = static_cast<HookAnswer*>(context);
    ++answer->calls;
    CFileDialog* file = static_cast<CFileDialog*>(&dialog);
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CFileDialog)));
    answer->owner = file->m_ofn.hwndOwner;
    if (answer->result == IDOK)
        file->SetResultBuffer(answer->buffer.data(), answer->buffer.size());
    return answer->result;
}

class DialogCommonTest : public ::testing::Test {
protected:
    void TearDown() override { AfxSetCommonDialogHook(NULL); }
};

TEST_F(DialogCommonTest, FilterBecomesTheNulSeparatedList)
{
    struct Case {
        const char* filter;
        std::wstring expected;
    };
    const Case cases[] = {
        { "Text (*.txt)|*.txt|All (*.*)|*.*||", WIDE(L"Text (*.txt)\0*.txt\0All (*.*)\0*.*\0\0") },
        { "*.vlp|*.vlp||", WIDE(L"*.vlp\0*.vlp\0\0") },
        { "*.vlp|*.vlp", WIDE(L"*.vlp\0*.vlp\0\0") },     // the end is added
        // "東" is 0x96 0x7C in code page 936: its second byte is a '|'.
        { "東京 (*.t)|*.t||", WIDE(L"東京 (*.t)\0*.t\0\0") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileDialog::ParseFilter(c.filter), c.expected) << c.filter;

    CFileDialog dialog(FALSE, "vlp", NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.vlp|*.vlp||");
    ASSERT_NE(dialog.m_ofn.lpstrFilter, nullptr);
    EXPECT_EQ(std::wstring(dialog.m_ofn.lpstrFilter, cases[1].expected.size()), cases[1].expected);
    EXPECT_STREQ(dialog.m_ofn.lpstrDefExt, L"vlp");
    EXPECT_TRUE(dialog.m_ofn.Flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(dialog.m_ofn.Flags & OFN_EXPLORER);
}

TEST_F(DialogCommonTest, HookAnswersDoModalWithTheChosenPath)
{
    HookAnswer answer;
    // "淺" is 0x9C 0x5C in code page 936: its second byte is a '\'.
    answer.buffer = L"C:\\标签\\淺色.vlp";
    AfxSetCommonDialogHook(&FileHook, &answer);

    CFileDialog dialog(FALSE, "vlp", "初始.vlp", OFN_HIDEREADONLY, "*.vlp|*.vlp||");
    EXPECT_STREQ(dialog.m_ofn.lpstrFile, L"初始.vlp");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(dialog.GetPathName(), "C:\\标签\\淺色.vlp");
    EXPECT_EQ(dialog.GetFileName(), "淺色.vlp");
    EXPECT_EQ(dialog.GetFileExt(), "vlp");
    EXPECT_EQ(dialog.GetFileTitle(), "淺色");

    answer.result = IDCANCEL;
    CFileDialog cancelled(TRUE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.GetPathName().IsEmpty());
}

TEST_F(DialogCommonTest, SeveralChosenFilesComeOneByOne)
{
    HookAnswer answer;
    answer.buffer = WIDE(L"C:\\数据\0一.txt\0二.csv\0三\0\0");
    AfxSetCommonDialogHook(&FileHook, &answer);
    CFileDialog dialog(TRUE, NULL, NULL, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST, "All|*.*||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_GE(dialog.m_ofn.nMaxFile, 32768u);          // room for many names

    std::vector<CString> paths;
    for (POSITION pos = dialog.GetStartPosition(); pos != NULL;)
        paths.push_back(dialog.GetNextPathName(pos));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], "C:\\数据\\一.txt");
    EXPECT_EQ(paths[1], "C:\\数据\\二.csv");
    EXPECT_EQ(paths[2], "C:\\数据\\三");

    // One file chosen in a multi-select dialog is a plain path; a root
    // folder gets no second backslash.
    answer.buffer = WIDE(L"D:\\单个.txt\0\0");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    POSITION pos = dialog.GetStartPosition();
    EXPECT_EQ(dialog.GetNextPathName(pos), "D:\\单个.txt");
    EXPECT_EQ(pos, nullptr);
    answer.buffer = WIDE(L"D:\\\0a\0b\0\0");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    pos = dialog.GetStartPosition();
    EXPECT_EQ(dialog.GetNextPathName(pos), "D:\\a");
    EXPECT_EQ(dialog.GetNextPathName(pos), "D:\\b");
    EXPECT_EQ(pos, nullptr);

    answer.result = IDCANCEL;
    CFileDialog none(TRUE, NULL, NULL, OFN_ALLOWMULTISELECT);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
    EXPECT_EQ(none.GetStartPosition(), nullptr);
}

INT_PTR FontHook(CCommonDialog& dialog, void*)
{
    CFontDialog& font = static_cast<CFontDialog&>(dialog);
    EXPECT_STREQ(font.m_lf.lfFaceName, L"宋体");        // the initial font, converted
    EXPECT_EQ(font.m_lf.lfHeight, -16);
    EXPECT_TRUE(font.m_cf.Flags & CF_INITTOLOGFONTSTRUCT);
    wcscpy(font.m_lf.lfFaceName, L"黑体");
    font.m_lf.lfWeight = FW_BOLD;
    font.m_cf.iPointSize = 120;
    font.m_cf.rgbColors = RGB(200, 0, 0);
    return IDOK;
}

TEST_F(DialogCommonTest, FontDialogConvertsFaceNamesBothWays)
{
    LOGFONTA initial = {};
    initial.lfHeight = -16;
    strcpy(initial.lfFaceName, "宋体");
    AfxSetCommonDialogHook(&FontHook);
    CFontDialog dialog(&initial);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    LOGFONTA chosen = {};
    dialog.GetCurrentFont(&chosen);
    EXPECT_STREQ(chosen.lfFaceName, "黑体");
    EXPECT_EQ(chosen.lfWeight, FW_BOLD);
    EXPECT_EQ(dialog.GetFaceName(), "黑体");
    EXPECT_EQ(dialog.GetSize(), 120);
    EXPECT_EQ(dialog.GetColor(), RGB(200, 0, 0));
    EXPECT_TRUE(dialog.IsBold());
}

} // namespace
