// AfxMessageBox: the program's message box, and the application name that is
// its caption.
#pragma once

#include "CString.h"

// Shows text (code page 936) in a message box owned by the main window
// (AfxGetMainWndHandle) with the application's name as caption, and returns
// the button pressed (IDOK, IDCANCEL, ...). type takes the MB_ flags.
FX_API int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Test seam: while a hook is set, AfxMessageBox calls it instead of showing a
// box and returns its result. Returns the previous hook; pass NULL to restore
// the real message box.
typedef int (*AFX_MESSAGEBOX_HOOK)(const CString& text, UINT type);
FX_API AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK hook);

// The application's name, used as the caption of message boxes ("Vellary"
// until set).
FX_API void AfxSetAppName(const char* name);
FX_API CString AfxGetAppName();
