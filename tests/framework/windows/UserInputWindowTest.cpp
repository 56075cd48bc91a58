// The tests' input helper against a real dialog of the class library: typed
// text arrives as the characters typed, Enter and Escape reach the dialog
// manager (the default button, Cancel), a click reaches the control where it
// shows, and a watch whose box never comes fails instead of hanging.
#include "CDialog.h"
#include "DialogTemplate.h"
#include "UserInput.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

const int kName = 100, kOther = 101;

DialogTemplate TwoButtons(const wchar_t* title)
{
    DialogTemplate dialog(title, 200, 90);
    dialog.Add(DialogTemplate::Edit, kName, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, 10, 10, 120, 14, L"");
    dialog.Add(DialogTemplate::Button, kOther, WS_TABSTOP, 10, 40, 50, 14, L"其他");
    dialog.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 60, 50, 14, L"确定");
    dialog.Add(DialogTemplate::Button, IDCANCEL, WS_TABSTOP, 140, 60, 50, 14, L"取消");
    return dialog;
}

// Counts what the dialog hears.
class CCountingDialog : public CDialog {
public:
    int oks = 0, cancels = 0, others = 0;

protected:
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kOther && HIWORD(wParam) == BN_CLICKED)
            ++others;
        return CDialog::OnCommand(wParam, lParam);
    }
};

class UserInputWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.CreateIndirect(layout.Get()));
        ::SetWindowPos(dialog.m_hWnd, HWND_TOP, 60, 60, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        ::SetActiveWindow(dialog.m_hWnd);
        user_input::Pump();
    }
    void TearDown() override
    {
        if (dialog.m_hWnd != NULL)
            dialog.DestroyWindow();
        user_input::Pump();
    }
    HWND Item(int id) { return ::GetDlgItem(dialog.m_hWnd, id); }
    std::wstring TextOf(int id)
    {
        wchar_t text[128] = L"";
        ::GetWindowTextW(Item(id), text, 128);
        return text;
    }

    DialogTemplate layout = TwoButtons(L"输入");
    CCountingDialog dialog;
};

TEST_F(UserInputWindowTest, TypedTextArrivesAsTyped)
{
    ASSERT_TRUE(user_input::Click(Item(kName)));
    ASSERT_EQ(Item(kName), ::GetFocus());
    ASSERT_TRUE(user_input::Type("Ab1 +?标签"));
    EXPECT_EQ(L"Ab1 +?标签", TextOf(kName));
    // Home, Shift+End and a character replace the whole text.
    ASSERT_TRUE(user_input::PressKey(VK_HOME));
    ASSERT_TRUE(user_input::PressKey(VK_END, user_input::kShift));
    ASSERT_TRUE(user_input::Type("x"));
    EXPECT_EQ(L"x", TextOf(kName));
}

TEST_F(UserInputWindowTest, EnterAndEscapeReachTheDialogManager)
{
    ::SetFocus(Item(kName));
    ASSERT_TRUE(user_input::PressKey(VK_RETURN));
    EXPECT_EQ(1, dialog.oks);
    ASSERT_TRUE(user_input::PressKey(VK_ESCAPE));
    EXPECT_EQ(1, dialog.cancels);
    // Tab moves the focus on, as the dialog manager does.
    ::SetFocus(Item(kName));
    ASSERT_TRUE(user_input::PressKey(VK_TAB));
    EXPECT_EQ(Item(kOther), ::GetFocus());
    EXPECT_EQ(L"", TextOf(kName));   // no stray characters in the box
}

TEST_F(UserInputWindowTest, AClickReachesTheControlWhereItShows)
{
    ASSERT_TRUE(user_input::Click(Item(kOther)));
    EXPECT_EQ(1, dialog.others);
    EXPECT_EQ(0, dialog.oks);
    // A hidden control cannot be clicked.
    ::ShowWindow(Item(kOther), SW_HIDE);
    EXPECT_FALSE(user_input::Click(Item(kOther)));
    EXPECT_EQ(1, dialog.others);
}

// A modal dialog whose watch looks for a box that never comes: the watch
// fails the test and closes the dialog instead of leaving it open.
INT_PTR g_result = 0;
void RunWithAWatchForAnotherBox()
{
    DialogTemplate layout = TwoButtons(L"模态");
    CDialog modal;
    if (!modal.InitModalIndirect(layout.Get()))
        return;
    user_input::ModalWatch watch("a box that is not there", L"#32770", CString("没有这个"), [](HWND) {}, 1);
    g_result = modal.DoModal();
}

TEST(UserInputModalWindowTest, AWatchWhoseBoxNeverComesFailsInsteadOfHanging)
{
    g_result = 0;
    EXPECT_NONFATAL_FAILURE(RunWithAWatchForAnotherBox(), "the box did not come within the deadline");
    EXPECT_EQ(IDCANCEL, g_result);
}

} // namespace
