// CDatabaseSourceApp and the plug-in's DLL entry.
#include "CDatabaseSourceApp.h"
#include "AfxMessageBox.h"
#include "CADODataBase.h"

namespace {
HINSTANCE g_hModule = nullptr;
CDatabaseSourceApp g_app;
}

HINSTANCE TaviskModule() { return g_hModule; }
CDatabaseSourceApp& TaviskApp() { return g_app; }

CDatabaseSourceApp::CDatabaseSourceApp() : CWinApp("Tavisk") {}


BOOL CDatabaseSourceApp::InitInstance()
{
    wchar_t path[260] = {};
    ::GetModuleFileNameW(g_hModule, path, 260);
    CString file = CString::FromWide(path);
    int slash = file.ReverseFind('\\');
    m_strModuleFolder = file.Left(slash + 1);
    // The plug-in's name is its file's name (its message boxes' caption).
    CString name = file.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    m_strAppName = dot > 0 ? name.Left(dot) : name;
    // The base would make this name the caption of the program's own message
    // boxes; the program keeps its own.
    CString programName = AfxGetAppName();
    BOOL result = CWinApp::InitInstance();
    AfxSetAppName(programName);
    // Its settings: HKEY_CURRENT_USER\Software\Vellary\Tavisk.
    m_strProfileName = "Tavisk";
    SetRegistryKey("Vellary");
    return result;
}

void CDatabaseSourceApp::LoadDriverSettings()
{
    for (int kind = 0; kind < DRIVER_KIND_COUNT; ++kind) {
        DatabaseDriverKind driver = static_cast<DatabaseDriverKind>(kind);
        CString name = GetProfileString("ODBC Drivers", CADODataBase::DriverSettingName(driver), "");
        name.Trim();
        CADODataBase::SetDriverName(driver, name);
    }
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hModule = instance;
        ::DisableThreadLibraryCalls(instance);
        g_app.m_hInstance = instance;
        g_app.InitInstance();
    }
    return TRUE;
}
