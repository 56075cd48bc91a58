// CWnd: the handle map and the window's lifetime: permanent and temporary
// wrappers, attach, subclass, creation and destruction, the main window and
// the framework's window classes.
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

// The module of the class library (its window classes are registered there).
HINSTANCE FrameworkInstance()
{
    static HINSTANCE instance = [] {
        HMODULE module = NULL;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&FrameworkInstance), &module);
        return (HINSTANCE)module;
    }();
    return instance;
}

namespace {
LRESULT CALLBACK FrameworkClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hWnd, message, wParam, lParam);
}
} // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(NULL), m_hWndOwner(NULL), m_bRouted(false), m_bTemporary(false) {}

CWnd::CWnd(HWND hWndSpecial)
    : m_hWnd(hWndSpecial), m_hWndOwner(NULL), m_bRouted(false), m_bTemporary(false)
{
}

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
    __asm__("" : "+r"(self));
    return self == NULL ? NULL : self->m_hWnd;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// --- Handle map ------------------------------------------------------------

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    ThreadState& state = State();
    auto it = state.permanent.find(hWnd);
    return it != state.permanent.end() ? it->second : NULL;
}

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
    pWnd->m_bTemporary = true;
    state.temporary[hWnd] = pWnd;
    return pWnd;
}

void CWnd::DeleteTempMap()
{
    State().FreeTemporaries();
}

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
            state.retired.push_back(this);
            state.temporary.erase(it);
        }
        m_hWnd = NULL;
        return hWnd;
    }
    AfxWndRouting::Unroute(this);
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (hWnd == NULL || !::IsWindow(hWnd) || m_hWnd != NULL || m_bTemporary ||
        FromHandlePermanent(hWnd) != NULL)
        return FALSE;
    // Routing works only for windows of this thread.
    if (GetWindowThreadProcessId(hWnd, NULL) != GetCurrentThreadId())
        return FALSE;
    AfxWndRouting::Route(this, hWnd);
    if (!m_bRouted) {
        AfxWndRouting::Unroute(this);
        return FALSE;
    }
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hParent = SafeHwnd(pParent);
    if (hParent == NULL)
        return FALSE;
    HWND hCtrl = ::GetDlgItem(hParent, (int)nID);
    return hCtrl != NULL && SubclassWindow(hCtrl);
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_bRouted)
        return NULL;
    return Detach();
}

void CWnd::PreSubclassWindow() {}

// --- Creation --------------------------------------------------------------

BOOL CWnd::Create(LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, SafeHwnd(pParentWnd),
                    (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    if (m_hWnd != NULL || m_bTemporary)
        return FALSE;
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
    if (!PreCreateWindow(cs))
        return FALSE;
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
    return m_hWnd == hWnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    return TRUE;
}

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
        CWnd* still = FromHandlePermanent(hWnd);
        if (still != NULL && result)
            still->Detach();    // attached without routing: no WM_NCDESTROY reached it
    } else if (result) {
        Detach();
    }
    return result;
}

void CWnd::PostNcDestroy() {}

// --- Free functions -------------------------------------------------------------

CWnd* AfxGetMainWnd()
{
    return CWnd::FromHandle(AfxGetMainWndHandle());
}

void AfxSetMainWnd(CWnd* pWnd)
{
    AfxSetMainWndHandle(SafeHwnd(pWnd));
}

LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::mutex lock;
    static std::set<std::wstring> registered;   // node strings stay put: stable pointers

    wchar_t name[96];
    swprintf(name, 96, L"Vellary:%x:%llx:%llx:%llx", nClassStyle, (unsigned long long)(UINT_PTR)hCursor,
             (unsigned long long)(UINT_PTR)hbrBackground, (unsigned long long)(UINT_PTR)hIcon);

    std::lock_guard<std::mutex> guard(lock);
    auto it = registered.find(name);
    if (it != registered.end())
        return it->c_str();
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    HINSTANCE instance = FrameworkInstance();
    if (!GetClassInfoExW(instance, name, &wc)) {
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
    return registered.insert(name).first->c_str();
}

