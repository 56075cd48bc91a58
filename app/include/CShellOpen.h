// CShellOpen: asks the shell to "open" a file or start a program (the help
// file, the picture browser). The result is not examined. Tests set a hook
// in its place so that nothing is started.
#pragma once

#include "CString.h"

class CShellOpen {
public:
    typedef void (*Hook)(HWND parent, const CString& file, const CString& parameters, int show);

    static void Open(HWND parent, const char* file, const char* parameters, int show);
    // Returns the previous hook; NULL restores the shell.
    static Hook SetHook(Hook hook);

private:
    static Hook s_hook;
};
