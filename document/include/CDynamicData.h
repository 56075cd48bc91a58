// CDynamicData: one column of the document's data table, bound to one item by
// its ID. Cells are (record key, text) pairs; a cell's place in the column is
// its record position. Key operations act on the first cell with the key.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "CCellSequence.h"
#include "CDataCell.h"

class CDynamicData : public CObject {
    DECLARE_SERIAL(CDynamicData)
public:
    CDynamicData();
    CDynamicData(const CString& name, int itemId);
    ~CDynamicData() override;

    void Serialize(CArchive& ar) override;

    // A null cell outside the column.
    CDataCell GetCellAt(int position) const;
    BOOL GetTextAt(int position, CString& text) const;
    BOOL GetKeyAt(int position, int* key) const;
    int GetCount() const { return m_cells.GetCount(); }

    // Position of the first cell with the key, or -1.
    int FindKey(int key) const { return m_cells.FindKey(key); }
    BOOL HasKey(int key) const { return m_cells.FindKey(key) >= 0; }
    BOOL Add(const CString& text, int key);
    BOOL SetTextByKey(int key, const CString& text);
    BOOL RemoveByKey(int key);
    BOOL RemoveAt(int position);
    void RemoveAll();
    BOOL CopyKeysFrom(const CDynamicData* other);
    // Every cell of other (keys and texts) in place of this column's own.
    void CopyCellsFrom(const CDynamicData* other);
    // Whether any cell holds a text.
    BOOL HasTexts() const;
    // The column's longest texts (a few, longest first), kept as cells change,
    // and its largest key (FALSE when empty): what the widest cells hold.
    void GetLongestTexts(std::vector<CString>& texts) const;
    BOOL GetLargestKey(int* key) const { return m_cells.LargestKey(key) ? TRUE : FALSE; }

    CString m_name;
    int m_itemId;

private:
    mutable CCellSequence m_cells;   // a cell handed out writes its text through it
};
