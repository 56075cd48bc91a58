// The main window handle of the user-interface thread and the owner of new
// modal windows.
#include "AfxMainWnd.h"

#include <algorithm>
#include <vector>

namespace {
HWND g_mainWindow = NULL;

std::vector<HWND>& ModalWindows()
{
    thread_local std::vector<HWND> windows;
    return windows;
}

HWND TopLevel(HWND hWnd)
{
    while (hWnd != NULL && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) && ::GetParent(hWnd) != NULL)
        hWnd = ::GetParent(hWnd);
    return hWnd;
}
} // namespace

HWND AfxGetMainWndHandle() { return g_mainWindow; }
void AfxSetMainWndHandle(HWND window) { g_mainWindow = window; }

HWND AfxGetModalOwner(HWND candidate)
{
    HWND hWnd = candidate != NULL ? candidate : g_mainWindow;
    if (hWnd != NULL && !::IsWindow(hWnd))
        hWnd = NULL;
    hWnd = TopLevel(hWnd);
    if (hWnd != NULL && ::IsWindowEnabled(hWnd))
        return hWnd;
    const std::vector<HWND>& modal = ModalWindows();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
        if (::IsWindow(*it) && ::IsWindowVisible(*it) && ::IsWindowEnabled(*it))
            return *it;
    return hWnd;
}

void AfxPushModalWindow(HWND window) { ModalWindows().push_back(window); }

void AfxPopModalWindow(HWND window)
{
    std::vector<HWND>& modal = ModalWindows();
    auto it = std::find(modal.rbegin(), modal.rend(), window);
    if (it != modal.rend())
        modal.erase(std::next(it).base());
}
