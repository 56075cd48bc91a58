// The window that the program's user-interface thread treats as its main
// window, and the owner that a new modal window (a dialog, a message box, a
// file, font or colour dialog) takes: the window in front.
#pragma once

#include "FrameworkApi.h"

#include <windows.h>

FX_API HWND AfxGetMainWndHandle();
FX_API void AfxSetMainWndHandle(HWND window);

// The owner for a new modal window asked for with candidate (NULL: the main
// window), as a top-level window. When that window cannot take input because
// a running modal loop disabled it, the innermost modal dialog of this thread
// that can owns the new window instead, so that it blocks what is in front
// and never re-enables what a running modal loop disabled.
FX_API HWND AfxGetModalOwner(HWND candidate);

// The modal dialogs running on this thread, innermost last (CDialog::DoModal).
FX_API void AfxPushModalWindow(HWND window);
FX_API void AfxPopModalWindow(HWND window);
