// The program started in this process as it starts itself (the application
// object's start-up with an empty command line, message boxes answered OK),
// for tests and benchmarks of the main window; and the process's own CPU time.
#pragma once

#include "AfxMessageBox.h"
#include "CMainFrame.h"
#include "CVellaryApp.h"

#include <windows.h>

class ProgramHost {
public:
    ProgramHost() : m_previousBox(AfxSetMessageBoxHook(&AnswerOk))
    {
        CStringArray none;
        app.SetArguments(none);
        m_started = app.InitInstance() != FALSE;
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        Pump();
    }
    ~ProgramHost()
    {
        if (app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd())
            app.m_pMainWnd->DestroyWindow();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
        AfxSetMessageBoxHook(m_previousBox);
    }
    bool Started() const { return m_started && frame != nullptr; }

    static void Pump()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // User and kernel time of this process so far.
    static double CpuSeconds()
    {
        FILETIME created, ended, kernel, user;
        ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
        ULARGE_INTEGER k, u;
        k.LowPart = kernel.dwLowDateTime;
        k.HighPart = kernel.dwHighDateTime;
        u.LowPart = user.dwLowDateTime;
        u.HighPart = user.dwHighDateTime;
        return (k.QuadPart + u.QuadPart) / 1e7;
    }
    // Runs the program's own message loop (CWinApp::Run) for seconds.
    void RunLoopFor(DWORD seconds)
    {
        ::SetTimer(nullptr, 0, seconds * 1000, &EndLoop);
        app.Run();
    }

    CVellaryApp app;
    CMainFrame* frame = nullptr;

private:
    static int AnswerOk(const CString&, UINT) { return IDOK; }
    static void CALLBACK EndLoop(HWND, UINT, UINT_PTR timer, DWORD)
    {
        ::KillTimer(nullptr, timer);
        ::PostQuitMessage(0);
    }
    AFX_MESSAGEBOX_HOOK m_previousBox;
    bool m_started = false;
};
