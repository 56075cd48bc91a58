// Resource and command ids of the design view: its cursors, tools, layout
// commands and its status-bar pane. The standard edit and print commands
// come from FrameworkIds.h.
#pragma once

#include "FrameworkIds.h"

// Cursors.
#define IDC_CREATE_CURSOR 140    // cross-hair of the creation tools, hot spot (15, 14)
#define IDC_SELECT_CURSOR 143    // arrow of the selection tool, hot spot (0, 0)

// Tools: a creation tool's id minus ID_TOOL_KIND_BASE is the item kind.
#define ID_TOOL_SELECT    32771
#define ID_TOOL_KIND_BASE 32772
#define ID_TOOL_SHAPE     32773
#define ID_TOOL_TEXT      32775
#define ID_TOOL_PICTURE   32776
#define ID_TOOL_BARCODE   32777

// Layout commands of the layout menu and tool bar (the view's table gives
// each its operation and enabling).
#define ID_LAYOUT_ALIGN_LEFT   43715
#define ID_LAYOUT_ALIGN_RIGHT  43716
#define ID_LAYOUT_ALIGN_TOP    43717
#define ID_LAYOUT_ALIGN_BOTTOM 43718
#define ID_LAYOUT_CENTER_HORZ  43719
#define ID_LAYOUT_CENTER_VERT  43720
#define ID_LAYOUT_SPACE_HORZ   43721
#define ID_LAYOUT_SPACE_VERT   43722
#define ID_LAYOUT_SAME_WIDTH   43723
#define ID_LAYOUT_SAME_HEIGHT  43724
#define ID_LAYOUT_SAME_SIZE    43725
#define ID_LAYOUT_TO_BOTTOM    43726
#define ID_LAYOUT_TO_TOP       43727
#define ID_LAYOUT_GRID         43728

// Status-bar pane of the cursor position.
#ifndef ID_INDICATOR_POS
#define ID_INDICATOR_POS 59143
#endif
#define DESIGN_STATUS_PANE_POS 1
