// CButton: a push button, check box, radio button or group box.
#pragma once

#include "CWnd.h"

class FX_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();

    BOOL Create(const char* caption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;                   // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    void SetCheck(int nCheck);
    UINT GetState() const;                  // BST_ flags (checked, pushed, focus)
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;            // the BS_ type bits
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HICON SetIcon(HICON hIcon);

    // Called for a BS_OWNERDRAW button when it must be drawn.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
