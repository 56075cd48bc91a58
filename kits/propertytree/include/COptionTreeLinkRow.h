// COptionTreeLinkRow: a property row that shows an underlined text with a
// hand cursor. A click on the text (or Enter on the selected row) opens the
// link's target with the shell's "open"; with option OT_LINK_NOTIFY the row
// commits instead (OT_NOTIFY_VALUE_COMMITTED, the click itself being the
// request) and opens nothing.
//
// The row is a (never shown) window whose window text is the shown text.
#pragma once

#include "CWnd.h"
#include "COptionTreeRow.h"

// Options of CreateLinkRow.
enum : DWORD {
    OT_LINK_NOTIFY = 0x80000000     // a click commits the row instead of opening the target
};

class COptionTreeLinkRow : public CWnd, public COptionTreeRow {
public:
    COptionTreeLinkRow();

    // The row as this kind, or NULL when it is of another kind (handlers
    // get a COptionTreeRow* with the notification).
    static COptionTreeLinkRow* FromRow(COptionTreeRow* row)
    {
        return row != NULL && row->GetRowType() == OT_ROW_LINK ? static_cast<COptionTreeLinkRow*>(row) : NULL;
    }
    ~COptionTreeLinkRow() override;

    // Creates the row's window in its tree, showing text (which is also the
    // target). The link is drawn in linkColor; the second and third colours
    // are kept (GetHoverColor, GetVisitedColor). 1 on success; 0 when the
    // row is not in a tree yet or its window exists already.
    BOOL CreateLinkRow(DWORD options, const CString& text, COLORREF linkColor,
                       COLORREF hoverColor, COLORREF visitedColor);
    // The text that the row shows and the target that it opens.
    void SetLinkTarget(const CString& text);
    CString GetLinkTarget() const { return m_target; }
    DWORD GetLinkOptions() const { return m_options; }
    COLORREF GetLinkColor() const { return m_linkColor; }
    COLORREF GetHoverColor() const { return m_hoverColor; }
    COLORREF GetVisitedColor() const { return m_visitedColor; }

    void DrawValue(CDC* dc, RECT valueCell) override;
    BOOL CanActivate() const override { return m_hWnd != NULL; }
    // The click: commits (OT_LINK_NOTIFY) or opens the target.
    void Activate() override;
    void OnValueClick(CPoint pt, const RECT& valueCell) override;
    HCURSOR GetValueCursor(CPoint pt, const RECT& valueCell) const override;

    // Where the text is drawn inside a value cell.
    CRect GetTextRect(const RECT& valueCell) const;

private:
    DWORD m_options;
    CString m_target;
    COLORREF m_linkColor;
    COLORREF m_hoverColor;
    COLORREF m_visitedColor;
};
