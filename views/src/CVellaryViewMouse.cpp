// CVellaryView: the tools, the cursors, the mouse and the keys.
#include "CVellaryView.h"
#include "CBarCodeItem.h"
#include "CCmdUI.h"
#include "CClientDC.h"
#include "CPictureItem.h"
#include "CResourceScope.h"
#include "CScreenMapping.h"
#include "CShapeItem.h"
#include "CTextItem.h"
#include "CViewHost.h"
#include "CVellaryDoc.h"
#include "DesignViewIds.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Turns mouse, key and tool input into changes to the document's items, the selection and the
// label size. The mouse handlers add the scroll offset to the point first, because the trackers
// and item rectangles are compared in scrolled coordinates. A left press is handed on by the tool
// in m_tool and by what lies under the point: it creates an item, resizes the label, moves the
// selection or selects anew. Creating an item or pressing the right button brings the tool back to
// ID_TOOL_SELECT.
HCURSOR ProgramCursor(int id)
{
    HCURSOR cursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
    return cursor != NULL ? cursor : ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
}

} // namespace

BOOL CVellaryView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    const CSize scroll = ScrollOffset();
    // Both trackers need the current offset before their hit tests, since the view may have
    // scrolled since the last message.
    m_tracker.m_clientOffset = scroll;
    m_pageTracker.m_clientOffset = scroll;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    point.Offset(scroll.cx, scroll.cy);

    if (m_tool == ID_TOOL_SELECT) {
        if (wnd == this && m_tracker.SetCursor(this, hitTest)) return TRUE;
        // Of the page tracker's handles only the bottom right one gets a sizing cursor, matching
        // the single handle that OnLButtonDown acts on.
        if (m_pageTracker.HitTest(point) == CRectTracker::hitBottomRight && m_pageTracker.SetCursor(this, hitTest))
            return TRUE;
        ::SetCursor(ProgramCursor(IDC_SELECT_CURSOR));
        return TRUE;
    }
    if (m_pageTracker.m_rect.PtInRect(point)) {
        ::SetCursor(ProgramCursor(IDC_CREATE_CURSOR));
        return TRUE;
    }
    return CScrollView::OnSetCursor(wnd, hitTest, message);
}

void CVellaryView::OnLButtonDown(UINT flags, CPoint point)
{
    const CSize scroll = ScrollOffset();
    m_tracker.m_clientOffset = scroll;
    m_pageTracker.m_clientOffset = scroll;
    point.Offset(scroll.cx, scroll.cy);
    if (m_tool != ID_TOOL_SELECT) {
        CreateItemWithTool(point);
    } else if (m_pageTracker.HitTest(point) == CRectTracker::hitBottomRight) {
        // The label corner is tested before the selection, so where an item's handle overlaps it,
        // the press resizes the label.
        TrackLabelSize(point);
    } else if (m_tracker.HitTest(point) != CRectTracker::hitNothing) {
        if (m_tracker.Track(this, point, FALSE, nullptr)) {
            ShowPage();
            SetModified();
        }
    } else {
        SelectAt(flags, point);
    }
    Invalidate(FALSE);
}

void CVellaryView::TrackLabelSize(CPoint point)
{
    // The corner keeps the offset at which it was grabbed: a click without a
    // move leaves the label as it is.
    const CRect before = m_pageTracker.m_rect;
    BOOL dragged = m_pageTracker.TrackHandle(CRectTracker::hitBottomRight, this, point, nullptr);
    CRect rect = m_pageTracker.m_rect;
    if (!dragged || rect == before) {
        m_pageTracker.m_rect = before;
        return;
    }
    rect.NormalizeRect();
    ScaleRect(&rect, 1.0 / g_zoomFactor);
    SIZE size = {rect.Width(), rect.Height()};
    PixelsToHimetric(&size);
    // The rulers are not part of the label; a corner dragged into them still
    // leaves a label of at least 0.01 mm.
    CVellaryDoc* doc = GetDocument();
    doc->m_labelWidth = BoundLabelSize(size.cx - 1000);
    doc->m_labelHeight = BoundLabelSize(size.cy - 1000);
    UpdateScrollSizes();
    SetModified();
    ShowDesignProperties();
}

void CVellaryView::SelectAt(UINT flags, CPoint point)
{
    if (!(flags & MK_CONTROL)) m_tracker.RemoveAll();
    CRectTracker band;
    band.m_clientOffset = ScrollOffset();
    CVellaryDoc* doc = GetDocument();
    if (band.TrackRubberBand(this, point, TRUE)) {
        band.m_rect.NormalizeRect();
        for (POSITION pos = doc->m_items.GetHeadPosition(); pos != nullptr;) {
            CDrawItem* item = doc->m_items.GetNext(pos);
            // An item not yet drawn has no device rectangle at all; a line has
            // one of no width or height, and lies inside a band that holds it.
            if (!item->m_deviceRect.IsRectNull() && CSelectionTracker::LiesInside(item, band.m_rect) &&
                !m_tracker.IsSelected(item))
                m_tracker.Add(item);
        }
    } else {
        // The head is drawn first: of overlapping items the bottom one is picked.
        for (POSITION pos = doc->m_items.GetHeadPosition(); pos != nullptr;) {
            CDrawItem* item = doc->m_items.GetNext(pos);
            if (!item->m_deviceRect.IsRectNull() && CSelectionTracker::HitRect(item).PtInRect(point)) {
                m_tracker.Add(item);
                break;
            }
        }
    }
    ShowPage();
}

void CVellaryView::CreateItemWithTool(CPoint point)
{
    CDrawItem* item = nullptr;
    switch (m_tool) {
    case ID_TOOL_SHAPE: item = new CShapeItem; break;
    case ID_TOOL_TEXT: item = new CTextItem; break;
    case ID_TOOL_PICTURE: item = new CPictureItem; break;
    case ID_TOOL_BARCODE: item = new CBarCodeItem; break;
    default: return;
    }
    m_newItem = item;
    item->m_kind = static_cast<int>(m_tool - ID_TOOL_KIND_BASE);
    CRectTracker band;
    band.m_clientOffset = ScrollOffset();
    if (band.TrackRubberBand(this, point, TRUE)) {
        band.m_rect.NormalizeRect();
        // A straight drag would make an item of no height or width, which no
        // frame shows: it gets the smallest size a user can see and take.
        if (band.m_rect.Width() < kMinCreatePixels) band.m_rect.right = band.m_rect.left + kMinCreatePixels;
        if (band.m_rect.Height() < kMinCreatePixels) band.m_rect.bottom = band.m_rect.top + kMinCreatePixels;
        item->SetRectFromDevice(&band.m_rect);
        // Appended directly: a new item has no data column and shows its own content.
        GetDocument()->m_items.AddTail(item);
        m_tracker.RemoveAll();
        m_tracker.Add(item);
        ShowPage();
        SetModified();
    } else {
        delete item;
    }
    m_newItem = nullptr;
    m_tool = ID_TOOL_SELECT;
}

void CVellaryView::OnRButtonDown(UINT, CPoint) { m_tool = ID_TOOL_SELECT; }

// Draws one tick in each ruler, with a margin of 100 units at both ends: at zoom 1 they run from
// 100 to 900, at zoom 0.5 from 50 to 450. Logical y is negative downwards.
void CVellaryView::DrawMarkers(CDC* dc, CPoint at)
{
    const int m = static_cast<int>(100 * g_zoomFactor);
    const int u = static_cast<int>(1000 * g_zoomFactor) - m;
    dc->MoveTo(at.x, -m);
    dc->LineTo(at.x, -u);
    dc->MoveTo(m, at.y);
    dc->LineTo(u, at.y);
}

void CVellaryView::OnMouseMove(UINT, CPoint point)
{
    const CSize scroll = ScrollOffset();
    point.Offset(scroll.cx, scroll.cy);
    CRect label = m_pageTracker.m_rect;
    const int ruler = static_cast<int>(m_rulerPixels * g_zoomFactor);
    label.left += ruler;
    label.top += ruler;
    if (!label.PtInRect(point)) return;

    const CPoint p = CDesignCanvas::ToLogical(point);
    const double z = g_zoomFactor;
    CString text;
    text.Format("%.2f,%.2f", (p.x / z - 1000) * 0.01, (std::abs(p.y) / z - 1000) * 0.01);
    if (CViewHost* host = CViewHost::Get()) host->SetStatusText(DESIGN_STATUS_PANE_POS, text);

    MoveMarkers(&p);
}

void CVellaryView::MoveMarkers(const CPoint* at)
{
    if (!g_markerShown && at == nullptr) return;
    const CSize scroll = ScrollOffset();
    CClientDC dc(this);
    CScreenMapping::Apply(&dc);
    dc.SetViewportOrg(-scroll.cx, -scroll.cy);
    CPen white;
    white.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&white);
    dc.SetROP2(R2_XORPEN);
    // Drawing the pair again where it stands removes it.
    if (g_markerShown) DrawMarkers(&dc, g_markerPos);
    g_markerShown = FALSE;
    if (at != nullptr) {
        DrawMarkers(&dc, *at);
        g_markerPos = *at;
        g_markerShown = TRUE;
    }
    dc.SelectObject(old);
}

// A scroll moves the pixels already shown and repaints only the strip it
// uncovers: a marker left on the screen would move along and stay behind.
void CVellaryView::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    MoveMarkers(nullptr);
    CScrollView::OnHScroll(code, pos, bar);
}

void CVellaryView::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    MoveMarkers(nullptr);
    CScrollView::OnVScroll(code, pos, bar);
}

BOOL CVellaryView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    MoveMarkers(nullptr);
    return CScrollView::OnMouseWheel(flags, delta, point);
}

void CVellaryView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    m_keyDownSeen = TRUE;
    const bool changes = m_tracker.GetCount() > 0;
    const int items = GetDocument()->m_items.GetCount();
    BOOL redraw = FALSE;
    m_tracker.OnKeyDown(key, repeat, flags, GetDocument(), &redraw);
    if (!redraw) return;
    // A nudge or a deletion changes the label: closing must not lose it. A
    // deletion answered No changes nothing.
    if (changes && (key != VK_DELETE || GetDocument()->m_items.GetCount() != items)) SetModified();
    Invalidate(FALSE);
}

void CVellaryView::OnKeyUp(UINT, UINT, UINT)
{
    if (!m_keyDownSeen) return;
    m_keyDownSeen = FALSE;
    // The page shows the nudged position; after Delete, the label's page (no
    // page of an item that is gone, whose edits would go nowhere).
    ShowPage();
}

LRESULT CVellaryView::OnClearSelection(WPARAM, LPARAM)
{
    m_tracker.RemoveAll();
    return 0;
}

// The tool is stored as its command id, which lets OnUpdateTool compare it directly with the id of
// the button.
void CVellaryView::OnSelectTool(UINT id) { m_tool = id; }

void CVellaryView::OnUpdateTool(CCmdUI* ui) { ui->SetCheck(m_tool == ui->m_nID ? 1 : 0); }
