// CView: a window that shows a document. The frame creates it from the
// CCreateContext of its creation (child id AFX_IDW_PANE_FIRST), which also
// joins it to its document; the document tells its views to update through
// OnUpdate. A view draws in OnDraw, which WM_PAINT calls after OnPrepareDC;
// the print loop calls OnPrint with the printer's context (the default calls
// OnDraw again).
//
// Commands reaching a view go through its own message map, then through its
// document's. A view lives on the heap: it deletes itself when its window is
// destroyed (PostNcDestroy).
//
// The print members are the class library's print loop: OnFilePrint asks
// OnPreparePrinting (which calls DoPreparePrinting for the print dialog), then
// prints page by page through OnBeginPrinting, OnPrepareDC, OnPrint and
// OnEndPrinting. ID_FILE_PRINT_DIRECT (the /p and /pt command line) reaches
// OnFilePrint through this class's own map; it prints on the application's
// printer without the dialog.
#pragma once

#include "CWnd.h"

class CDocument;
class CFrameWnd;
class CPrintInfo;

class FX_API CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Called once the document is loaded or made new (and by the frame at a
    // switch of views); the default calls OnUpdate(NULL, 0, NULL).
    virtual void OnInitialUpdate();
    // The document changed; the default repaints the whole view.
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    // Draws the document into dc (screen, printer or preview). The default draws nothing.
    virtual void OnDraw(CDC* dc);
    // The frame's active view changes: the view that becomes active takes the
    // keyboard focus when its frame is the active window.
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

    // Print loop (CViewPrint.cpp).
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    BOOL DoPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    // Prepares dc for drawing; info is NULL on the screen.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Where a run stopped, for the one message of a run that failed part-way
    // ("第 2 页" here; a view that knows more names more).
    virtual CString DescribePrintStop(CPrintInfo* info);
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    virtual void OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CView* previewView);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

protected:
    friend class CDocument;
    CDocument* m_pDocument;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnMouseActivateMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
