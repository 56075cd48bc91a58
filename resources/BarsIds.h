// Resource ids of the main window's bars: the tool bars with their bitmaps,
// the view bar and the menu pictures.
#pragma once

#define IDR_MAINFRAME_TOOLBAR 128   // the main tool bar (resource 128, shared with the main menu's id)
#define IDR_CONTROLS 129
#define IDR_LAYOUT 21207
#define IDR_DATATOOLS 21208

#define IDB_MENU_ICONS 260
// The commands of the pictures of IDB_MENU_ICONS, in the bitmap's order:
//     const UINT ids[] = { MENU_PICTURE_COMMANDS };
#define MENU_PICTURE_COMMANDS                                                                             \
    57600, 57601, 57603, 57635, 57634, 57637, 57607, 57664, 57648, 57650, 57651, 57652, 59648, 59649,     \
        57606, 57604, 57644, 57643, 57665, 57636, 57602, 57612, 57671, 43715, 43716, 43717, 43718, 43720, \
        43719, 43721, 43722, 43723, 43724, 43725, 43727, 43726, 43728

#define IDD_VIEW_BAR 128
#define IDC_DESIGN_VIEW 1003
#define IDC_PRINT_VIEW 1004
#define IDC_DATA_VIEW 1005
