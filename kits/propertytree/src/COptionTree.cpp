// The property tree control: rows, notifications, the info pane.
#include "COptionTree.h"
#include "CClientDC.h"
#include "CPaintDC.h"

namespace {

// Posted to the tree to delete rows that were cleared during a notification.
const UINT WM_OT_DELETE_PENDING = WM_USER + 0x0501;

// Height of the info pane: a bold title line and three lines of description.
int InfoPaneHeight(int textHeight, int treeHeight)
{
    int height = textHeight * 4 + 14;
    if (height > treeHeight / 3)
        height = treeHeight / 3;
    return height < 0 ? 0 : height;
}

} // namespace

BEGIN_MESSAGE_MAP(COptionTree, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_ENABLE, OnEnable)
    ON_MESSAGE(WM_OT_DELETE_PENDING, OnDeletePending)
END_MESSAGE_MAP()

COptionTree::COptionTree()
    : m_list(this), m_options(0), m_notifyTarget(NULL), m_textHeight(13), m_defaultRowHeight(20),
      m_firstRoot(NULL), m_lastRoot(NULL), m_rowCount(0), m_nextNumber(1), m_selected(NULL),
      m_activeRow(NULL), m_busy(0)
{
}

COptionTree::~COptionTree()
{
    if (m_activeRow != NULL)
        m_activeRow->CancelEditing();
    m_activeRow = NULL;
    COptionTreeRow* first = m_firstRoot;
    m_firstRoot = m_lastRoot = NULL;
    m_selected = NULL;
    DeleteRows(first);
    m_busy = 0;
    DeletePendingRows();
}

BOOL COptionTree::Create(DWORD style, const RECT& rect, CWnd* parent, DWORD options, UINT id)
{
    if (m_hWnd != NULL || parent == NULL || parent->GetSafeHwnd() == NULL)
        return FALSE;
    m_options = options;
    LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), NULL);
    style |= WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    style &= ~WS_POPUP;
    return CreateEx(0, cls, NULL, style, rect, parent, id);
}

int COptionTree::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;

    // The rows' fonts: 9-point SimSun, so that Chinese labels draw as such.
    LOGFONTW lf = {};
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    wcscpy(lf.lfFaceName, L"宋体");
    m_font.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&lf);
    lf.lfWeight = FW_NORMAL;
    lf.lfUnderline = TRUE;
    m_linkFont.CreateFontIndirect(&lf);

    {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&m_font);
        TEXTMETRICW tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
        if (tm.tmHeight > 0)
            m_textHeight = tm.tmHeight;
    }
    m_defaultRowHeight = m_textHeight + 8;

    if (!m_list.Create(CRect(0, 0, cs->cx, cs->cy), this, 1))
        return -1;
    Layout();
    return 0;
}

void COptionTree::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    Layout();
}

CRect COptionTree::GetInfoPaneRect() const
{
    CRect rect(0, 0, 0, 0);
    if (m_hWnd == NULL || !(m_options & OT_OPTION_INFO_PANE))
        return rect;
    CRect client;
    GetClientRect(&client);
    int height = InfoPaneHeight(m_textHeight, client.Height());
    return CRect(0, client.bottom - height, client.right, client.bottom);
}

void COptionTree::Layout()
{
    if (m_hWnd == NULL || m_list.m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    CRect info = GetInfoPaneRect();
    int listBottom = info.IsRectEmpty() ? client.bottom : info.top;
    m_list.MoveWindow(0, 0, client.Width(), listBottom > 0 ? listBottom : 0, TRUE);
    m_list.InvalidateLayout();
    Invalidate(FALSE);
}

BOOL COptionTree::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void COptionTree::OnPaint()
{
    CPaintDC dc(this);
    CRect info = GetInfoPaneRect();
    if (info.IsRectEmpty())
        return;

    dc.FillSolidRect(&info, ::GetSysColor(COLOR_BTNFACE));
    CRect edge(info.left, info.top, info.right, info.top + 2);
    dc.DrawEdge(&edge, EDGE_ETCHED, BF_TOP);
    if (m_selected == NULL)
        return;

    COLORREF textColor = IsWindowEnabled() ? ::GetSysColor(COLOR_BTNTEXT) : ::GetSysColor(COLOR_GRAYTEXT);
    dc.SetTextColor(textColor);
    dc.SetBkMode(TRANSPARENT);
    CRect text(info.left + 4, info.top + 4, info.right - 4, info.bottom - 2);
    CFont* old = dc.SelectObject(&m_boldFont);
    dc.DrawText(m_selected->GetLabel(), &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.SelectObject(&m_font);
    text.top += m_textHeight + 3;
    dc.DrawText(m_selected->GetDescription(), &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    dc.SelectObject(old);
}

void COptionTree::OnSetFocus(CWnd*)
{
    if (m_list.m_hWnd != NULL)
        m_list.SetFocus();
}

void COptionTree::OnLButtonDown(UINT, CPoint)
{
    // A click on the info pane takes the focus into the rows (which closes an
    // open editor, as any move of the focus inside the tree does).
    if (m_list.m_hWnd != NULL)
        m_list.SetFocus();
}

LRESULT COptionTree::OnEnable(WPARAM, LPARAM)
{
    if (m_list.m_hWnd != NULL)
        m_list.Invalidate(FALSE);
    Invalidate(FALSE);
    return 0;
}

// --- Notifications -----------------------------------------------------------

void COptionTree::SetNotifyTarget(BOOL enable, CWnd* target)
{
    m_notifyTarget = target->GetSafeHwnd();
    if (enable == 1)
        m_options |= OT_OPTION_NOTIFY;
    else
        m_options &= ~static_cast<DWORD>(OT_OPTION_NOTIFY);
    if (m_hWnd != NULL) {
        Layout();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

BOOL COptionTree::SendNotify(int code, COptionTreeRow* row)
{
    if (!(m_options & OT_OPTION_NOTIFY) || m_notifyTarget == NULL || !::IsWindow(m_notifyTarget))
        return FALSE;
    NMOPTIONTREE record = {};
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = m_hWnd != NULL ? static_cast<UINT_PTR>(GetDlgCtrlID()) : 0;
    record.hdr.code = static_cast<UINT>(code);
    record.row = row;
    ++m_busy;
    ::SendMessageW(m_notifyTarget, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    LeaveBusy();
    return TRUE;
}

void COptionTree::LeaveBusy()
{
    if (m_busy > 0)
        --m_busy;
    if (m_busy == 0 && !m_pending.empty() && m_hWnd != NULL)
        PostMessage(WM_OT_DELETE_PENDING);
}

LRESULT COptionTree::OnDeletePending(WPARAM, LPARAM)
{
    if (m_busy == 0)
        DeletePendingRows();
    return 0;
}

// --- Rows ----------------------------------------------------------------------

COptionTreeRow* COptionTree::AppendRow(COptionTreeRow* row, COptionTreeRow* parent)
{
    if (row == NULL || row->m_tree != NULL || row->m_parent != NULL)
        return NULL;
    if (parent != NULL && parent->m_tree != this)
        return NULL;
    row->m_tree = this;
    row->m_parent = parent;
    row->m_nextSibling = NULL;
    row->m_number = m_nextNumber++;
    if (row->m_height <= 0)
        row->m_height = m_defaultRowHeight;
    if (parent == NULL) {
        if (m_lastRoot != NULL)
            m_lastRoot->m_nextSibling = row;
        else
            m_firstRoot = row;
        m_lastRoot = row;
    } else {
        if (parent->m_lastChild != NULL)
            parent->m_lastChild->m_nextSibling = row;
        else
            parent->m_firstChild = row;
        parent->m_lastChild = row;
    }
    ++m_rowCount;
    m_list.InvalidateLayout();
    SendNotify(OT_NOTIFY_ROW_APPENDED, row);
    return row;
}

void COptionTree::ClearRows()
{
    if (m_activeRow != NULL)
        m_activeRow->CancelEditing();
    m_activeRow = NULL;
    if (m_list.m_hWnd != NULL) {
        // Keep the focus in the tree when it was in an editing window that is
        // about to go.
        HWND focus = ::GetFocus();
        if (focus != NULL && ::IsChild(m_list.m_hWnd, focus))
            m_list.SetFocus();
    }
    COptionTreeRow* first = m_firstRoot;
    m_firstRoot = m_lastRoot = NULL;
    m_rowCount = 0;
    m_selected = NULL;
    if (m_busy > 0)
        DetachRows(first);      // a row's code is still running: delete later
    else
        DeleteRows(first);
    m_list.InvalidateLayout();
    if (m_hWnd != NULL) {
        CRect info = GetInfoPaneRect();
        InvalidateRect(&info, FALSE);
    }
    SendNotify(OT_NOTIFY_ROWS_CLEARED, NULL);
}

void COptionTree::DeleteRows(COptionTreeRow* first)
{
    COptionTreeRow* row = first;
    while (row != NULL) {
        COptionTreeRow* next = row->m_nextSibling;
        DeleteRows(row->m_firstChild);
        row->m_tree = NULL;
        row->m_parent = row->m_firstChild = row->m_lastChild = row->m_nextSibling = NULL;
        delete row;
        row = next;
    }
}

void COptionTree::DetachRows(COptionTreeRow* first)
{
    // Each row leaves the tree (m_tree NULL) but keeps its children linked,
    // so that DeletePendingRows deletes whole subtrees.
    std::vector<COptionTreeRow*> stack;
    for (COptionTreeRow* row = first; row != NULL; row = row->m_nextSibling) {
        m_pending.push_back(row);
        stack.push_back(row);
    }
    while (!stack.empty()) {
        COptionTreeRow* row = stack.back();
        stack.pop_back();
        row->m_tree = NULL;
        for (COptionTreeRow* child = row->m_firstChild; child != NULL; child = child->m_nextSibling)
            stack.push_back(child);
    }
    for (COptionTreeRow* row : m_pending)
        row->m_nextSibling = NULL;
}

void COptionTree::DeletePendingRows()
{
    std::vector<COptionTreeRow*> pending;
    pending.swap(m_pending);
    for (COptionTreeRow* row : pending)
        DeleteRows(row);
}

void COptionTree::ExpandAll()
{
    for (COptionTreeRow* row = m_firstRoot; row != NULL; row = GetNextRow(row))
        row->m_expanded = TRUE;
    m_list.InvalidateLayout();
}

void COptionTree::Expand(COptionTreeRow* row, BOOL expand)
{
    if (row == NULL || row->m_tree != this)
        return;
    row->m_expanded = expand ? TRUE : FALSE;
    if (!expand && m_selected != NULL) {
        // A selected row that is now hidden gives the selection to the row
        // that was collapsed.
        for (COptionTreeRow* p = m_selected->m_parent; p != NULL; p = p->m_parent) {
            if (p == row) {
                SelectRow(row);
                break;
            }
        }
    }
    m_list.InvalidateLayout();
}

COptionTreeRow* COptionTree::GetNextRow(const COptionTreeRow* row) const
{
    if (row == NULL)
        return NULL;
    if (row->m_firstChild != NULL)
        return row->m_firstChild;
    for (const COptionTreeRow* r = row; r != NULL; r = r->m_parent) {
        if (r->m_nextSibling != NULL)
            return r->m_nextSibling;
    }
    return NULL;
}

COptionTreeRow* COptionTree::FindRow(const char* label) const
{
    if (label == NULL)
        return NULL;
    for (COptionTreeRow* row = m_firstRoot; row != NULL; row = GetNextRow(row)) {
        if (row->m_label == label)
            return row;
    }
    return NULL;
}

void COptionTree::SelectRow(COptionTreeRow* row)
{
    if (row != NULL && row->m_tree != this)
        return;
    if (row == m_selected)
        return;
    m_selected = row;
    if (m_list.m_hWnd != NULL) {
        m_list.Invalidate(FALSE);
        if (row != NULL)
            m_list.EnsureVisible(row);
    }
    if (m_hWnd != NULL) {
        CRect info = GetInfoPaneRect();
        InvalidateRect(&info, FALSE);
    }
}

BOOL COptionTree::GetRowCells(const COptionTreeRow* row, RECT* rowRect, RECT* labelCell, RECT* valueCell)
{
    if (row == NULL || row->m_tree != this || m_list.m_hWnd == NULL)
        return FALSE;
    return m_list.GetRowCells(row, rowRect, labelCell, valueCell);
}

void COptionTree::RowHeightChanged(COptionTreeRow*)
{
    m_list.InvalidateLayout();
}

void COptionTree::BeginEditing(COptionTreeRow* row)
{
    m_activeRow = row;
    if (row != NULL && m_selected != row)
        SelectRow(row);
}

void COptionTree::EndEditing(COptionTreeRow* row)
{
    if (m_activeRow == row)
        m_activeRow = NULL;
    if (m_list.m_hWnd != NULL)
        m_list.Invalidate(FALSE);
}
