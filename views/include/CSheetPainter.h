// CSheetPainter: draws one page of a run of labels into any device context.
// The print pass, the print preview and the on-screen sheet of the print view
// all draw through DrawPage, so the window shows what the printer gets.
// Every label gets the background picture, its outline when asked, and the
// document's items; an item bound to the data table draws the text of the
// label's own record (label n shows record position n - 1).
#pragma once

#include "CRect.h"

class CDC;
class CPictureImage;
class CSheetLayout;
class CVellaryDoc;

class CSheetPainter {
public:
    CSheetPainter(CVellaryDoc* document, CPictureImage* background, BOOL printBorder, int labelCount);

    // Draws page (1-based) of an arranged layout into dc, which is in the
    // 0.01 mm mapping the layout was made for. Stops at the first label past
    // the run. *curLabel follows the label being drawn, and keeps the last
    // number tried.
    void DrawPage(CDC* dc, const CSheetLayout& layout, int page, int* curLabel);
    // One label: background, outline, items.
    void DrawLabel(CDC* dc, const CRect& label, int number);
    // The document's items, head to tail, into one label.
    void DrawLabelItems(CDC* dc, const CRect& label, int number);

private:
    CVellaryDoc* m_document;
    CPictureImage* m_background;
    BOOL m_printBorder;
    int m_labelCount;
};
