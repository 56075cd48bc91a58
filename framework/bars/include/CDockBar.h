// CDockBar: the strip along one side of a frame (or the inside of a floating
// frame) where control bars dock, in rows: along the top and bottom a row is
// a line of bars from left to right, along the left and right a column from
// top to bottom. The dock bar is as high (or as wide) as its rows of shown
// bars; an empty one takes no room. EnableDocking makes the frame's four.
#pragma once

#include "CControlBar.h"

#include <vector>

class FX_API CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL floating = FALSE);
    ~CDockBar() override;

    // style: the side (CBRS_ALIGN_xxx); id: AFX_IDW_DOCKBAR_xxx.
    BOOL Create(CWnd* parent, DWORD style, UINT id);
    BOOL IsDockBar() const override { return TRUE; }

    // Docks bar in a new row at the end, or, with rect (screen), in the row
    // that rect's centre lies in.
    void DockControlBar(CControlBar* bar, LPCRECT rect = nullptr);
    // FALSE when the bar is not docked here.
    BOOL RemoveControlBar(CControlBar* bar);
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    // The docked bars, row by row.
    const std::vector<std::vector<CControlBar*>>& GetRows() const { return m_rows; }
    // The side's CBRS_ALIGN_xxx (CBRS_ALIGN_TOP for a floating dock bar).
    DWORD GetSide() const;

    // Lays the rows out along length and returns the dock bar's size.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler) override;

    BOOL m_bFloating;
    BOOL m_bAutoDelete;   // the frame's dock bars delete themselves with their window

protected:
    void PostNcDestroy() override;
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CSize BarSize(CControlBar* bar, BOOL horz, int length) const;
    std::vector<std::vector<CControlBar*>> m_rows;
};
