// Resource and command ids of the program's main frame and application.
#pragma once

#define IDR_MAINFRAME               128   // menu, accelerators, icon, document string
#define IDR_CONTROLS                129
#define IDR_LAYOUT                  21207
#define IDR_DATATOOLS               21208
#define IDB_MENU_ICONS              260

#define IDC_PROPERTY_BAR            103   // control-bar id of the property bar
#define IDC_DESIGN_VIEW             1003  // the view bar's buttons, also the view-switch commands
#define IDC_PRINT_VIEW              1004
#define IDC_DATA_VIEW               1005

#define ID_VIEW_PROPERTYBAR         32782
#define ID_VIEW_CONTROLBAR          32789
#define ID_VIEW_LAYOUTBAR           32790
#define ID_VIEW_DATABAR             32791
#define ID_TOOLS_PLUGINS            32808
#define ID_TOOLS_SYSCONFIG          32809
#define ID_TOOLS_PICTURE_BROWSER    32812
#define ID_HELP_CONTENTS            57671
#define ID_INDICATOR_POS            59143
