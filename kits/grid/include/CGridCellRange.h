// CCellID and CCellRange: a cell of the grid, and a rectangle of cells
// (first and last row and column, inclusive). An invalid range has -1 rows.
#pragma once

#include <algorithm>

struct CCellID {
    int row;
    int col;

    CCellID(int r = -1, int c = -1) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID& other) const { return row == other.row && col == other.col; }
    bool operator!=(const CCellID& other) const { return !(*this == other); }
};

class CCellRange {
public:
    CCellRange(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1)
        : m_minRow(minRow), m_minCol(minCol), m_maxRow(maxRow), m_maxCol(maxCol)
    {
    }
    // The range between two corners, in any order.
    static CCellRange Spanning(const CCellID& a, const CCellID& b)
    {
        return CCellRange(std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row),
                          std::max(a.col, b.col));
    }

    int GetMinRow() const { return m_minRow; }
    int GetMinCol() const { return m_minCol; }
    int GetMaxRow() const { return m_maxRow; }
    int GetMaxCol() const { return m_maxCol; }
    int GetRowSpan() const { return m_maxRow - m_minRow + 1; }
    int GetColSpan() const { return m_maxCol - m_minCol + 1; }
    bool IsValid() const { return m_minRow >= 0 && m_minCol >= 0 && m_maxRow >= m_minRow && m_maxCol >= m_minCol; }
    bool InRange(int row, int col) const
    {
        return row >= m_minRow && row <= m_maxRow && col >= m_minCol && col <= m_maxCol;
    }
    // The smallest range that holds both (an invalid range adds nothing).
    CCellRange Union(const CCellRange& other) const
    {
        if (!IsValid())
            return other;
        if (!other.IsValid())
            return *this;
        return CCellRange(std::min(m_minRow, other.m_minRow), std::min(m_minCol, other.m_minCol),
                          std::max(m_maxRow, other.m_maxRow), std::max(m_maxCol, other.m_maxCol));
    }
    // The part that lies inside other (invalid when they do not meet).
    CCellRange Intersect(const CCellRange& other) const
    {
        CCellRange r(std::max(m_minRow, other.m_minRow), std::max(m_minCol, other.m_minCol),
                     std::min(m_maxRow, other.m_maxRow), std::min(m_maxCol, other.m_maxCol));
        return r.IsValid() ? r : CCellRange();
    }
    bool operator==(const CCellRange& o) const
    {
        return m_minRow == o.m_minRow && m_minCol == o.m_minCol && m_maxRow == o.m_maxRow && m_maxCol == o.m_maxCol;
    }

private:
    int m_minRow, m_minCol, m_maxRow, m_maxCol;
};
