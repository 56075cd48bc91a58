// CVellaryView: creation, the initial update, painting and the scroll range.
#include "CVellaryView.h"
#include "CPropertyBar.h"
#include "CViewHost.h"
#include "CDC.h"
#include "CScreenMapping.h"
#include "CVellaryDoc.h"
#include "DesignViewIds.h"

#include <cmath>

// Sets up the design view and paints it. OnInitialUpdate takes the zoom from the document before
// it computes the scroll range, because Canvas() hands the global zoom to each CDesignCanvas it
// builds. Drawing goes through such short-lived canvases, so a new zoom or grid step counts from
// the next call on. OnDraw sends a print job straight to DrawForPrinter; for the screen it
// composes the visible part in a memory bitmap and copies it to the window.
IMPLEMENT_DYNCREATE(CVellaryView, CScrollView)

BOOL g_markerShown = FALSE;
CPoint g_markerPos;

int (*CVellaryView::s_backgroundMenuHook)() = nullptr;

namespace {
const double kZoomListFirst = 0.5;   // the ends of the zoom list
const double kZoomListLast = 2.0;
const char kResourcePrefix[] = "resource://";
} // namespace

CVellaryView::CVellaryView()
    : m_gridStep(500), m_showGrid(TRUE), m_tool(ID_TOOL_SELECT), m_newItem(nullptr),
      m_rulerPixels(CScreenMapping::kPixels)
{
}

CVellaryView::~CVellaryView() {}

CVellaryDoc* CVellaryView::GetDocument() const { return static_cast<CVellaryDoc*>(m_pDocument); }

BOOL CVellaryView::PreCreateWindow(CREATESTRUCT& cs) { return CScrollView::PreCreateWindow(cs); }

int CVellaryView::BoundLabelSize(int value) { return CVellaryDoc::BoundLabelSize(value); }

double CVellaryView::BoundZoom(double zoom)
{
    // No number gives 100 %; beyond the list's ends, the nearest end.
    if (std::isnan(zoom)) return 1.0;
    // NaN is caught above because it fails both comparisons and would come back unchanged.
    // Otherwise 0.1 gives 0.5 and 3.0 gives 2.0.
    if (zoom < kZoomListFirst) return kZoomListFirst;
    return zoom > kZoomListLast ? kZoomListLast : zoom;
}

CDesignCanvas CVellaryView::Canvas()
{
    CDesignCanvas canvas;
    canvas.m_doc = GetDocument();
    canvas.m_background = &m_background;
    canvas.m_zoom = g_zoomFactor;
    canvas.m_gridStep = m_gridStep;
    return canvas;
}

CSize CVellaryView::ScrollOffset() const
{
    CPoint scroll = GetDeviceScrollPosition();
    return CSize(scroll.x, scroll.y);
}

void CVellaryView::UpdateScrollSizes()
{
    CRect canvas = Canvas().Canvas();
    // The canvas extends downwards into negative y, so its height is negated to give the positive
    // size a scroll range needs.
    SetScrollSizes(MM_HIMETRIC, CSize(canvas.Width(), -canvas.Height()));
}

void CVellaryView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    m_tool = ID_TOOL_SELECT;
    CVellaryDoc* doc = GetDocument();
    g_zoomFactor = BoundZoom(doc->m_zoom);
    m_rulerPixels = CDesignCanvas::ToPixels(CRect(0, 0, 1000, -1000)).Width();
    LoadBackground();
    UpdateScrollSizes();
    ShowPage();
}

void CVellaryView::LoadBackground()
{
    const CString& path = GetDocument()->m_backgroundPath;
    // Freed before anything else, so an empty path or a missing resource leaves no old picture
    // behind.
    m_background.Free();
    if (path.IsEmpty()) return;
    // sizeof counts the closing zero, so 1 is taken off to compare just the 11 characters of the
    // prefix.
    if (path.Left(static_cast<int>(sizeof(kResourcePrefix) - 1)) == kResourcePrefix) {
        int length = 0;
        const BYTE* bytes = GetDocument()->m_resources.GetResource(path, &length);
        if (bytes != nullptr) m_background.LoadFromMemory(bytes, length);
    } else {
        m_background.Load(path);
    }
}

void CVellaryView::ShowPage()
{
    if (m_tracker.ShowProperties() != nullptr) return;
    // A switch back to an unchanged document finds its page built already.
    CViewHost* host = CViewHost::Get();
    COptionTree* tree = host != nullptr && host->GetPropertyBar() != nullptr ? host->GetPropertyBar()->GetPage(this) : nullptr;
    if (tree != nullptr && tree->GetSafeHwnd() != NULL && !m_designPageShape.IsEmpty() &&
        m_designPageShape == DesignPageShape() && tree->GetFirstRootRow() != nullptr &&
        tree->GetFirstRootRow()->GetLabel() == CString(kDesignPageTitle)) {
        tree->SetNotifyTarget(TRUE, this);
        return;
    }
    ShowDesignProperties();
}

// Takes the old zoom out of each device rectangle and puts the new one in: from 0.5 to 2.0, a
// width of 100 goes to 200 and then 400. oldZoom must not be zero.
void CVellaryView::RescaleItems(double oldZoom, double newZoom)
{
    for (POSITION pos = GetDocument()->m_items.GetHeadPosition(); pos != nullptr;) {
        CDrawItem* item = GetDocument()->m_items.GetNext(pos);
        ScaleRect(&item->m_deviceRect, 1.0 / oldZoom);
        ScaleRect(&item->m_deviceRect, newZoom);
    }
}

void CVellaryView::DrawRulers(CDC* dc, CRect canvas) { Canvas().DrawRulers(dc, canvas); }

void CVellaryView::DrawLabelSheet(CDC* dc, CRect rect) { Canvas().DrawLabelSheet(dc, rect, dc->IsPrinting() != FALSE); }

void CVellaryView::DrawGrid(CDC* dc, CRect canvas) { Canvas().DrawGrid(dc, canvas); }

void CVellaryView::DrawItems(CDC* dc, CRect rect) { Canvas().DrawItems(dc, rect, dc->IsPrinting() != FALSE); }

void CVellaryView::DrawForPrinter(CDC* dc) { Canvas().DrawForPrinter(dc); }

// Reports the background as erased, since OnDraw covers the whole client area; a separate erase
// would flicker.
BOOL CVellaryView::OnEraseBkgnd(CDC*) { return TRUE; }

void CVellaryView::OnDraw(CDC* dc)
{
    if (dc->IsPrinting()) {
        DrawForPrinter(dc);
        return;
    }
    CDesignCanvas canvas = Canvas();
    m_rulerPixels = CDesignCanvas::ToPixels(CRect(0, 0, 1000, -1000)).Width();
    m_pageTracker.m_rect = CDesignCanvas::ToPixels(canvas.PageRect());
    const CSize scroll = ScrollOffset();
    m_pageTracker.m_clientOffset = scroll;
    // TrackMove adds this offset to mouse positions, so it is refreshed with each paint to follow
    // the scrolling.
    m_tracker.m_clientOffset = scroll;

    // Off-screen: a bitmap the size of the client area holds the visible part
    // of the canvas, whatever the label's size, and goes to the window at once.
    CRect client;
    GetClientRect(&client);
    // The client area can be empty, as in a minimised window; the bitmap still gets at least one
    // pixel each way.
    const int width = client.Width() > 0 ? client.Width() : 1;
    const int height = client.Height() > 0 ? client.Height() : 1;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, width, height);
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    memory.m_bPrinting = FALSE;
    CScreenMapping::Apply(&memory);
    // Shifts the drawing by the scroll position: scrolled by 200 pixels, canvas pixel 200 lands in
    // bitmap column 0.
    memory.SetViewportOrg(-scroll.cx, -scroll.cy);
    CRect visible(0, 0, width, height);
    // Uses the mapping and origin just set, so it has to come after them.
    memory.DPtoLP(&visible);
    canvas.m_visible = visible;

    canvas.DrawScreen(&memory, m_showGrid != FALSE);
    m_tracker.Draw(&memory);
    m_pageTracker.Draw(&memory);

    // Both contexts go to MM_TEXT with origin zero, so the copy runs pixel for pixel. The window's
    // own mapping is saved and put back afterwards.
    memory.SetMapMode(MM_TEXT);
    memory.SetViewportOrg(0, 0);
    int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetViewportOrg(0, 0);
    dc->SetWindowOrg(0, 0);
    dc->BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
    dc->RestoreDC(saved);
    // GDI cannot delete a bitmap that is still selected, and bitmap is destroyed before memory.
    memory.SelectObject(old);
    // The rulers were drawn afresh, without markers.
    g_markerShown = FALSE;
}

void CVellaryView::SetModified() { GetDocument()->SetModifiedFlag(TRUE); }
