// CGridCtrl: a tool tip that shows a cell's whole text while the mouse rests
// on a cell whose text is cut.
#include "CGridCtrl.h"
#include "CDC.h"

#include <commctrl.h>

namespace {
const UINT_PTR kTipTool = 1;
const int kTipMaxWidth = 640;   // long texts wrap
const int kTextMargin = 6;      // the cell's text rectangle is 3 pixels in on each side
} // namespace

bool CGridCtrl::IsTextCut(int row, int col) const
{
    CString text = GetItemText(row, col);
    if (text.IsEmpty())
        return false;
    HDC screen = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(screen, m_hFont);
    int width = MeasureText(CDC::FromHandle(screen), text);
    ::SelectObject(screen, old);
    ::ReleaseDC(m_hWnd, screen);
    return width > GetColumnWidth(col) - kTextMargin;
}

void CGridCtrl::UpdateCellTip(POINT point, const MSG* relay)
{
    CCellID cell = m_mode == kIdle ? GetCellFromPt(point) : CCellID();
    if (!(cell == m_tipCell)) {
        m_tipCell = cell;
        RECT rect = {};
        bool cut = cell.IsValid() && GetCellRect(cell.row, cell.col, &rect) && IsTextCut(cell.row, cell.col);
        if (cut && m_tip == NULL) {
            INITCOMMONCONTROLSEX init = {sizeof(init), ICC_WIN95_CLASSES};   // the tool tip class
            ::InitCommonControlsEx(&init);
            m_tip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, NULL, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, NULL,
                                      ::GetModuleHandleW(NULL), NULL);
            if (m_tip != NULL) {
                TTTOOLINFOW tool = {};
                tool.cbSize = TTTOOLINFOW_V2_SIZE;
                tool.hwnd = m_hWnd;
                tool.uId = kTipTool;
                tool.lpszText = const_cast<LPWSTR>(L"");
                ::SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
                ::SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, kTipMaxWidth);
            }
        }
        if (m_tip != NULL) {
            ::SendMessageW(m_tip, TTM_POP, 0, 0);
            TTTOOLINFOW tool = {};
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            tool.hwnd = m_hWnd;
            tool.uId = kTipTool;
            m_tipText = cut ? GetItemText(cell.row, cell.col).ToWide() : std::wstring();
            tool.rect = cut ? rect : RECT{0, 0, 0, 0};
            ::SendMessageW(m_tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
            tool.lpszText = const_cast<LPWSTR>(m_tipText.c_str());
            ::SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
            ::SendMessageW(m_tip, TTM_ACTIVATE, cut ? TRUE : FALSE, 0);
        }
    }
    if (m_tip != NULL && relay != nullptr)
        ::SendMessageW(m_tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(relay));
}
