// CCellSequence: the cells of one data-table column in record order.
//
// A column is read by position (the grid, the print run) and edited by key
// (the data view deletes and edits records by key), and a table of 100,000
// records is normal. The cells' pointers are kept in blocks of at most
// kBlockSize with each block's first position beside them, so reaching a
// position is a binary search over the blocks and removing a cell moves at
// most one block: deleting every record one by one stays far from quadratic.
// While the keys never fall along the sequence (records are appended with
// rising keys), the first cell of a key is found by binary search too.
// The cells themselves come from storage blocks of the sequence's own.
#pragma once

#include "CString.h"

#include <memory>
#include <vector>

class CDataCell {
public:
    CDataCell() : m_key(0) {}

    int m_key;
    CString m_text;
};

class CCellSequence {
public:
    CCellSequence();
    ~CCellSequence();

    int GetCount() const { return m_count; }
    // The cell at a 0-based position; NULL outside the sequence.
    CDataCell* At(int position) const;
    // Appends a new cell with the key and an empty text.
    CDataCell* Append(int key);
    void RemoveAt(int position);
    void Clear();
    // Position of the first cell with the key, or -1.
    int FindKey(int key) const;

    static const int kBlockSize = 512;

private:
    CCellSequence(const CCellSequence&) = delete;
    CCellSequence& operator=(const CCellSequence&) = delete;

    int BlockOf(int position) const;
    CDataCell* NewCell();

    std::vector<std::vector<CDataCell*>> m_blocks;
    std::vector<int> m_starts;                 // first position of each block
    int m_count;
    bool m_keysAscending;                      // keys never fall from one cell to the next

    std::vector<std::unique_ptr<CDataCell[]>> m_storage;
    int m_storageUsed;                         // cells handed out from the last storage block
    std::vector<CDataCell*> m_freeCells;       // removed cells, reused first
};
