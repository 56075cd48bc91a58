// CStatusBar: the status bar along the bottom of a frame, on the platform's
// status-bar control. Its panes come from a list of indicator ids: id 0 is
// the message pane that takes the room left over (prompts and the idle
// text), every other pane is as wide as its string in the string table and
// shows that string while its command update enables it. The window text
// (WM_SETTEXT) is the message pane's text (the caps-lock and
// num-lock indicators follow the keyboard unless a handler says otherwise).
#pragma once

#include "CControlBar.h"
#include "FrameworkIds.h"

#include <vector>

// ID_SEPARATOR and the ID_INDICATOR_xxx ids: see FrameworkIds.h.

// Pane styles.
#define SBPS_NORMAL     0x0000
#define SBPS_NOBORDERS  0x0100
#define SBPS_POPOUT     0x0200
#define SBPS_DISABLED   0x0400   // the pane shows no text
#define SBPS_STRETCH    0x0800   // the pane takes the room left over

class FX_API CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id; FALSE when a pane's string is missing (the pane is
    // made all the same, empty and narrow).
    BOOL SetIndicators(const UINT* ids, int count);

    int GetCount() const { return (int)m_panes.size(); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, LPRECT rect) const;
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    // update: the pane is repainted at once.
    BOOL SetPaneText(int index, const char* text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void GetPaneText(int index, CString& text) const { text = GetPaneText(index); }

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler) override;

protected:
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;      // text width in pixels
        CString text;
    };
    int TextWidth(const CString& text) const;
    void UpdateParts();
    void ShowPaneText(int index);

    std::vector<Pane> m_panes;
    friend class CStatusCmdUI;
};
