// CViewHost: what the views need of the program's main frame.
//
// The main frame lives in the application layer above the views, so it
// registers itself here when it is created (and withdraws when it goes); the
// views, the selection tracker and the property pages reach the property bar,
// the status bar, the per-view tool bars and the design view through this
// interface only. Tests register a host of their own, or none: then Get()
// answers NULL and the views do without a frame.
#pragma once

class CPropertyBar;
class CView;

class CViewHost {
public:
    virtual ~CViewHost() = default;

    // The frame's property bar (NULL before it exists).
    virtual CPropertyBar* GetPropertyBar() = 0;
    // Sets a status-bar pane's text and repaints the status bar at once
    // (pane 1 is the design view's cursor position).
    virtual void SetStatusText(int pane, const char* text) = 0;
    // Shows and hides the tool bars the current view wants and lays the frame out.
    virtual void ShowBarsForView() = 0;
    // The design view (NULL until start-up records it).
    virtual CView* GetDesignView() = 0;

    static CViewHost* Get();
    static void Set(CViewHost* host);   // NULL withdraws

private:
    static CViewHost* s_current;   // not s_host: winsock defines that as a macro
};
