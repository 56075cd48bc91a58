// Ids of the class library's printing: the print commands, the printing
// dialog shown while a run goes to the printer, and the print preview's bar.
// The templates are in the program's resources (resources/Print.rc).
#pragma once

#ifndef ID_FILE_PRINT_SETUP
#define ID_FILE_PRINT_SETUP    0xE106
#endif
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT          0xE107
#endif
#ifndef ID_FILE_PRINT_DIRECT
#define ID_FILE_PRINT_DIRECT   0xE108
#endif
#ifndef ID_FILE_PRINT_PREVIEW
#define ID_FILE_PRINT_PREVIEW  0xE109
#endif

// The printing dialog: document, printer and page being printed; Cancel ends the run.
#define IDD_PRINTING           31000
#define IDC_PRINTING_DOCUMENT  31001
#define IDC_PRINTING_PRINTER   31002
#define IDC_PRINTING_PAGE      31003

// The print preview's bar and its commands.
#define IDD_PREVIEW_BAR        31010
#define ID_PREVIEW_PRINT       0xE304
#define ID_PREVIEW_NEXT        0xE302
#define ID_PREVIEW_PREV        0xE303
#define ID_PREVIEW_NUMPAGE     0xE301
#define ID_PREVIEW_CLOSE       0xE300
#define IDC_PREVIEW_PAGE       31011
