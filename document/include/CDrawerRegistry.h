// CDrawerRegistry: where the items find their drawing plug-ins.
//
// The application loads the plug-ins at start-up and keeps, per drawing kind,
// a map from display name to loaded library. The items live below the
// application and must not reach up to it, so the application hands its maps
// to this registry once they are filled, and the barcode and shape items
// look their plug-ins up here. The registry only borrows the maps: the
// application owns them and the libraries, keeps both for the whole run, and
// withdraws the maps before it frees the libraries.
#pragma once

#include "CMapStringToPtr.h"
#include "CString.h"
#include "PluginEntry.h"

class CDrawerRegistry {
public:
    enum Kind { SHAPE = 0, BARCODE = 1, KIND_COUNT = 2 };

    // Publishes (or, with NULL, withdraws) the map of a kind: display name ->
    // library handle (HMODULE stored as void*).
    static void SetDrawers(Kind kind, const CMapStringToPtr* drawers);
    // The published map of a kind; NULL when none is published.
    static const CMapStringToPtr* GetDrawers(Kind kind);

    // The library filed under displayName (exact, case-sensitive); NULL when
    // there is none.
    static HMODULE FindLibrary(Kind kind, const CString& displayName);
    // The entry point entryName of that library as its declared pointer type
    // (PFN_xxx of plugin_api/); NULL when there is no such library or it
    // lacks the entry point.
    template <class Fn>
    static Fn FindEntry(Kind kind, const CString& displayName, const char* entryName)
    {
        return PluginEntry<Fn>(FindLibrary(kind, displayName), entryName);
    }

private:
    static const CMapStringToPtr* s_drawers[KIND_COUNT];
};
