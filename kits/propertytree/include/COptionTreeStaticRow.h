// COptionTreeStaticRow: a property row that shows a text the user cannot
// change. It never commits a value.
#pragma once

#include "COptionTreeRow.h"

class COptionTreeStaticRow : public COptionTreeRow {
public:
    COptionTreeStaticRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeStaticRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_STATIC ? static_cast<COptionTreeStaticRow*>(row) : NULL;
    }

    // Makes the row ready in its tree, showing text (NULL: nothing). 1 on
    // success; 0 when the row is not in a tree yet or was created already.
    BOOL CreateStaticRow(const char* text);
    void SetStaticText(const CString& text);
    CString GetStaticText() const { return m_text; }

    void DrawValue(CDC* dc, RECT valueCell) override;

private:
    CString m_text;
    BOOL m_created;
};
