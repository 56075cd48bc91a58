// CGridCtrl: a tool tip that shows a cell's whole text while the mouse rests
// on a cell whose text is cut.
#include "CGridCtrl.h"
#include "CDC.h"

namespace {
const int kTextMargin = 6;   // the cell's text rectangle is 3 pixels in on each side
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
        if (cell.IsValid() && GetCellRect(cell.row, cell.col, &rect))
            m_tip.Point(m_hWnd, rect, GetItemText(cell.row, cell.col), IsTextCut(cell.row, cell.col));
        else
            m_tip.Clear(m_hWnd);
    }
    if (relay != nullptr)
        m_tip.Relay(*relay);
}
