// The main window handle of the user-interface thread.
#include "AfxMainWnd.h"

namespace {
HWND g_mainWindow = NULL;
}

HWND AfxGetMainWndHandle() { return g_mainWindow; }
void AfxSetMainWndHandle(HWND window) { g_mainWindow = window; }
