// CDockBar: rows of docked bars.
#include "CDockBar.h"
#include "CFrameWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL floating) : m_bFloating(floating), m_bAutoDelete(FALSE) {}

CDockBar::~CDockBar()
{
    // The rows don't own their bars. Only the back pointers are cleared, and a bar that already
    // points to another dock bar keeps that pointer.
    for (auto& row : m_rows)
        for (CControlBar* bar : row)
            if (bar->m_pDockBar == this)
                bar->m_pDockBar = nullptr;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CDockBar::Create(CWnd* parent, DWORD style, UINT id)
{
    if (m_hWnd != NULL || parent == nullptr || parent->GetSafeHwnd() == NULL)
        return FALSE;
    m_dwStyle = BarStyleOf(style) & (CBRS_ALIGN_ANY | CBRS_FLOATING);
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    DWORD windowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (!CWnd::CreateEx(0, cls, "", windowStyle, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    // Dock bars are the frame's parts, not bars that GetControlBar finds.
    SetOwner(parent);
    return TRUE;
}

// EnableDocking sets m_bAutoDelete for the dock bars it allocates. The one inside a
// CMiniDockFrameWnd is a member and must keep FALSE, as it goes with its frame.
void CDockBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

DWORD CDockBar::GetSide() const
{
    // With no side stored the bar counts as a top one, so callers can test the orientation without
    // a case for zero.
    DWORD side = m_dwStyle & CBRS_ALIGN_ANY;
    return side != 0 ? side : (DWORD)CBRS_ALIGN_TOP;
}

void CDockBar::DockControlBar(CControlBar* bar, LPCRECT rect)
{
    if (bar == nullptr || bar->GetSafeHwnd() == NULL || m_hWnd == NULL)
        return;
    if (bar->m_pDockBar != nullptr && bar->m_pDockBar != this)
        bar->m_pDockBar->RemoveControlBar(bar);
    // Taking the bar out first makes docking it again a move, not a duplicate. It must precede the
    // row search, because removing a row's last bar erases the row and shifts the later indexes.
    RemoveControlBar(bar);
    // An index equal to the size means that no row was found; the bar then gets a new last row.
    size_t row = m_rows.size();
    if (rect != nullptr && !m_rows.empty()) {
        // The row whose strip holds the rectangle's centre.
        CRect target(*rect);
        CPoint centre = target.CenterPoint();
        BOOL horz = (GetSide() & CBRS_ORIENT_HORZ) != 0;
        // With horizontal strips at 100 to 126 and 126 to 152, a centre at y = 126 picks the
        // second row, as the lower edge is exclusive. The inner break leaves only the bar loop;
        // the changed row index ends the outer one.
        for (size_t r = 0; r < m_rows.size() && row == m_rows.size(); ++r) {
            for (CControlBar* docked : m_rows[r]) {
                CRect place;
                docked->GetWindowRect(&place);
                if (horz ? (centre.y >= place.top && centre.y < place.bottom)
                         : (centre.x >= place.left && centre.x < place.right)) {
                    row = r;
                    break;
                }
            }
        }
    }
    if (row == m_rows.size())
        m_rows.emplace_back();
    m_rows[row].push_back(bar);
    bar->SetParent(this);
    bar->m_pDockBar = this;
    // The old side and floating bits go first, or a bar moved from the left to the top would carry
    // both sides.
    DWORD style = bar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING);
    if (m_bFloating)
        style |= CBRS_FLOATING | CBRS_ALIGN_TOP;
    else
        style |= GetSide();
    bar->SetBarStyle(style);
    // Only a real side is remembered, so that ToggleDocking can send a floating bar back to where
    // it was last docked.
    if (!m_bFloating)
        bar->m_nMRUDockID = (UINT)GetDlgCtrlID();
    bar->SetWindowPos(nullptr, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL CDockBar::RemoveControlBar(CControlBar* bar)
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        auto& row = m_rows[r];
        auto found = std::find(row.begin(), row.end(), bar);
        if (found == row.end())
            continue;
        row.erase(found);
        // Empty rows are dropped at once, and DockControlBar fills each row it adds, so no row
        // stays empty. The reference row is invalid from here on.
        if (row.empty())
            m_rows.erase(m_rows.begin() + (long)r);
        if (bar->m_pDockBar == this)
            bar->m_pDockBar = nullptr;
        return TRUE;
    }
    return FALSE;
}

int CDockBar::GetDockedCount() const
{
    int count = 0;
    for (const auto& row : m_rows)
        count += (int)row.size();
    return count;
}

int CDockBar::GetDockedVisibleCount() const
{
    int count = 0;
    for (const auto& row : m_rows)
        for (CControlBar* bar : row)
            count += bar->IsVisible() ? 1 : 0;
    return count;
}

CSize CDockBar::BarSize(CControlBar* bar, BOOL horz, int length) const
{
    // The bar gets the available length before it is measured, so its layout can take it into
    // account.
    bar->m_nLayoutLength = length;
    if (bar->GetBarStyle() & CBRS_SIZE_DYNAMIC) {
        DWORD mode = m_bFloating ? (LM_HORZ | LM_MRUWIDTH) : (horz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
        return bar->CalcDynamicLayout(-1, mode);
    }
    return bar->CalcFixedLayout(FALSE, horz);
}

// Stacks the rows across the dock bar and lines up the bars along each row. On a top dock bar, a
// row of 100x26 and 60x30 bars and a second row with one 200x26 bar give 200x56, if none fills its
// row. With stretch and a layout length of 500 the result is 500x56. The second parameter is
// ignored: the side, or floating, decides the orientation.
CSize CDockBar::CalcFixedLayout(BOOL stretch, BOOL)
{
    BOOL horz = m_bFloating || (GetSide() & CBRS_ORIENT_HORZ) != 0;
    int length = m_nLayoutLength;
    int across = 0;     // the rows' total thickness
    int longest = 0;
    // Every bar's show, hide and place goes into one batch of deferred
    // window positions, so bars shown and hidden together move at once.
    size_t count = 0;
    for (auto& row : m_rows) count += row.size();
    HDWP batch = ::BeginDeferWindowPos(static_cast<int>(count));
    // A null rect changes only the visibility. DeferWindowPos may return a different handle, so
    // batch is replaced at each call; without a batch the window is positioned directly.
    auto place = [&batch](CControlBar* bar, const CRect* rect, UINT show) {
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | show | (rect == nullptr ? SWP_NOMOVE | SWP_NOSIZE : 0);
        CRect at = rect != nullptr ? *rect : CRect();
        if (batch != NULL)
            batch = ::DeferWindowPos(batch, bar->m_hWnd, NULL, at.left, at.top, at.Width(), at.Height(), flags);
        if (batch == NULL)
            ::SetWindowPos(bar->m_hWnd, NULL, at.left, at.top, at.Width(), at.Height(), flags);
    };
    for (auto& row : m_rows) {
        // Measure, then place the row's shown bars one after the other. A
        // bar's delayed show or hide is taken here and done with its place.
        std::vector<CSize> sizes;
        std::vector<UINT> shows;
        std::vector<bool> shown;
        int thickness = 0;
        int visible = 0;
        for (CControlBar* bar : row) {
            // Visibility and size are read before TakeDelayedShow takes the pending change that
            // IsVisible counts in.
            bool isShown = bar->IsVisible() != FALSE;   // after the delayed show or hide
            CSize size = isShown ? BarSize(bar, horz, length) : CSize(0, 0);
            int pending = bar->TakeDelayedShow();
            // Above zero is a pending show, which waits for the bar's rectangle; below zero is a
            // pending hide, which needs none; zero is no change.
            shows.push_back(pending > 0 ? SWP_SHOWWINDOW : 0);
            shown.push_back(isShown);
            if (pending < 0) place(bar, nullptr, SWP_HIDEWINDOW);
            // Hidden bars get an entry too, so that sizes, shows and shown keep the same indexes
            // as the row.
            sizes.push_back(size);
            if (isShown) {
                ++visible;
                thickness = std::max<int>(thickness, horz ? size.cy : size.cx);
            }
        }
        if (visible == 0)
            continue;
        int along = 0;
        for (size_t i = 0; i < row.size(); ++i) {
            CControlBar* bar = row[i];
            if (!shown[i])
                continue;
            CSize size = sizes[i];
            int extent = horz ? size.cx : size.cy;
            // A sizing bar fills what its row leaves, or the whole row alone.
            if (bar->FillsDockRow() && !m_bFloating && length > 0)
                extent = std::max(extent, visible == 1 ? length : length - along);
            CRect rect = horz ? CRect(along, across, along + extent, across + thickness)
                              : CRect(across, along, across + thickness, along + extent);
            place(bar, &rect, shows[i]);
            along += extent;
        }
        longest = std::max(longest, along);
        across += thickness;
    }
    if (batch != NULL)
        ::EndDeferWindowPos(batch);
    if (across == 0)
        return CSize(0, 0);
    int alongSize = stretch ? std::max(length, longest) : longest;
    return horz ? CSize(alongSize, across) : CSize(across, alongSize);
}

void CDockBar::UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler)
{
    for (auto& row : m_rows)
        for (CControlBar* bar : row)
            if (bar->IsVisible())
                bar->UpdateCmdUIFrom(target, disableIfNoHandler);
}

LRESULT CDockBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // The docked bars hear the idle update themselves (they are the frame's
    // descendants); the floating frames are not, and the top dock bar
    // updates their bars for the frame.
    if (!m_bFloating && GetDlgCtrlID() == AFX_IDW_DOCKBAR_TOP) {
        CFrameWnd* frame = dynamic_cast<CFrameWnd*>(GetOwner());
        if (frame != nullptr)
            CDockState::UpdateFloatingBars(frame, (BOOL)wParam);
    }
    return 0;
}
