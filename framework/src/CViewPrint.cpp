// CView: the print loop's members, in their smallest form: no printing yet.
#include "CView.h"

BOOL CView::OnPreparePrinting(CPrintInfo*) { return FALSE; }
BOOL CView::DoPreparePrinting(CPrintInfo*) { return FALSE; }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrepareDC(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnFilePrint() {}
void CView::OnFilePrintPreview() {}
void CView::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CView*) {}
