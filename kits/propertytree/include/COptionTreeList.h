// COptionTreeList: the row area of a property tree (COptionTree). A child
// window of the tree that lays out the shown rows (those whose parents are
// all expanded) top to bottom, paints them as an expand column, a label cell
// and a value cell, scrolls them vertically, and turns clicks and keys into
// selection, expansion and the opening of the rows' editors. The editing
// windows of the rows are its children.
//
// Keys: Up/Down/Home/End/PageUp/PageDown move the selection, Left/Right
// collapse/expand (or go to the parent/first child), Enter and F2 open the
// selected row's editor (Enter on a category expands or collapses it).
// A click on a value cell opens that row's editor; a click on the expand
// button or a double click on a category label expands or collapses it; the
// line between label and value cells can be dragged.
#pragma once

#include "CWnd.h"

#include <unordered_map>
#include <vector>

class COptionTree;
class COptionTreeRow;

// Parts of a row for HitTest.
enum {
    OT_HIT_NOWHERE = 0,
    OT_HIT_EXPAND = 1,     // the expand button of a row with children
    OT_HIT_LABEL = 2,
    OT_HIT_VALUE = 3,
    OT_HIT_SPLIT = 4       // the line between the label and the value cells
};

class COptionTreeList : public CWnd {
public:
    explicit COptionTreeList(COptionTree* tree);
    ~COptionTreeList() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    // The rows or their heights changed: lay out again at the next use, and
    // repaint.
    void InvalidateLayout();
    // Cells of a shown row in client coordinates; FALSE when it is not shown.
    BOOL GetRowCells(const COptionTreeRow* row, RECT* rowRect, RECT* labelCell, RECT* valueCell);
    // The row under pt (client coordinates) and the part hit.
    COptionTreeRow* HitTest(CPoint pt, int* part);
    // Scrolls so that the row is fully shown.
    void EnsureVisible(const COptionTreeRow* row);
    // Repaints one row (nothing to do while a new layout is pending: the
    // whole area is repainted then).
    void InvalidateRowArea(const COptionTreeRow* row);
    int GetScrollOffset() const { return m_scrollY; }
    // Selects the first editable row (not a category, not read-only, with an
    // editor) after from, or before it when backward, and opens its editor
    // when it edits in place. NULL from: from the top (or the bottom).
    // Nothing changes when there is none.
    void MoveToEditableRow(const COptionTreeRow* from, BOOL backward);
    // Moves the split between labels and values so that every shown row's
    // label is drawn whole, as far as minValue pixels are left for the values.
    void FitLabels(int minValue);
    // Width of the expand column.
    static const int kExpandColumn = 16;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* wnd);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void UpdateScrollBar();
    void ScrollTo(int y);
    void PlaceActiveEditor();
    int SplitX(int width) const;
    int IndexOf(const COptionTreeRow* row);
    COptionTreeRow* NextShown(COptionTreeRow* row) const;
    void SelectIndex(int index);
    void Click(CPoint point, BOOL doubleClick);
    void PaintRow(CDC* dc, COptionTreeRow* row, const RECT& rowRect, int width);

    COptionTree* m_tree;
    bool m_layoutValid;
    std::vector<COptionTreeRow*> m_shown;   // shown rows, top to bottom
    std::vector<int> m_top;                 // their top edges in content coordinates
    std::unordered_map<const COptionTreeRow*, int> m_index;   // row -> index in m_shown
    int m_contentHeight;
    int m_scrollY;
    double m_splitRatio;                    // the label cells' share of the width after the expand column
    bool m_draggingSplit;
};
