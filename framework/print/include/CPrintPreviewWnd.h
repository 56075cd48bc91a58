// CPrintPreviewWnd: the class library's print preview of a view. It takes the
// view's place in its frame, hides the frame's bars (every other window the
// frame shows; they come back when it ends), shows its own bar (print, next and previous page, one or two
// pages, close) and the pages of the run: each page is printed by the view
// into a metafile recorded against the printer's context, and played back
// scaled onto a sheet of the printer's paper.
#pragma once

#include "CWnd.h"
#include "CDialog.h"
#include "CMetafilePrinter.h"

#include <vector>

class CPrintInfo;
class CView;

class FX_API CPrintPreviewWnd : public CWnd {
public:
    // The preview now open, or NULL.
    static CPrintPreviewWnd* GetActive() { return s_active; }

    // Opens the preview of view for the prepared run info (owned from here
    // on; its printer context is the reference of the pages). FALSE when the
    // view ends the run in OnBeginPrinting or no window could be made; info
    // is then deleted.
    static BOOL Open(CView* view, CPrintInfo* info);
    // Puts the view and the frame's bars back and destroys the preview
    // (called by CView::OnEndPrintPreview).
    void End();

    UINT GetCurrentPage() const { return m_page; }
    UINT GetPageCount() const;
    UINT GetPagesShown() const { return m_pagesShown; }
    // The metafile of a page shown now (0 or 1), or NULL.
    HENHMETAFILE GetShownPage(int slot) const;
    CWnd* GetBar() { return &m_bar; }

    // The bar's commands, also reached by keys (Page Down, Page Up, Escape).
    void NextPage();
    void PrevPage();
    void ToggleNumPages();
    void ClosePreview();
    void PrintFromPreview();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // The bar: a child dialog whose buttons' commands go to the preview.
    class CPreviewBar : public CDialog {
    public:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    };

    CPrintPreviewWnd(CView* view, CPrintInfo* info);
    ~CPrintPreviewWnd() override;

    BOOL Create();
    // The page count of a view that sets none (the print loop's rule).
    void CountPages();
    // Records the pages from m_page on (1 or 2) by the view's own printing.
    void RecordPages();
    void ShowPageText();
    CRect PagesArea() const;
    // The sheet of paper of slot (0 or 1) in the client area, and the
    // printable area on it.
    void SheetRects(int slot, CRect* paper, CRect* printable) const;

    CView* m_view;
    CPrintInfo* m_info;
    CMetafilePrinter m_recorder;
    CPreviewBar m_bar;
    UINT m_page;
    UINT m_pagesShown;
    std::vector<HWND> m_hiddenBars;
    int m_viewId;
    BOOL m_ending;

    static CPrintPreviewWnd* s_active;
};
