// COptionTreeFileRow: a property row that chooses files. It shows the names
// of the chosen files that exist ("未选择文件." when there is none);
// activating it opens the file dialog with the row's filter, default
// extension and flags, and a confirmed choice commits the row
// (OT_NOTIFY_VALUE_COMMITTED). Cancelling changes nothing.
#pragma once

#include "COptionTreeRow.h"
#include "CStringArray.h"

// Options of CreateFileRow.
enum {
    OT_FILE_SHOW_NAME = 0x400,      // each path shown as its file name (name and extension)
    OT_FILE_OPEN = 0x20000          // an Open dialog (without it, a Save dialog)
};

class COptionTreeFileRow : public COptionTreeRow {
public:
    COptionTreeFileRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeFileRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_FILE ? static_cast<COptionTreeFileRow*>(row) : NULL;
    }

    // 0 when the row is not in a tree (or was created already); otherwise
    // keeps options, dialog flags, default extension and filter ("text|
    // pattern|" pairs, handed to the dialog unchanged), stores path as the
    // first chosen path, records the row height and returns 1.
    BOOL CreateFileRow(CString path, CString defaultExt, CString filter, DWORD options, DWORD dialogFlags);

    // The path of the last choice in the dialog (empty before any).
    CString GetChosenPath() const { return m_chosenPath; }
    // The stored paths, one per chosen file.
    const CStringArray& GetPaths() const { return m_paths; }
    // The text that the value cell shows (one line per shown path).
    CString GetDisplayText() const;

    void DrawValue(CDC* dc, RECT valueCell) override;
    BOOL CanActivate() const override { return m_created; }
    void Activate() override;

private:
    void FitHeight();

    CStringArray m_paths;
    CString m_defaultExt;
    CString m_filter;
    DWORD m_options;
    DWORD m_dialogFlags;
    int m_baseHeight;
    CString m_folderTitle;
    CString m_chosenPath;
    BOOL m_created;
};
