// Resource ids of the text-file plug-in (Ostrel.rc and its code).
#pragma once

#define IDS_PLUGIN_INFO 1
#define IDS_PLUGIN_NAME 2

#define IDD_TEXT_IMPORT 1000
#define IDD_TEXT_PREVIEW 1002

// Controls of IDD_TEXT_IMPORT. The path box and the field tree share 1000;
// only the tree sends notifications.
#define IDC_TEXT_FILE_PATH 1000
#define IDC_TEXT_FIELD_TREE 1000
#define IDC_TEXT_BROWSE 1001
#define IDC_TEXT_SEPARATOR 1002
#define IDC_TEXT_TREE_FRAME 1009
#define IDC_TEXT_GRID_FRAME 1010
#define IDC_TEXT_READ_FILE 1012
#define IDC_TEXT_PREVIEW 1013
#define IDC_GRID 13090

// Control of IDD_TEXT_PREVIEW.
#define IDC_TEXT_PREVIEW_CONTENT 1000
