// The hover timer: it moves the light from control to control, leaves
// everything alone while the mouse is captured, runs only while a skinned
// control exists, and wakes an idle program only for its ticks.
#include "FlatSkinFixture.h"
#include "CFlatSkinFieldPainters.h"

#include <cstdio>

namespace {

// Tests the hover light by polling its effects: a small dialog is opened, the real cursor is
// moved, and after a settling wait the hot window, the painter's state bits and a frame pixel must
// agree. The timer tests watch m_timerId instead, where 0 stands for no timer, while controls are
// created and destroyed. The last test runs its own message loop for a second and counts what
// wakes it.
class FlatSkinHoverWindowTest : public FlatSkinFixture {
protected:
    // The focus goes to the OK button because a focused edit is lit as well; with the focus in an
    // edit, a dark frame would not prove hovering.
    HWND OpenTwoEdits()
    {
        DialogTemplate dialog(L"hover", 220, 120);
        dialog.Add(DialogTemplate::Edit, 100, ES_AUTOHSCROLL, 10, 10, 120, 20, L"一", WS_EX_CLIENTEDGE);
        dialog.Add(DialogTemplate::Edit, 101, ES_AUTOHSCROLL, 10, 40, 120, 20, L"二", WS_EX_CLIENTEDGE);
        dialog.Add(DialogTemplate::Button, IDOK, WS_TABSTOP, 150, 90, 50, 14, L"OK");
        HWND hDlg = Open(dialog);
        ::SetFocus(::GetDlgItem(hDlg, IDOK));
        Settle();
        return hDlg;
    }
    // A control without a painter counts as not hot. This reads the state bit alone; whether the
    // change was also drawn has to be checked by pixel.
    static bool IsHot(HWND hWnd) { return PainterOf(hWnd) != nullptr && (PainterOf(hWnd)->m_state & CFlatSkinPainter::kHot); }
};

TEST_F(FlatSkinHoverWindowTest, TheLightMovesFromControlToControlAndGoesWithTheMouse)
{
    HWND dialog = OpenTwoEdits();
    HWND first = ::GetDlgItem(dialog, 100), second = ::GetDlgItem(dialog, 101);
    Refresh(first);
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(first, 1, 1));

    MoveMouseTo(first);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), first);
    EXPECT_TRUE(IsHot(first));
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(first, 1, 1));

    MoveMouseTo(second);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), second);
    // Both halves of the move matter: the old control must lose its bit and be repainted, not
    // merely have the new one lit beside it.
    EXPECT_FALSE(IsHot(first));
    EXPECT_TRUE(IsHot(second));
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(first, 1, 1));
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(second, 1, 1));

    // Over the dialog itself, then off every window of the test.
    MoveMouseTo(dialog, 5, 5);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), nullptr);
    EXPECT_FALSE(IsHot(second));
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(second, 1, 1));
}

TEST_F(FlatSkinHoverWindowTest, NothingChangesWhileTheMouseIsCaptured)
{
    HWND dialog = OpenTwoEdits();
    HWND first = ::GetDlgItem(dialog, 100), second = ::GetDlgItem(dialog, 101);
    MoveMouseTo(first);
    ASSERT_TRUE(IsHot(first));
    ::SetCapture(dialog);
    MoveMouseTo(second);
    EXPECT_TRUE(IsHot(first));
    EXPECT_FALSE(IsHot(second));
    ::ReleaseCapture();
    // The cursor is not moved again after the release, so the second edit must be found under it
    // by the hover check itself.
    Settle();
    EXPECT_TRUE(IsHot(second));
}

TEST_F(FlatSkinHoverWindowTest, FocusLightsTheFrameAndTheHoverDoesNotRedrawIt)
{
    HWND dialog = OpenTwoEdits();
    HWND first = ::GetDlgItem(dialog, 100);
    ::SetFocus(first);
    Pump();
    EXPECT_TRUE(PainterOf(first)->m_state & CFlatSkinPainter::kFocus);
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(first, 1, 1));
    // The visit sets and clears the hot state on top of the focus state; clearing the one must not
    // darken a frame that the other still lights.
    MoveMouseTo(first);
    ParkMouse();
    Settle();
    // Still focused: still lit after the mouse came and went.
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(first, 1, 1));
    ::SetFocus(::GetDlgItem(dialog, IDOK));
    Pump();
    EXPECT_COLOUR(Sys(COLOR_3DLIGHT), Pixel(first, 1, 1));
}

TEST_F(FlatSkinHoverWindowTest, TheTimerRunsOnlyWhileASkinnedControlExists)
{
    EXPECT_EQ(Skin().m_timerId, 0u);
    DialogTemplate plain(L"plain", 200, 80);
    plain.Add(DialogTemplate::Static, 100, 0, 10, 10, 100, 14, L"只有文字");
    HWND unskinned = Open(plain);
    // Shows that the dialog itself was taken by the skin, so the zero below comes from having no
    // skinned controls, not from a dialog that was passed over.
    EXPECT_NE(CFlatSkin::FindDialog(unskinned), nullptr);
    EXPECT_EQ(Skin().m_timerId, 0u);     // a skinned dialog without skinned controls

    HWND dialog = OpenTwoEdits();
    EXPECT_NE(Skin().m_timerId, 0u);
    // The last skinned control going stops it.
    ::DestroyWindow(::GetDlgItem(dialog, 100));
    ::DestroyWindow(::GetDlgItem(dialog, IDOK));
    // Edit 101 is still there, and one skinned control is enough to keep the timer.
    EXPECT_NE(Skin().m_timerId, 0u);
    ::DestroyWindow(::GetDlgItem(dialog, 101));
    EXPECT_EQ(Skin().m_timerId, 0u);
    // Skinning a control afterwards starts a new one.
    ::CreateWindowExW(0, L"Button", L"新", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, dialog, NULL, NULL, NULL);
    EXPECT_NE(Skin().m_timerId, 0u);
    ::DestroyWindow(dialog);
    EXPECT_EQ(Skin().m_timerId, 0u);
    // No hooked thread left stops it too.
    OpenTwoEdits();
    EXPECT_NE(Skin().m_timerId, 0u);
    // The dialog is left open on purpose: its controls still exist, so the timer has to stop
    // because of the uninstall.
    Skin().Uninstall((DWORD)-1);
    EXPECT_EQ(Skin().m_timerId, 0u);
}

TEST_F(FlatSkinHoverWindowTest, AnIdleProgramWithSkinnedDialogsWakesOnlyForTheTimerTicks)
{
    HWND dialog = OpenTwoEdits();
    MoveMouseTo(::GetDlgItem(dialog, 100));     // hot, and staying so
    Settle();
    FILETIME created, exited, kernelBefore, userBefore, kernelAfter, userAfter;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernelBefore, &userBefore);
    int ticks = 0, others = 0;
    ULONGLONG start = ::GetTickCount64();
    while (::GetTickCount64() - start < 1000) {
        MSG msg;
        if (::MsgWaitForMultipleObjects(0, NULL, FALSE, 50, QS_ALLINPUT) != WAIT_OBJECT_0)
            continue;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_TIMER)
                ++ticks;
            else
                ++others;
            ::DispatchMessageW(&msg);
        }
    }
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernelAfter, &userAfter);
    auto ms = [](const FILETIME& before, const FILETIME& after) {
        ULARGE_INTEGER a, b;
        a.LowPart = before.dwLowDateTime, a.HighPart = before.dwHighDateTime;
        b.LowPart = after.dwLowDateTime, b.HighPart = after.dwHighDateTime;
        return (double)(b.QuadPart - a.QuadPart) / 10000.0;
    };
    double busy = ms(kernelBefore, kernelAfter) + ms(userBefore, userAfter);
    double elapsed = static_cast<double>(::GetTickCount64() - start);
    // The 100 ms timer ticks, never faster than its period; a loaded machine
    // may deliver fewer ticks, never more.
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, static_cast<int>(elapsed / 100.0) + 2) << elapsed << " ms";
    EXPECT_LE(others, 2);       // no painting, no posted work between the ticks
    EXPECT_LT(busy, 200.0) << "milliseconds of processor time in one idle second";
    std::printf("idle second with a hot skinned control: %d ticks, %d other messages, %.1f ms of processor time\n",
                ticks, others, busy);
}

} // namespace
