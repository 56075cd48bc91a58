// CReBar: bands of child bars.
#include "CReBar.h"
#include "CBitmap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReBar, CControlBar)

CReBar::CReBar() {}

CReBar::~CReBar()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CReBar::Create(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id)
{
    if (m_hWnd != NULL || parent == nullptr || parent->GetSafeHwnd() == NULL)
        return FALSE;
    m_dwStyle = BarStyleOf(style);
    DWORD windowStyle = WindowStyleOf(style) | WS_CHILD | ctrlStyle | CCS_NODIVIDER | CCS_NOPARENTALIGN |
                        CCS_NORESIZE;
    if (!CWnd::CreateEx(0, REBARCLASSNAMEW, "", windowStyle, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    InitBar(parent, style);
    REBARINFO info = {};
    info.cbSize = sizeof(info);
    SendMessage(RB_SETBARINFO, 0, (LPARAM)&info);
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* bar, const char* text, CBitmap* background, DWORD bandStyle)
{
    if (m_hWnd == NULL || bar == nullptr || bar->GetSafeHwnd() == NULL)
        return FALSE;
    CSize size;
    CControlBar* controlBar = dynamic_cast<CControlBar*>(bar);
    if (controlBar != nullptr) {
        // The band draws the gripper and the edges.
        controlBar->SetBarStyle(controlBar->GetBarStyle() & ~(CBRS_BORDER_ANY | CBRS_GRIPPER));
        size = controlBar->CalcFixedLayout(FALSE, TRUE);
    } else {
        CRect rect;
        bar->GetWindowRect(&rect);
        size = rect.Size();
    }
    bar->SetParent(this);
    std::wstring wide = CString(text).ToWide();
    REBARBANDINFOW band = {};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_IDEALSIZE;
    band.fStyle = bandStyle;
    band.hwndChild = bar->m_hWnd;
    band.cxMinChild = size.cx;
    band.cyMinChild = size.cy;
    band.cx = size.cx;
    band.cxIdeal = size.cx;
    band.wID = (UINT)bar->GetDlgCtrlID();
    if (text != nullptr) {
        band.fMask |= RBBIM_TEXT;
        band.lpText = const_cast<wchar_t*>(wide.c_str());
    }
    if (background != nullptr && background->GetSafeHandle() != NULL) {
        band.fMask |= RBBIM_BACKGROUND;
        band.hbmBack = (HBITMAP)background->GetSafeHandle();
    }
    return SendMessage(RB_INSERTBANDW, (WPARAM)-1, (LPARAM)&band) != 0;
}

int CReBar::GetBandCount() const
{
    return m_hWnd != NULL ? (int)SendMessage(RB_GETBANDCOUNT) : 0;
}

HWND CReBar::GetBandChild(int band) const
{
    REBARBANDINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_CHILD;
    return SendMessage(RB_GETBANDINFOW, band, (LPARAM)&info) ? info.hwndChild : NULL;
}

UINT CReBar::GetBandStyle(int band) const
{
    REBARBANDINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = RBBIM_STYLE;
    return SendMessage(RB_GETBANDINFOW, band, (LPARAM)&info) ? info.fStyle : 0;
}

void CReBar::GetBandRect(int band, LPRECT rect) const
{
    ::SetRectEmpty(rect);
    SendMessage(RB_GETRECT, band, (LPARAM)rect);
}

CSize CReBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    CSize size = CControlBar::CalcFixedLayout(stretch, horz);
    int height = (int)SendMessage(RB_GETBARHEIGHT);
    size.cy += height;
    return size;
}

void CReBar::UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler)
{
    // The bars in the bands are the rebar's children, not the frame's.
    for (int i = 0; i < GetBandCount(); ++i) {
        CControlBar* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(GetBandChild(i)));
        if (bar != nullptr && bar->IsVisible())
            bar->UpdateCmdUIFrom(target, disableIfNoHandler);
    }
}

BOOL CReBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == RBN_HEIGHTCHANGE) {
        // A new row of bands: the frame lays its bars out again.
        HWND parent = ::GetParent(m_hWnd);
        CRect client;
        ::GetClientRect(parent, &client);
        ::SendMessageW(parent, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        return TRUE;
    }
    return CControlBar::OnChildNotify(message, wParam, lParam, pResult);
}
