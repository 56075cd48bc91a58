// Saves a part of the X display as BUILD/screenshots/NAME.png for a person to
// look at: xwd of the display, cropped by ImageMagick, run through the host's
// shell (Wine starts Unix programs given by their Unix path).
#pragma once

#include "CString.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class ScreenShot {
public:
    enum Result { kSaved, kNoDisplay, kNoShell, kFailed };

    // The screen rectangle (x, y, width, height) into NAME.png; detail says
    // where the file or the log went.
    static Result Save(const char* name, int x, int y, int width, int height, std::string* detail)
    {
        const char* build = std::getenv("VELLARY_BUILD");
        const char* display = std::getenv("DISPLAY");
        if (build == NULL || display == NULL || *display == '\0')
            return kNoDisplay;
        std::string folder = std::string(build) + "/screenshots";
        std::string file = folder + "/" + name + ".png";
        std::string done = folder + "/" + name + ".done";
        std::string log = folder + "/" + name + ".log";
        *detail = file;
        ::DeleteFileW(HostPath(done).c_str());
        char crop[64];
        std::snprintf(crop, sizeof(crop), "%dx%d+%d+%d", width, height, x, y);
        // xwd gives up when a window of another program goes away while it reads
        // the screen: a few tries. The marker file is empty when one succeeded.
        std::string capture = "xwd -root -silent -display " + std::string(display) + " | convert xwd:- -crop " + crop +
                              " +repage png:'" + file + ".tmp' && mv '" + file + ".tmp' '" + file + "'";
        std::string command = "mkdir -p '" + folder + "'; rm -f '" + done + ".tmp'; ok=; for try in 1 2 3 4 5; do (" +
                              capture + ") 2>'" + log + "' && ok=1 && break; sleep 0.3; done; " +
                              "[ x$ok = x1 ] || echo failed >'" + done + ".tmp'; touch '" + done + ".tmp'; mv '" +
                              done + ".tmp' '" + done + "'";
        if (!StartHostShell(command))
            return kNoShell;
        long long status = WaitForFile(HostPath(done), 20000);
        if (status < 0)
            return kNoShell;
        ::DeleteFileW(HostPath(done).c_str());
        if (status != 0) {
            *detail = log;
            return kFailed;
        }
        return WaitForFile(HostPath(file), 1000) > 0 ? kSaved : kFailed;
    }

    // The size of a saved file, or -1.
    static long long FileSize(const std::string& unixPath) { return WaitForFile(HostPath(unixPath), 1000); }

private:
    // The command must not hold double quotes.
    static bool StartHostShell(const std::string& command)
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
    static std::wstring HostPath(const std::string& unixPath)
    {
        std::wstring path = L"Z:" + CString(unixPath.c_str()).ToWide();
        for (wchar_t& ch : path)
            if (ch == L'/')
                ch = L'\\';
        return path;
    }

    // Waits (painting meanwhile) until the file exists; its size, or -1.
    static long long WaitForFile(const std::wstring& path, DWORD timeoutMs)
    {
        DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < timeoutMs) {
            WIN32_FILE_ATTRIBUTE_DATA data;
            if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
                return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
            MSG msg;
            while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            ::Sleep(50);
        }
        return -1;
    }
};
