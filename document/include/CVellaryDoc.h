// CVellaryDoc: the program's single document: one label (size, design zoom,
// background picture), its ordered item list and the data table that gives
// every bound item one text per record.
#pragma once

#include "CDocument.h"
#include "CTypedPtrList.h"
#include "CDrawItem.h"
#include "CDynamicData.h"
#include "CResourceManager.h"
#include "CMapStringToPtr.h"

#include <unordered_map>
#include <vector>

// Sent synchronously to the main window when the document is cleared, so the
// design view empties its selection before the items are deleted.
#define WM_CLEAR_SELECTION (WM_USER + 101)

class CPictureItem;

typedef CTypedPtrList<CPtrList, CDrawItem*> CDrawItemList;

class CVellaryDoc : public CDocument {
    DECLARE_DYNCREATE(CVellaryDoc)
public:
    CVellaryDoc();
    ~CVellaryDoc() override;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;

    // Item list: items are found by ID, the first in list order.
    BOOL AddItem(CDrawItem* item);
    BOOL RemoveItem(int itemId);
    POSITION MoveItemToBack(int itemId);
    POSITION MoveItemToFront(int itemId);
    BOOL DeleteAllItems();
    BOOL DeleteAllColumns();
    BOOL ClearContents();
    CDrawItem* FindItem(int itemId) const;

    // Data table. Operations taking a name and an item ID find the column by
    // the ID alone.
    void AddDataColumn(const CString& name, int itemId);
    BOOL RemoveDataColumn(const CString& name, int itemId);
    CDynamicData* FindDataColumn(const CString& name, int itemId) const;
    CDynamicData* GetDataColumnAt(int index) const;
    int GetDataColumnCount() const { return static_cast<int>(m_columns.size()); }
    BOOL GetDataColumnInfo(int index, CString& name, int* itemId) const;
    BOOL RenameDataColumn(int itemId, const CString& name);
    int GetRecordCount() const;
    BOOL GetDataCell(const CString& name, int itemId, int position, CString& text) const;
    BOOL GetDataCellAt(int column, int position, CString& text) const;
    BOOL GetDataCellKeyAt(int column, int position, int* key) const;
    BOOL AppendDataCell(const CString& name, int itemId, const CString& text, int key);
    BOOL SetDataCell(int itemId, int key, const CString& text);
    BOOL DeleteDataCell(const CString& name, int itemId, int key);
    BOOL DeleteRecord(int key);
    BOOL ClearAllRecords();
    // Gives the item's column the texts of a column saved from it (a cut):
    // by record key where the table has other columns (a key the table no
    // longer holds is left out), every cell when it is the only column.
    BOOL RestoreDataColumn(int itemId, const CDynamicData* saved);

    afx_msg void OnFileSaveAsPacked();

    // The program's document: the one whose store and table the items use when
    // they draw (the single document lives for the whole run).
    static CVellaryDoc* GetActive();
    static void SetActive(CVellaryDoc* doc);

    // Bounds of the label's width and height (0.01 mm): 0.01 mm to 10 m,
    // whether typed, dragged or read from a file.
    static const int kMinLabelSize = 1;
    static const int kMaxLabelSize = 1000000;
    static int BoundLabelSize(int value);

    // Creates an empty item of a kind for loading; NULL for an unknown kind.
    static CDrawItem* CreateItemOfKind(int kind);

    CString m_backgroundPath;
    int m_labelWidth;           // 0.01 mm
    int m_labelHeight;          // 0.01 mm
    CDrawItemList m_items;      // owned; drawn head to tail
    double m_zoom;
    BOOL m_packed;
    int m_recordCount;
    CResourceManager m_resources;   // embedded picture files; lives as long as the document object

private:
    // Packed save: the item's picture and its bound cells move into the store
    // and their names take the "resource://" form.
    // Embeds the item's pictures (its own, its column's cells) and notes every
    // embedded name it uses in used.
    void EmbedPictures(CPictureItem* item, CMapStringToPtr& failed, CMapStringToPtr& used);
    void AppendColumn(CDynamicData* column);
    void RebuildColumnIndex();
    POSITION FindItemPosition(int itemId) const;

    std::vector<CDynamicData*> m_columns;              // owned, in table order
    std::unordered_map<int, CDynamicData*> m_columnById; // first column of each item ID

    DECLARE_MESSAGE_MAP()
};
