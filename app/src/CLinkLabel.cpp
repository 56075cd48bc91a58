// The link label of the about box.
#include "CLinkLabel.h"
#include "CDC.h"
#include "CClientDC.h"

#include "CShellOpen.h"

#include <commctrl.h>

BEGIN_MESSAGE_MAP(CLinkLabel, CStatic)
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CLinkLabel::CLinkLabel()
    : m_linkColor(RGB(0, 0, 238)),
      m_visitedColor(RGB(85, 26, 139)),
      m_hoverColor(RGB(192, 0, 0)),
      m_adjustToText(TRUE),
      m_underline(TRUE),
      m_hover(FALSE),
      m_visited(FALSE),
      m_cursor(nullptr),
      m_toolTip(nullptr)
{
}

CLinkLabel::~CLinkLabel()
{
    // The tooltip is a separate popup window held by a raw handle, so it is destroyed here
    // explicitly.
    if (m_toolTip != nullptr)
        ::DestroyWindow(m_toolTip);
    m_font.DeleteObject();
}

INT_PTR CLinkLabel::OpenLink(const CString& target, int showCommand)
{
    CString file = target;
    // An '@' anywhere in the target makes it a mail target; other targets are passed on as they
    // are.
    if (target.Find('@') >= 0)
        file.Format("mailto:%s", static_cast<const char*>(target));
    return CShellOpen::Open(nullptr, file, nullptr, showCommand);
}

COLORREF CLinkLabel::GetCurrentColor() const
{
    // Hovering outranks the visited state, so a visited link also changes colour under the mouse.
    if (m_hover)
        return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

void CLinkLabel::PreSubclassWindow()
{
    // A static reports clicks only with the notify style.
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, ::GetWindowLongPtrW(m_hWnd, GWL_STYLE) | SS_NOTIFY);

    CString text;
    GetWindowText(text);
    // Text and target fill in for each other: a target set beforehand is kept, otherwise the
    // label's text becomes the target, and an empty label shows its target.
    if (m_target.IsEmpty())
        m_target = text;
    if (text.IsEmpty())
        SetWindowText(m_target);

    LOGFONTW logFont = {};
    HFONT current = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    ::GetObjectW(current != nullptr ? current : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
    logFont.lfUnderline = static_cast<BYTE>(m_underline ? TRUE : FALSE);
    // The font object is emptied first, so that it can take a new handle.
    m_font.DeleteObject();
    if (m_font.CreateFontIndirect(&logFont))
        SetFont(&m_font, TRUE);

    // Must follow the font's creation, because PositionWindow() measures the text with m_font.
    if (m_adjustToText)
        PositionWindow();

    // Any hand-shaped cursor serves: the system's.
    if (m_cursor == nullptr)
        m_cursor = ::LoadCursorW(nullptr, IDC_HAND);

    m_toolTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd,
                                  nullptr, nullptr, nullptr);
    if (m_toolTip != nullptr) {
        std::wstring tip = m_target.ToWide();
        // The tool is the client rectangle as it is after any resizing above. No flag asks the
        // tooltip to subclass the label, so it sees mouse messages only through the relay in
        // PreTranslateMessage().
        TOOLINFOW info = {};
        info.cbSize = sizeof(info);
        info.hwnd = m_hWnd;
        info.uId = 1;
        info.lpszText = &tip[0];
        ::GetClientRect(m_hWnd, &info.rect);
        ::SendMessageW(m_toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    CStatic::PreSubclassWindow();
}

void CLinkLabel::PositionWindow()
{
    CString text;
    GetWindowText(text);
    CSize extent;
    {
        CClientDC dc(this);
        // The old font goes back before the DC is released at the end of this block, so m_font is
        // not left selected in it.
        CFont* old = dc.SelectObject(&m_font);
        extent = dc.GetTextExtent(text);
        dc.SelectObject(old);
    }
    CRect rect;
    GetWindowRect(&rect);
    CWnd* parent = GetParent();
    // SetWindowPos() places a child in its parent's client coordinates, while GetWindowRect()
    // gives screen coordinates.
    if (parent != nullptr)
        parent->ScreenToClient(&rect);

    DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE));
    if (style & SS_CENTERIMAGE) {
        // Vertically centred text keeps its place if both sides shrink equally: a height of 30
        // with text 16 high takes 7 from each.
        int shrink = (rect.Height() - extent.cy) / 2;
        rect.top += shrink;
        rect.bottom -= shrink;
    } else {
        rect.bottom = rect.top + extent.cy;
    }
    // The edge the text is aligned to stays fixed, so the text does not move when the window
    // shrinks around it.
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: {
        int shrink = (rect.Width() - extent.cx) / 2;
        rect.left += shrink;
        rect.right -= shrink;
        break;
    }
    case SS_RIGHT:
        rect.left = rect.right - extent.cx;
        break;
    default:
        rect.right = rect.left + extent.cx;
        break;
    }
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH CLinkLabel::CtlColor(CDC* dc, UINT)
{
    dc->SetTextColor(GetCurrentColor());
    dc->SetBkMode(TRANSPARENT);
    // The null brush and the transparent mode leave the background unpainted, so the parent's
    // shows through; RedrawNow() therefore has the parent repaint too.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CLinkLabel::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_cursor == nullptr)
        return FALSE;
    ::SetCursor(m_cursor);
    return TRUE;
}

void CLinkLabel::OnMouseMove(UINT flags, CPoint point)
{
    CStatic::OnMouseMove(flags, point);
    if (!m_hover) {
        // Set before RedrawNow(), which paints at once and asks GetCurrentColor() for the colour.
        m_hover = TRUE;
        RedrawNow();
        // With the capture, moves outside the label still arrive here; the test below needs them
        // to notice that the mouse has left.
        SetCapture();
        return;
    }
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        m_hover = FALSE;
        ReleaseCapture();
        RedrawNow();
    }
}

void CLinkLabel::RedrawNow()
{
    // The label's background is the dialog's: let the parent repaint under it.
    CRect rect;
    GetWindowRect(&rect);
    CWnd* parent = GetParent();
    if (parent != nullptr) {
        parent->ScreenToClient(&rect);
        parent->InvalidateRect(&rect, TRUE);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

BOOL CLinkLabel::PreTranslateMessage(MSG* msg)
{
    if (m_toolTip != nullptr) {
        MSG relay = *msg;
        ::SendMessageW(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
    }
    return CStatic::PreTranslateMessage(msg);
}

void CLinkLabel::OnClicked()
{
    // The shell's convention is that results above 32 mean success. A failed attempt also clears
    // an earlier visited state.
    m_visited = OpenLink(m_target, SW_SHOWNORMAL) > 32 ? TRUE : FALSE;
    // Only marks the label for painting; by the time it is painted m_hover is off, and the visited
    // colour shows.
    if (m_visited)
        Invalidate(TRUE);
    else
        ::MessageBeep(MB_ICONEXCLAMATION);
    m_hover = FALSE;
    ReleaseCapture();
}
