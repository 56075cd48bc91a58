// CDataCell: one cell of a data-table column, reached by its record position:
// the record key to read and the text to read or replace. The key has no
// writer, because a column finds its keys by their order. A cell stays valid
// until its column gains or loses cells; a null cell stands for "no cell".
#pragma once

#include "CString.h"

#include <cstddef>

class CCellSequence;

class CDataCell {
public:
    CDataCell() : m_cells(nullptr), m_position(-1) {}
    CDataCell(CCellSequence* cells, int position) : m_cells(cells), m_position(position) {}

    bool IsNull() const { return m_cells == nullptr; }
    explicit operator bool() const { return m_cells != nullptr; }

    int GetKey() const;
    CString GetText() const;
    void SetText(const CString& text) const;

    friend bool operator==(const CDataCell& cell, std::nullptr_t) { return cell.IsNull(); }
    friend bool operator==(std::nullptr_t, const CDataCell& cell) { return cell.IsNull(); }
    friend bool operator!=(const CDataCell& cell, std::nullptr_t) { return !cell.IsNull(); }
    friend bool operator!=(std::nullptr_t, const CDataCell& cell) { return !cell.IsNull(); }

private:
    CCellSequence* m_cells;
    int m_position;
};
