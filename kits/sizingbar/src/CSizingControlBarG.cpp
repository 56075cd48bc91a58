// The resizable bar of the docking-bar kit.
#include "CSizingControlBarG.h"
#include "CDC.h"
#include "CDockBar.h"
#include "CFrameWnd.h"
#include "CPen.h"
#include "CWindowDC.h"

#include <algorithm>

namespace {
const int kMinSize = 32;
}

IMPLEMENT_DYNAMIC(CSizingControlBarG, CControlBar)

BEGIN_MESSAGE_MAP(CSizingControlBarG, CControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CSizingControlBarG::CSizingControlBarG()
    : m_szHorz(200, 200), m_szVert(200, 200), m_szFloat(200, 200), m_dwSCBStyle(0), m_side(SCB_SIDE_LEFT),
      m_dragEdge(0), m_dragStart(0, 0), m_dragRect(0, 0, 0, 0)
{
}

CSizingControlBarG::~CSizingControlBarG() {}

UINT CSizingControlBarG::EdgeOfSide(UINT side)
{
    switch (side) {
    case SCB_SIDE_LEFT: return SCBS_EDGERIGHT;
    case SCB_SIDE_RIGHT: return SCBS_EDGELEFT;
    case SCB_SIDE_TOP: return SCBS_EDGEBOTTOM;
    case SCB_SIDE_BOTTOM: return SCBS_EDGETOP;
    default: return 0;
    }
}

BOOL CSizingControlBarG::Create(const char* title, CWnd* parent, UINT id, DWORD style, UINT side)
{
    if (m_hWnd != NULL || parent == NULL || parent->GetSafeHwnd() == NULL)
        return FALSE;
    m_side = side <= SCB_SIDE_FLOATING ? side : static_cast<UINT>(SCB_SIDE_LEFT);
    m_dwSCBStyle = (m_dwSCBStyle & ~static_cast<DWORD>(SCBS_EDGEALL)) | EdgeOfSide(m_side);
    CSize size = GetSideSize(m_side);
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    DWORD windowStyle = WindowStyleOf(style) | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    m_dwStyle = BarStyleOf(style);
    if (!CreateEx(0, cls, title, windowStyle, CRect(0, 0, size.cx, size.cy), parent, id))
        return FALSE;
    InitBar(parent, style);
    return TRUE;
}

CSize CSizingControlBarG::CalcFixedLayout(BOOL, BOOL)
{
    return GetSideSize(m_side);
}

void CSizingControlBarG::OnBarStyleChange(DWORD, DWORD newStyle)
{
    // Docking and floating move the bar to the side of its new style.
    if (newStyle & CBRS_FLOATING)
        SetDockSide(SCB_SIDE_FLOATING);
    else if (newStyle & CBRS_ALIGN_LEFT)
        SetDockSide(SCB_SIDE_LEFT);
    else if (newStyle & CBRS_ALIGN_RIGHT)
        SetDockSide(SCB_SIDE_RIGHT);
    else if (newStyle & CBRS_ALIGN_TOP)
        SetDockSide(SCB_SIDE_TOP);
    else if (newStyle & CBRS_ALIGN_BOTTOM)
        SetDockSide(SCB_SIDE_BOTTOM);
}

BOOL CSizingControlBarG::HasCaption() const
{
    return m_pDockBar != nullptr && !m_pDockBar->m_bFloating && m_side != SCB_SIDE_FLOATING;
}

CRect CSizingControlBarG::EdgeInsets() const
{
    CRect insets(0, 0, 0, 0);
    if (m_dwSCBStyle & SCBS_EDGELEFT) insets.left = kEdge;
    if (m_dwSCBStyle & SCBS_EDGERIGHT) insets.right = kEdge;
    if (m_dwSCBStyle & SCBS_EDGETOP) insets.top = kEdge;
    if (m_dwSCBStyle & SCBS_EDGEBOTTOM) insets.bottom = kEdge;
    return insets;
}

CRect CSizingControlBarG::GetCaptionRect() const
{
    if (!HasCaption() || m_hWnd == NULL)
        return CRect(0, 0, 0, 0);
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    CRect insets = EdgeInsets();
    CRect inside(insets.left, insets.top, window.right - insets.right, window.bottom - insets.bottom);
    // Standing bars carry the caption at the top, lying ones at the left.
    if (m_side == SCB_SIDE_TOP || m_side == SCB_SIDE_BOTTOM)
        inside.right = inside.left + kCaption;
    else
        inside.bottom = inside.top + kCaption;
    return inside;
}

CRect CSizingControlBarG::GetCloseButtonRect() const
{
    CRect caption = GetCaptionRect();
    if (caption.IsRectEmpty())
        return caption;
    const int size = kCaption - 6;
    if (m_side == SCB_SIDE_TOP || m_side == SCB_SIDE_BOTTOM)
        return CRect(caption.left + 3, caption.top + 3, caption.left + 3 + size, caption.top + 3 + size);
    return CRect(caption.right - 3 - size, caption.top + 3, caption.right - 3, caption.top + 3 + size);
}

int CSizingControlBarG::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_dwSCBStyle |= SCBS_SHOWEDGES;
    return 0;
}

void CSizingControlBarG::SetSCBStyle(DWORD style)
{
    DWORD old = m_dwSCBStyle;
    m_dwSCBStyle = style;
    if (m_hWnd != NULL && (old & (SCBS_EDGEALL | SCBS_SHOWEDGES)) != (style & (SCBS_EDGEALL | SCBS_SHOWEDGES)))
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (m_hWnd != NULL && (style & SCBS_SIZECHILD))
        SizeChild();
}

CSize CSizingControlBarG::GetSideSize(UINT side) const
{
    switch (side) {
    case SCB_SIDE_LEFT:
    case SCB_SIDE_RIGHT: return m_szVert;
    case SCB_SIDE_TOP:
    case SCB_SIDE_BOTTOM: return m_szHorz;
    default: return m_szFloat;
    }
}

void CSizingControlBarG::SetSideSize(UINT side, CSize size)
{
    size.cx = std::max<LONG>(size.cx, kMinSize);
    size.cy = std::max<LONG>(size.cy, kMinSize);
    switch (side) {
    case SCB_SIDE_LEFT:
    case SCB_SIDE_RIGHT: m_szVert = size; break;
    case SCB_SIDE_TOP:
    case SCB_SIDE_BOTTOM: m_szHorz = size; break;
    default: m_szFloat = size; break;
    }
    if (m_hWnd != NULL && side == m_side)
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSizingControlBarG::SetDockSide(UINT side)
{
    if (side > SCB_SIDE_FLOATING)
        return;
    m_side = side;
    m_dwSCBStyle = (m_dwSCBStyle & ~static_cast<DWORD>(SCBS_EDGEALL)) | EdgeOfSide(side);
    if (m_hWnd != NULL) {
        CSize size = GetSideSize(side);
        SetWindowPos(NULL, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

void CSizingControlBarG::SizeChild()
{
    HWND child = ::GetWindow(m_hWnd, GW_CHILD);
    if (child == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    ::MoveWindow(child, 0, 0, client.Width(), client.Height(), TRUE);
}

void CSizingControlBarG::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // Floating, the floating frame's sizing border sizes the bar.
    if (m_side == SCB_SIDE_FLOATING && type != SIZE_MINIMIZED && cx > 0 && cy > 0 && !HasCaption())
        m_szFloat = CSize(std::max(cx, kMinSize), std::max(cy, kMinSize));
    if (m_dwSCBStyle & SCBS_SIZECHILD)
        SizeChild();
}

BOOL CSizingControlBarG::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CSizingControlBarG::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params)
{
    RECT& r = params->rgrc[0];
    if (m_dwSCBStyle & SCBS_EDGELEFT) r.left += kEdge;
    if (m_dwSCBStyle & SCBS_EDGERIGHT) r.right -= kEdge;
    if (m_dwSCBStyle & SCBS_EDGETOP) r.top += kEdge;
    if (m_dwSCBStyle & SCBS_EDGEBOTTOM) r.bottom -= kEdge;
    if (HasCaption()) {
        if (m_side == SCB_SIDE_TOP || m_side == SCB_SIDE_BOTTOM)
            r.left += kCaption;
        else
            r.top += kCaption;
    }
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
}

void CSizingControlBarG::OnNcPaint()
{
    if (!(m_dwSCBStyle & SCBS_EDGEALL) && !HasCaption())
        return;
    CWindowDC dc(this);
    CRect caption = GetCaptionRect();
    if (!caption.IsRectEmpty()) {
        // The caption: a grip line, the title, the close button.
        dc.FillSolidRect(&caption, ::GetSysColor(COLOR_BTNFACE));
        CRect button = GetCloseButtonRect();
        // A cross of two strokes (no symbol font needed).
        CPen pen;
        pen.CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_BTNTEXT));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(button.left + 2, button.top + 2);
        dc.LineTo(button.right - 3, button.bottom - 3);
        dc.MoveTo(button.right - 3, button.top + 2);
        dc.LineTo(button.left + 2, button.bottom - 3);
        dc.SelectObject(oldPen);
        CString title;
        GetWindowText(title);
        if (m_side == SCB_SIDE_TOP || m_side == SCB_SIDE_BOTTOM) {
            CRect grip(caption.left + 6, button.bottom + 4, caption.left + 9, caption.bottom - 4);
            dc.DrawEdge(&grip, BDR_RAISEDINNER, BF_RECT);
        } else {
            HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
            CRect text(caption.left + 4, caption.top, button.left - 4, caption.bottom);
            dc.DrawText(title, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
            CSize extent = dc.GetTextExtent(title);
            ::SelectObject(dc.GetSafeHdc(), old);
            int x = text.left + extent.cx + 6;
            if (x + 4 < text.right) {
                CRect grip(x, caption.top + caption.Height() / 2 - 2, text.right, caption.top + caption.Height() / 2 + 1);
                dc.DrawEdge(&grip, BDR_RAISEDINNER, BF_RECT);
            }
        }
    }
    if (!(m_dwSCBStyle & SCBS_EDGEALL))
        return;
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    struct Edge { DWORD flag; CRect rect; UINT sides; };
    const Edge edges[] = {
        { SCBS_EDGELEFT, CRect(0, 0, kEdge, window.bottom), BF_RIGHT },
        { SCBS_EDGERIGHT, CRect(window.right - kEdge, 0, window.right, window.bottom), BF_LEFT },
        { SCBS_EDGETOP, CRect(0, 0, window.right, kEdge), BF_BOTTOM },
        { SCBS_EDGEBOTTOM, CRect(0, window.bottom - kEdge, window.right, window.bottom), BF_TOP },
    };
    for (const Edge& edge : edges) {
        if (!(m_dwSCBStyle & edge.flag))
            continue;
        CRect rect = edge.rect;
        dc.FillSolidRect(&rect, face);
        if (m_dwSCBStyle & SCBS_SHOWEDGES)
            dc.DrawEdge(&rect, EDGE_ETCHED, edge.sides);
    }
}

LRESULT CSizingControlBarG::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(point))
        return HTNOWHERE;
    if ((m_dwSCBStyle & SCBS_EDGELEFT) && point.x < window.left + kEdge) return HTLEFT;
    if ((m_dwSCBStyle & SCBS_EDGERIGHT) && point.x >= window.right - kEdge) return HTRIGHT;
    if ((m_dwSCBStyle & SCBS_EDGETOP) && point.y < window.top + kEdge) return HTTOP;
    if ((m_dwSCBStyle & SCBS_EDGEBOTTOM) && point.y >= window.bottom - kEdge) return HTBOTTOM;
    CPoint inWindow(point.x - window.left, point.y - window.top);
    if (GetCloseButtonRect().PtInRect(inWindow)) return HTCLOSE;
    if (GetCaptionRect().PtInRect(inWindow)) return HTCAPTION;
    return HTCLIENT;
}

void CSizingControlBarG::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    if (hitTest == HTCLOSE && m_pDockSite != nullptr) {
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
        return;
    }
    if (hitTest == HTCAPTION) {
        // The caption of a child window must not start the system's move.
        if (m_dwDockStyle != 0)
            CDockState::DragBar(this, point);
        return;
    }
    if (hitTest != HTLEFT && hitTest != HTRIGHT && hitTest != HTTOP && hitTest != HTBOTTOM) {
        CWnd::OnNcLButtonDown(hitTest, point);
        return;
    }
    // Our own drag of the sizing edge (the system's sizing loop is for
    // top-level windows).
    m_dragEdge = hitTest;
    m_dragStart = point;
    GetWindowRect(&m_dragRect);
    HWND parent = ::GetParent(m_hWnd);
    if (parent != NULL)
        ::MapWindowPoints(NULL, parent, reinterpret_cast<POINT*>(&m_dragRect), 2);
    SetCapture();
}

void CSizingControlBarG::OnNcLButtonDblClk(UINT hitTest, CPoint point)
{
    if (hitTest == HTCAPTION) {
        if (m_dwDockStyle != 0)
            CDockState::ToggleDocking(this);
        return;
    }
    CWnd::OnNcLButtonDblClk(hitTest, point);
}

void CSizingControlBarG::OnMouseMove(UINT flags, CPoint point)
{
    if (m_dragEdge == 0) {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    int dx = screen.x - m_dragStart.x;
    int dy = screen.y - m_dragStart.y;
    CRect rect = m_dragRect;
    switch (m_dragEdge) {
    case HTLEFT: rect.left = std::min<int>(rect.left + dx, rect.right - kMinSize); break;
    case HTRIGHT: rect.right = std::max<int>(rect.right + dx, rect.left + kMinSize); break;
    case HTTOP: rect.top = std::min<int>(rect.top + dy, rect.bottom - kMinSize); break;
    case HTBOTTOM: rect.bottom = std::max<int>(rect.bottom + dy, rect.top + kMinSize); break;
    default: break;
    }
    CSize size = GetSideSize(m_side);
    if (m_dragEdge == HTLEFT || m_dragEdge == HTRIGHT)
        size.cx = rect.Width();
    else
        size.cy = rect.Height();
    switch (m_side) {
    case SCB_SIDE_LEFT:
    case SCB_SIDE_RIGHT: m_szVert = size; break;
    case SCB_SIDE_TOP:
    case SCB_SIDE_BOTTOM: m_szHorz = size; break;
    default: m_szFloat = size; break;
    }
    // Docked, the frame places the bar at its new size.
    if (HasCaption() && m_pDockSite != nullptr)
        m_pDockSite->RecalcLayout();
    else
        MoveWindow(&rect, TRUE);
}

void CSizingControlBarG::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_dragEdge != 0) {
        m_dragEdge = 0;
        ReleaseCapture();
        return;
    }
    CWnd::OnLButtonUp(flags, point);
}

void CSizingControlBarG::OnCaptureChanged(CWnd* wnd)
{
    m_dragEdge = 0;
    CWnd::OnCaptureChanged(wnd);
}

BOOL CSizingControlBarG::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (hitTest == HTLEFT || hitTest == HTRIGHT) {
        ::SetCursor(::LoadCursorW(NULL, IDC_SIZEWE));
        return TRUE;
    }
    if (hitTest == HTTOP || hitTest == HTBOTTOM) {
        ::SetCursor(::LoadCursorW(NULL, IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}
