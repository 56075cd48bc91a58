// Resource ids of the shell's dialogs: the plug-in list, the about box and
// the configuration dialog with its general page.
#pragma once

#define IDD_ABOUTBOX          100
#define IDD_SYSCONFIG         104
#define IDD_GENERAL_PAGE      268
#define IDD_PLUGIN_LIST       32002

#define IDC_PAGE_TREE         1000
#define IDC_PAGE_AREA         1007
#define IDC_ABOUT_BANNER      1015
#define IDC_PLUGIN_CONFIGURE  1018
#define IDC_APPLY             1018
#define IDC_PLUGIN_LIST       1019
#define IDC_ABOUT_LINK2       1046
#define IDC_ABOUT_LINK1       1047
#define IDC_PLUGIN_INFO       1048
#define IDC_PLUGIN_TEST       1049
#define IDC_PAGE_HEADER       1050
#define IDC_BOTTOM_LINE       1052
#define IDC_GENERAL_FRAME     1053

#define IDR_PROGRAM_ICON      128
