// An untouched program is idle: the main window as the program starts it, in
// the program's own message loop (CWinApp::Run), with the mouse at rest over
// the design view. The skin's hover timer keeps ticking (the view bar is
// skinned and lives as long as the program), but its ticks are no activity:
// they run no idle update of the bars, and the process uses a small share of
// one core. The share is the process's own CPU time (GetProcessTimes), so a
// busy machine does not decide the result; the bound is generous.
#include "CFlatSkin.h"
#include "CView.h"
#include "FrameworkIds.h"
#include "ProgramHost.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// What the loop did: idle updates that reached the status bar, hover ticks.
struct LoopWatch {
    static HHOOK callHook, getHook;
    static HWND statusBar;
    static int idleUpdates, ticks;

    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message->hwnd == statusBar && message->message == WM_IDLEUPDATECMDUI)
            ++idleUpdates;
        return ::CallNextHookEx(callHook, code, wParam, lParam);
    }
    static LRESULT CALLBACK Got(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && wParam == PM_REMOVE &&
            CFlatSkin::GetInstance()->IsHoverTick(reinterpret_cast<const MSG*>(lParam)))
            ++ticks;
        return ::CallNextHookEx(getHook, code, wParam, lParam);
    }
};
HHOOK LoopWatch::callHook = nullptr;
HHOOK LoopWatch::getHook = nullptr;
HWND LoopWatch::statusBar = nullptr;
int LoopWatch::idleUpdates = 0;
int LoopWatch::ticks = 0;

TEST(IdleProgramWindowTest, AnUntouchedMainWindowRunsNoIdleUpdatesAndUsesLittleOfACore)
{
    ProgramHost program;
    ASSERT_TRUE(program.Started());
    CMainFrame* frame = program.frame;
    ASSERT_NE(CFlatSkin::GetInstance()->m_timerId, 0u) << "the hover timer runs for the view bar";
    CRect view;
    frame->GetActiveView()->GetWindowRect(&view);
    ::SetCursorPos(view.CenterPoint().x, view.CenterPoint().y);
    ProgramHost::Pump();

    LoopWatch::statusBar = frame->m_wndStatusBar.m_hWnd;
    LoopWatch::idleUpdates = 0;
    LoopWatch::ticks = 0;
    LoopWatch::callHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &LoopWatch::Sent, nullptr, ::GetCurrentThreadId());
    LoopWatch::getHook = ::SetWindowsHookExW(WH_GETMESSAGE, &LoopWatch::Got, nullptr, ::GetCurrentThreadId());
    DWORD start = ::GetTickCount();
    double cpuBefore = ProgramHost::CpuSeconds();
    program.RunLoopFor(10);
    double cpu = ProgramHost::CpuSeconds() - cpuBefore;
    double wall = (::GetTickCount() - start) / 1000.0;
    ::UnhookWindowsHookEx(LoopWatch::callHook);
    ::UnhookWindowsHookEx(LoopWatch::getHook);

    double share = 100.0 * cpu / wall;
    std::printf("idle main window: %d hover ticks, %d idle updates, %.3f s of CPU in %.1f s (%.2f %% of a core)\n",
                LoopWatch::ticks, LoopWatch::idleUpdates, cpu, wall, share);
    // The timer ticked all along (a loaded machine may drop some ticks).
    EXPECT_GE(LoopWatch::ticks, 20);
    // One idle period at the start of the loop, one after the quit timer.
    EXPECT_LE(LoopWatch::idleUpdates, 3);
    EXPECT_LT(share, 2.0);
}

} // namespace
