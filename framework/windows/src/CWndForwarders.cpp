// CWnd: the forwarders: window operations that pass straight to Win32 (relations,
// text, geometry, state, painting, timers, styles, scroll bars, dialog items)
// and the default message handlers.
#include "CWnd.h"
#include "AfxMainWnd.h"
#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CException.h"
#include "CFont.h"
#include "CRgn.h"
#include "CScrollBar.h"
#include "CWaitCursor.h"
#include "CWin32Text.h"

#include <cwchar>
#include <exception>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
#include "CWndState.h"
#include "CFrameWnd.h"
#include "CSizeParentLayout.h"

// --- Identity and relations ------------------------------------------------

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the previous ID, or 0 on failure.
int CWnd::SetDlgCtrlID(int nID) { return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

// For a popup window Win32 returns the owner here, not a parent.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, SafeHwnd(pWndNewParent))); }

CWnd* CWnd::GetOwner() const
{
    // An owner set by SetOwner wins; otherwise the Win32 parent, or the owner of a popup, is used.
    if (m_hWndOwner != NULL)
        return FromHandle(m_hWndOwner);
    return FromHandle(::GetParent(m_hWnd));
}

// Stores the handle and not the pointer, so GetOwner looks up the object anew on each call. A NULL
// handle brings back the fallback to the parent.
void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = SafeHwnd(pOwnerWnd); }

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return NULL;
    // Climbs only while the window is a child. GetParent of a popup returns its owner, so without
    // the style test the walk would go on into another top-level window.
    while ((::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0) {
        HWND parent = ::GetParent(hWnd);
        if (parent == NULL)
            break;
        hWnd = parent;
    }
    return FromHandle(hWnd);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, SafeHwnd(pWnd)); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, SafeHwnd(pWndCtl), bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, SafeHwnd(pWndCtl), bPrevious));
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }

// --- Text --------------------------------------------------------------------

namespace {

void SetText(HWND hWnd, const char* text)
{
    // Also covers SetDlgItemText for an ID that the dialog does not have.
    if (hWnd == NULL)
        return;
    std::wstring wide = CString(text).ToWide();
    // Setting the same text again only makes the control flicker.
    int length = ::GetWindowTextLengthW(hWnd);
    // The cheap length test comes first, so the current text is fetched only when it could be
    // equal. If the lengths differ the text is simply set.
    if (length == (int)wide.size()) {
        // One more character for the terminator that GetWindowTextW writes; the comparison below
        // leaves it out.
        std::wstring current((size_t)length + 1, L'\0');
        int copied = ::GetWindowTextW(hWnd, &current[0], length + 1);
        if (copied == length && current.compare(0, (size_t)length, wide) == 0)
            return;
    }
    ::SetWindowTextW(hWnd, wide.c_str());
}

// Copies text into buffer (nMaxCount bytes with the terminator) without
// cutting a double-byte character; returns the bytes copied.
int CopyText(const CString& text, char* buffer, int nMaxCount)
{
    // With no room even for the terminator the buffer is left untouched.
    if (buffer == NULL || nMaxCount <= 0)
        return 0;
    // One byte is kept back for the terminator: with nMaxCount 10 at most 9 bytes of text are
    // copied, and the zero goes to buffer[9] at the latest.
    int n = CWin32Text::FitBytes(text, text.GetLength(), nMaxCount - 1);
    memcpy(buffer, text.GetString(), (size_t)n);
    buffer[n] = '\0';
    return n;
}

} // namespace

void CWnd::SetWindowText(const char* text) { SetText(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const { text = CWin32Text::WindowText(m_hWnd); }

int CWnd::GetWindowText(char* buffer, int nMaxCount) const
{
    return CopyText(CWin32Text::WindowText(m_hWnd), buffer, nMaxCount);
}

// Counts the bytes of the converted text, without the terminator. GetWindowTextLengthW would count
// UTF-16 units, which differ from what the GetWindowText methods deliver once a character takes
// two bytes.
int CWnd::GetWindowTextLength() const { return CWin32Text::WindowText(m_hWnd).GetLength(); }

// A NULL font selects the system font. The control does not take ownership of the handle, so the
// font must live as long as the control uses it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    HFONT hFont = pFont != NULL ? (HFONT)pFont->GetSafeHandle() : NULL;
    ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)hFont, bRedraw);
}

// NULL also means that the control draws with the system font.
CFont* CWnd::GetFont() const
{
    HFONT hFont = (HFONT)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0);
    return hFont != NULL ? CFont::FromHandle(hFont) : NULL;
}

// --- Geometry ---------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

// Turns corners into a position and a size: 10, 20, 110, 70 becomes a window of 100 by 50 at 10,
// 20. The rectangle must not be NULL.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, SafeHwnd(pWndInsertAfter), x, y, cx, cy, nFlags);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

// A RECT is passed as two points. With a count of 2 Win32 treats them as a rectangle and keeps
// left and right in order for mirrored windows as well.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, NULL, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

// Works out an area to center in and a limit to stay inside, then moves the window without
// changing its size, z-order or activation.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (m_hWnd == NULL)
        return;
    RECT self;
    ::GetWindowRect(m_hWnd, &self);
    int width = self.right - self.left;
    int height = self.bottom - self.top;
    RECT area;      // where to center, in the coordinates of SetWindowPos
    RECT limit;     // what the window must stay inside
    // SetWindowPos places a child relative to its parent's client area, so that rectangle serves
    // as both area and limit.
    if (GetStyle() & WS_CHILD) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        limit = area;
    } else {
        HWND owner = SafeHwnd(pAlternateOwner);
        // Without an alternate the window's own Win32 owner is used; a window that has neither is
        // centered on its monitor.
        if (owner == NULL)
            owner = ::GetWindow(m_hWnd, GW_OWNER);
        if (owner != NULL) {
            // Center over the owner's top-level window.
            while ((::GetWindowLongW(owner, GWL_STYLE) & WS_CHILD) && ::GetParent(owner) != NULL)
                owner = ::GetParent(owner);
        }
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        // The owner's monitor decides, so a dialog opens on the screen where its owner is.
        HMONITOR hMonitor = MonitorFromWindow(owner != NULL ? owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY);
        if (GetMonitorInfoW(hMonitor, &monitor))
            limit = monitor.rcWork;
        else
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &limit, 0);
        // A hidden or minimized owner gives no useful rectangle, so the work area takes its place.
        if (owner != NULL && ::IsWindowVisible(owner) && !::IsIconic(owner))
            ::GetWindowRect(owner, &area);
        else
            area = limit;
    }
    // With an area from 100 to 500 and a width of 200, x becomes 200.
    int x = (area.left + area.right - width) / 2;
    int y = (area.top + area.bottom - height) / 2;
    // Keep the window on the screen (its top-left corner first).
    if (x + width > limit.right)
        x = limit.right - width;
    // Tested after the right side so that it has the last word: a window 1000 wide in a limit of 0
    // to 800 first gets -200 and then 0, which keeps its left edge visible.
    if (x < limit.left)
        x = limit.left;
    if (y + height > limit.bottom)
        y = limit.bottom - height;
    if (y < limit.top)
        y = limit.top;
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

// --- State ------------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

// The result tells the earlier state: nonzero when the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

// Returns the window that had the focus before, which may be none. SetCapture and SetActiveWindow
// report the previous window in the same way.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }

// --- Painting ---------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

// A NULL region invalidates the whole client area.
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, pRgn != NULL ? (HRGN)pRgn->GetSafeHandle() : NULL, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate != NULL ? (HRGN)prgnUpdate->GetSafeHandle() : NULL,
                          flags);
}

// Turning redrawing on again does not repaint what changed meanwhile; the caller has to invalidate
// the window.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

// Only one window in the system can be locked at a time, so the call fails while another one is.
BOOL CWnd::LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }

// Releases whichever window is locked; m_hWnd plays no part.
void CWnd::UnlockWindowUpdate() { ::LockWindowUpdate(NULL); }

// Each DC obtained here must be given back through ReleaseDC of the same window, and so must one
// from GetWindowDC.
CDC* CWnd::GetDC()
{
    HDC hDC = ::GetDC(m_hWnd);
    return hDC != NULL ? CDC::FromHandle(hDC) : NULL;
}

CDC* CWnd::GetWindowDC()
{
    HDC hDC = ::GetWindowDC(m_hWnd);
    return hDC != NULL ? CDC::FromHandle(hDC) : NULL;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    // GetDC and GetWindowDC can return NULL, and that result may be passed here directly.
    if (pDC == NULL || pDC->m_hDC == NULL)
        return 0;
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

// Must be paired with EndPaint on the same structure, and belongs only in the handling of
// WM_PAINT, since it validates the update region.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    HDC hDC = ::BeginPaint(m_hWnd, lpPaint);
    return hDC != NULL ? CDC::FromHandle(hDC) : NULL;
}

void CWnd::EndPaint(LPPAINTSTRUCT lpPaint) { ::EndPaint(m_hWnd, lpPaint); }

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

// --- Timers and styles --------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }

DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }

namespace {
BOOL ModifyLong(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD old = (DWORD)::GetWindowLongW(hWnd, index);
    // Bits are removed before others are added, so a bit in both sets ends up set: 5 with 1
    // removed and 2 added gives 6.
    DWORD changed = (old & ~dwRemove) | dwAdd;
    // FALSE means that nothing had to change; nFlags has no effect then.
    if (old == changed)
        return FALSE;
    ::SetWindowLongW(hWnd, index, (LONG)changed);
    // Windows caches the frame, so a changed border shows only after SetWindowPos with
    // SWP_FRAMECHANGED in nFlags. The zero position and size are ignored because of the fixed
    // flags.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// --- Scroll bars --------------------------------------------------------------

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    // Filled in here, so callers need to set only the mask and the values.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    // Win32 returns the scroll position, where 0 is an ordinary value, so it is not passed on as a
    // success flag.
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    // Both the size and the mask of the caller's structure are overwritten.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar) const
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (!::GetScrollInfo(m_hWnd, nBar, &info))
        return 0;
    // The last position that still shows a full page: a range of 0 to 99 with a page of 10 gives
    // 90. Without a page the limit is the maximum itself.
    int limit = info.nMax - (info.nPage > 0 ? (int)info.nPage - 1 : 0);
    // When the page exceeds the range, as with 0 to 9 and a page of 20, the result would be -10;
    // the minimum is returned instead.
    return limit > info.nMin ? limit : info.nMin;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, (int)nBar, bShow); }

// --- Dialog items -------------------------------------------------------------

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }

UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

void CWnd::SetDlgItemText(int nID, const char* text) { SetText(::GetDlgItem(m_hWnd, nID), text); }

int CWnd::GetDlgItemText(int nID, CString& text) const
{
    text = CWin32Text::WindowText(::GetDlgItem(m_hWnd, nID));
    // The length is in bytes of the converted text; a control that is empty also gives 0.
    return text.GetLength();
}

int CWnd::GetDlgItemText(int nID, char* buffer, int nMaxCount) const
{
    return CopyText(CWin32Text::WindowText(::GetDlgItem(m_hWnd, nID)), buffer, nMaxCount);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }

// A result of 0 can be a value or a failure; only lpTrans tells them apart.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT nType)
{
    // The test seam of AfxMessageBox answers here too.
    AFX_MESSAGEBOX_HOOK hook = AfxSetMessageBoxHook(NULL);
    // The setter returns the previous hook, so passing NULL reads it and this call puts it back.
    AfxSetMessageBoxHook(hook);
    // The hook's answer becomes the result and no box is shown. It receives the text and the type,
    // but not the caption.
    if (hook != NULL)
        return hook(CString(text), nType);
    std::wstring wideText = CString(text).ToWide();
    // A NULL caption is replaced by the application's name.
    std::wstring wideCaption = (caption != NULL ? CString(caption) : AfxGetAppName()).ToWide();
    return ::MessageBoxW(AfxGetModalOwner(m_hWnd), wideText.c_str(), wideCaption.c_str(), nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept) { ::DragAcceptFiles(m_hWnd, bAccept); }

// --- Default message handlers -------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
// Default takes no arguments, so these handlers ignore theirs: a derived class that passes a
// changed flag or point to the base handler does not change what Default works with.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
// Where the message has a result, the value from Default is returned converted to the handler's
// type.
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    // The control gets the first chance to choose its brush. The handle comparison keeps a window
    // from reflecting to itself, as when a dialog is asked for its own background color.
    if (pWnd != NULL && pWnd->m_hWnd != m_hWnd && ReflectLastMsg(pWnd->m_hWnd, &result))
        return (HBRUSH)result;
    return (HBRUSH)Default();
}

UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // For a menu, hwndItem holds a menu handle and not a window, so such messages go to Default.
    // Otherwise the control named there draws itself, as CStatic does through OnChildNotify.
    if (lpDrawItemStruct != NULL && lpDrawItemStruct->CtlType != ODT_MENU &&
        ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // This structure carries no window handle, so the control is found by its ID among the direct
    // children.
    if (lpMeasureItemStruct != NULL && lpMeasureItemStruct->CtlType != ODT_MENU &&
        ReflectLastMsg(::GetDlgItem(m_hWnd, (int)lpMeasureItemStruct->CtlID)))
        return;
    Default();
}

void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnCancelMode() { Default(); }

// --- Frames and layout ----------------------------------------------------------

CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_hWnd == NULL)
        return NULL;
    // Starts at the parent, so a frame never returns itself. GetParent also leads from a popup to
    // its owner, which lets a dialog find the frame that owns it.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    }
    return NULL;
}

// Searches the direct children first and only then goes deeper, child by child in z-order. With a
// duplicate ID a direct child therefore wins over a nested one.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bDeep) const
{
    HWND hChild = ::GetDlgItem(m_hWnd, nID);
    if (hChild != NULL)
        return FromHandle(hChild);
    if (!bDeep)
        return NULL;
    for (hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetNextWindow(hChild, GW_HWNDNEXT)) {
        // Each level repeats the same search, so the first match in the topmost branch ends it.
        CWnd* pFound = FromHandle(hChild)->GetDescendantWindow(nID, TRUE);
        if (pFound != NULL)
            return pFound;
    }
    return NULL;
}

void CWnd::RepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND hWnd, LPCRECT rect)
{
    HWND hParent = ::GetParent(hWnd);
    RECT current;
    ::GetWindowRect(hWnd, &current);
    ::MapWindowPoints(NULL, hParent, reinterpret_cast<LPPOINT>(&current), 2);
    // rect is in the parent's client coordinates, so the window's screen rectangle was mapped to
    // them first. An unchanged window is skipped, which saves a move and a repaint.
    if (::EqualRect(&current, rect))
        return;
    UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    int width = rect->right - rect->left;
    int height = rect->bottom - rect->top;
    // DeferWindowPos may return a different handle, which must replace the old one, or NULL on
    // failure. After a NULL, later windows are moved directly by SetWindowPos.
    if (layout != NULL && layout->hDWP != NULL)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, hWnd, NULL, rect->left, rect->top, width, height, flags);
    else
        ::SetWindowPos(hWnd, NULL, rect->left, rect->top, width, height, flags);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    // One structure travels through all bars: what a bar takes from rect is gone for the next, and
    // what remains is the free area.
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient != NULL)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    // A query opens no batch. The 8 is only an initial capacity, which Windows enlarges when more
    // windows are added.
    layout.hDWP = nFlag == reposQuery ? NULL : ::BeginDeferWindowPos(8);

    HWND hLeftOver = NULL;
    // The z-order of the children decides which bar takes its space first.
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL; hChild = ::GetNextWindow(hChild, GW_HWNDNEXT)) {
        UINT id = (UINT)::GetDlgCtrlID(hChild);
        // Tested before the range, so the leftover window is not asked to take space even when its
        // ID lies between the first and the last.
        if (id == nIDLeftOver)
            hLeftOver = hChild;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(hChild) != NULL)
            ::SendMessageW(hChild, WM_SIZEPARENT, 0, (LPARAM)&layout);
    }

    // A query ends here: lpRectParam receives the free area and the leftover window stays where it
    // is.
    if (nFlag == reposQuery) {
        if (lpRectParam != NULL)
            *lpRectParam = layout.rect;
        return;
    }
    // In this mode lpRectParam is input and holds four margins, not a rectangle: a free width of 0
    // to 400 with 5 on the left and 5 on the right becomes 5 to 395.
    if (nFlag == reposExtra && lpRectParam != NULL) {
        layout.rect.left += lpRectParam->left;
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    // A free area turned inside out by the bars leaves the view empty.
    if (layout.rect.right < layout.rect.left)
        layout.rect.right = layout.rect.left;
    if (layout.rect.bottom < layout.rect.top)
        layout.rect.bottom = layout.rect.top;
    // Comes after all bars, since only then is the free area final.
    if (hLeftOver != NULL)
        RepositionWindow(&layout, hLeftOver, &layout.rect);
    // Applies the collected moves together. The handle is NULL when no batch could be opened or a
    // deferred move failed.
    if (layout.hDWP != NULL)
        ::EndDeferWindowPos(layout.hDWP);
}
