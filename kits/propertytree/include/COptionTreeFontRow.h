// COptionTreeFontRow: a property row for a font: face, style, size in points
// and text colour. Activating the row (a click on its value, Enter or F2)
// opens the font dialog; confirming the dialog commits the row
// (OT_NOTIFY_VALUE_COMMITTED). The font is a LOGFONTA, the 60-byte record
// with a code page 936 face name.
#pragma once

#include "COptionTreeRow.h"

class COptionTreeFontRow : public COptionTreeRow {
public:
    COptionTreeFontRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeFontRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_FONT ? static_cast<COptionTreeFontRow*>(row) : NULL;
    }

    // Makes the row ready in its tree with a font and a text colour. The
    // options are kept (GetFontOptions); none changes the row's behaviour.
    // 1 on success; 0 when the row is not in a tree yet or was created already.
    BOOL CreateFontRow(LOGFONTA logFont, COLORREF textColor, DWORD options);
    DWORD GetFontOptions() const { return m_options; }

    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    void GetLogFont(LOGFONTA* logFont) const;
    // The size in points: the one given by SetPointSize or chosen in the
    // dialog; before either, the size of the font's height on the screen.
    // The row shows it and opens the dialog at it.
    int GetPointSize() const { return m_points; }
    void SetPointSize(int points);

    void DrawValue(CDC* dc, RECT valueCell) override;
    BOOL CanActivate() const override { return m_created; }
    void Activate() override;

private:
    LOGFONTA m_logFont;
    COLORREF m_textColor;
    DWORD m_options;
    int m_points;
    BOOL m_created;
};
