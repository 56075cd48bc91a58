// CDataGridCells: what the data view's grid shows of the document's table,
// answered cell by cell (the grid runs in virtual mode, so a table of 100,000
// records costs the window nothing until its rows are painted):
//   (0, 0) "#"; (0, c) "(%d)%s" with the item ID and name of table column c-1;
//   (r, 0) the key of record position r-1; (r, c) the text at position r-1 of
//   column c-1, on its row's colour (odd rows orange, even rows light yellow).
// A column's item ID and a row's key are read back from these texts only.
#pragma once

#include "CGridCtrl.h"

class CVellaryDoc;

class CDataGridCells {
public:
    static const COLORREF kOddRowColour = 0x000080FF;    // RGB(255, 128, 0)
    static const COLORREF kEvenRowColour = 0x0080FFFF;   // RGB(255, 255, 128)

    // The grid's callbacks; data is the CVellaryDoc*. Widest names the texts
    // a column is sized by: a data column's longest texts, the row header's
    // largest key.
    static void Answer(GRIDCELLREQUEST* request, LPARAM data);
    static void Widest(int col, std::vector<CString>& texts, LPARAM data);
    // Makes grid show doc: virtual mode with this callback (the counts are
    // the caller's).
    static void Bind(CGridCtrl& grid, CVellaryDoc* doc);

    static COLORREF RowColour(int row) { return row % 2 ? kOddRowColour : kEvenRowColour; }
    // The item ID of a column header: the number that starts after its first
    // character; the key of a row header: its number ("#" reads as 0).
    static int ItemIdOf(const CString& header);
    static int KeyOf(const CString& rowHeader);
};
