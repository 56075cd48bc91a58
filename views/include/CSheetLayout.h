// CSheetLayout: where the labels of a run lie on a sheet, without a window:
// how many fit across and down an area, the rectangle and number of every
// label place, and how many pages a run takes. Lengths in 0.01 mm, y up (a
// rectangle's top is 0 or negative and its bottom more negative).
#pragma once

#include "CRect.h"

class CSheetLayout {
public:
    CSheetLayout();

    // The paper less the printer's physical offsets on all four sides.
    static CRect SheetArea(int paperWidth, int paperHeight, int offsetX, int offsetY);
    // The printable region of a printer's context (its origin is the corner
    // of that region), from its size in whole millimetres.
    static CRect PrintArea(int widthMm, int heightMm);

    // The first label of an area: at the area's left and top margins.
    CRect FirstLabel(const RECT& area) const;
    // Columns while a label's right edge plus the right margin stays inside
    // the area, rows while its bottom edge plus the bottom margin does. A step
    // (label size plus spacing) of 0 or less fits nothing in its direction.
    void CountLabels(int* rows, int* columns, const RECT& area, const RECT& first) const;

    // Lays the labels out on an area: first label, rows and columns.
    void Arrange(const RECT& area);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    const CRect& First() const { return m_first; }
    // Labels a page holds; 0 when nothing fits.
    int LabelsPerPage() const;
    // Pages a run of labelCount labels takes; 0 when nothing fits or there
    // is no label to print.
    int PageCount(int labelCount) const;
    // Labels run down each column, then on to the next column; pages follow
    // one another. column, row and page: 0-based, 0-based, 1-based.
    int LabelNumber(int page, int column, int row) const;
    CRect LabelRect(int column, int row) const;

    int m_labelWidth;
    int m_labelHeight;     // a magnitude: the label reaches down from its top
    int m_hSpacing;
    int m_vSpacing;
    int m_marginTop;
    int m_marginLeft;
    int m_marginRight;
    int m_marginBottom;

private:
    int ColumnStep() const;
    int RowStep() const;

    CRect m_first;
    int m_rows;
    int m_columns;
};
