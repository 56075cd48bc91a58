// The window that the program's user-interface thread treats as its main
// window (the owner of message boxes). NULL until the program sets it.
#pragma once

#include "FrameworkApi.h"

FX_API HWND AfxGetMainWndHandle();
FX_API void AfxSetMainWndHandle(HWND window);
