// CEdit: an edit control.
//
// Selection positions are byte offsets into the control's text as a CString
// (code page 936), like every other text index of the class library; -1
// keeps its meaning (no selection / to the end). LimitText counts the
// characters the control holds.
#pragma once

#include "CWnd.h"

class FX_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selection
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);   // MAKELONG(start, end)
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(const char* newText, BOOL bCanUndo = FALSE);

    // Limits and state
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void SetPasswordChar(char ch);
    void SetMargins(UINT nLeft, UINT nRight);

    // Editing
    BOOL Undo();
    BOOL CanUndo() const;
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
};
