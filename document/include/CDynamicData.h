// CDynamicData: one column of the document's data table, bound to one item by
// its ID. Cells are (record key, text) pairs; a cell's place in the column is
// its record position. Key operations act on the first cell with the key.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "CCellSequence.h"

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
    int GetCount() const { return m_cells.GetCount(); }

    BOOL HasKey(int key) const { return m_cells.FindKey(key) >= 0; }
    BOOL Add(const CString& text, int key);
    BOOL SetTextByKey(int key, const CString& text);
    BOOL RemoveByKey(int key);
    void RemoveAll();
    BOOL CopyKeysFrom(const CDynamicData* other);

    CString m_name;
    int m_itemId;

private:
    CCellSequence m_cells;
};
