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

// Standard commands of the application, document, view and frame.
#define ID_FILE_PRINT_SETUP    0xE106   // 57606
#define ID_FILE_PRINT          0xE107   // 57607
#define ID_FILE_PRINT_DIRECT   0xE108   // 57608: print without the print dialog (/p, /pt)
#define ID_FILE_PRINT_PREVIEW  0xE109   // 57609
#define ID_FILE_MRU_FILE1      0xE110   // 57616: the recent-file list, one id per entry
#define ID_FILE_MRU_FILE4      0xE113
#define ID_FILE_MRU_LAST       0xE11F
#define ID_EDIT_COPY           0xE122   // 57634
#define ID_EDIT_CUT            0xE123   // 57635
#define ID_EDIT_PASTE          0xE125   // 57637
#define ID_EDIT_UNDO           0xE12B   // 57643
#define ID_EDIT_REDO           0xE12C   // 57644
#define ID_APP_ABOUT           0xE140   // 57664
#define ID_APP_EXIT            0xE141   // 57665
#define ID_DEFAULT_HELP        0xE147   // 57671
#define ID_NEXT_PANE           0xE150   // 57680
#define ID_PREV_PANE           0xE151   // 57681
#define ID_VIEW_TOOLBAR        AFX_IDW_TOOLBAR
#define ID_VIEW_STATUS_BAR     AFX_IDW_STATUS_BAR

// Status-bar indicators (string ids of their panes).
#define ID_SEPARATOR           0
#define ID_INDICATOR_CAPS      0xE701   // 59137
#define ID_INDICATOR_NUM       0xE702   // 59138
#define ID_INDICATOR_SCRL      0xE703

// Strings of the class library that a program's string table may override.
#define AFX_IDS_APP_TITLE      0xE000   // 57344: the application's title
#define AFX_IDS_IDLEMESSAGE    0xE001   // 57345: the status bar's idle text ("就绪" without it)

// Messages of the class library's frames and views.
#define WM_SETMESSAGESTRING    0x0362   // wParam: string id (a command's prompt), or 0 and lParam a text (code page 936)
#define WM_IDLEUPDATECMDUI     0x0363   // sent at idle time to every window of a frame; wParam TRUE: disable commands without handler
#define WM_INITIALUPDATE       0x0364
