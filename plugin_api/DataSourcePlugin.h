// Entry points of the two data-source plug-ins and their result block.
//
// Export table (ordinals in parentheses):
//   text files:  Ostrel (1), OstrelFree (2), GetInfo (3), GetPluginName (4)
//   databases:   DataBaseAccess (1), DataBaseAccessFree (2), GetInfo (3), GetPluginName (4)
// GetPluginName and GetInfo (PluginCall.h) answer 1 when the text and its
// terminator fit into size bytes and were copied, else 0 with the buffer
// untouched.
//
// The import entry point runs the plug-in's modal import dialog. On OK it
// hands back, through ppBlock and pnRecords, one heap block made with the
// shared class library's operator new: the texts of R records x N items,
// record by record, one text per name of itemNames in that order, each text's
// bytes followed by one zero byte, without gaps. The block's size is a
// multiple of 4096 bytes; every byte after the last text's zero byte is zero,
// and there is always at least one. R comes back through pnRecords. The
// result is 1 when the dialog ended with OK, else 0, and then the caller's
// block pointer and count are untouched. The block is released only by the
// same plug-in's free entry point, which accepts NULL.
#pragma once

#include "PluginCall.h"

class CStringArray;

#define PLUGIN_ENTRY_OSTREL "Ostrel"
#define PLUGIN_ENTRY_OSTREL_FREE "OstrelFree"
#define PLUGIN_ENTRY_DATABASE_ACCESS "DataBaseAccess"
#define PLUGIN_ENTRY_DATABASE_ACCESS_FREE "DataBaseAccessFree"

// The result block grows in steps of this many bytes.
enum { IMPORT_BLOCK_STEP = 4096 };

// Import: itemNames are the names of the document's data-table columns in
// column order, owned by the caller and read in place.
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL Ostrel(const CStringArray* itemNames, char** ppBlock,
                                                     int* pnRecords);
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL OstrelFree(void* block);
VELLARY_PLUGIN_EXPORT int VELLARY_PLUGIN_CALL DataBaseAccess(const CStringArray* itemNames, char** ppBlock,
                                                             int* pnRecords);
VELLARY_PLUGIN_EXPORT void VELLARY_PLUGIN_CALL DataBaseAccessFree(void* block);

// Pointer types of the entry points, from their declarations (both plug-ins
// share the import and free signatures).
typedef decltype(&Ostrel) PFN_ImportRecords;
typedef decltype(&OstrelFree) PFN_FreeImportBlock;
static_assert(sizeof(decltype(&DataBaseAccess)) == sizeof(PFN_ImportRecords), "one import signature");
