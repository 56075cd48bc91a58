// CMiniDockFrameWnd: the floating frame of a bar.
#include "CMiniDockFrameWnd.h"
#include "CFrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CWnd)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd()
    : m_wndDockBar(TRUE), m_pDockSite(nullptr), m_bSizing(FALSE), m_bInLayout(false)
{
}

CMiniDockFrameWnd::~CMiniDockFrameWnd()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* frame, DWORD style, BOOL sizing)
{
    if (m_hWnd != NULL || frame == nullptr || frame->GetSafeHwnd() == NULL)
        return FALSE;
    m_pDockSite = frame;
    m_bSizing = sizing;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    DWORD windowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (sizing ? WS_THICKFRAME : 0);
    if (!CreateEx(WS_EX_TOOLWINDOW, cls, "", windowStyle, 0, 0, 100, 60, frame->m_hWnd, NULL))
        return FALSE;
    if (!m_wndDockBar.Create(this, CBRS_FLOATING | (style & CBRS_ALIGN_ANY), AFX_IDW_DOCKBAR_FLOAT))
        return FALSE;   // the caller destroys the window
    // The commands of the floating bars go to the frame.
    m_wndDockBar.SetOwner(frame);
    return TRUE;
}

void CMiniDockFrameWnd::RecalcLayout()
{
    if (m_hWnd == NULL || m_bInLayout)
        return;
    m_bInLayout = true;
    CSize size = m_wndDockBar.CalcFixedLayout(FALSE, TRUE);
    if (m_wndDockBar.GetDockedVisibleCount() == 0) {
        ShowWindow(SW_HIDE);
        m_bInLayout = false;
        return;
    }
    // The bar's own text is the caption.
    for (const auto& row : m_wndDockBar.GetRows()) {
        if (!row.empty()) {
            CString title;
            row.front()->GetWindowText(title);
            SetWindowText(title);
            break;
        }
    }
    CRect rect(0, 0, std::max<LONG>(size.cx, 40), std::max<LONG>(size.cy, 10));
    m_wndDockBar.MoveWindow(&rect);
    ::AdjustWindowRectEx(&rect, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInLayout = false;
}

void CMiniDockFrameWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_bInLayout || !m_bSizing || m_wndDockBar.m_hWnd == NULL)
        return;
    // A resizable bar takes the frame's new client size as its floating size.
    m_wndDockBar.MoveWindow(0, 0, cx, cy);
    for (const auto& row : m_wndDockBar.GetRows())
        for (CControlBar* bar : row)
            if (bar->IsVisible())
                bar->MoveWindow(0, 0, cx, cy);
}

std::vector<CControlBar*> CMiniDockFrameWnd::Bars() const
{
    std::vector<CControlBar*> bars;
    for (const auto& row : m_wndDockBar.GetRows())
        bars.insert(bars.end(), row.begin(), row.end());
    return bars;
}

void CMiniDockFrameWnd::OnClose()
{
    // Closing hides the floating bars; the frame lays itself out.
    for (CControlBar* bar : Bars())
        if (m_pDockSite != nullptr)
            m_pDockSite->ShowControlBar(bar, FALSE, FALSE);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT hitTest, CPoint point)
{
    if (hitTest == HTCAPTION) {
        std::vector<CControlBar*> bars = Bars();
        if (!bars.empty()) {
            // Docking the last bar destroys this frame: nothing after it.
            for (CControlBar* bar : bars)
                CDockState::ToggleDocking(bar);
            return;
        }
    }
    CWnd::OnNcLButtonDblClk(hitTest, point);
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    std::vector<CControlBar*> bars = Bars();
    if (hitTest == HTCAPTION && bars.size() == 1 && bars.front()->m_dwDockStyle != 0) {
        // Dropping the bar may dock it, and this frame then goes: nothing after.
        CDockState::DragBar(bars.front(), point);
        return;
    }
    CWnd::OnNcLButtonDown(hitTest, point);
}

void CMiniDockFrameWnd::PostNcDestroy()
{
    delete this;
}
