// CWnd: handle maps, message routing and the window operations.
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
#include <unordered_set>
#include <vector>

namespace {

// What each thread keeps about its windows.
struct ThreadState {
    // At most one object per handle, entered by Route or Attach. The map does not own these
    // objects, and FreeTemporaries leaves them alone.
    std::unordered_map<HWND, CWnd*> permanent;
    // Wrappers made by FromHandle for windows without an object. The map owns them until
    // FreeTemporaries deletes them.
    std::unordered_map<HWND, CWnd*> temporary;
    std::vector<CWnd*> retired;          // temporaries whose handle became permanent
    // Set by HookCreate and cleared as soon as CbtHook has seen the window, or by UnhookCreate
    // when none was created.
    CWnd* pWndInit = nullptr;            // the object whose window is being created
    HHOOK hCbtHook = nullptr;
    // Default and ReflectLastMsg read the message from here, so it has to match the handler that
    // is running.
    MSG current = {};                    // the message being handled
    std::unordered_set<HWND> paintFailures;   // windows whose painting failed and was reported

    // The state is thread_local, so this frees the thread's remaining wrappers when the thread
    // ends.
    ~ThreadState() { FreeTemporaries(); }

    void FreeTemporaries()
    {
        // The wrappers are collected and both containers emptied before the first delete, so no
        // lookup can find an object that is already gone.
        std::vector<CWnd*> doomed;
        doomed.reserve(temporary.size() + retired.size());
        for (auto& entry : temporary)
            doomed.push_back(entry.second);
        doomed.insert(doomed.end(), retired.begin(), retired.end());
        temporary.clear();
        retired.clear();
        for (CWnd* p : doomed) {
            p->m_hWnd = NULL;   // a wrapper never destroys the window
            delete p;
        }
    }

    // A temporary wrapper of hWnd gives way to a permanent object.
    void RetireTemporary(HWND hWnd)
    {
        // The wrapper is moved, not deleted, because callers may still hold the pointer that
        // FromHandle gave them. It lives until the next FreeTemporaries.
        auto it = temporary.find(hWnd);
        if (it != temporary.end()) {
            retired.push_back(it->second);
            temporary.erase(it);
        }
    }
};

ThreadState& State()
{
    // One state per thread: a window created on one thread has no permanent object when it is
    // looked up from another.
    thread_local ThreadState state;
    return state;
}

// Together with the address of SubclassProc this identifies the subclass, so Route and Unroute
// must pass the same value.
const UINT_PTR kSubclassId = 1;

HWND SafeHwnd(const CWnd* pWnd) { return pWnd != NULL ? pWnd->m_hWnd : NULL; }

// The module of the class library (its window classes are registered there).
HINSTANCE FrameworkInstance()
{
    // Found once, from the address of a function in this module, so it is right in a DLL as well
    // as in the program itself. The reference count stays unchanged, so there is nothing to free.
    static HINSTANCE instance = [] {
        HMODULE module = NULL;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&FrameworkInstance), &module);
        return (HINSTANCE)module;
    }();
    return instance;
}

// The procedure of the classes made by AfxRegisterWndClass. It only gives the default behaviour; a
// window's own behaviour comes from the subclass that Route installs on top.
LRESULT CALLBACK FrameworkClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

// Helper windows that the system creates on its own inside a CreateWindowEx
// (input-method windows); they must not be taken for the window being made.
bool IsSystemHelperWindow(HWND hWnd)
{
    // A longer class name is cut to 31 characters, which is enough: neither name compared below is
    // that long.
    wchar_t name[32];
    if (GetClassNameW(hWnd, name, 32) == 0)
        return false;
    return _wcsicmp(name, L"IME") == 0 || _wcsicmp(name, L"MSCTFIME UI") == 0;
}

void ReportWindowProcException(const char* what)
{
    CString message("操作未能完成。");
    // Without a text from the exception, only the general first line is shown.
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
    // Starts as TRUE, so a command without an update handler counts as enabled.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(const char*) override {}
};

} // namespace

// A failed paint is reported once per window: the window is repainted under
// the message box and would fail, and report, again at every paint. The
// failed paint is validated so that it does not come back at once.
bool ReportsFailure(ThreadState& state, HWND hWnd, UINT message)
{
    // Messages other than WM_PAINT are reported at each failure, since they do not come back by
    // themselves.
    if (message != WM_PAINT)
        return true;
    ::ValidateRect(hWnd, NULL);
    // insert tells whether the handle was new, so only the first failure returns true.
    // SubclassProc erases the entry at WM_NCDESTROY, and a later window with the same handle value
    // reports again.
    return state.paintFailures.insert(hWnd).second;
}

// Routing: the subclass procedure and the creation hook. A friend of CWnd.
struct AfxWndRouting {
    // Each message of a routed window enters here; refData is the object that Route passed. The
    // message is recorded for Default, handed to WindowProc, and the record put back afterwards.
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR idSubclass, DWORD_PTR refData)
    {
        CWnd* pWnd = reinterpret_cast<CWnd*>(refData);
        ThreadState& state = State();
        // Handlers nest: one that sends a message to a routed window comes through here again
        // before it returns. Without the saved copy, a later call of Default in the outer handler
        // would pass on the inner message.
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
            // -1 from WM_CREATE makes the system destroy the window and CreateWindowEx return
            // NULL, so a failed OnCreate does not leave a half-built window. Other messages answer
            // 0.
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
        // Also reached after an exception caught above, so the outer handler finds its own message
        // again.
        state.current = saved;
        if (message == WM_NCDESTROY)
            state.paintFailures.erase(hWnd);
        // The handle is compared because a handler may have detached the object meanwhile;
        // PostNcDestroy is then not called. After that call the object may be gone, so nothing
        // below it touches pWnd.
        if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd) {
            // The window's last message: stop routing and unmap, then tell
            // the object (which may delete itself).
            Unroute(pWnd);
            pWnd->PostNcDestroy();
        }
        return result;
    }

    // The handle and the map entry are set before the subclass goes in, so a message that arrives
    // at once finds a complete object. If the system refuses the subclass, m_bRouted stays false
    // while the object remains mapped; SubclassWindow tests for that and undoes it.
    static void Route(CWnd* pWnd, HWND hWnd)
    {
        ThreadState& state = State();
        pWnd->m_hWnd = hWnd;
        state.permanent[hWnd] = pWnd;
        state.RetireTemporary(hWnd);
        if (SetWindowSubclass(hWnd, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(pWnd)))
            pWnd->m_bRouted = true;
    }

    // Undoes Route, and Attach too, for which the subclass step is skipped. The window itself
    // stays alive. A second call finds a NULL handle and does nothing.
    static void Unroute(CWnd* pWnd)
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
        // Only this object's own entry is erased; the handle may be mapped to another object.
        if (it != state.permanent.end() && it->second == pWnd)
            state.permanent.erase(it);
        pWnd->m_hWnd = NULL;
    }

    // The system calls this for HCBT_CREATEWND before the new window gets its first message, so
    // even WM_NCCREATE and WM_CREATE go through the object.
    static LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam)
    {
        ThreadState& state = State();
        if (code == HCBT_CREATEWND && state.pWndInit != NULL) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            if (!IsSystemHelperWindow(hWnd)) {
                CWnd* pWnd = state.pWndInit;
                // Cleared before routing, so that further windows created from PreSubclassWindow
                // or from a creation handler are not taken for this one.
                state.pWndInit = NULL;
                Route(pWnd, hWnd);
                pWnd->PreSubclassWindow();
            }
        }
        // The other hooks of the thread must see the event too, whether or not a window was routed
        // here.
        return CallNextHookEx(state.hCbtHook, code, wParam, lParam);
    }

    // Between these two calls, the next window created on this thread is
    // routed through pWnd from its first message on. Returns whether this
    // call installed the hook (and must remove it).
    static bool HookCreate(CWnd* pWnd)
    {
        // Creations nest. If a WM_CREATE handler creates a child, the outer call installed the
        // hook and got true, while the inner one finds it in place and gets false. Only the outer
        // UnhookCreate then removes it.
        ThreadState& state = State();
        state.pWndInit = pWnd;
        if (state.hCbtHook != NULL)
            return false;
        // Bound to the current thread, so windows made by other threads do not reach CbtHook.
        state.hCbtHook = SetWindowsHookExW(WH_CBT, &CbtHook, NULL, GetCurrentThreadId());
        return state.hCbtHook != NULL;
    }

    // Must follow each HookCreate, even when creation failed: a pWndInit left behind would claim
    // the next unrelated window of this thread.
    static void UnhookCreate(bool installed)
    {
        ThreadState& state = State();
        state.pWndInit = NULL;
        if (installed && state.hCbtHook != NULL) {
            UnhookWindowsHookEx(state.hCbtHook);
            state.hCbtHook = NULL;
        }
    }
};

// Used by CDialog, which creates its window through the dialog manager.
bool AfxHookWindowCreate(CWnd* pWnd)
{
    // The result has to be handed to AfxUnhookWindowCreate after the window was created or the
    // attempt failed.
    return AfxWndRouting::HookCreate(pWnd);
}

void AfxUnhookWindowCreate(bool installed)
{
    AfxWndRouting::UnhookCreate(installed);
}

// ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
// These objects carry the special insert-after values of SetWindowPos, not real windows. HWND_TOP
// is itself NULL, so passing wndTop and passing a NULL pointer mean the same there.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(NULL), m_hWndOwner(NULL), m_bRouted(false), m_bTemporary(false) {}

// The handle is stored without entering the map, so the destructor does not see this object as the
// owner of a window.
CWnd::CWnd(HWND hWndSpecial)
    : m_hWnd(hWndSpecial), m_hWndOwner(NULL), m_bRouted(false), m_bTemporary(false)
{
}

// A routed object destroys its window, while one that was only attached lets go and leaves the
// window alive. The derived parts are already gone here, so messages sent during the destruction
// reach the overrides of CWnd, not those of the derived class.
CWnd::~CWnd()
{
    if (m_hWnd == NULL)
        return;
    if (FromHandlePermanent(m_hWnd) == this) {
        // The object owns its window: the window goes with it.
        if (m_bRouted)
            DestroyWindow();
        else
            Detach();
    }
}

HWND CWnd::GetSafeHwnd() const
{
    // Callers ask through possibly NULL pointers (pParent->GetSafeHwnd());
    // hide the pointer from the optimiser so that the test survives.
    const CWnd* self = this;
    // The empty assembly statement claims to change self, so the compiler cannot assume it is
    // still the non-null this.
    __asm__("" : "+r"(self));
    return self == NULL ? NULL : self->m_hWnd;
}

// CWnd maps no message itself. The default handlers further down run when a derived class names
// them in its map or calls them.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// --- Handle map ------------------------------------------------------------

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    // Unlike FromHandle this creates nothing: NULL means that no object on this thread stands for
    // the window.
    if (hWnd == NULL)
        return NULL;
    ThreadState& state = State();
    auto it = state.permanent.find(hWnd);
    return it != state.permanent.end() ? it->second : NULL;
}

// Looks for a permanent object first, then for an existing wrapper, so repeated calls give the
// same pointer. A wrapper lives only until DeleteTempMap, so keep the handle, not the pointer.
// NULL gives NULL.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    ThreadState& state = State();
    auto it = state.permanent.find(hWnd);
    if (it != state.permanent.end())
        return it->second;
    auto temp = state.temporary.find(hWnd);
    if (temp != state.temporary.end())
        return temp->second;
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    // The flag makes Attach, SubclassWindow and CreateEx refuse the wrapper, which belongs to the
    // map and must not take over a window.
    pWnd->m_bTemporary = true;
    state.temporary[hWnd] = pWnd;
    return pWnd;
}

// Invalidates each wrapper that FromHandle handed out on this thread, the retired ones included.
// Call it only when no handler still uses one.
void CWnd::DeleteTempMap()
{
    State().FreeTemporaries();
}

// Maps the handle without routing, so the window's messages do not reach WindowProc and deleting
// the object leaves the window alive. Fails if either side is already taken: the object by a
// window, or the window by another permanent object.
BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL || m_bTemporary || FromHandlePermanent(hWndNew) != NULL)
        return FALSE;
    ThreadState& state = State();
    state.permanent[hWndNew] = this;
    state.RetireTemporary(hWndNew);
    m_hWnd = hWndNew;
    return TRUE;
}

// Separates the object from the window and returns the handle; the window lives on. An object
// without a window returns NULL.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return NULL;
    if (m_bTemporary) {
        // A temporary wrapper stays owned by the map until DeleteTempMap.
        ThreadState& state = State();
        auto it = state.temporary.find(hWnd);
        if (it != state.temporary.end() && it->second == this) {
            // Moved to the retired list rather than dropped, so that FreeTemporaries still deletes
            // the wrapper.
            state.retired.push_back(this);
            state.temporary.erase(it);
        }
        m_hWnd = NULL;
        return hWnd;
    }
    AfxWndRouting::Unroute(this);
    return hWnd;
}

// Takes over an existing window: from here on its messages pass WindowProc first, and what the
// object does not handle goes on to the former procedure. The window is then destroyed together
// with the object unless UnsubclassWindow is called first.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (hWnd == NULL || !::IsWindow(hWnd) || m_hWnd != NULL || m_bTemporary ||
        FromHandlePermanent(hWnd) != NULL)
        return FALSE;
    // Routing works only for windows of this thread.
    if (GetWindowThreadProcessId(hWnd, NULL) != GetCurrentThreadId())
        return FALSE;
    AfxWndRouting::Route(this, hWnd);
    // Route has mapped the object even though the subclass was refused; this undoes it, so a
    // failed call leaves the object as it was.
    if (!m_bRouted) {
        AfxWndRouting::Unroute(this);
        return FALSE;
    }
    PreSubclassWindow();
    return TRUE;
}

// A missing parent, a missing control and a control that cannot be subclassed all give FALSE.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hParent = SafeHwnd(pParent);
    if (hParent == NULL)
        return FALSE;
    HWND hCtrl = ::GetDlgItem(hParent, (int)nID);
    return hCtrl != NULL && SubclassWindow(hCtrl);
}

// For routed objects only: one that was merely attached gets NULL and stays attached.
HWND CWnd::UnsubclassWindow()
{
    if (!m_bRouted)
        return NULL;
    return Detach();
}

// Overrides run with m_hWnd already valid. For a window made by CreateEx through the hook this
// comes before its first message; for SubclassWindow the window is already complete.
void CWnd::PreSubclassWindow() {}

// --- Creation --------------------------------------------------------------

BOOL CWnd::Create(LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is added whatever the caller passes, so the ID goes through as a control ID. The
    // context travels as the creation parameter.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // CreateWindowEx wants a size instead of a right and bottom edge: left 10 and right 110 give a
    // width of 100. The ID shares the argument with the menu handle, which the system reads as an
    // ID for child windows.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, SafeHwnd(pParentWnd),
                    (HMENU)(UINT_PTR)nID, lpParam);
}

// Fills the creation structure, lets PreCreateWindow change it, and creates the window with the
// hook in place, so that the object receives the very first message. On return the object either
// stands for the new window or the result is FALSE.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    if (m_hWnd != NULL || m_bTemporary)
        return FALSE;
    // Declared at this level because cs.lpszName points into it until CreateWindowExW has
    // returned.
    std::wstring name;
    if (lpszWindowName != NULL)
        name = CString(lpszWindowName).ToWide();

    CREATESTRUCTW cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName != NULL ? name.c_str() : NULL;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = NULL;
    cs.lpCreateParams = lpParam;
    // An override may change each field or stop the creation by returning FALSE. Nothing has been
    // created or hooked by then.
    if (!PreCreateWindow(cs))
        return FALSE;
    // An override that does not call the base may leave the class empty, so the default is applied
    // here as well.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    if (cs.hInstance == NULL) {
        // The framework's own classes live in this module; others in the
        // program's (system classes ignore the instance).
        WNDCLASSEXW info = {};
        info.cbSize = sizeof(info);
        cs.hInstance = GetClassInfoExW(FrameworkInstance(), cs.lpszClass, &info) ? FrameworkInstance()
                                                                                  : GetModuleHandleW(NULL);
    }

    // From here to UnhookCreate the next window of this thread belongs to this object, so no other
    // window may be created in between.
    bool installed = AfxWndRouting::HookCreate(this);
    HWND hWnd = CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx,
                                cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxWndRouting::UnhookCreate(installed);
    if (hWnd == NULL)
        return FALSE;   // creation failed (a routed window got its WM_NCDESTROY)
    if (m_hWnd != hWnd) {
        // The hook did not see the window (a hook refused by the system):
        // route it now; it missed its creation messages.
        if (m_hWnd == NULL && FromHandlePermanent(hWnd) == NULL) {
            AfxWndRouting::Route(this, hWnd);
            PreSubclassWindow();
        }
    }
    // FALSE when the object no longer stands for the window, for example because a handler
    // detached it during creation.
    return m_hWnd == hWnd;
}

// Overrides usually adjust cs and then call this. A class that is already set is kept; an empty
// one gets an arrow cursor, the window colour and double clicks.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    return TRUE;
}

// A routed object is unmapped while ::DestroyWindow runs and may have been deleted on return. So
// the handle and the ownership are copied to locals first, and members are used afterwards only
// where the object is known to exist.
BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return FALSE;
    bool permanent = FromHandlePermanent(hWnd) == this;
    BOOL result = ::DestroyWindow(hWnd);
    // A routed object has been unmapped by its WM_NCDESTROY and may have
    // deleted itself: only the map tells whether it is still there.
    if (permanent) {
        // Looked up by handle and called through the map's pointer, not through this, which may no
        // longer be valid.
        CWnd* still = FromHandlePermanent(hWnd);
        if (still != NULL && result)
            still->Detach();    // attached without routing: no WM_NCDESTROY reached it
    } else if (result) {
        // A wrapper got no WM_NCDESTROY, so it has to drop the dead handle itself; Detach puts it
        // on the retired list.
        Detach();
    }
    return result;
}

// The last call a routed object receives. By now it is unmapped and m_hWnd is NULL, so an override
// may delete the object.
void CWnd::PostNcDestroy() {}

// --- Message handling ------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stays 0 unless a handler or the default processing supplies a result.
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

// Continues below this object: first the other subclasses, finally the window's original
// procedure. An object without a window answers 0.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == NULL)
        return 0;
    // A routed window must not be called through GWLP_WNDPROC: that is the subclass dispatcher,
    // which would lead straight back to SubclassProc.
    if (m_bRouted)
        return DefSubclassProc(m_hWnd, message, wParam, lParam);
    // Not routed: the window's own procedure is the default.
    WNDPROC proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
    return proc != NULL ? CallWindowProcW(proc, m_hWnd, message, wParam, lParam)
                        : ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Sends the current message on with its original parameters. A handler that wants other values
// must call DefWindowProc itself, since changed arguments are not seen here.
LRESULT CWnd::Default()
{
    const MSG& msg = State().current;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Points to the thread's live record, which changes with the next message, so copy it to keep it.
// SubclassProc fills only the window, the message and its two parameters, not the time or the
// cursor position.
const MSG* CWnd::GetCurrentMessage()
{
    return &State().current;
}

namespace {

// The halves go through short to keep their sign: on a monitor left of the primary one, 0xFFF6
// must give -10, not 65526.
CPoint PointFromLParam(LPARAM lParam)
{
    return CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
}

// The control that a WM_CTLCOLOR*, WM_DRAWITEM or WM_MEASUREITEM is about.
HWND NotifyingChild(HWND hWndParent, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The colour messages are numbered without gaps from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC,
    // so a range test covers them. All carry the control in lParam.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return reinterpret_cast<HWND>(lParam);
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // For a menu item hwndItem holds a menu handle, not a window, so there is no control to
        // ask.
        return dis != NULL && dis->CtlType != ODT_MENU ? dis->hwndItem : NULL;
    }
    if (message == WM_MEASUREITEM) {
        const MEASUREITEMSTRUCT* mis = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        // This structure names the control only by its ID, so the window is looked up in the
        // parent.
        return mis != NULL && mis->CtlType != ODT_MENU ? ::GetDlgItem(hWndParent, (int)mis->CtlID) : NULL;
    }
    return NULL;
}

// Only a permanent object can handle its own notification; a control without one gives FALSE and
// the parent goes on. The local result stands in when the caller wants none.
BOOL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    if (pChild == NULL)
        return FALSE;
    LRESULT dummy = 0;
    return pChild->OnChildNotify(message, wParam, lParam, pResult != NULL ? pResult : &dummy);
}

} // namespace

// For handlers that got unpacked arguments: the raw parameters are taken from the thread's record,
// so call it only while the message is being handled.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    const MSG& msg = State().current;
    return ReflectToChild(hWndChild, msg.message, msg.wParam, msg.lParam, pResult);
}

// Finds the handler in the message map, unpacks the parameters and calls it. FALSE means not
// handled, and WindowProc then runs the default processing; *pResult counts only with TRUE.
// Commands, notifications and the wait cursor are settled before the map is searched.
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
        // lResult stays 0 unless the handler sets it through the pointer.
        if (nmhdr == NULL || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    // The system asks for the cursor again at each mouse move, so the class cursor would replace
    // the hourglass during a wait. TRUE stops further processing.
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
        // The distance from the first message is the CTLCOLOR_ type: WM_CTLCOLORSTATIC is 0x138
        // and WM_CTLCOLORMSGBOX 0x132, which gives 6, CTLCOLOR_STATIC.
        nCtlColor = message - WM_CTLCOLORMSGBOX;
    }
    if (entry == NULL) {
        // Without a handler of the parent, the control that sent the
        // notification may handle it itself.
        HWND hChild = NotifyingChild(m_hWnd, message, wParam, lParam);
        // WM_CTLCOLORDLG carries the dialog's own handle, so the window itself must be ruled out
        // as the child.
        if (hChild != NULL && hChild != m_hWnd && ReflectToChild(hChild, message, wParam, lParam, pResult))
            return TRUE;
        return FALSE;
    }

    AFX_PMSG pfn = entry->pfn;
    // nSig alone decides the type to which pfn is cast back and how the parameters are unpacked. A
    // map entry must therefore name the signature of its handler exactly; a new signature needs a
    // new case here.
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
    // Both halves are signed: a window moved to x = -8 arrives as 0xFFF8 and must give -8.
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
    // The high word of wParam is the signed wheel distance, -120 for one notch towards the user;
    // the low word holds the keys. The point is in screen coordinates.
    case AfxSig_bwsp:
        lResult = (this->*AfxMemberCast<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(
            (UINT)GET_KEYSTATE_WPARAM(wParam), (short)GET_WHEEL_DELTA_WPARAM(wParam), PointFromLParam(lParam));
        break;
    case AfxSig_vwww:
        (this->*AfxMemberCast<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam),
                                                                     HIWORD(lParam));
        break;
    // FromHandle gives NULL when there is no other window, so handlers must expect that.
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
        // Leaves before *pResult is written, so the parent continues as if the control had no
        // handler.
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
        // The handler returns nothing, so TRUE tells the sender that the message was processed.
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
    // An unknown signature is treated like a missing handler: nothing is called and the default
    // processing runs.
    default:
        return FALSE;
    }
    *pResult = lResult;
    return TRUE;
}

// Tells menu and accelerator commands, which have no control window, from control notifications.
// The former are checked for being enabled, the latter offered to the control first. What remains
// goes to the command handlers through OnCmdMsg.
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
        // The result is ignored on purpose: without an update handler m_bEnabled keeps its TRUE
        // and the command runs.
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, NULL);
        // TRUE means handled, so a disabled command does not reach the default processing either.
        if (!state.m_bEnabled)
            return TRUE;
        // Drops the 1 that marks an accelerator, so that key and menu item reach the same handler.
        nCode = CN_COMMAND;
    } else {
        // A control's notification: the control may handle it itself.
        if (ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, NULL))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

// The control gets the first chance through reflection; the parent's handlers follow only if it
// declines. A handler answers by writing through pResult.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom != NULL && ReflectToChild(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify = { pResult, pNMHDR };
    // Code and WM_NOTIFY share one integer, so notification codes cannot be confused with command
    // codes. NM_CLICK is -2, its low word 0xFFFE, and with WM_NOTIFY, 0x004E, the result is
    // 0x004EFFFE.
    return OnCmdMsg((UINT)pNMHDR->idFrom, (int)MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

// Called on the control's object, not on the parent's. An override can answer a notification
// directly, and TRUE keeps it from the parent.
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
        // The object handles its own notification, so ID 0 replaces the control ID. Adding
        // WM_REFLECT_BASE keeps reflected codes apart from those that come from its own children.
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
        // The thirteen-odd colour values shrink to one reflected message, with the type moved into
        // lParam, where the AfxSig_hDu case reads it. WM_CTLCOLOREDIT, for example, gives 0x133 -
        // 0x132 = 1.
        return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, wParam, (LPARAM)(message - WM_CTLCOLORMSGBOX), pResult);
    default:
        return FALSE;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Asks the window of the message first, then its parents outwards, until one returns TRUE or
// hWndStop has had its turn. Windows without a permanent object are passed over. For a popup
// ::GetParent gives the owner, so the walk goes on from there.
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
// Each child gets the message before its own children do. Without bDeep only the direct children
// are reached.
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

// --- Identity and relations ------------------------------------------------

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the previous ID, as SetWindowLongPtr does.
int CWnd::SetDlgCtrlID(int nID) { return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

// The result may be a temporary wrapper, as with the other lookups here that go through
// FromHandle; a window without a parent gives NULL.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, SafeHwnd(pWndNewParent))); }

// An owner set by SetOwner comes first, otherwise the parent is used. Only the handle is kept, so
// the owner's object may be replaced without leaving a stale pointer here.
CWnd* CWnd::GetOwner() const
{
    if (m_hWndOwner != NULL)
        return FromHandle(m_hWndOwner);
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = SafeHwnd(pOwnerWnd); }

// Climbs as long as the window is a child. A popup or dialog ends the climb even if it has an
// owner, since it lacks WS_CHILD.
CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return NULL;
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
    if (hWnd == NULL)
        return;
    std::wstring wide = CString(text).ToWide();
    // Setting the same text again only makes the control flicker.
    int length = ::GetWindowTextLengthW(hWnd);
    // Comparing the lengths first saves fetching the text in most cases where it differs.
    if (length == (int)wide.size()) {
        std::wstring current((size_t)length + 1, L'\0');
        int copied = ::GetWindowTextW(hWnd, &current[0], length + 1);
        // The reported length may be larger than the text really is, so the copied length is
        // checked too. A mismatch only means that the text is set again.
        if (copied == length && current.compare(0, (size_t)length, wide) == 0)
            return;
    }
    ::SetWindowTextW(hWnd, wide.c_str());
}

// Copies text into buffer (nMaxCount bytes with the terminator) without
// cutting a double-byte character; returns the bytes copied.
int CopyText(const CString& text, char* buffer, int nMaxCount)
{
    if (buffer == NULL || nMaxCount <= 0)
        return 0;
    // One byte is kept for the terminator. With a 4-byte buffer and two double-byte characters, 3
    // bytes are free, only the first character fits, and 2 is returned.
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

// Counts the bytes of the converted text, as the buffer form of GetWindowText does, so a buffer
// needs this plus one. The system's own length counts UTF-16 units and would not match.
int CWnd::GetWindowTextLength() const { return CWin32Text::WindowText(m_hWnd).GetLength(); }

// The control does not copy the font, so pFont's handle must stay alive as long as the control
// uses it. NULL selects the system font.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    HFONT hFont = pFont != NULL ? (HFONT)pFont->GetSafeHandle() : NULL;
    ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)hFont, bRedraw);
}

// NULL means that the control draws with the system font, not that the call failed.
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

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

// A NULL pWndInsertAfter is HWND_TOP and raises the window; pass SWP_NOZORDER to keep its place.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, SafeHwnd(pWndInsertAfter), x, y, cx, cy, nFlags);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

// A RECT is laid out like two points, so both corners are mapped in one call.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, NULL, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

// Centres a child in its parent's client area, and other windows over their owner or, without a
// usable one, in the work area of the monitor. The result is then pushed back inside the limit.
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
    // SetWindowPos takes a child's position in the parent's client coordinates, so the parent's
    // client rectangle fits without conversion.
    if (GetStyle() & WS_CHILD) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        limit = area;
    } else {
        HWND owner = SafeHwnd(pAlternateOwner);
        // The caller's choice goes before the real owner.
        if (owner == NULL)
            owner = ::GetWindow(m_hWnd, GW_OWNER);
        if (owner != NULL) {
            // Center over the owner's top-level window.
            while ((::GetWindowLongW(owner, GWL_STYLE) & WS_CHILD) && ::GetParent(owner) != NULL)
                owner = ::GetParent(owner);
        }
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        // The owner's monitor is taken, so that a dialog opens on the screen where its owner is.
        // The work area leaves out the taskbar.
        HMONITOR hMonitor = MonitorFromWindow(owner != NULL ? owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY);
        if (GetMonitorInfoW(hMonitor, &monitor))
            limit = monitor.rcWork;
        else
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &limit, 0);
        // A hidden or minimised owner has no position worth centring on, so the work area is used.
        if (owner != NULL && ::IsWindowVisible(owner) && !::IsIconic(owner))
            ::GetWindowRect(owner, &area);
        else
            area = limit;
    }
    // With an area from 100 to 500 and a width of 200, x is (100 + 500 - 200) / 2 = 200, and the
    // window reaches to 400.
    int x = (area.left + area.right - width) / 2;
    int y = (area.top + area.bottom - height) / 2;
    // Keep the window on the screen (its top-left corner first).
    if (x + width > limit.right)
        x = limit.right - width;
    // The left edge is tested last, so it wins when the window is too wide: with a limit of 0 to
    // 800 and a width of 1000, x first becomes -200 and then 0.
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

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

// Returns the window that had the focus before, or NULL if there was none.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }

// --- Painting ---------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

// Without a region the whole client area is invalidated.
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

// Turning drawing on again does not repaint what changed meanwhile; the caller has to invalidate
// the window.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

// The system can lock only one window at a time, which is why UnlockWindowUpdate needs no handle.
BOOL CWnd::LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }

void CWnd::UnlockWindowUpdate() { ::LockWindowUpdate(NULL); }

// Each successful call needs a ReleaseDC on the same window.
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
    if (pDC == NULL || pDC->m_hDC == NULL)
        return 0;
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

// For WM_PAINT handlers only. EndPaint must follow with the same structure, which holds the DC.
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
    // Without a callback the timer arrives as WM_TIMER. An ID already in use on this window
    // replaces the old timer.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }

DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }

namespace {
BOOL ModifyLong(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD old = (DWORD)::GetWindowLongW(hWnd, index);
    // Removes first, then adds, so a bit named in both ends up set: 0x5 with 0x1 removed and 0x2
    // added gives 0x6.
    DWORD changed = (old & ~dwRemove) | dwAdd;
    // FALSE means that there was nothing to change; the window is then not touched at all.
    if (old == changed)
        return FALSE;
    ::SetWindowLongW(hWnd, index, (LONG)changed);
    // The system caches frame data, so changed border styles show only after a SetWindowPos with
    // SWP_FRAMECHANGED in nFlags. The other flags keep size, position, order and activation as
    // they are.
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
    // Filled in here, so callers need not set it; their structure is changed.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    // Size and mask are overwritten in the caller's structure; only the members that nMask selects
    // are filled.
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
    // With a page size, the thumb stops before the maximum: a range of 0 to 99 and a page of 10
    // give 99 - 9 = 90. Without a page the limit is nMax itself.
    int limit = info.nMax - (info.nPage > 0 ? (int)info.nPage - 1 : 0);
    // A page larger than the range would push the limit below the minimum, which is therefore
    // returned instead.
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

// A missing control gives a NULL handle, for which SetText does nothing.
void CWnd::SetDlgItemText(int nID, const char* text) { SetText(::GetDlgItem(m_hWnd, nID), text); }

int CWnd::GetDlgItemText(int nID, CString& text) const
{
    text = CWin32Text::WindowText(::GetDlgItem(m_hWnd, nID));
    return text.GetLength();
}

int CWnd::GetDlgItemText(int nID, char* buffer, int nMaxCount) const
{
    return CopyText(CWin32Text::WindowText(::GetDlgItem(m_hWnd, nID)), buffer, nMaxCount);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }

// An empty or invalid text gives 0; only lpTrans tells this from a real 0.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT nType)
{
    // The test seam of AfxMessageBox answers here too.
    AFX_MESSAGEBOX_HOOK hook = AfxSetMessageBoxHook(NULL);
    // The setter returns the previous hook, so the hook is read by removing it and is put back at
    // once.
    AfxSetMessageBoxHook(hook);
    if (hook != NULL)
        return hook(CString(text), nType);
    std::wstring wideText = CString(text).ToWide();
    // Without a caption the application name is used. Both strings are locals and outlive the
    // modal box.
    std::wstring wideCaption = (caption != NULL ? CString(caption) : AfxGetAppName()).ToWide();
    return ::MessageBoxW(m_hWnd, wideText.c_str(), wideCaption.c_str(), nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept) { ::DragAcceptFiles(m_hWnd, bAccept); }

// --- Default message handlers -------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
// Like the handlers around it, this passes the recorded message on through Default and ignores its
// arguments. An override that does not call its base version replaces the system's processing.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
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

// Offers the message to the control first and uses its brush if it supplies one. The handle test
// keeps a dialog that is asked about its own background from reflecting to itself.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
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

// Menu items have no control window and go straight to the default, as does a control whose object
// does not draw itself.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct != NULL && lpDrawItemStruct->CtlType != ODT_MENU &&
        ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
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

// --- Free functions -------------------------------------------------------------

CWnd* AfxGetMainWnd()
{
    // The lookup uses the calling thread's maps, so on another thread than the window's own this
    // gives a temporary wrapper, not the main window's object.
    return CWnd::FromHandle(AfxGetMainWndHandle());
}

void AfxSetMainWnd(CWnd* pWnd)
{
    AfxSetMainWndHandle(SafeHwnd(pWnd));
}

// Equal arguments give the same class, because the name is built from them. Returns NULL if
// registering fails. The cursor, brush and icon are not copied, so they must live as long as the
// class is used.
LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::mutex lock;
    static std::set<std::wstring> registered;   // node strings stay put: stable pointers

    wchar_t name[96];
    // Handles enter as hexadecimal numbers, so two calls share a class only if they pass the same
    // handle values; a missing icon becomes 0.
    swprintf(name, 96, L"Vellary:%x:%llx:%llx:%llx", nClassStyle, (unsigned long long)(UINT_PTR)hCursor,
             (unsigned long long)(UINT_PTR)hbrBackground, (unsigned long long)(UINT_PTR)hIcon);

    std::lock_guard<std::mutex> guard(lock);
    auto it = registered.find(name);
    if (it != registered.end())
        return it->c_str();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    HINSTANCE instance = FrameworkInstance();
    // The class may already exist in the module without being in the set; it is then used as it
    // is, since registering the name twice would fail.
    if (!GetClassInfoExW(instance, name, &wc)) {
        // Starts again from zero, because the failed query may have written to the structure.
        wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = nClassStyle;
        wc.lpfnWndProc = &FrameworkClassProc;
        wc.hInstance = instance;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        if (!RegisterClassExW(&wc))
            return NULL;
    }
    // The pointer stays valid as long as the static set, so callers may keep it. A failed
    // registration is not recorded, and a later call tries again.
    return registered.insert(name).first->c_str();
}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    if (pMsg == NULL || pMsg->hwnd == NULL)
        return FALSE;
    // The main window is the last to be asked, so its handling of keys covers its child windows
    // too.
    return CWnd::WalkPreTranslateTree(AfxGetMainWndHandle(), pMsg);
}

// Handles one message and waits if there is none. FALSE ends the caller's loop.
BOOL AfxPumpMessage(MSG* pMsg)
{
    MSG msg;
    BOOL got = ::GetMessageW(&msg, NULL, 0, 0);
    // Copied before the tests, so that after WM_QUIT the caller can still read the exit code from
    // wParam.
    if (pMsg != NULL)
        *pMsg = msg;
    // 0 stands for WM_QUIT and -1 for an error, so a plain test for zero would go on dispatching
    // an invalid message.
    if (got == 0 || got == -1)
        return FALSE;
    // A message consumed by PreTranslateMessage is neither translated nor dispatched, so its
    // window does not see it.
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}
