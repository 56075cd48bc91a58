// A top-level window holding a grid (control 101) that records the grid's
// notifications, with the text of the notified cell as the parent reads it
// while the notification runs. Input helpers send the messages that a click,
// a drag or a key would send, through the program's pump.
#pragma once

#include "CGridCtrl.h"
#include "PropertyTreeHost.h"

#include <vector>

class CGridHost : public CWnd {
public:
    struct Note {
        int code;
        int row;
        int col;
        CString text;   // GetItemText of the cell during the notification
    };

    CGridCtrl grid;
    std::vector<Note> notes;

    ~CGridHost() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    bool Open(int width = 480, int height = 320, int x = 40, int y = 40, bool onScreen = false)
    {
        if (!onScreen)
            CPropertyTreeHost::UsePrivateDesktop();
        else if (!CPropertyTreeHost::UseScreenDesktop())
            return false;
        LPCWSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        if (!CreateEx(0, cls, "grid host", WS_POPUP | WS_CLIPCHILDREN, x, y, width, height, NULL, NULL))
            return false;
        if (!grid.Create(CRect(0, 0, width, height), this, 101))
            return false;
        CPropertyTreeHost::ShowActive(m_hWnd);
        grid.SetFocus();
        CPropertyTreeHost::Pump();
        return true;
    }

    // A grid of rows x cols with one fixed row and column: "r,c" texts.
    void Fill(int rows, int cols)
    {
        grid.SetRowCount(rows);
        grid.SetColumnCount(cols);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                CString text;
                text.Format("%d,%d", r, c);
                grid.SetItemText(r, c, text);
            }
    }

    int Count(int code) const
    {
        int n = 0;
        for (const Note& note : notes)
            n += note.code == code;
        return n;
    }

    // The middle of a cell in the grid's client coordinates.
    POINT CellPoint(int row, int col)
    {
        RECT rect = {};
        grid.GetCellRect(row, col, &rect);
        POINT pt = { (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 };
        return pt;
    }
    // The mouse's messages, posted to the grid (or to the window that holds
    // the capture, as the mouse's are) and run through the program's pump.
    void MouseDown(POINT pt, UINT keys = 0) { PostMouse(WM_LBUTTONDOWN, pt, MK_LBUTTON | keys); }
    void MouseMove(POINT pt, UINT keys = MK_LBUTTON) { PostMouse(WM_MOUSEMOVE, pt, keys); }
    void MouseUp(POINT pt, UINT keys = 0) { PostMouse(WM_LBUTTONUP, pt, keys); }
    void Click(int row, int col, UINT keys = 0)
    {
        POINT pt = CellPoint(row, col);
        MouseDown(pt, keys);
        MouseUp(pt, keys);
    }
    void KeyToGrid(UINT vk)
    {
        user_input::PostKey(vk, grid.m_hWnd);
        user_input::Pump();
    }
    HWND Editor() const { return grid.GetInPlaceEdit() ? grid.GetInPlaceEdit()->m_hWnd : NULL; }

protected:
    void PostMouse(UINT message, POINT pt, UINT keys)
    {
        HWND to = ::GetCapture() != NULL ? ::GetCapture() : grid.m_hWnd;
        POINT p = pt;
        ::MapWindowPoints(grid.m_hWnd, to, &p, 1);
        ::PostMessageW(to, message, keys, MAKELPARAM(p.x, p.y));
        user_input::Pump();
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        const NM_GRIDVIEW* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (nm->hdr.hwndFrom == grid.m_hWnd) {
            notes.push_back({ static_cast<int>(nm->hdr.code), nm->iRow, nm->iColumn,
                              grid.GetItemText(nm->iRow, nm->iColumn) });
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    }
};
