// What must not break: a control destroyed while it is hot, a dialog closed
// from inside a notification of one of its skinned controls (while the
// control's painter is still at work), and a modal dialog of the class
// library ended by a click.
#include "FlatSkinFixture.h"
#include "UserInput.h"
#include "CDialog.h"

namespace {

// Destroys skinned windows at awkward moments and then checks what the skin still remembers of
// them: painters, dialog, hot window and hover timer. Two tests open the same template and steer
// it by control id, the first destroying one control under the mouse, the second the whole dialog
// from the handler passed to Open. The third runs a modal loop and clicks from inside it. Handles
// taken before the destruction serve afterwards as mere lookup keys.
class FlatSkinSafetyWindowTest : public FlatSkinFixture {
protected:
    // The ids are repeated in the tests and their case table, so change them together. Button 104
    // triggers no case; it is the neutral place for the focus and the mouse.
    static DialogTemplate EveryTrigger()
    {
        DialogTemplate dialog(L"closing", 240, 140);
        dialog.Add(DialogTemplate::Button, IDOK, WS_TABSTOP, 10, 10, 60, 16, L"关闭");
        dialog.Add(DialogTemplate::Button, 101, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 30, 80, 14, L"选择");
        dialog.Add(DialogTemplate::Edit, 102, ES_AUTOHSCROLL | WS_TABSTOP, 10, 50, 100, 14, L"", WS_EX_CLIENTEDGE);
        dialog.Add(DialogTemplate::Combo, 103, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 70, 100, 60);
        dialog.Add(DialogTemplate::Button, 104, WS_TABSTOP, 150, 110, 60, 16, L"别处");
        return dialog;
    }
    static void Click(HWND hWnd)
    {
        ::SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        // The press is sent, not posted, so its handlers have finished here and may have destroyed
        // the control; the release goes only to a living window.
        if (::IsWindow(hWnd))
            ::SendMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
};

TEST_F(FlatSkinSafetyWindowTest, AControlDestroyedWhileHotLeavesNothingBehind)
{
    HWND dialog = Open(EveryTrigger());
    HWND edit = ::GetDlgItem(dialog, 102), other = ::GetDlgItem(dialog, 104);
    MoveMouseTo(edit);
    // Without a hot edit the checks after the destruction would pass without testing anything.
    ASSERT_EQ(CFlatSkin::GetHotWindow(), edit);
    ::DestroyWindow(edit);
    EXPECT_EQ(PainterOf(edit), nullptr);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), nullptr);
    Settle();     // ticks with the mouse where the edit was
    MoveMouseTo(other);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), other);
}

TEST_F(FlatSkinSafetyWindowTest, ADialogClosedFromInsideANotificationIsSafe)
{
    struct Case {
        const char* what;
        UINT message;       // WM_COMMAND or 0
        int id;
        WORD code;
        std::function<void(HWND dialog)> trigger;
    };
    const Case cases[] = {
        {"button clicked", WM_COMMAND, IDOK, BN_CLICKED, [](HWND d) { Click(::GetDlgItem(d, IDOK)); }},
        {"check box clicked", WM_COMMAND, 101, BN_CLICKED, [](HWND d) { Click(::GetDlgItem(d, 101)); }},
        {"edit takes the focus", WM_COMMAND, 102, EN_SETFOCUS, [](HWND d) { ::SetFocus(::GetDlgItem(d, 102)); }},
        {"edit text set", WM_COMMAND, 102, EN_CHANGE,
         [](HWND d) { ::SetWindowTextW(::GetDlgItem(d, 102), L"变"); }},
        {"combo selection", WM_COMMAND, 103, CBN_SELCHANGE,
         [](HWND d) {
             // The focus comes first and raises notifications of other codes, which the handler
             // ignores. The down key then moves from no selection to the first string, and that
             // sends CBN_SELCHANGE.
             HWND combo = ::GetDlgItem(d, 103);
             ::SetFocus(combo);
             ::SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 0);
         }},
    };
    for (const Case& c : cases) {
        const Case* current = &c;
        int closed = 0;
        HWND dialog = Open(EveryTrigger(), [&](HWND d, UINT message, WPARAM wParam, LPARAM) {
            // WM_COMMAND carries the control id in the low word and the notification code in the
            // high one: EN_CHANGE (0x0300) from edit 102 (0x66) arrives as 0x03000066.
            if (message == current->message && LOWORD(wParam) == current->id && HIWORD(wParam) == current->code) {
                ++closed;
                ::DestroyWindow(d);
            }
        });
        ASSERT_NE(dialog, nullptr) << c.what;
        HWND combo = ::GetDlgItem(dialog, 103);
        ::SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)L"一");
        ::SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)L"二");
        ::SetFocus(::GetDlgItem(dialog, 104));
        Pump();
        // The children are listed while the dialog lives; afterwards there is no tree left to
        // walk.
        std::vector<HWND> controls;
        for (HWND child = ::GetWindow(dialog, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
            controls.push_back(child);
        MoveMouseTo(::GetDlgItem(dialog, c.id));
        c.trigger(dialog);
        // Zero would mean the trigger raised no matching notification, two that it came again
        // during the destruction.
        EXPECT_EQ(closed, 1) << c.what;
        EXPECT_FALSE(::IsWindow(dialog)) << c.what;
        Settle();
        EXPECT_EQ(CFlatSkin::FindDialog(dialog), nullptr) << c.what;
        for (HWND control : controls)
            EXPECT_EQ(PainterOf(control), nullptr) << c.what;
        EXPECT_EQ(CFlatSkin::GetHotWindow(), nullptr) << c.what;
        EXPECT_EQ(Skin().m_timerId, 0u) << c.what;
        ParkMouse();
    }
}

TEST_F(FlatSkinSafetyWindowTest, AModalDialogOfTheClassLibraryEndsFromItsSkinnedButton)
{
    DialogTemplate dialog(L"模态", 200, 80);
    dialog.Add(DialogTemplate::Edit, 100, ES_AUTOHSCROLL | WS_TABSTOP, 10, 10, 100, 14, L"", WS_EX_CLIENTEDGE);
    dialog.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 40, 50, 14, L"确定");
    dialog.Add(DialogTemplate::Button, IDCANCEL, WS_TABSTOP, 70, 40, 50, 14, L"取消");
    for (UINT id : {IDOK, IDCANCEL}) {
        CDialog modal;
        ASSERT_TRUE(modal.InitModalIndirect(dialog.Get()));
        // Clicked from inside the modal loop once the button is skinned.
        user_input::ModalWatch watch(
            "the skinned modal dialog",
            [id]() -> HWND {
                HWND dialog = ::GetActiveWindow();
                HWND button = dialog != NULL ? ::GetDlgItem(dialog, id) : NULL;
                return button != NULL && CFlatSkin::FindPainter(button) != NULL ? dialog : NULL;
            },
            [id](HWND dialog) { EXPECT_TRUE(user_input::Click(::GetDlgItem(dialog, id))); });
        // DoModal returns only when the dialog has ended, so the watch has to be in place before
        // it.
        EXPECT_EQ(modal.DoModal(), (INT_PTR)id);
        EXPECT_TRUE(watch.Done());
        EXPECT_EQ(Skin().m_timerId, 0u);
    }
}

} // namespace
