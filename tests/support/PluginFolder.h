// A real "plugin" folder in a fresh temporary folder, filled by a test with
// the test plug-ins (built into the program folder's testplugins\), with the
// plug-ins that ship with the program (its plugin\), with
// files that only look like libraries, and with folders. Removed with
// everything in it when the test ends.
#pragma once

#include "CString.h"
#include "ScratchFolder.h"

#include <windows.h>

#include <string>

class PluginFolder {
public:
    PluginFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static int counter = 0;
        m_root = std::wstring(temp) + L"vellary-plugins-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(++counter) + L"\\";
        // A folder left by a crashed test process of the same (reused) id
        // would add its libraries to this test's.
        ScratchFolder::RemoveTree(m_root);
        CreateDirectoryW(m_root.c_str(), nullptr);
        CreateDirectoryW((m_root + L"plugin").c_str(), nullptr);
    }
    ~PluginFolder() { ScratchFolder::RemoveTree(m_root); }

    // The folder the host scans, ending with a backslash.
    CString Path() const { return CString::FromWide((m_root + L"plugin\\").c_str()); }
    // A folder that does not exist.
    CString MissingPath() const { return CString::FromWide((m_root + L"none\\").c_str()); }

    // Copies the test plug-in built as builtName into the folder as fileName.
    bool AddPlugin(const wchar_t* builtName, const wchar_t* fileName)
    {
        return CopyFileW((ProgramFolder() + L"testplugins\\" + builtName).c_str(),
                         (m_root + L"plugin\\" + fileName).c_str(), FALSE) != 0;
    }
    // Copies a plug-in that ships with the program (the program folder's
    // plugin\) into the folder.
    bool AddShippedPlugin(const wchar_t* fileName)
    {
        return CopyFileW((ProgramFolder() + L"plugin\\" + fileName).c_str(),
                         (m_root + L"plugin\\" + fileName).c_str(), FALSE) != 0;
    }
    // The Windows path of a file in the folder.
    std::wstring PathOf(const wchar_t* fileName) const { return m_root + L"plugin\\" + fileName; }
    bool AddFile(const wchar_t* fileName, const std::string& bytes)
    {
        HANDLE file = CreateFileW((m_root + L"plugin\\" + fileName).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        return written == bytes.size();
    }
    // Writes a data file beside the "plugin" folder; its code page 936 path.
    CString WriteDataFile(const char* name, const std::string& bytes)
    {
        std::wstring path = m_root + CString(name).ToWide();
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            CloseHandle(file);
        }
        return CString::FromWide(path.c_str());
    }
    bool AddFolder(const wchar_t* name)
    {
        return CreateDirectoryW((m_root + L"plugin\\" + name).c_str(), nullptr) != 0;
    }

    static std::wstring ProgramFolder()
    {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring file(path, length);
        return file.substr(0, file.find_last_of(L'\\') + 1);
    }

private:
    std::wstring m_root;
};
