// Resource ids of the main window's bars: the tool bars with their bitmaps,
// the view bar and the menu pictures.
#pragma once

#define IDR_MAINFRAME_TOOLBAR 128   // the main tool bar (resource 128, shared with the main menu's id)
#define IDR_CONTROLS 129
#define IDR_LAYOUT 21207
#define IDR_DATATOOLS 21208

#define IDB_MENU_ICONS 260

#define IDD_VIEW_BAR 128
#define IDC_DESIGN_VIEW 1003
#define IDC_PRINT_VIEW 1004
#define IDC_DATA_VIEW 1005
