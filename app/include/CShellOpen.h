// CShellOpen: asks the shell to "open" a file, a program or a link (the help
// file, the picture browser, the about box's mail links) and answers the
// shell's result (above 32: success). Tests set a hook in its place so that
// nothing is started.
#pragma once

#include "CString.h"

class CShellOpen {
public:
    typedef INT_PTR (*Hook)(HWND parent, const CString& file, const CString& parameters, int show);

    static INT_PTR Open(HWND parent, const char* file, const char* parameters, int show);
    // Returns the previous hook; NULL restores the shell.
    static Hook SetHook(Hook hook);

private:
    static Hook s_hook;
};
