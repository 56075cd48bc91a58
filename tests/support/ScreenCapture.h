// Saves a part of the X display as BUILD/screenshots/NAME.png for a person to
// look at: xwd of the whole display, cropped by ImageMagick, run by a host
// shell that Wine starts. Gives an empty text on success, else why not.
#pragma once

#include "CString.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace screen_capture {

// Starts a shell command line of the host system (Wine starts Unix programs
// given by their Unix path; their process cannot be waited for). The command
// must not hold double quotes.
inline bool StartHostShell(const std::string& command)
{
    std::wstring line = L"/bin/sh -c \"" + CString(command.c_str()).ToWide() + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcessW(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return false;
    if (pi.hProcess != NULL)
        ::CloseHandle(pi.hProcess);
    if (pi.hThread != NULL)
        ::CloseHandle(pi.hThread);
    return true;
}

// The Windows name of a Unix path (Wine's drive Z: is the Unix root).
inline std::wstring HostPath(const std::string& unixPath)
{
    std::wstring path = L"Z:" + CString(unixPath.c_str()).ToWide();
    for (wchar_t& ch : path)
        if (ch == L'/')
            ch = L'\\';
    return path;
}

inline void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Waits (pumping messages meanwhile) until the file exists; its size, or -1.
inline long long WaitForFile(const std::wstring& path, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < timeoutMs) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
            return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        PumpMessages();
        ::Sleep(50);
    }
    return -1;
}

// Whether screenshots can be taken here at all (a build folder and a display).
inline bool Available()
{
    const char* build = std::getenv("VELLARY_BUILD");
    const char* display = std::getenv("DISPLAY");
    return build != NULL && display != NULL && *display != '\0';
}

// Saves the screen rectangle as BUILD/screenshots/NAME.png.
inline std::string Save(const char* name, const RECT& area)
{
    if (!Available())
        return "no build folder or X display";
    std::string folder = std::string(std::getenv("VELLARY_BUILD")) + "/screenshots";
    std::string file = folder + "/" + name + ".png";
    std::string done = folder + "/" + name + ".done";
    std::string log = folder + "/" + name + ".log";
    ::DeleteFileW(HostPath(done).c_str());
    char crop[64];
    std::snprintf(crop, sizeof(crop), "%ldx%ld+%ld+%ld", area.right - area.left, area.bottom - area.top,
                  area.left, area.top);
    // xwd gives up when a window of another program goes away while it reads
    // the screen: a few tries. The marker file is empty when one succeeded.
    std::string capture = "xwd -root -silent -display " + std::string(std::getenv("DISPLAY")) +
                          " | convert xwd:- -crop " + crop + " +repage png:'" + file + ".tmp' && mv '" + file +
                          ".tmp' '" + file + "'";
    std::string command = "mkdir -p '" + folder + "'; rm -f '" + done + ".tmp'; ok=; for try in 1 2 3 4 5; do (" +
                          capture + ") 2>'" + log + "' && ok=1 && break; sleep 0.3; done; " +
                          "[ x$ok = x1 ] || echo failed >'" + done + ".tmp'; touch '" + done + ".tmp'; mv '" +
                          done + ".tmp' '" + done + "'";
    ::GdiFlush();
    PumpMessages();
    if (!StartHostShell(command))
        return "no host shell";
    long long status = WaitForFile(HostPath(done), 20000);
    if (status < 0)
        return "the host shell did not run";
    ::DeleteFileW(HostPath(done).c_str());
    if (status != 0)
        return "xwd or convert failed: see " + log;
    // A two-colour picture compresses to a few hundred bytes: only no bytes is empty.
    if (WaitForFile(HostPath(file), 1000) <= 0)
        return "the picture is empty";
    return std::string();
}

// Saves a window's rectangle on the screen, with a margin around it.
inline std::string SaveWindow(const char* name, HWND window, int margin = 8)
{
    RECT area;
    ::GetWindowRect(window, &area);
    ::InflateRect(&area, margin, margin);
    if (area.left < 0) area.left = 0;
    if (area.top < 0) area.top = 0;
    return Save(name, area);
}

} // namespace screen_capture
