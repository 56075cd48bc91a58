// Writes the import result block from a record grid: row 0 titles, column 0
// record numbers, every other cell one text, record by record.
#pragma once

class CGridCtrl;

// The block (a multiple of 4096 bytes, zero behind the last text) goes to
// *ppBlock as it grows; *pnRecords becomes the number of data rows.
void WriteImportResultBlock(const CGridCtrl& grid, char** ppBlock, int* pnRecords);
// Releases a block made by WriteImportResultBlock (NULL does nothing).
void FreeImportResultBlock(void* block);
