// Loads Wine's spooler once, before any test or program of the environment
// (cmake/winenv.sh): the first process of a Wine session that loads the
// spooler refreshes the prefix's printer list from CUPS, and processes that
// load it at the same moment can find no printer. The list is complete when
// this program ends.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    DWORD needed = 0, count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &needed, &count);
    return 0;
}
