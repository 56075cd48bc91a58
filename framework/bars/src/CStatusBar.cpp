// CStatusBar: panes, their sizes and texts, and the idle update of the
// indicators.
#include "CStatusBar.h"
#include "CCmdUI.h"
#include "CClientDC.h"
#include "CStringResource.h"
#include "CDC.h"

#include <algorithm>

namespace {
const int kPanePadding = 8;   // text inset plus the pane's border

// The indicators' texts when the string table has none.
const char* DefaultIndicatorText(UINT id)
{
    switch (id) {
    case ID_INDICATOR_CAPS: return "大写";
    case ID_INDICATOR_NUM: return "数字";
    case ID_INDICATOR_SCRL: return "滚动";
    default: return nullptr;
    }
}

int ToggledKeyOf(UINT id)
{
    switch (id) {
    case ID_INDICATOR_CAPS: return VK_CAPITAL;
    case ID_INDICATOR_NUM: return VK_NUMLOCK;
    case ID_INDICATOR_SCRL: return VK_SCROLL;
    default: return 0;
    }
}
} // namespace

// The command update of one pane.
class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar* bar) : m_pBar(bar) {}
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        UINT style = m_pBar->GetPaneStyle((int)m_nIndex);
        UINT wanted = on ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED);
        if (wanted != style)
            m_pBar->SetPaneStyle((int)m_nIndex, wanted);
    }
    void SetCheck(int check) override
    {
        UINT style = m_pBar->GetPaneStyle((int)m_nIndex);
        UINT wanted = check ? (style | SBPS_POPOUT) : (style & ~SBPS_POPOUT);
        if (wanted != style)
            m_pBar->SetPaneStyle((int)m_nIndex, wanted);
    }
    void SetText(const char* text) override
    {
        if (m_pBar->GetPaneText((int)m_nIndex) != CString(text))
            m_pBar->SetPaneText((int)m_nIndex, text);
    }

private:
    CStatusBar* m_pBar;
};

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CStatusBar::CStatusBar() {}

CStatusBar::~CStatusBar()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    if (m_hWnd != NULL || parent == nullptr || parent->GetSafeHwnd() == NULL)
        return FALSE;
    m_dwStyle = BarStyleOf(style);
    DWORD windowStyle = WindowStyleOf(style) | WS_CHILD | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    // A frame that can be resized gets the size grip.
    if (parent->GetStyle() & WS_THICKFRAME)
        windowStyle |= SBARS_SIZEGRIP;
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEW, "", windowStyle, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    InitBar(parent, style);
    SendMessage(WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT), FALSE);
    return TRUE;
}

int CStatusBar::TextWidth(const CString& text) const
{
    CClientDC dc(const_cast<CStatusBar*>(this));
    HFONT font = (HFONT)SendMessage(WM_GETFONT);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), font != NULL ? (HGDIOBJ)font : ::GetStockObject(DEFAULT_GUI_FONT));
    CSize extent = dc.GetTextExtent(text);
    ::SelectObject(dc.GetSafeHdc(), old);
    return extent.cx;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    if (m_hWnd == NULL || count < 0 || (count > 0 && ids == nullptr))
        return FALSE;
    m_panes.clear();
    BOOL allFound = TRUE;
    for (int i = 0; i < count; ++i) {
        Pane pane;
        pane.id = ids[i];
        pane.style = SBPS_NORMAL;
        pane.width = 0;
        if (pane.id == ID_SEPARATOR) {
            pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
        } else {
            pane.text = AfxLoadString(pane.id);
            if (pane.text.IsEmpty()) {
                const char* fallback = DefaultIndicatorText(pane.id);
                if (fallback != nullptr)
                    pane.text = fallback;
                else
                    allFound = FALSE;
            }
            pane.width = TextWidth(pane.text);
        }
        m_panes.push_back(pane);
    }
    UpdateParts();
    for (int i = 0; i < count; ++i)
        ShowPaneText(i);
    return allFound;
}

void CStatusBar::UpdateParts()
{
    if (m_hWnd == NULL || m_panes.empty())
        return;
    CRect client;
    GetClientRect(&client);
    int borders[3] = { 0, 0, 0 };
    SendMessage(SB_GETBORDERS, 0, (LPARAM)borders);
    int gap = borders[2];
    int grip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    int fixed = grip;
    int stretching = 0;
    for (const Pane& pane : m_panes) {
        if (pane.style & SBPS_STRETCH)
            ++stretching;
        else
            fixed += pane.width + kPanePadding + gap;
    }
    int spare = std::max(0, client.Width() - fixed);
    std::vector<int> rights;
    int x = 0;
    for (const Pane& pane : m_panes) {
        int width = (pane.style & SBPS_STRETCH) ? spare / std::max(stretching, 1) : pane.width + kPanePadding;
        x += width;
        rights.push_back(x);
        x += gap;
    }
    rights.back() = -1;   // the last pane reaches the right edge
    SendMessage(SB_SETPARTS, (WPARAM)rights.size(), (LPARAM)rights.data());
}

void CStatusBar::ShowPaneText(int index)
{
    const Pane& pane = m_panes[index];
    UINT kind = 0;
    if (pane.style & SBPS_NOBORDERS)
        kind = SBT_NOBORDERS;
    else if (pane.style & SBPS_POPOUT)
        kind = SBT_POPOUT;
    std::wstring wide = (pane.style & SBPS_DISABLED) ? std::wstring() : pane.text.ToWide();
    SendMessage(SB_SETTEXTW, (WPARAM)(index | kind), (LPARAM)wide.c_str());
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].id : 0;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[i].id == id)
            return i;
    }
    return -1;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    ::SetRectEmpty(rect);
    SendMessage(SB_GETRECT, index, (LPARAM)rect);
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    if (index < 0 || index >= GetCount()) {
        id = 0;
        style = 0;
        width = 0;
        return;
    }
    id = m_panes[index].id;
    style = m_panes[index].style;
    width = m_panes[index].width;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    m_panes[index].id = id;
    m_panes[index].style = style;
    m_panes[index].width = std::max(0, width);
    UpdateParts();
    ShowPaneText(index);
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount() || m_panes[index].style == style)
        return;
    bool sizeChanged = ((m_panes[index].style ^ style) & SBPS_STRETCH) != 0;
    m_panes[index].style = style;
    if (sizeChanged)
        UpdateParts();
    ShowPaneText(index);
}

BOOL CStatusBar::SetPaneText(int index, const char* text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_panes[index].text = text;
    ShowPaneText(index);
    if (update) {
        CRect rect;
        GetItemRect(index, &rect);
        InvalidateRect(&rect, TRUE);
        UpdateWindow();
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].text : CString();
}

CSize CStatusBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    CSize size = CControlBar::CalcFixedLayout(stretch, horz);
    CClientDC dc(this);
    HFONT font = (HFONT)SendMessage(WM_GETFONT);
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), font != NULL ? (HGDIOBJ)font : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc.GetSafeHdc(), &metrics);
    ::SelectObject(dc.GetSafeHdc(), old);
    int borders[3] = { 0, 0, 0 };
    SendMessage(SB_GETBORDERS, 0, (LPARAM)borders);
    size.cy += metrics.tmHeight + 2 * borders[1] + 6;
    return size;
}

void CStatusBar::UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler)
{
    CStatusCmdUI state(this);
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = m_panes[i].id;
        if (id == ID_SEPARATOR)
            continue;
        state.m_nID = id;
        state.m_nIndex = (UINT)i;
        state.m_pOther = this;
        BOOL handled = target != nullptr && state.DoUpdate(target, FALSE);
        // The keyboard's lock indicators need no handler of their own.
        int key = ToggledKeyOf(id);
        if (!handled && key != 0)
            state.Enable((::GetKeyState(key) & 1) != 0);
        (void)disableIfNoHandler;
    }
}

LRESULT CStatusBar::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    if (GetCount() == 0)
        return 0;
    CString text;
    if (lParam != 0)
        text = reinterpret_cast<const char*>(lParam);
    else if (wParam == 0 || wParam == AFX_IDS_IDLEMESSAGE)
        text = AfxLoadIdleMessage();
    else
        text = AfxExtractSubString(AfxLoadString((UINT)wParam), 0);
    SetPaneText(0, text);
    return 0;
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // Windows are created and named through the W functions.
    CString text = lParam != 0 ? CString::FromWide(reinterpret_cast<const wchar_t*>(lParam)) : CString();
    if (GetCount() == 0)
        return Default();
    SetPaneText(0, text);
    return TRUE;
}

void CStatusBar::OnSize(UINT type, int cx, int cy)
{
    Default();
    UpdateParts();
    (void)type;
    (void)cx;
    (void)cy;
}
