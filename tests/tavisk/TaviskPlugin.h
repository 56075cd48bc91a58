// Tavisk.dll as the program meets it: copied into a fresh "plugin" folder,
// loaded, its entry points found by name; and the import dialog driven from
// a timer while DataBaseAccess runs it modally.
#pragma once

#include "CStringArray.h"
#include "DataSourcePlugin.h"
#include "PluginEntry.h"
#include "PluginFolder.h"
#include "ScratchFolder.h"

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

class TaviskPlugin {
public:
    TaviskPlugin()
    {
        if (m_plugins.AddShippedPlugin(L"Tavisk.dll")) m_module = LoadLibraryW(m_plugins.PathOf(L"Tavisk.dll").c_str());
        import = PluginEntry<PFN_ImportRecords>(m_module, PLUGIN_ENTRY_DATABASE_ACCESS);
        free = PluginEntry<PFN_FreeImportBlock>(m_module, PLUGIN_ENTRY_DATABASE_ACCESS_FREE);
        getName = PluginEntry<PFN_GetPluginName>(m_module, PLUGIN_ENTRY_GET_PLUGIN_NAME);
        getInfo = PluginEntry<PFN_GetInfo>(m_module, PLUGIN_ENTRY_GET_INFO);
    }
    ~TaviskPlugin()
    {
        if (m_module) FreeLibrary(m_module);
    }

    bool Loaded() const { return m_module && import && free && getName && getInfo; }
    // The plug-in's folder (with its dbAccess.ini), with the final backslash.
    CString Folder() const { return m_plugins.Path(); }
    CString IniPath() const { return Folder() + "dbAccess.ini"; }
    // A file of the test's own, outside the plug-in's folder.
    CString ScratchFile(const char* name) const { return m_scratch.File(name); }

    PFN_ImportRecords import = nullptr;
    PFN_FreeImportBlock free = nullptr;
    PFN_GetPluginName getName = nullptr;
    PFN_GetInfo getInfo = nullptr;

private:
    PluginFolder m_plugins;
    ScratchFolder m_scratch{L"vellary-tavisk-"};
    HMODULE m_module = nullptr;
};

// Drives the import dialog: the script runs once the dialog is up, inside
// its modal loop, and must end it (OK or Cancel).
namespace import_dialog {

inline std::function<void(HWND)>& Script()
{
    static std::function<void(HWND)> script;
    return script;
}

inline BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    if (IsWindowVisible(window) && std::wstring(caption) == L"DataBase Access") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

inline void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    KillTimer(nullptr, id);
    std::function<void(HWND)> script = std::move(Script());
    Script() = nullptr;
    if (script) script(dialog);
}

// Runs DataBaseAccess with the names and the script.
inline int RunImport(TaviskPlugin& plugin, const std::vector<const char*>& names, char** block, int* count,
               std::function<void(HWND)> script)
{
    CStringArray itemNames;
    for (const char* name : names) itemNames.Add(name);
    Script() = std::move(script);
    UINT_PTR timer = SetTimer(nullptr, 0, 20, OnTimer);
    int result = plugin.import(&itemNames, block, count);
    KillTimer(nullptr, timer);
    return result;
}

// Runs step once from the dialog's message loop, after what is queued now.
inline std::function<void()>& NextStep()
{
    static std::function<void()> step;
    return step;
}

inline void CALLBACK OnStepTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    std::function<void()> step = std::move(NextStep());
    NextStep() = nullptr;
    if (step) step();
}

inline void Then(std::function<void()> step)
{
    NextStep() = std::move(step);
    SetTimer(nullptr, 0, 50, OnStepTimer);
}

// A key pressed on a focused control: its messages wait in the queue for
// the dialog's loop (the dialog manager and the PreTranslateMessage chain).
inline void PressKey(HWND control, UINT key)
{
    UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    PostMessageW(control, WM_KEYDOWN, key, 1 | (scan << 16));
    PostMessageW(control, WM_KEYUP, key, 1 | (scan << 16) | 0xC0000000u);
}

inline void Click(HWND dialog, int id)
{
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// Chooses the tab as a click would: select it, then the notification.
inline void ChooseTab(HWND dialog, int index)
{
    HWND tab = GetDlgItem(dialog, 1003);
    SendMessageW(tab, TCM_SETCURSEL, index, 0);
    NMHDR header = {tab, 1003, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(dialog, WM_NOTIFY, 1003, reinterpret_cast<LPARAM>(&header));
}

// The page shown now (a visible child dialog).
inline HWND ShownPage(HWND dialog)
{
    for (HWND child = FindWindowExW(dialog, nullptr, L"#32770", nullptr); child;
         child = FindWindowExW(dialog, child, L"#32770", nullptr))
        if (IsWindowVisible(child)) return child;
    return nullptr;
}

// The page of a kind (0 Office, 1 SQL Server, 2 Oracle, 3 Sybase), known by
// the edit that only it has.
inline HWND Page(HWND dialog, int kind)
{
    for (HWND child = FindWindowExW(dialog, nullptr, L"#32770", nullptr); child;
         child = FindWindowExW(dialog, child, L"#32770", nullptr)) {
        bool file = GetDlgItem(child, 1008), database = GetDlgItem(child, 1013), service = GetDlgItem(child, 1010);
        bool server = GetDlgItem(child, 1012);
        int found = file ? 0 : database ? 1 : service ? 2 : server ? 3 : -1;
        if (found == kind) return child;
    }
    return nullptr;
}

inline void SetText(HWND page, int id, const char* text)
{
    SetWindowTextW(GetDlgItem(page, id), CString(text).ToWide().c_str());
}

inline CString Text(HWND page, int id)
{
    wchar_t buffer[512] = {};
    GetWindowTextW(GetDlgItem(page, id), buffer, 512);
    return CString::FromWide(buffer);
}

inline HWND Tree(HWND dialog) { return GetDlgItem(dialog, 1019); }

inline CString ItemText(HWND tree, HTREEITEM item)
{
    wchar_t buffer[256] = {};
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = 256;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
    return CString::FromWide(buffer);
}

// Texts of the children of parent (TVI_ROOT: the tables).
inline std::vector<CString> Children(HWND tree, HTREEITEM parent)
{
    std::vector<CString> texts;
    HTREEITEM item = parent == TVI_ROOT ? TreeView_GetRoot(tree) : TreeView_GetChild(tree, parent);
    for (; item; item = TreeView_GetNextSibling(tree, item)) texts.push_back(ItemText(tree, item));
    return texts;
}

inline HTREEITEM Find(HWND tree, HTREEITEM parent, const char* text)
{
    HTREEITEM item = parent == TVI_ROOT ? TreeView_GetRoot(tree) : TreeView_GetChild(tree, parent);
    for (; item; item = TreeView_GetNextSibling(tree, item))
        if (ItemText(tree, item) == text) return item;
    return nullptr;
}

// Selects an item as a click would (the tree notifies the dialog).
inline void Select(HWND tree, HTREEITEM item)
{
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

// Opens the association menu and picks entry index with the keys a person
// presses (index -1: Escape). The keys wait in the queue for the menu's loop.
inline void Associate(HWND dialog, int index)
{
    if (index < 0) {
        PostMessageW(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    } else {
        for (int i = 0; i <= index; ++i) PostMessageW(dialog, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 0);
    }
    Click(dialog, 1017);
}

}  // namespace import_dialog
