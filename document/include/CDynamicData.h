// CDynamicData: one column of the document's data table, bound to one item by
// its ID. Cells are (record key, text) pairs; a cell's place in the column is
// its record position.
//
// Cells are kept in a vector so that reaching a record by position costs the
// same for the first and the 100,000th record. Key lookups take the first cell
// with the key; while the keys never fall along the column (the usual case:
// records are appended with rising keys) the first cell is found by binary
// search, otherwise by a scan. Cells come from blocks of the column's own, so
// a table of two million cells does not make two million heap blocks.
#pragma once

#include "CObject.h"
#include "CString.h"

#include <memory>
#include <vector>

class CDataCell {
public:
    CDataCell() : m_key(0) {}
    CDataCell(int key, const CString& text) : m_key(key), m_text(text) {}

    int m_key;
    CString m_text;
};

class CDynamicData : public CObject {
    DECLARE_SERIAL(CDynamicData)
public:
    CDynamicData();
    CDynamicData(const CString& name, int itemId);
    ~CDynamicData() override;

    void Serialize(CArchive& ar) override;

    CDataCell* GetCellAt(int position) const;
    BOOL GetTextAt(int position, CString& text) const;
    BOOL GetKeyAt(int position, int* key) const;
    int GetCount() const { return static_cast<int>(m_cells.size()); }

    BOOL HasKey(int key) const { return FindKey(key) >= 0; }
    BOOL Add(const CString& text, int key);
    BOOL SetTextByKey(int key, const CString& text);
    BOOL RemoveByKey(int key);
    void RemoveAll();
    BOOL CopyKeysFrom(const CDynamicData* other);

    CString m_name;
    int m_itemId;

private:
    CDataCell* NewCell(int key);
    void FreeCells();
    // Index of the first cell with the key, or -1.
    int FindKey(int key) const;
    void NoteAppendedKey(int key);

    std::vector<CDataCell*> m_cells;   // in record order; the cells live in m_blocks
    std::vector<std::unique_ptr<CDataCell[]>> m_blocks;
    int m_blockUsed;                   // cells handed out from the last block
    std::vector<CDataCell*> m_freeCells;   // removed cells, reused first
    bool m_keysAscending;              // keys never fall from one cell to the next
};
