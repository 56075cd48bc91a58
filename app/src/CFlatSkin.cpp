// CFlatSkin: installation per thread, the hook, the skinned dialogs, the
// removal of painters and the teardown at exit.
#include "CFlatSkin.h"
#include "CFlatSkinPainter.h"
#include "CFlatSkinRegistry.h"

#include <new>
#include <vector>
#include <wchar.h>

// Built in this order and destroyed in the reverse one: the skin's teardown
// runs while the registries still exist.
std::unordered_map<HWND, CFlatSkinPainter*> g_skinPainters;
std::unordered_map<HWND, CFlatDialogSubclass*> g_skinDialogs;
std::unordered_map<DWORD, HHOOK> g_skinThreadHooks;
// A bare handle that owns nothing; UnsubclassControl clears it when that window's painter goes.
HWND g_skinHotWindow = NULL;

namespace {

CFlatSkin g_skin;

DWORD ThreadOf(DWORD threadId)
{
    // Both 0 and (DWORD)-1, which is 0xFFFFFFFF, become the caller's real id, so the hook's own
    // lookup by GetCurrentThreadId finds the entry.
    return threadId == (DWORD)-1 || threadId == 0 ? ::GetCurrentThreadId() : threadId;
}

bool ClassIs(HWND hWnd, const wchar_t* name, bool ignoreCase)
{
    wchar_t buffer[64] = {};
    // A window whose class name cannot be read matches nothing.
    if (::GetClassNameW(hWnd, buffer, 64) <= 0)
        return false;
    return (ignoreCase ? _wcsicmp(buffer, name) : wcscmp(buffer, name)) == 0;
}

// The direct children of a window, top of the z-order first.
std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

} // namespace

CFlatSkin::CFlatSkin() : m_mode(0), m_timerId(0) {}

CFlatSkin::~CFlatSkin()
{
    // Uninstall erases from g_skinThreadHooks, so the ids are copied first; calling it while
    // walking the map would invalidate the loop's iterator.
    std::vector<DWORD> threads;
    for (const auto& entry : g_skinThreadHooks)
        threads.push_back(entry.first);
    for (DWORD thread : threads)
        Uninstall(thread);
    // Release is called directly because UnsubclassControl would erase entries from the map being
    // walked.
    for (auto& entry : g_skinPainters)
        CFlatSkinSubclass::Release(entry.second);
    g_skinPainters.clear();
    for (auto& entry : g_skinDialogs)
        CFlatSkinSubclass::Release(entry.second);
    g_skinDialogs.clear();
    StopTimer();
}

CFlatSkin* CFlatSkin::GetInstance()
{
    return &g_skin;
}

// --- installation ------------------------------------------------------------

void CFlatSkin::Install(DWORD threadId, int mode)
{
    // The mode is shared: a call for one thread changes it for every hooked thread.
    m_mode = mode;
    DWORD thread = ThreadOf(threadId);
    if (g_skinThreadHooks.count(thread) != 0)
        return;
    // The entry is there before the hook can be called.
    HHOOK& hook = g_skinThreadHooks[thread];
    // The variable refers to the map's own entry, so the handle is stored there directly. A NULL
    // module requires the thread to belong to this process.
    hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CallWndProcHook, NULL, thread);
}

void CFlatSkin::Uninstall(DWORD threadId)
{
    auto it = g_skinThreadHooks.find(ThreadOf(threadId));
    if (it == g_skinThreadHooks.end())
        return;
    HHOOK hook = it->second;
    // The entry goes before the hook does, so a hook call arriving in between finds nothing and
    // returns early. Painters already attached stay in place.
    g_skinThreadHooks.erase(it);
    if (hook != NULL)
        ::UnhookWindowsHookEx(hook);
    if (m_timerId != 0 && g_skinThreadHooks.empty())
        StopTimer();
}

BOOL CFlatSkin::IsInstalled(DWORD threadId) const
{
    auto it = g_skinThreadHooks.find(ThreadOf(threadId));
    // An entry alone is not enough: its handle is NULL until SetWindowsHookExW has returned, and
    // stays so if that fails.
    return it != g_skinThreadHooks.end() && it->second != NULL;
}

LRESULT CALLBACK CFlatSkin::CallWndProcHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto it = g_skinThreadHooks.find(::GetCurrentThreadId());
    if (it == g_skinThreadHooks.end())
        return 0;       // the hook is being set or removed
    // Copied before any skinning, so that CallNextHookEx below does not depend on the map entry
    // still being there.
    HHOOK hook = it->second;
    if (code == HC_ACTION) {
        const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        CFlatSkin* skin = GetInstance();
        try {
            // The hook runs before the window gets the message. At WM_INITDIALOG the template's
            // controls already exist, but the dialog's own handler has not run yet.
            if (skin->m_mode == 1) {
                if (call->message == WM_INITDIALOG)
                    skin->SubclassDialog(call->hwnd);
            } else if (call->message == WM_CREATE && (::GetWindowLongW(call->hwnd, GWL_STYLE) & WS_CHILD) &&
                       !ClassIs(call->hwnd, L"ScrollBar", false)) {
                skin->SubclassControl(call->hwnd, NULL);
            }
        } catch (...) {
            // The window simply stays unskinned.
        }
    }
    return ::CallNextHookEx(hook, code, wParam, lParam);
}

// --- dialogs -------------------------------------------------------------------

void CFlatSkin::SubclassDialog(HWND hDlg)
{
    if (hDlg == NULL || g_skinDialogs.count(hDlg) != 0)
        return;
    // One snapshot serves both passes, so neither depends on the live sibling chain while controls
    // are being subclassed.
    std::vector<HWND> children = Children(hDlg);
    for (HWND child : children) {
        // Nested dialogs (property pages) are skinned at their own WM_INITDIALOG.
        if ((::GetWindowLongW(child, GWL_STYLE) & WS_CHILD) && !ClassIs(child, L"#32770", true))
            SubclassControl(child, NULL);
    }
    AttachDialog(hDlg);
    // Drawing waits until every child has been offered a painter, so one that looks up a
    // neighbour, such as a buddy, can find it whatever the z-order.
    for (HWND child : children) {
        if (CFlatSkinPainter* painter = FindPainter(child))
            painter->Repaint();
    }
}

// The caller must make sure that the dialog has no entry yet, as SubclassDialog does; the map
// assignment would overwrite the pointer to an earlier object.
void CFlatSkin::AttachDialog(HWND hDlg)
{
    if (hDlg == NULL)
        return;
    CFlatDialogSubclass* dialog = new (std::nothrow) CFlatDialogSubclass;
    if (dialog == NULL)
        return;
    if (!dialog->Attach(hDlg, &DialogWndProc)) {
        delete dialog;
        return;
    }
    try {
        g_skinDialogs[hDlg] = dialog;
    } catch (...) {
        // The procedure is already in the window's chain here, so the object goes through Release,
        // unlike the plain delete after a refused Attach.
        CFlatSkinSubclass::Release(dialog);
    }
}

void CFlatSkin::DetachDialog(HWND hDlg)
{
    auto it = g_skinDialogs.find(hDlg);
    if (it == g_skinDialogs.end())
        return;
    CFlatDialogSubclass* dialog = it->second;
    // Erased before the release, so FindDialog can no longer hand out an object that may be
    // deleted on the next line.
    g_skinDialogs.erase(it);
    CFlatSkinSubclass::Release(dialog);
}

LRESULT CFlatDialogSubclass::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        HWND hWnd = m_hWnd;
        // The last message is passed on while the object is still attached, and the entry is
        // dropped afterwards. This call is still running then, so Release only marks the object
        // and Dispatch deletes it later.
        LRESULT result = Default(message, wParam, lParam);
        CFlatSkin::GetInstance()->DetachDialog(hWnd);
        return result;
    }
    // Controls created after the dialog's initialisation are skinned too.
    if (message == WM_PARENTNOTIFY && LOWORD(wParam) == WM_CREATE)
        CFlatSkin::GetInstance()->SubclassControl(reinterpret_cast<HWND>(lParam), NULL);
    return Default(message, wParam, lParam);
}

LRESULT CALLBACK CFlatSkin::DialogWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR)
{
    // The object is looked up by handle at each message instead of being carried in the reference
    // data, so a message arriving after the entry was erased cannot reach a stale pointer.
    return CFlatSkinSubclass::Dispatch(FindDialog(hWnd), hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CFlatSkin::ControlWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR)
{
    return CFlatSkinSubclass::Dispatch(FindPainter(hWnd), hWnd, message, wParam, lParam);
}

// --- controls ------------------------------------------------------------------

BOOL CFlatSkin::UnsubclassControl(HWND hWnd)
{
    auto it = g_skinPainters.find(hWnd);
    if (it == g_skinPainters.end())
        return FALSE;
    CFlatSkinPainter* painter = it->second;
    g_skinPainters.erase(it);
    // A handle may come back for another window: the destroyed one is no longer hot.
    if (g_skinHotWindow == hWnd)
        g_skinHotWindow = NULL;
    CFlatSkinSubclass::Release(painter);
    // The hover timer serves the painters only, so removing the last one ends it.
    if (g_skinPainters.empty())
        StopTimer();
    return TRUE;
}

CFlatSkinPainter* CFlatSkin::FindPainter(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    auto it = g_skinPainters.find(hWnd);
    // The registry keeps ownership: the pointer is good only until the painter is released, so
    // look it up again rather than store it.
    return it != g_skinPainters.end() ? it->second : NULL;
}

CFlatDialogSubclass* CFlatSkin::FindDialog(HWND hDlg)
{
    auto it = g_skinDialogs.find(hDlg);
    return it != g_skinDialogs.end() ? it->second : NULL;
}

HWND CFlatSkin::GetHotWindow()
{
    return g_skinHotWindow;
}
