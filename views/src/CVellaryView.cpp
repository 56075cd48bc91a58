// CVellaryView: the label sheet and its items on the scrolling canvas.
#include "CVellaryView.h"
#include "CBrush.h"
#include "CDC.h"
#include "CScopedSelect.h"
#include "CVellaryDoc.h"

IMPLEMENT_DYNCREATE(CVellaryView, CScrollView)

BEGIN_MESSAGE_MAP(CVellaryView, CScrollView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
const int kMargin = 1000;   // 10 mm round the label
}

CVellaryView::CVellaryView() {}

CVellaryView::~CVellaryView() {}

CVellaryDoc* CVellaryView::GetDocument() const { return dynamic_cast<CVellaryDoc*>(m_pDocument); }

void CVellaryView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    CVellaryDoc* doc = GetDocument();
    if (!doc) return;
    g_zoomFactor = doc->m_zoom;
    SetScrollSizes(MM_HIMETRIC, CSize((int)((doc->m_labelWidth + 2 * kMargin) * g_zoomFactor),
                                      (int)((doc->m_labelHeight + 2 * kMargin) * g_zoomFactor)));
}

BOOL CVellaryView::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    ::FillRect(dc->m_hDC, &client, (HBRUSH)(COLOR_WINDOW + 1));
    return TRUE;
}

void CVellaryView::OnDraw(CDC* dc)
{
    CVellaryDoc* doc = GetDocument();
    if (!doc) return;
    double zoom = g_zoomFactor;
    int margin = (int)(kMargin * zoom);
    CRect label(margin, -margin, margin + (int)(doc->m_labelWidth * zoom), -margin - (int)(doc->m_labelHeight * zoom));
    CBrush white(RGB(255, 255, 255));
    CScopedSelect brush(dc, &white);
    dc->Rectangle(&label);
    for (POSITION pos = doc->m_items.GetHeadPosition(); pos;) {
        CDrawItem* item = doc->m_items.GetNext(pos);
        item->m_designMode = !dc->IsPrinting();
        item->Draw(dc, label, zoom, nullptr);
    }
}

void CVellaryView::ShowDesignProperties() {}

void CVellaryView::OnClearSelection() {}
