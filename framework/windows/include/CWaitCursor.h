// CWaitCursor: shows the hour-glass cursor while the object lives. Nested
// objects are counted; while any is alive, the windows of the class library
// keep the hour-glass when the mouse moves over them (WM_SETCURSOR).
#pragma once

#include "FrameworkApi.h"

class FX_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();

    // Shows the hour-glass again (after something, such as a message box,
    // changed the cursor).
    void Restore();

    // TRUE while some CWaitCursor is alive.
    static BOOL IsWaiting();

private:
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    HCURSOR m_hOldCursor;
};
