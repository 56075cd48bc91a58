// The current resource module and its scoped switch.
#include "CResourceScope.h"

namespace {
HINSTANCE g_hResource = NULL;   // NULL: the program's module
}

HINSTANCE AfxGetResourceHandle()
{
    return g_hResource != NULL ? g_hResource : GetModuleHandleW(NULL);
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_hResource = hInstResource;
}

CResourceScope::CResourceScope(HINSTANCE hInstResource) : m_hPrevious(g_hResource)
{
    g_hResource = hInstResource;
}

CResourceScope::~CResourceScope()
{
    g_hResource = m_hPrevious;
}
