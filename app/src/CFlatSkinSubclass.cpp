// CFlatSkinSubclass: the skin's place in a window's subclass chain.
#include "CFlatSkinSubclass.h"

#include <new>

namespace {
// The procedure and this id together identify the subclass, so Attach() and Detach() must use the
// same pair.
const UINT_PTR kSkinSubclassId = 0x536B696E;   // "Skin"
}

CFlatSkinSubclass::CFlatSkinSubclass() : m_hWnd(NULL), m_proc(NULL), m_calls(0), m_bDetached(false) {}

CFlatSkinSubclass::~CFlatSkinSubclass() {}

BOOL CFlatSkinSubclass::Attach(HWND hWnd, SUBCLASSPROC proc)
{
    if (!::SetWindowSubclass(hWnd, proc, kSkinSubclassId, 0))
        return FALSE;
    // The fields are set only after success; after a failed Attach(), Detach() finds no procedure
    // and removes nothing.
    m_hWnd = hWnd;
    m_proc = proc;
    return TRUE;
}

void CFlatSkinSubclass::Detach()
{
    if (m_proc != NULL && m_hWnd != NULL)
        ::RemoveWindowSubclass(m_hWnd, m_proc, kSkinSubclassId);
    // m_hWnd is kept, because a WindowProc() still running may yet call Default(), which needs it.
    m_proc = NULL;
    m_bDetached = true;
}

LRESULT CFlatSkinSubclass::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefSubclassProc(m_hWnd, message, wParam, lParam);
}

LRESULT CFlatSkinSubclass::Dispatch(CFlatSkinSubclass* target, HWND hWnd, UINT message, WPARAM wParam,
                                    LPARAM lParam)
{
    if (target == NULL || target->m_bDetached)
        return ::DefSubclassProc(hWnd, message, wParam, lParam);
    // Counts nested calls, since a window procedure can be re-entered. If Release() comes at depth
    // 2, the inner return leaves 1 and the outer one reaches 0 and deletes the object.
    ++target->m_calls;
    LRESULT result = 0;
    // Nothing the skin does may unwind through the system's window code.
    try {
        result = target->WindowProc(message, wParam, lParam);
    } catch (...) {
        result = 0;
    }
    if (--target->m_calls == 0 && target->m_bDetached)
        delete target;
    return result;
}

void CFlatSkinSubclass::Release(CFlatSkinSubclass* target)
{
    if (target == NULL)
        return;
    if (!target->m_bDetached)
        target->Detach();
    // With calls still running, the last Dispatch() to return does the deleting.
    if (target->m_calls == 0)
        delete target;
}
