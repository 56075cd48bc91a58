// CFontDialog: the system's font dialog. The initial and the chosen font are
// LOGFONTA with the face name in code page 936; m_cf and m_lf are the UTF-16
// structures that go to the system.
#pragma once

#include "CCommonDialog.h"

class CDC;

class FX_API CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(const LOGFONTA* lplfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);

    CHOOSEFONTW m_cf;
    LOGFONTW m_lf;

    INT_PTR DoModal() override;

    void GetCurrentFont(LOGFONTA* lplf) const;
    CString GetFaceName() const;
    int GetSize() const;            // tenths of a point
    COLORREF GetColor() const;      // with CF_EFFECTS
    int GetWeight() const;
    BOOL IsBold() const;
    BOOL IsItalic() const;
    BOOL IsUnderline() const;
    BOOL IsStrikeOut() const;
};
