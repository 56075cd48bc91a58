// The one typed lookup of plug-in entry points. The pointer types come from
// the declarations themselves (decltype in PluginCall.h, DrawingPlugin.h and
// DataSourcePlugin.h), so a caller never spells a cast:
//
//     PFN_ShapeDraw draw = PluginEntry<PFN_ShapeDraw>(library, PLUGIN_ENTRY_SHAPE_DRAW);
#pragma once

#include <windows.h>

// The export name of library as the pointer type Fn; NULL for a NULL library
// or a missing export.
template <class Fn>
inline Fn PluginEntry(HMODULE library, const char* name)
{
    static_assert(sizeof(Fn) == sizeof(FARPROC), "an entry point is a function pointer");
    if (library == NULL || name == nullptr) return nullptr;
    // The loader hands out every export as FARPROC; this is the one place
    // that turns it into its declared type.
    FARPROC entry = ::GetProcAddress(library, name);
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(entry));
}
