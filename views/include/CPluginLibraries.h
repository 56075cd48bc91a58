// CPluginLibraries: where the data view finds the data-source plug-ins.
//
// The application loads every library of its "plugin\" folder at start-up
// and keeps the map from file name to library. The views live below the
// application and must not reach up to it, so the application publishes that
// map here once it is filled, and the data view's import commands look
// "Ostrel.dll" and "Tavisk.dll" up through it at every use. The registry only
// borrows the map; the application withdraws it before it frees the libraries.
#pragma once

#include "CMapStringToPtr.h"
#include "CString.h"

#include <windows.h>

class CPluginLibraries {
public:
    // Publishes (or, with nullptr, withdraws) the map: file name -> HMODULE.
    static void SetModules(const CMapStringToPtr* modules);
    static const CMapStringToPtr* GetModules();
    // The library loaded under fileName (exact, case-sensitive); nullptr when
    // there is none or it failed to load.
    static HMODULE Find(const CString& fileName);

private:
    static const CMapStringToPtr* s_modules;
};
