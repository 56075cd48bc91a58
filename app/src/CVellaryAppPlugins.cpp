// CVellaryApp: the plug-in host.
#include "CVellaryApp.h"
#include "CDrawerRegistry.h"
#include "CPluginLibraries.h"
#include "DrawingPlugin.h"
#include "PluginEntry.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kLoadFailed[] = "LoadFailed";

// Marker exports in the order they are tested, with the map each files into.
struct DrawerExport {
    const char* entry;
    CMapStringToPtr CVellaryApp::*map;
};
const DrawerExport kDrawerExports[] = {
    {PLUGIN_ENTRY_SHAPE_DRAW, &CVellaryApp::m_shapeDrawers},
    {PLUGIN_ENTRY_TEXT_DRAW, &CVellaryApp::m_textDrawers},
    {PLUGIN_ENTRY_BARCODE_DRAW, &CVellaryApp::m_barcodeDrawers},
    {PLUGIN_ENTRY_PIC_DRAW, &CVellaryApp::m_picDrawers},
};

// The program file's full name; grows the buffer for names longer than
// MAX_PATH rather than working with a truncated folder.
std::wstring ProgramFileName()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return std::wstring();
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        if (buffer.size() >= 32768)
            return std::wstring();
        buffer.resize(buffer.size() * 2);
    }
}

// The display name from GetPluginName: the buffer is zeroed first and always
// ends with a terminator, whatever the plug-in writes into it.
CString QueryPluginName(PFN_GetPluginName getPluginName)
{
    char buffer[PLUGIN_TEXT_BUFFER_SIZE];
    std::memset(buffer, 0, sizeof(buffer));
    getPluginName(buffer, PLUGIN_TEXT_BUFFER_SIZE);
    buffer[PLUGIN_TEXT_BUFFER_SIZE - 1] = '\0';
    return CString(buffer);
}

} // namespace

void CVellaryApp::InitPluginFolders()
{
    std::wstring file = ProgramFileName();
    size_t slash = file.find_last_of(L'\\');
    m_programFolder = CString::FromWide(file.c_str(), slash == std::wstring::npos ? 0 : static_cast<int>(slash + 1));
    m_pluginFolder = m_programFolder + "plugin\\";
}

BOOL CVellaryApp::ScanPluginFolder()
{
    std::wstring pattern = (m_pluginFolder + "*.dll").ToWide();
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return TRUE;
    do {
        if (std::wcscmp(found.cFileName, L".") == 0 || std::wcscmp(found.cFileName, L"..") == 0)
            continue;
        m_pluginModules.SetAt(CString::FromWide(found.cFileName), nullptr);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return TRUE;
}

BOOL CVellaryApp::LoadPlugins()
{
    // The file names first, in the map's own order: the handles are written
    // back into the same map while the files are processed.
    std::vector<CString> files;
    for (POSITION pos = m_pluginModules.GetStartPosition(); pos;) {
        CString file;
        void* module;
        m_pluginModules.GetNextAssoc(pos, file, module);
        files.push_back(file);
    }

    // A file that is no library must not bring up a system error box.
    DWORD previousMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    for (const CString& file : files) {
        HMODULE library = LoadLibraryW((m_pluginFolder + file).ToWide().c_str());
        if (!library) {
            m_loadFailed.SetAt(file, kLoadFailed);
            continue;
        }
        PFN_GetPluginName getPluginName = PluginEntry<PFN_GetPluginName>(library, PLUGIN_ENTRY_GET_PLUGIN_NAME);
        if (getPluginName) {
            CString displayName = QueryPluginName(getPluginName);
            m_pluginNames.SetAt(file, displayName);
            for (const DrawerExport& drawer : kDrawerExports) {
                if (GetProcAddress(library, drawer.entry))
                    (this->*drawer.map).SetAt(displayName, library);
            }
        }
        m_pluginModules.SetAt(file, library);
    }
    SetThreadErrorMode(previousMode, nullptr);

    CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, &m_shapeDrawers);
    CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, &m_barcodeDrawers);
    CPluginLibraries::SetModules(&m_pluginModules);
    return TRUE;
}

void CVellaryApp::FreePlugins()
{
    if (CDrawerRegistry::GetDrawers(CDrawerRegistry::SHAPE) == &m_shapeDrawers)
        CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, nullptr);
    if (CDrawerRegistry::GetDrawers(CDrawerRegistry::BARCODE) == &m_barcodeDrawers)
        CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, nullptr);
    if (CPluginLibraries::GetModules() == &m_pluginModules)
        CPluginLibraries::SetModules(nullptr);
    for (POSITION pos = m_pluginModules.GetStartPosition(); pos;) {
        CString file;
        void* module;
        m_pluginModules.GetNextAssoc(pos, file, module);
        if (module)
            FreeLibrary(static_cast<HMODULE>(module));
    }
    // The handles are gone: nothing may find them any more.
    m_pluginModules.RemoveAll();
    m_shapeDrawers.RemoveAll();
    m_picDrawers.RemoveAll();
    m_textDrawers.RemoveAll();
    m_barcodeDrawers.RemoveAll();
}
