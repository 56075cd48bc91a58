// The frame layout protocol: a frame lays out its children by sending each
// one WM_SIZEPARENT with the client rectangle still free; a control bar takes
// its strip from that rectangle (and moves itself through the deferred
// window positions), and whatever is left goes to the view.
#pragma once

#include <windows.h>

#define WM_SIZEPARENT 0x0361   // wParam 0, lParam AFX_SIZEPARENTPARAMS*

struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP;        // deferred positions of this layout pass (may be NULL: then move directly)
    RECT rect;        // the part of the parent's client area still free
    SIZE sizeTotal;   // the space the bars took so far (for a layout that only measures)
    BOOL bStretch;    // bars stretch across the free width or height
};
