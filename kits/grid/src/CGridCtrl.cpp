// CGridCtrl: window class, creation, message map, behaviour flags and fonts.
#include "CGridCtrl.h"
#include "CGridInPlaceEdit.h"

// Gives a grid window its class, its font-dependent sizes and the small services that the rest of
// the control calls. A grid gets its window through Create, which leads to OnCreate, or by taking
// over a dialog's control, which leads to PreSubclassWindow. Both run EnsureFont before
// UpdateScrollBars, because the row height comes from the font; a new font repeats that pair.
// Changes reach the screen through Refresh and the parent through SendNotify.
BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
    ON_MESSAGE(WM_GETFONT, OnGetFontMessage)
    ON_MESSAGE(WM_GRID_SCROLLBARS, OnApplyScrollBars)
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl()
    : m_rowCount(0), m_fixedRows(0), m_fixedCols(0), m_virtual(FALSE), m_callback(nullptr), m_callbackData(0),
      m_widestCallback(nullptr), m_widestData(0),
      m_rowHeight(20), m_textHeight(14), m_defaultColWidth(64), m_hFont(NULL), m_editable(TRUE), m_dragAndDrop(FALSE),
      m_selectable(TRUE), m_selectWholeRows(FALSE), m_selectWholeCols(FALSE), m_scrollRow(0), m_scrollX(0), m_scrollBarsPending(FALSE),
      m_repaintPending(FALSE),
      m_mode(kIdle), m_sizingCol(-1), m_sizingStartX(0), m_sizingStartWidth(0)
{
}

CGridCtrl::~CGridCtrl()
{
    // The editor keeps a plain pointer to this grid, so it goes while the grid is still whole.
    // reset() clears m_editor before deleting, so a call of EndEditing meanwhile finds no editor
    // and commits nothing.
    m_editor.reset();
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CGridCtrl::RegisterWindowClass()
{
    // Only success is remembered; after a failure the next call tries again.
    static BOOL registered = FALSE;
    if (registered)
        return TRUE;
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    if (::GetClassInfoExW(NULL, GRIDCTRL_CLASSNAME, &wc)) {
        registered = TRUE;
        return TRUE;
    }
    // The lookup had wc as its output buffer, so it is cleared before being filled for the
    // registration.
    wc = {};
    wc.cbSize = sizeof(wc);
    // Global, with the system's own procedure: a dialog of any module can make
    // one, and the CGridCtrl that takes it over routes its messages.
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    wc.lpszClassName = GRIDCTRL_CLASSNAME;
    registered = ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return registered;
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    if (!RegisterWindowClass())
        return FALSE;
    return CreateEx(0, GRIDCTRL_CLASSNAME, "", style | WS_CHILD | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN,
                    rect, parent, id);
}

int CGridCtrl::OnCreate(LPCREATESTRUCT cs)
{
    // Answering -1 makes Windows abandon the creation.
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    EnsureFont();
    UpdateScrollBars();
    return 0;
}

void CGridCtrl::PreSubclassWindow()
{
    // A grid of a dialog template: its creation messages went by.
    ModifyStyle(0, WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, SWP_FRAMECHANGED);
    EnsureFont();
    UpdateScrollBars();
}

void CGridCtrl::PostNcDestroy()
{
    m_mode = kIdle;
}

// Keeps a font that WM_SETFONT gave and otherwise creates the grid's own one, once. The row height
// is recomputed on each call, so a height set with SetRowHeight lasts only until the next font
// change.
void CGridCtrl::EnsureFont()
{
    if (m_hFont == NULL) {
        if (m_font.GetSafeHandle() == NULL) {
            // 9-point SimSun, so that Chinese texts draw as such.
            LOGFONTW lf = {};
            // A negative height asks for the character height without internal leading: 9 points
            // at 96 dpi are 9 * 96 / 72 = 12 pixels.
            lf.lfHeight = -12;
            lf.lfWeight = FW_NORMAL;
            lf.lfCharSet = GB2312_CHARSET;
            lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
            wcscpy(lf.lfFaceName, L"宋体");
            m_font.CreateFontIndirect(&lf);
        }
        m_hFont = static_cast<HFONT>(m_font.GetSafeHandle());
    }
    // Rows as high as the font's text plus a margin.
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, m_hFont);
    TEXTMETRICW tm;
    // A text height of 12 without external leading gives rows of 18 pixels. If the metrics fail,
    // the earlier heights stay.
    if (::GetTextMetricsW(dc, &tm)) {
        m_textHeight = tm.tmHeight;
        m_rowHeight = tm.tmHeight + tm.tmExternalLeading + 6;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
}

void CGridCtrl::SetFont(CFont* font, BOOL redraw)
{
    OnSetFontMessage(reinterpret_cast<WPARAM>(font ? font->GetSafeHandle() : NULL), redraw);
}

LRESULT CGridCtrl::OnSetFontMessage(WPARAM wParam, LPARAM lParam)
{
    // The handle is borrowed, so the caller must keep the font alive while the grid uses it. NULL
    // makes EnsureFont fall back to the grid's own font.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    EnsureFont();
    UpdateScrollBars();
    if (LOWORD(lParam) && m_hWnd != NULL)
        Invalidate();
    return 0;
}

LRESULT CGridCtrl::OnGetFontMessage(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

void CGridCtrl::SetEditable(BOOL editable)
{
    // Commits the open edit while the grid still counts as editable.
    if (!editable)
        EndEditing();
    m_editable = editable;
}

void CGridCtrl::EnableSelection(BOOL enable)
{
    if (!enable)
        ResetSelectedRange();
    m_selectable = enable;
}

void CGridCtrl::SetRowHeight(int height)
{
    if (height > 0) {
        m_rowHeight = height;
        UpdateScrollBars();
        Refresh();
    }
}

void CGridCtrl::Refresh()
{
    // One invalidation until the next paint: each one is a trip to the
    // window server, and a batch of changes would make thousands.
    if (m_hWnd != NULL && !m_repaintPending) {
        // While this is set, further calls leave the window alone.
        m_repaintPending = TRUE;
        Invalidate(FALSE);
    }
}

LRESULT CGridCtrl::SendNotify(int code, int row, int col)
{
    HWND parent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (parent == NULL)
        return 0;
    NM_GRIDVIEW nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
    // The negative codes wrap around: -106 travels as 0xFFFFFF96, and the parent casts it back to
    // int.
    nm.hdr.code = static_cast<UINT>(code);
    nm.iRow = row;
    nm.iColumn = col;
    // SendMessage returns only after the parent's handler has run, so nm may live on the stack; a
    // handler must not keep its address.
    return ::SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

UINT CGridCtrl::OnGetDlgCode()
{
    // Without these a dialog would take the arrow keys to move between its controls. Tab is not
    // asked for.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CGridCtrl::OnSetFocus(CWnd*)
{
    InvalidateCell(m_focus.row, m_focus.col);
}

void CGridCtrl::OnKillFocus(CWnd*)
{
    InvalidateCell(m_focus.row, m_focus.col);
}
