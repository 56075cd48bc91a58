// CWnd: the thread hooks and message routing: the subclass procedure that
// every routed window goes through, the creation hook, the message-map
// dispatch of window messages, commands and notifications, reflection to
// controls, and the PreTranslateMessage chain.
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

namespace {

const UINT_PTR kSubclassId = 1;

// Helper windows that the system creates on its own inside a CreateWindowEx
// (input-method windows); they must not be taken for the window being made.
bool IsSystemHelperWindow(HWND hWnd)
{
    wchar_t name[32];
    if (GetClassNameW(hWnd, name, 32) == 0)
        return false;
    return _wcsicmp(name, L"IME") == 0 || _wcsicmp(name, L"MSCTFIME UI") == 0;
}

void ReportWindowProcException(const char* what)
{
    CString message("操作未能完成。");
    if (what != NULL && *what != '\0') {
        message += "\n";
        message += what;
    }
    AfxMessageBox(message, MB_ICONSTOP);
}

// An update that only records whether the command is enabled (accelerators
// and menu commands of disabled commands are ignored).
class CTestCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(const char*) override {}
};
} // namespace

ThreadState& State()
{
    thread_local ThreadState state;
    return state;
}

// --- Routing -----------------------------------------------------------------

namespace {

// A failed paint is reported once per window: the window is repainted under
// the message box and would fail, and report, again at every paint. The
// failed paint is validated so that it does not come back at once.
bool ReportsFailure(ThreadState& state, HWND hWnd, UINT message)
{
    if (message != WM_PAINT)
        return true;
    ::ValidateRect(hWnd, NULL);
    return state.paintFailures.insert(hWnd).second;
}

} // namespace

LRESULT CALLBACK AfxWndRouting::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR idSubclass, DWORD_PTR refData)
{
    CWnd* pWnd = reinterpret_cast<CWnd*>(refData);
    ThreadState& state = State();
    MSG saved = state.current;
    state.current.hwnd = hWnd;
    state.current.message = message;
    state.current.wParam = wParam;
    state.current.lParam = lParam;
    LRESULT result = 0;
    // A C++ exception must not unwind through the system's window code.
    try {
        result = pWnd->WindowProc(message, wParam, lParam);
    } catch (const CException& e) {
        if (ReportsFailure(state, hWnd, message))
            e.ReportError(MB_ICONSTOP);
        result = message == WM_CREATE ? -1 : 0;
    } catch (const std::bad_alloc&) {
        if (ReportsFailure(state, hWnd, message))
            ReportWindowProcException("内存不足。");
        result = message == WM_CREATE ? -1 : 0;
    } catch (const std::exception& e) {
        if (ReportsFailure(state, hWnd, message))
            ReportWindowProcException(e.what());
        result = message == WM_CREATE ? -1 : 0;
    }
    state.current = saved;
    if (message == WM_NCDESTROY)
        state.paintFailures.erase(hWnd);
    if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd) {
        // The window's last message: stop routing and unmap, then tell
        // the object (which may delete itself).
        Unroute(pWnd);
        pWnd->PostNcDestroy();
    }
    return result;
}

void AfxWndRouting::Route(CWnd* pWnd, HWND hWnd)
{
    ThreadState& state = State();
    pWnd->m_hWnd = hWnd;
    state.permanent[hWnd] = pWnd;
    state.RetireTemporary(hWnd);
    if (SetWindowSubclass(hWnd, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(pWnd)))
        pWnd->m_bRouted = true;
}

void AfxWndRouting::Unroute(CWnd* pWnd)
{
    HWND hWnd = pWnd->m_hWnd;
    if (hWnd == NULL)
        return;
    if (pWnd->m_bRouted) {
        RemoveWindowSubclass(hWnd, &SubclassProc, kSubclassId);
        pWnd->m_bRouted = false;
    }
    ThreadState& state = State();
    auto it = state.permanent.find(hWnd);
    if (it != state.permanent.end() && it->second == pWnd)
        state.permanent.erase(it);
    pWnd->m_hWnd = NULL;
}

LRESULT CALLBACK AfxWndRouting::CbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    ThreadState& state = State();
    if (code == HCBT_CREATEWND && state.pWndInit != NULL) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!IsSystemHelperWindow(hWnd)) {
            CWnd* pWnd = state.pWndInit;
            state.pWndInit = NULL;
            Route(pWnd, hWnd);
            pWnd->PreSubclassWindow();
        }
    }
    return CallNextHookEx(state.hCbtHook, code, wParam, lParam);
}

// Between these two calls, the next window created on this thread is
// routed through pWnd from its first message on. Returns whether this
// call installed the hook (and must remove it).
bool AfxWndRouting::HookCreate(CWnd* pWnd)
{
    ThreadState& state = State();
    state.pWndInit = pWnd;
    if (state.hCbtHook != NULL)
        return false;
    state.hCbtHook = SetWindowsHookExW(WH_CBT, &CbtHook, NULL, GetCurrentThreadId());
    return state.hCbtHook != NULL;
}

void AfxWndRouting::UnhookCreate(bool installed)
{
    ThreadState& state = State();
    state.pWndInit = NULL;
    if (installed && state.hCbtHook != NULL) {
        UnhookWindowsHookEx(state.hCbtHook);
        state.hCbtHook = NULL;
    }
}

// Used by CDialog, which creates its window through the dialog manager.
bool AfxHookWindowCreate(CWnd* pWnd)
{
    return AfxWndRouting::HookCreate(pWnd);
}

void AfxUnhookWindowCreate(bool installed)
{
    AfxWndRouting::UnhookCreate(installed);
}

// --- Message handling ------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == NULL)
        return 0;
    if (m_bRouted)
        return DefSubclassProc(m_hWnd, message, wParam, lParam);
    // Not routed: the window's own procedure is the default.
    WNDPROC proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
    return proc != NULL ? CallWindowProcW(proc, m_hWnd, message, wParam, lParam)
                        : ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& msg = State().current;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return &State().current;
}

namespace {

CPoint PointFromLParam(LPARAM lParam)
{
    return CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
}

// The control that a WM_CTLCOLOR*, WM_DRAWITEM or WM_MEASUREITEM is about.
HWND NotifyingChild(HWND hWndParent, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return reinterpret_cast<HWND>(lParam);
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return dis != NULL && dis->CtlType != ODT_MENU ? dis->hwndItem : NULL;
    }
    if (message == WM_MEASUREITEM) {
        const MEASUREITEMSTRUCT* mis = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        return mis != NULL && mis->CtlType != ODT_MENU ? ::GetDlgItem(hWndParent, (int)mis->CtlID) : NULL;
    }
    return NULL;
}

BOOL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    if (pChild == NULL)
        return FALSE;
    LRESULT dummy = 0;
    return pChild->OnChildNotify(message, wParam, lParam, pResult != NULL ? pResult : &dummy);
}

} // namespace

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    const MSG& msg = State().current;
    return ReflectToChild(hWndChild, msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const NMHDR* nmhdr = reinterpret_cast<const NMHDR*>(lParam);
        if (nmhdr == NULL || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    if (message == WM_SETCURSOR && CWaitCursor::IsWaiting()) {
        ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
        *pResult = TRUE;
        return TRUE;
    }

    // The WM_CTLCOLORxxx messages meet ON_WM_CTLCOLOR (WM_CTLCOLOR) unless
    // the map names the message itself.
    UINT nCtlColor = 0;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    if (entry == NULL && message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        entry = FindMessageEntry(WM_CTLCOLOR);
        nCtlColor = message - WM_CTLCOLORMSGBOX;
    }
    if (entry == NULL) {
        // Without a handler of the parent, the control that sent the
        // notification may handle it itself.
        HWND hChild = NotifyingChild(m_hWnd, message, wParam, lParam);
        if (hChild != NULL && hChild != m_hWnd && ReflectToChild(hChild, message, wParam, lParam, pResult))
            return TRUE;
        return FALSE;
    }

    AFX_PMSG pfn = entry->pfn;
    switch (entry->nSig) {
    case AfxSig_lwl:
        lResult = (this->*AfxMemberCast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_v:
        (this->*AfxMemberCast<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_is:
        lResult = (this->*AfxMemberCast<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_vwii:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, int, int)>(pfn))(
            (UINT)wParam, (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
        break;
    case AfxSig_vii:
        (this->*AfxMemberCast<void (CWnd::*)(int, int)>(pfn))((int)(short)LOWORD(lParam),
                                                             (int)(short)HIWORD(lParam));
        break;
    case AfxSig_bD:
        lResult = (this->*AfxMemberCast<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle((HDC)wParam));
        break;
    case AfxSig_vwp:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, PointFromLParam(lParam));
        break;
    case AfxSig_bwsp:
        lResult = (this->*AfxMemberCast<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(
            (UINT)GET_KEYSTATE_WPARAM(wParam), (short)GET_WHEEL_DELTA_WPARAM(wParam), PointFromLParam(lParam));
        break;
    case AfxSig_vwww:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam),
                                                                     HIWORD(lParam));
        break;
    case AfxSig_vW:
        // WM_SETFOCUS/WM_KILLFOCUS carry the other window in wParam,
        // WM_CAPTURECHANGED in lParam.
        (this->*AfxMemberCast<void (CWnd::*)(CWnd*)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(message == WM_CAPTURECHANGED ? (WPARAM)lParam : wParam)));
        break;
    case AfxSig_vt:
        (this->*AfxMemberCast<void (CWnd::*)(UINT_PTR)>(pfn))((UINT_PTR)wParam);
        break;
    case AfxSig_vwwScroll: {
        // The control that scrolls (a scroll bar, or a spin button that
        // reports like one) or NULL for the window's own scroll bars.
        CScrollBar* pBar = static_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
        (this->*AfxMemberCast<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            LOWORD(wParam), (UINT)(short)HIWORD(wParam), pBar);
        break;
    }
    case AfxSig_vwwW:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, UINT, CWnd*)>(pfn))(
            LOWORD(wParam), (UINT)(short)HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    case AfxSig_bWww:
        lResult = (this->*AfxMemberCast<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_hDWu:
        lResult = (LRESULT)(this->*AfxMemberCast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
            CDC::FromHandle((HDC)wParam), FromHandle(reinterpret_cast<HWND>(lParam)), nCtlColor);
        break;
    case AfxSig_hDu: {
        // Reflected WM_CTLCOLOR: lParam holds the CTLCOLOR_ type. A NULL
        // brush leaves the colours to the parent.
        HBRUSH hbr = (this->*AfxMemberCast<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(CDC::FromHandle((HDC)wParam),
                                                                            (UINT)lParam);
        if (hbr == NULL)
            return FALSE;
        lResult = (LRESULT)hbr;
        break;
    }
    case AfxSig_u:
        lResult = (this->*AfxMemberCast<UINT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_vbw:
        (this->*AfxMemberCast<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_lp:
        lResult = (this->*AfxMemberCast<LRESULT (CWnd::*)(CPoint)>(pfn))(PointFromLParam(lParam));
        break;
    case AfxSig_vWp:
        (this->*AfxMemberCast<void (CWnd::*)(CWnd*, CPoint)>(pfn))(FromHandle(reinterpret_cast<HWND>(wParam)),
                                                                  PointFromLParam(lParam));
        break;
    case AfxSig_vHDROP:
        (this->*AfxMemberCast<void (CWnd::*)(HDROP)>(pfn))(reinterpret_cast<HDROP>(wParam));
        break;
    case AfxSig_vOWNERDRAW:
        (this->*AfxMemberCast<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))(
            (int)wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vMEASUREITEM:
        (this->*AfxMemberCast<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(
            (int)wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vwl:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_vPOS:
        (this->*AfxMemberCast<void (CWnd::*)(WINDOWPOS*)>(pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_vMINMAX:
        (this->*AfxMemberCast<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_vCALCSIZE:
        (this->*AfxMemberCast<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))(
            (BOOL)wParam, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_vwWb:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
            LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), (BOOL)HIWORD(wParam));
        break;
    default:
        return FALSE;
    }
    *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        // A menu command (0) or an accelerator (1). A command whose update
        // handler disables it does not run.
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, NULL);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        // A control's notification: the control may handle it itself.
        if (ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, NULL))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom != NULL && ReflectToChild(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify = { pResult, pNMHDR };
    return OnCmdMsg((UINT)pNMHDR->idFrom, (int)MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT dummy = 0;
    if (pResult == NULL)
        pResult = &dummy;
    switch (message) {
    case WM_COMMAND:
        return OnCmdMsg(0, (int)MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), NULL, NULL);
    case WM_NOTIFY: {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify = { pResult, pNMHDR };
        return OnCmdMsg(0, (int)MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, wParam, (LPARAM)(message - WM_CTLCOLORMSGBOX), pResult);
    default:
        return FALSE;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

namespace {
void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (HWND hChild = ::GetTopWindow(hWnd); hChild != NULL; hChild = ::GetNextWindow(hChild, GW_HWNDNEXT)) {
        ::SendMessageW(hChild, message, wParam, lParam);
        if (bDeep)
            SendToDescendants(hChild, message, wParam, lParam, TRUE);
    }
}
} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) const
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}
