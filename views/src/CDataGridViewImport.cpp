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
    std::vector<int> ids;   // the item ID of every name, as it was at the call
    int columns = doc != nullptr ? doc->GetDataColumnCount() : 0;
    for (int i = 0; i < columns; ++i) {
        CString name;
        int id = 0;
        doc->GetDataColumnInfo(i, name, &id);
        names.Add(name);
        ids.push_back(id);
    }
    char* block = nullptr;
    int count = 0;
    int answer = importRecords(&names, &block, &count);
    if (answer == 1 && block != nullptr && doc != nullptr && AppendImported(block, count, ids) > 0)
        doc->SetModifiedFlag();   // imported records are a change to save
    if (answer == 1 || freeAfterCancel) {
        freeBlock(block);
        m_grid.AutoSize();
    }
}

int CDataGridView::AppendImported(const char* block, int count, const std::vector<int>& ids)
{
    CVellaryDoc* doc = GetDocument();
    // The block holds one text per name, record by record, and is read no
    // further than its real size.
    CImportBlockReader reader(block, ImportBlockSize(block));
    std::vector<CString> texts(ids.size());
    // Each text goes to the column of the item it was read for: a column
    // that went away meanwhile is skipped whole, one that came meanwhile
    // gets an empty text, so every column holds every record.
    struct Target {
        CString name;
        int id = 0;
        int text = -1;   // index into texts, -1 for none
    };
    std::vector<Target> targets(doc->GetDataColumnCount());
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        doc->GetDataColumnInfo(i, targets[i].name, &targets[i].id);
        for (size_t n = 0; n < ids.size() && targets[i].text < 0; ++n)
            if (ids[n] == targets[i].id)
                targets[i].text = static_cast<int>(n);
    }
    const CString none;
    int appended = 0;
    for (int r = 0; r < count; ++r) {
        bool whole = true;
        for (CString& text : texts) {
            size_t length = 0;
            const char* bytes = reader.Next(&length);
            whole = whole && bytes != nullptr;
            text = whole ? CString(bytes, static_cast<int>(length)) : CString();
        }
        if (!whole)
            break;
        int key = 0;
        AddRow(&key);
        for (const Target& target : targets)
            doc->AppendDataCell(target.name, target.id, target.text >= 0 ? texts[target.text] : none, key);
        ++appended;
    }
    // The grid shows the table's columns as they are now.
    bool same = m_columnCount == doc->GetDataColumnCount();
    for (int c = 1; same && c <= m_columnCount; ++c) {
        CString name;
        int id = 0;
        doc->GetDataColumnInfo(c - 1, name, &id);
        same = ColumnItemId(c) == id;
    }
    if (!same) {
        FillGrid();
        m_columnCount = doc->GetDataColumnCount();
    }
    return appended;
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
