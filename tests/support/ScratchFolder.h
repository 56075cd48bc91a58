// A fresh temporary folder for one test, removed with its files at the end.
#pragma once

#include "CString.h"

#include <windows.h>

#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(const wchar_t* prefix = L"vellary-scratch-")
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static int counter = 0;
        m_root = std::wstring(temp) + prefix + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++counter) + L"\\";
        // Wine reuses process ids: a test process that crashed may have left
        // a folder of this name behind, whose files must not leak in here.
        RemoveTree(m_root);
        CreateDirectoryW(m_root.c_str(), nullptr);
    }
    ~ScratchFolder() { RemoveTree(m_root); }

    // The folder with its final backslash, code page 936.
    CString Path() const { return CString::FromWide(m_root.c_str()); }
    CString File(const char* name) const { return Path() + name; }

    // Removes a folder (ending with a backslash) with everything in it.
    static void RemoveTree(const std::wstring& folder)
    {
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW((folder + L"*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = data.cFileName;
                if (name == L"." || name == L"..") continue;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(folder + name + L"\\");
                else
                    DeleteFileW((folder + name).c_str());
            } while (FindNextFileW(find, &data));
            FindClose(find);
        }
        RemoveDirectoryW(folder.c_str());
    }

private:
    std::wstring m_root;
};
