// The data view's grid cells, read from the document.
#include "CDataGridCells.h"
#include "CVellaryDoc.h"
#include "CDynamicData.h"

#include <cstdlib>

// Serves the grid's cells straight from the document, so the grid keeps no copy of the data. Bind
// switches the grid to virtual mode and passes the document as the callback's data; Answer then
// splits each request into corner, column header, record key or cell. Grid row and column 0 are
// headers, so data positions are one lower. ItemIdOf and KeyOf turn header texts back into
// numbers: "(12)Name" gives 12 and "#" gives 0.
void CDataGridCells::Answer(GRIDCELLREQUEST* request, LPARAM data)
{
    const CVellaryDoc* doc = reinterpret_cast<const CVellaryDoc*>(data);
    if (doc == nullptr)
        return;
    int row = request->row, col = request->col;
    if (row == 0 && col == 0) {
        request->text = "#";
    } else if (row == 0) {
        CString name;
        int itemId = 0;
        if (doc->GetDataColumnInfo(col - 1, name, &itemId))
            request->text.Format("(%d)%s", itemId, static_cast<const char*>(name));
    } else if (col == 0) {
        int key = 0;
        if (doc->GetDataCellKeyAt(0, row - 1, &key))
            request->text.Format("%d", key);
    } else {
        doc->GetDataCellAt(col - 1, row - 1, request->text);
        request->bkColor = RowColour(row);
    }
}

void CDataGridCells::Widest(int col, std::vector<CString>& texts, LPARAM data)
{
    const CVellaryDoc* doc = reinterpret_cast<const CVellaryDoc*>(data);
    CDynamicData* column = doc != nullptr ? doc->GetDataColumnAt(col > 0 ? col - 1 : 0) : nullptr;
    if (column == nullptr)
        return;
    int key = 0;
    if (col > 0) {
        column->GetLongestTexts(texts);
    } else if (column->GetLargestKey(&key)) {
        // Digits are about equally wide: the largest key is the widest header.
        CString text;
        text.Format("%d", key);
        texts.push_back(text);
    }
}

void CDataGridCells::Bind(CGridCtrl& grid, CVellaryDoc* doc)
{
    grid.SetVirtualMode(TRUE);
    grid.SetCallbackFunc(&CDataGridCells::Answer, reinterpret_cast<LPARAM>(doc));
    grid.SetWidestTextsFunc(&CDataGridCells::Widest, reinterpret_cast<LPARAM>(doc));
}

int CDataGridCells::ItemIdOf(const CString& header)
{
    return header.IsEmpty() ? 0 : std::atoi(static_cast<const char*>(header) + 1);
}

int CDataGridCells::KeyOf(const CString& rowHeader)
{
    return std::atoi(rowHeader);
}
