// Resource and command ids of the program's main frame and application.
#pragma once

#include "BarsIds.h"   // the tool bars, the view bar and its buttons, the menu pictures

#define IDR_MAINFRAME               128   // menu, accelerators, icon, document string, main tool bar
#define IDC_PROPERTY_BAR            103   // control-bar id of the property bar

#define ID_VIEW_PROPERTYBAR         32782
#define ID_VIEW_CONTROLBAR          32789
#define ID_VIEW_LAYOUTBAR           32790
#define ID_VIEW_DATABAR             32791
#define ID_TOOLS_PLUGINS            32808
#define ID_TOOLS_SYSCONFIG          32809
#define ID_TOOLS_PICTURE_BROWSER    32812
#define ID_HELP_CONTENTS            57671
#define ID_INDICATOR_POS            59143
