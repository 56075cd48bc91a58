// CPluginLibraries: the borrowed map of loaded plug-in files.
#include "CPluginLibraries.h"

// Answers plug-in lookups by file name from a map that SetModules lends; before that call, or for
// a name the map lacks, Find gives null.
const CMapStringToPtr* CPluginLibraries::s_modules = nullptr;

void CPluginLibraries::SetModules(const CMapStringToPtr* modules)
{
    s_modules = modules;
}

const CMapStringToPtr* CPluginLibraries::GetModules()
{
    return s_modules;
}

HMODULE CPluginLibraries::Find(const CString& fileName)
{
    void* library = nullptr;
    if (s_modules == nullptr || !s_modules->Lookup(fileName, library))
        return nullptr;
    return static_cast<HMODULE>(library);
}
