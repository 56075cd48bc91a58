// CPageView: the print view. One sheet of paper on which the labels of a run
// are laid out in columns and rows, label n carrying record n of the
// document's data table: its settings (paper and offsets of the default
// printer, label size, spacings, margins, label count, outline) with their
// property page, the print pass page by page for the class library's print
// loop and preview, and the on-screen sheet showing page 1. The settings
// live only in the view; they are never saved and never mark the document
// modified.
#pragma once

#include "CView.h"
#include "CPictureImage.h"
#include "CSheetLayout.h"

#include <windows.h>

class CVellaryDoc;
class COptionTree;

class CPageView : public CView {
    DECLARE_DYNCREATE(CPageView)
public:
    CPageView();
    ~CPageView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // Sets the run's page count over the printer's printable area, the area
    // the print pass lays the labels out on; refuses a run with nothing to
    // print (no label fits, or no label) with a message.
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    // The page and the label being drawn when a run stopped.
    CString DescribePrintStop(CPrintInfo* info) override;
    void OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CView* view) override;

    // The default printer's settings into m_devMode, the paper size and the offsets.
    void LoadPrinterSettings();
    // How many labels fit an area from its first label (a step of 0 or less fits none).
    void CountLabels(int* rows, int* columns, RECT area, RECT first) const;
    // The layout of this view's settings, arranged on an area.
    CSheetLayout Layout(const RECT& area) const;
    // The paper less the printer's physical offsets.
    CRect SheetArea() const;
    // Where the window lays page 1 out: the printer's printable area at its
    // place on the paper (the area the print pass uses), or the sheet area
    // while the printable size is not known. So the window shows what prints.
    CRect LayoutArea() const;
    // The print view's property page.
    void ShowProperties();
    // Draws the document's items into one label (label m_curLabel).
    void DrawLabelItems(RECT label, CDC* dc);

    CVellaryDoc* GetDocument() const;

    // What the sheet shows and a run answers when no label fits the paper,
    // what a run with no label to print answers, and what the sheet shows
    // when the labels read a data table that has no records.
    static const char kNothingFits[];
    static const char kNoLabels[];
    static const char kNoRecords[];

    DEVMODEA m_devMode;
    int m_paperWidth;
    int m_paperHeight;
    int m_labelWidth;
    int m_labelHeight;
    CPictureImage m_background;
    BOOL m_printBorder;
    int m_columnCount;
    int m_labelCount;
    int m_offsetY;
    int m_offsetX;
    int m_hSpacing;
    int m_vSpacing;
    int m_marginTop;
    int m_marginLeft;
    int m_marginRight;
    int m_marginBottom;
    int m_curPage;
    int m_curLabel;
    int m_printableWidth;     // 0.01 mm, whole millimetres; 0 while not known
    int m_printableHeight;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPropertyChanged(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void LoadBackground();
    void DrawSheet(CDC* dc);
    // A notice in red across the middle of the sheet (window pixels).
    void ShowNotice(CDC* dc, CRect sheet, const char* text);
    COptionTree* PropertyTree() const;
    // What the property page shows, and what it showed when it was built.
    CString PageShape() const;
    CString m_pageShape;
    int m_pageRows = 0;
};
