/*
 * Holds one table of drawing libraries per kind, from display name to module handle.
 */
#include "CDrawerRegistry.h"

// The tables are borrowed, not copied, so they must outlive their use here.
const CMapStringToPtr* CDrawerRegistry::s_drawers[KIND_COUNT] = {nullptr, nullptr};

void CDrawerRegistry::SetDrawers(Kind kind, const CMapStringToPtr* drawers)
{
    if (kind >= 0 && kind < KIND_COUNT)
        s_drawers[kind] = drawers;
}

const CMapStringToPtr* CDrawerRegistry::GetDrawers(Kind kind)
{
    return (kind >= 0 && kind < KIND_COUNT) ? s_drawers[kind] : nullptr;
}

// An unknown kind, unset table or unlisted name gives null.
HMODULE CDrawerRegistry::FindLibrary(Kind kind, const CString& displayName)
{
    const CMapStringToPtr* drawers = GetDrawers(kind);
    void* library = nullptr;
    if (!drawers || !drawers->Lookup(displayName, library))
        return nullptr;
    return static_cast<HMODULE>(library);
}
