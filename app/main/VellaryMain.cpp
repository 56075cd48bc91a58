// The program's entry: the one application object runs.
#include "CVellaryApp.h"

CVellaryApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    return AfxWinMain(instance, previous, commandLine, show);
}
