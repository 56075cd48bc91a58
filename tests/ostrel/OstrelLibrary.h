// The text-file plug-in as the program meets it: the shipped Ostrel.dll
// copied into a real "plugin" folder and loaded from there, its entry points
// found by name.
#pragma once

#include "DataSourcePlugin.h"
#include "PluginEntry.h"
#include "PluginFolder.h"

class OstrelLibrary {
public:
    OstrelLibrary()
    {
        if (folder.AddShippedPlugin(L"Ostrel.dll"))
            module = ::LoadLibraryW(folder.PathOf(L"Ostrel.dll").c_str());
        importRecords = PluginEntry<PFN_ImportRecords>(module, PLUGIN_ENTRY_OSTREL);
        freeBlock = PluginEntry<PFN_FreeImportBlock>(module, PLUGIN_ENTRY_OSTREL_FREE);
        getPluginName = PluginEntry<PFN_GetPluginName>(module, PLUGIN_ENTRY_GET_PLUGIN_NAME);
        getInfo = PluginEntry<PFN_GetInfo>(module, PLUGIN_ENTRY_GET_INFO);
    }
    ~OstrelLibrary()
    {
        if (module != NULL)
            ::FreeLibrary(module);
    }

    PluginFolder folder;
    HMODULE module = NULL;
    PFN_ImportRecords importRecords = nullptr;
    PFN_FreeImportBlock freeBlock = nullptr;
    PFN_GetPluginName getPluginName = nullptr;
    PFN_GetInfo getInfo = nullptr;
};
