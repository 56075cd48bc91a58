// A top-level window at a known place on the screen that holds a property
// tree (control 102) and is its notify target: it records every notification
// the tree sends and can hand committed rows to a handler. Input goes in as
// a user gives it (UserInput.h).
#pragma once

#include "COptionTree.h"
#include "UserInput.h"

#include <functional>
#include <stdexcept>
#include <vector>

class CPropertyTreeHost : public CWnd {
public:
    struct Note {
        int code;
        COptionTreeRow* row;
        HWND from;
        UINT_PTR id;
    };

    std::vector<Note> notes;
    std::function<void(COptionTreeRow*)> onCommit;
    COptionTree tree;

    ~CPropertyTreeHost() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    // Opens the host at (x, y) with a tree filling it: on this program's own
    // window station (see UsePrivateDesktop), or on the screen when onScreen.
    bool Open(int x = 40, int y = 40, int width = 320, int height = 480, DWORD options = 25, bool onScreen = false)
    {
        if (!onScreen)
            UsePrivateDesktop();
        else if (!UseScreenDesktop())
            return false;
        LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        if (!CreateEx(0, cls, "tree host", WS_POPUP | WS_CLIPCHILDREN, x, y, width, height, NULL, NULL))
            return false;
        if (!tree.Create(WS_VISIBLE, CRect(0, 0, width, height), this, options, 102))
            return false;
        tree.SetNotifyTarget(TRUE, this);
        ShowActive(m_hWnd);
        tree.SetFocus();
        Pump();
        return true;
    }

    // Test programs run side by side (ctest -j), and a window that has the
    // keyboard focus loses it whenever another program's window takes the
    // foreground. Tests of focus therefore run their windows on a window
    // station of their own (real windows and controls, without a display).
    // The first call moves this thread there; when it cannot (it has windows
    // already, as when a whole test program runs in one process, one test
    // after the other), the thread stays where it is.
    static void UsePrivateDesktop()
    {
        DesktopState& state = Desktops();
        if (state.tried)
            return;
        state.tried = true;
        HWINSTA screenStation = ::GetProcessWindowStation();
        wchar_t name[64];
        wsprintfW(name, L"vellary-test-%lu", ::GetCurrentProcessId());
        HWINSTA station = ::CreateWindowStationW(name, 0, GENERIC_ALL, NULL);
        if (station == NULL)
            return;
        if (::SetProcessWindowStation(station)) {
            HDESK desktop = ::CreateDesktopW(L"Default", NULL, NULL, 0, GENERIC_ALL, NULL);
            if (desktop != NULL && ::SetThreadDesktop(desktop)) {
                state.moved = true;
                return;
            }
            if (desktop != NULL)
                ::CloseDesktop(desktop);
            ::SetProcessWindowStation(screenStation);
        }
        ::CloseWindowStation(station);
    }
    // Whether this program's windows still show on the screen (for
    // screenshots): not after it moved to its own window station.
    static bool UseScreenDesktop() { return !Desktops().moved; }

    // Shows a top-level window and makes it the active window of this
    // thread without taking the foreground from other programs.
    static void ShowActive(HWND hWnd)
    {
        ::ShowWindow(hWnd, SW_SHOWNA);
        ::SetActiveWindow(hWnd);
    }

    int Count(int code) const
    {
        int n = 0;
        for (const Note& note : notes)
            n += note.code == code;
        return n;
    }
    int Commits() const { return Count(OT_NOTIFY_VALUE_COMMITTED); }
    COptionTreeRow* LastCommitted() const
    {
        for (auto it = notes.rbegin(); it != notes.rend(); ++it)
            if (it->code == OT_NOTIFY_VALUE_COMMITTED)
                return it->row;
        return NULL;
    }

    // Runs the messages waiting for this thread (posted work, paints)
    // through the program's pump.
    static void Pump() { user_input::Pump(); }

    HWND RowArea() { return tree.GetRowArea()->m_hWnd; }

    // A left click at a point of the row area, posted where the mouse would
    // put it (the window at that point on the screen).
    void ClickAt(POINT pt)
    {
        POINT screen = pt;
        ::ClientToScreen(RowArea(), &screen);
        user_input::ClickAtScreen(screen, true, false, user_input::DeepestAt(m_hWnd, screen));
    }
    // A click in the middle of a row's value cell (or at an offset from its
    // left edge when dx >= 0), or on its label.
    void ClickValue(COptionTreeRow* row, int dx = -1)
    {
        RECT value;
        RequireShown(tree.GetRowCells(row, NULL, NULL, &value));
        POINT pt = { dx >= 0 ? value.left + dx : (value.left + value.right) / 2, (value.top + value.bottom) / 2 };
        ClickAt(pt);
    }
    void ClickLabel(COptionTreeRow* row)
    {
        RECT label;
        RequireShown(tree.GetRowCells(row, NULL, &label, NULL));
        POINT pt = { (label.left + label.right) / 2, (label.top + label.bottom) / 2 };
        ClickAt(pt);
    }

    // A key pressed and released in the window that has the focus, through
    // the program's pump.
    static void Key(UINT vk, int modifiers = 0) { EXPECT_TRUE(user_input::PressKey(vk, modifiers)); }
    // Characters typed into the window that has the focus.
    static void Type(const wchar_t* text) { EXPECT_TRUE(user_input::Type(CString::FromWide(text))); }

    // An item's page as the selection tracker builds it: lock, clear, the
    // category row, then the item's rows (the item unlocks and repaints).
    template <class Item>
    void FillPage(Item& item)
    {
        tree.LockWindowUpdate();
        tree.ClearRows();
        COptionTreeRow* category = tree.AppendRow(new COptionTreeRow);
        category->SetLabel("控件属性");
        item.FillProperties(&tree, category);
    }

    // The labels of the tree's rows, top to bottom.
    std::vector<CString> Labels() const
    {
        std::vector<CString> labels;
        for (COptionTreeRow* row = tree.GetFirstRootRow(); row; row = tree.GetNextRow(row))
            labels.push_back(row->GetLabel());
        return labels;
    }

    // Updates are unlocked exactly when another window can take the lock.
    static bool Unlocked(CWnd& wnd)
    {
        if (!wnd.LockWindowUpdate()) return false;
        wnd.UnlockWindowUpdate();
        return true;
    }

    static CString TextOf(HWND hWnd)
    {
        wchar_t buffer[512] = {};
        ::GetWindowTextW(hWnd, buffer, 512);
        return CString::FromWide(buffer);
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const NMOPTIONTREE* record = reinterpret_cast<const NMOPTIONTREE*>(lParam);
        if (record->hdr.hwndFrom == tree.m_hWnd) {
            Note note = { static_cast<int>(record->hdr.code), record->row, record->hdr.hwndFrom,
                          static_cast<UINT_PTR>(wParam) };
            notes.push_back(note);
            if (note.code == OT_NOTIFY_VALUE_COMMITTED && onCommit)
                onCommit(record->row);
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    }

private:
    struct DesktopState {
        bool tried = false;
        bool moved = false;
    };
    static DesktopState& Desktops()
    {
        static DesktopState state;
        return state;
    }

    static void RequireShown(BOOL shown)
    {
        if (!shown)
            throw std::runtime_error("row not shown");
    }
};
