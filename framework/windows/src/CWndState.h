// The per-thread window state shared by the parts of CWnd: the handle maps,
// the window being created, the message being handled, and the routing hooks.
#pragma once

#include "CWnd.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

// What each thread keeps about its windows.
struct ThreadState {
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, CWnd*> temporary;
    std::vector<CWnd*> retired;          // temporaries whose handle became permanent
    CWnd* pWndInit = nullptr;            // the object whose window is being created
    HHOOK hCbtHook = nullptr;
    MSG current = {};                    // the message being handled
    std::unordered_set<HWND> paintFailures;   // windows whose painting failed and was reported

    ~ThreadState() { FreeTemporaries(); }

    void FreeTemporaries()
    {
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
        auto it = temporary.find(hWnd);
        if (it != temporary.end()) {
            retired.push_back(it->second);
            temporary.erase(it);
        }
    }
};

ThreadState& State();

inline HWND SafeHwnd(const CWnd* pWnd) { return pWnd != NULL ? pWnd->m_hWnd : NULL; }

// The module of the class library (its window classes are registered there).
HINSTANCE FrameworkInstance();

// Routing: the subclass procedure and the creation hook. A friend of CWnd.
struct AfxWndRouting {
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR idSubclass, DWORD_PTR refData);
    static void Route(CWnd* pWnd, HWND hWnd);
    static void Unroute(CWnd* pWnd);
    static LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam);
    // Between HookCreate and UnhookCreate the next window created on this thread is
    // routed through pWnd from its first message on. HookCreate returns whether it
    // installed the hook (and UnhookCreate must remove it).
    static bool HookCreate(CWnd* pWnd);
    static void UnhookCreate(bool installed);
};

