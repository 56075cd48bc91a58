// Command ids of the class library's standard commands.
#pragma once

#define ID_FILE_NEW        0xE100
#define ID_FILE_OPEN       0xE101
#define ID_FILE_CLOSE      0xE102
#define ID_FILE_SAVE       0xE103
#define ID_FILE_SAVE_AS    0xE104   // 57604

// Child-window ids of a frame's parts. Control bars take ids from
// AFX_IDW_CONTROLBAR_FIRST; the view (the first pane) takes AFX_IDW_PANE_FIRST.
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST  0xE8FF
#define AFX_IDW_TOOLBAR          0xE800   // the first tool bar; also the main tool bar's toggle command
#define AFX_IDW_STATUS_BAR       0xE801   // also the status bar's toggle command
#define AFX_IDW_PREVIEW_BAR      0xE802
#define AFX_IDW_RESIZE_BAR       0xE803
#define AFX_IDW_REBAR            0xE804
#define AFX_IDW_DIALOGBAR        0xE805
#define AFX_IDW_DOCKBAR_TOP      0xE81B
#define AFX_IDW_DOCKBAR_LEFT     0xE81C
#define AFX_IDW_DOCKBAR_RIGHT    0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM   0xE81E
#define AFX_IDW_DOCKBAR_FLOAT    0xE81F
#define AFX_IDW_PANE_FIRST       0xE900
#define AFX_IDW_PANE_LAST        0xE9FF
