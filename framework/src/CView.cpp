#include "CView.h"
#include "CDocument.h"

IMPLEMENT_DYNAMIC(CView, CObject)

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) {}
