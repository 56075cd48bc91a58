// CShellOpen: the shell's "open" request.
#include "CShellOpen.h"

#include <shellapi.h>

// Hands an open request to the installed hook if there is one, and otherwise to ShellExecuteW with
// the texts converted to wide strings.
CShellOpen::Hook CShellOpen::s_hook = nullptr;

INT_PTR CShellOpen::Open(HWND parent, const char* file, const char* parameters, int show)
{
    CString fileText(file), parameterText(parameters ? parameters : "");
    if (s_hook)
        return s_hook(parent, fileText, parameterText, show);
    std::wstring wideFile = fileText.ToWide(), wideParameters = parameterText.ToWide();
    return reinterpret_cast<INT_PTR>(::ShellExecuteW(parent, L"open", wideFile.c_str(),
                                                     parameters ? wideParameters.c_str() : nullptr, nullptr, show));
}

// Returns the previous hook so that the caller can put it back; nullptr switches back to
// ShellExecuteW.
CShellOpen::Hook CShellOpen::SetHook(Hook hook)
{
    Hook previous = s_hook;
    s_hook = hook;
    return previous;
}
