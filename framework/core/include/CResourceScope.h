// The current resource module: where dialog templates (and the other
// resources the class library loads by id) are looked up. The program's own
// module until changed; a plug-in that shows its own dialogs switches to its
// module for that time with a CResourceScope:
//
//     CResourceScope scope(g_hPluginInstance);
//     CMyDialog dialog;
//     dialog.DoModal();
#pragma once

#include "FrameworkApi.h"

FX_API HINSTANCE AfxGetResourceHandle();
// NULL goes back to the program's module.
FX_API void AfxSetResourceHandle(HINSTANCE hInstResource);

// Makes hInstResource the current resource module while it lives, then puts
// the previous one back (scopes nest).
class FX_API CResourceScope {
public:
    explicit CResourceScope(HINSTANCE hInstResource);
    ~CResourceScope();

private:
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;
    HINSTANCE m_hPrevious;
};
