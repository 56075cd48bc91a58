// CDataGridView: the import commands. Each finds its data-source plug-in by
// file name among the loaded libraries, runs the plug-in's import dialog with
// the names of the data-table columns, appends one record per block record
// and hands the block back to the same plug-in.
#include "CDataGridView.h"
#include "CDataGridCells.h"
#include "CPluginLibraries.h"
#include "CVellaryDoc.h"
#include "AfxMessageBox.h"
#include "CStringArray.h"
#include "ImportResultBlock.h"
#include "PluginEntry.h"

#include <vector>

namespace {

const char kTextFilePlugin[] = "Ostrel.dll";
const char kDatabasePlugin[] = "Tavisk.dll";

} // namespace

void CDataGridView::ImportFrom(const char* file, const char* importEntry, const char* freeEntry,
                               BOOL freeAfterCancel)
{
    HMODULE library = CPluginLibraries::Find(file);
    if (library == nullptr)
        return;
    PFN_ImportRecords importRecords = PluginEntry<PFN_ImportRecords>(library, importEntry);
    PFN_FreeImportBlock freeBlock = PluginEntry<PFN_FreeImportBlock>(library, freeEntry);
    if (importRecords == nullptr || freeBlock == nullptr) {
        AfxMessageBox("Get Function Address failed", MB_OK);
        return;
    }
    CVellaryDoc* doc = GetDocument();
    CStringArray names;
    int columns = doc != nullptr ? doc->GetDataColumnCount() : 0;
    for (int i = 0; i < columns; ++i) {
        CString name;
        int id = 0;
        doc->GetDataColumnInfo(i, name, &id);
        names.Add(name);
    }
    char* block = nullptr;
    int count = 0;
    int answer = importRecords(&names, &block, &count);
    if (answer == 1 && block != nullptr && doc != nullptr) {
        // The block holds one text per name; a grid column without one (the
        // table changed since the last refill) gets an empty text.
        CImportBlockReader reader(block);
        std::vector<CString> texts(names.GetSize());
        for (int r = 0; r < count; ++r) {
            for (CString& text : texts) {
                size_t length = 0;
                const char* bytes = reader.Next(&length);
                text = CString(bytes, static_cast<int>(length));
            }
            int key = 0;
            AddRow(&key);
            for (int c = 1; c <= m_columnCount; ++c)
                doc->AppendDataCell(ColumnName(c), ColumnItemId(c),
                                    c - 1 < static_cast<int>(texts.size()) ? texts[c - 1] : CString(), key);
        }
    }
    if (answer == 1 || freeAfterCancel) {
        freeBlock(block);
        m_grid.AutoSize();
    }
}

void CDataGridView::OnReadFromFile()
{
    // The text-file plug-in gets its block back whatever it answered.
    ImportFrom(kTextFilePlugin, PLUGIN_ENTRY_OSTREL, PLUGIN_ENTRY_OSTREL_FREE, TRUE);
}

void CDataGridView::OnReadFromDatabase()
{
    ImportFrom(kDatabasePlugin, PLUGIN_ENTRY_DATABASE_ACCESS, PLUGIN_ENTRY_DATABASE_ACCESS_FREE, FALSE);
}
