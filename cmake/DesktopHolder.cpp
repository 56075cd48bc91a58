// Holds Wine's desktop for the test and run environments (cmake/winenv.sh):
// Wine starts its desktop process with the first program that uses windows
// and ends it with the last, so without a holder every program start pays for
// it. This program opens the desktop and waits until it is ended.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    GetDesktopWindow();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
}
