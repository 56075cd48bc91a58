// CToolBar: buttons, pictures, layout, tips, fly-by prompts and command
// updates of a tool bar.
#include "CToolBar.h"
#include "CCmdUI.h"
#include "CStringResource.h"
#include "CResourceScope.h"

#include <algorithm>
#include <vector>

namespace {

// The TOOLBAR resource: version 1, picture width and height, the count, then
// one command id per button (0 for a separator).
struct ToolBarResource {
    WORD version;
    WORD width;
    WORD height;
    WORD count;
    WORD items[1];
};

// The command-state update of one button.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(HWND toolBar) : m_hToolBar(toolBar) {}

    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        BYTE state = State();
        BYTE wanted = on ? (BYTE)(state | TBSTATE_ENABLED) : (BYTE)(state & ~(TBSTATE_ENABLED | TBSTATE_PRESSED));
        SetState(state, wanted);
    }

    void SetCheck(int check) override
    {
        // A button that shows a check state behaves as a check box.
        TBBUTTONINFOW info = ButtonInfo(TBIF_STYLE);
        if (!(info.fsStyle & BTNS_CHECK)) {
            info.fsStyle |= BTNS_CHECK;
            ::SendMessageW(m_hToolBar, TB_SETBUTTONINFOW, m_nIndex, (LPARAM)&info);
        }
        BYTE state = State();
        BYTE wanted = (BYTE)(state & ~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE));
        if (check == 1)
            wanted |= TBSTATE_CHECKED;
        else if (check == 2)
            wanted |= TBSTATE_INDETERMINATE;
        SetState(state, wanted);
    }

    void SetText(const char*) override {}

private:
    TBBUTTONINFOW ButtonInfo(DWORD mask) const
    {
        TBBUTTONINFOW info = {};
        info.cbSize = sizeof(info);
        info.dwMask = mask | TBIF_BYINDEX;
        ::SendMessageW(m_hToolBar, TB_GETBUTTONINFOW, m_nIndex, (LPARAM)&info);
        info.dwMask = mask | TBIF_BYINDEX;
        return info;
    }
    BYTE State() const { return ButtonInfo(TBIF_STATE).fsState; }
    void SetState(BYTE state, BYTE wanted)
    {
        // Only a change is written: the same state again makes the bar flicker.
        if (state == wanted)
            return;
        TBBUTTONINFOW info = ButtonInfo(TBIF_STATE);
        info.fsState = wanted;
        ::SendMessageW(m_hToolBar, TB_SETBUTTONINFOW, m_nIndex, (LPARAM)&info);
    }

    HWND m_hToolBar;
};

UINT StyleOfButton(const TBBUTTON& button)
{
    UINT style = button.fsStyle & 0xFF;
    style |= (UINT)(button.fsState & ~TBSTATE_ENABLED) << 8;
    if (!(button.fsState & TBSTATE_ENABLED))
        style |= TBBS_DISABLED;
    return style;
}

void ButtonFromStyle(UINT style, TBBUTTON& button)
{
    button.fsStyle = (BYTE)(style & 0xFF);
    BYTE state = (BYTE)((style >> 8) & ~(TBBS_DISABLED >> 8));
    if (!(style & TBBS_DISABLED))
        state |= TBSTATE_ENABLED;
    button.fsState = state;
}

} // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CToolBar::CToolBar()
    : m_sizeButton(23, 22), m_sizeImage(16, 15), m_hImageList(NULL), m_nFlyBy(0), m_bTracking(false)
{
}

CToolBar::~CToolBar()
{
    if (m_hWnd != NULL)
        DestroyWindow();
    if (m_hImageList != NULL)
        ImageList_Destroy(m_hImageList);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id)
{
    if (m_hWnd != NULL || parent == nullptr || parent->GetSafeHwnd() == NULL)
        return FALSE;
    SetBorders(borders.left, borders.top, borders.right, borders.bottom);
    m_dwStyle = BarStyleOf(style);
    // The bar lays the control out itself: no divider, no automatic size
    // or place; tool tips always, shown only with CBRS_TOOLTIPS.
    DWORD windowStyle = WindowStyleOf(style) | WS_CHILD | ctrlStyle | CCS_NODIVIDER | CCS_NOPARENTALIGN |
                        CCS_NORESIZE | TBSTYLE_TOOLTIPS;
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEW, "", windowStyle, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    InitBar(parent, style);
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SendMessage(TB_SETMAXTEXTROWS, 0);
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    m_sizeButton = button;
    m_sizeImage = image;
    if (m_hWnd == NULL)
        return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(image.cx, image.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(button.cx, button.cy));
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(241));
    HGLOBAL loaded = found != NULL ? ::LoadResource(module, found) : NULL;
    const ToolBarResource* data = loaded != NULL ? (const ToolBarResource*)::LockResource(loaded) : nullptr;
    if (data == nullptr || data->version != 1 || m_hWnd == NULL)
        return FALSE;
    std::vector<UINT> ids(data->items, data->items + data->count);
    SetSizes(CSize(data->width + 7, data->height + 7), CSize(data->width, data->height));
    return SetButtons(ids.data(), (int)ids.size()) && LoadBitmap(resourceId);
}

BOOL CToolBar::LoadBitmap(UINT bitmapId)
{
    HBITMAP bitmap = (HBITMAP)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0,
                                           LR_CREATEDIBSECTION);
    if (bitmap == NULL || m_hWnd == NULL)
        return FALSE;
    HIMAGELIST list = ImageList_Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK, 16, 4);
    BOOL ok = list != NULL && ImageList_AddMasked(list, bitmap, RGB(192, 192, 192)) >= 0;
    ::DeleteObject(bitmap);
    if (!ok) {
        if (list != NULL)
            ImageList_Destroy(list);
        return FALSE;
    }
    SendMessage(TB_SETIMAGELIST, 0, (LPARAM)list);
    if (m_hImageList != NULL)
        ImageList_Destroy(m_hImageList);
    m_hImageList = list;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    if (m_hWnd == NULL || count < 0)
        return FALSE;
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    std::vector<TBBUTTON> buttons(count);
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON& button = buttons[i];
        button = TBBUTTON();
        UINT id = ids != nullptr ? ids[i] : 0;
        button.idCommand = (int)id;
        button.fsState = TBSTATE_ENABLED;
        button.iString = -1;
        if (id == 0) {
            button.fsStyle = BTNS_SEP;
            button.iBitmap = 6;
        } else {
            button.fsStyle = BTNS_BUTTON;
            button.iBitmap = image++;
        }
    }
    return count == 0 || SendMessage(TB_ADDBUTTONSW, (WPARAM)count, (LPARAM)buttons.data()) != 0;
}

int CToolBar::GetCount() const
{
    return m_hWnd != NULL ? (int)SendMessage(TB_BUTTONCOUNT) : 0;
}

UINT CToolBar::GetItemID(int index) const
{
    TBBUTTON button = {};
    if (!SendMessage(TB_GETBUTTON, index, (LPARAM)&button))
        return 0;
    return (UINT)button.idCommand;
}

int CToolBar::CommandToIndex(UINT id) const
{
    int count = GetCount();
    for (int i = 0; i < count; ++i) {
        if (GetItemID(i) == id)
            return i;
    }
    return -1;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    ::SetRectEmpty(rect);
    SendMessage(TB_GETITEMRECT, index, (LPARAM)rect);
}

UINT CToolBar::GetButtonStyle(int index) const
{
    TBBUTTON button = {};
    if (!SendMessage(TB_GETBUTTON, index, (LPARAM)&button))
        return 0;
    return StyleOfButton(button);
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    TBBUTTON button = {};
    if (!SendMessage(TB_GETBUTTON, index, (LPARAM)&button))
        return;
    // The wrap state belongs to the layout, not to the caller.
    BYTE wrap = button.fsState & TBSTATE_WRAP;
    ButtonFromStyle(style, button);
    button.fsState = (BYTE)((button.fsState & ~TBSTATE_WRAP) | wrap);
    TBBUTTONINFOW info = {};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_BYINDEX | TBIF_STYLE | TBIF_STATE;
    info.fsStyle = button.fsStyle;
    info.fsState = button.fsState;
    SendMessage(TB_SETBUTTONINFOW, index, (LPARAM)&info);
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const
{
    TBBUTTON button = {};
    if (!SendMessage(TB_GETBUTTON, index, (LPARAM)&button)) {
        id = 0;
        style = 0;
        image = 0;
        return;
    }
    id = (UINT)button.idCommand;
    style = StyleOfButton(button);
    image = button.iBitmap;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image)
{
    TBBUTTON button = {};
    if (!SendMessage(TB_GETBUTTON, index, (LPARAM)&button))
        return;
    // A button may become a separator and back: the button is replaced.
    ButtonFromStyle(style, button);
    button.idCommand = (int)id;
    button.iBitmap = image;
    SendMessage(TB_DELETEBUTTON, index);
    SendMessage(TB_INSERTBUTTONW, index, (LPARAM)&button);
}

CString CToolBar::GetTipText(UINT id) const
{
    if (!(m_dwStyle & CBRS_TOOLTIPS) || id == 0)
        return CString();
    return AfxExtractSubString(AfxLoadString(id), 1);
}

CSize CToolBar::LayoutButtons(BOOL horz)
{
    int count = GetCount();
    for (int i = 0; i < count; ++i) {
        TBBUTTONINFOW info = {};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_BYINDEX | TBIF_STATE;
        SendMessage(TB_GETBUTTONINFOW, i, (LPARAM)&info);
        // Standing: every button ends its row.
        BYTE wanted = horz ? (BYTE)(info.fsState & ~TBSTATE_WRAP) : (BYTE)(info.fsState | TBSTATE_WRAP);
        if (wanted != info.fsState) {
            info.fsState = wanted;
            SendMessage(TB_SETBUTTONINFOW, i, (LPARAM)&info);
        }
    }
    CSize area(0, 0);
    for (int i = 0; i < count; ++i) {
        if (GetButtonStyle(i) & TBBS_HIDDEN)
            continue;
        CRect item;
        GetItemRect(i, &item);
        area.cx = std::max<LONG>(area.cx, item.right);
        area.cy = std::max<LONG>(area.cy, item.bottom);
    }
    if (count == 0)
        area = m_sizeButton;
    if (!horz)
        area.cx = std::max<LONG>(area.cx, m_sizeButton.cx);
    else
        area.cy = std::max<LONG>(area.cy, m_sizeButton.cy);
    return area;
}

CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return FitLayout(LayoutButtons(horz), stretch, horz);
}

CSize CToolBar::CalcDynamicLayout(int, DWORD mode)
{
    BOOL horz = (mode & LM_VERTDOCK) ? FALSE : ((mode & (LM_HORZ | LM_HORZDOCK | LM_MRUWIDTH)) != 0);
    return CalcFixedLayout((mode & LM_STRETCH) != 0, horz);
}

void CToolBar::UpdateCmdUIFrom(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (target == nullptr || m_hWnd == NULL)
        return;
    CToolCmdUI state(m_hWnd);
    int count = GetCount();
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        if (!SendMessage(TB_GETBUTTON, i, (LPARAM)&button) || (button.fsStyle & BTNS_SEP))
            continue;
        state.m_nID = (UINT)button.idCommand;
        state.m_nIndex = (UINT)i;
        state.m_pOther = this;
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CToolBar::SetFlyBy(UINT id)
{
    if (id == m_nFlyBy)
        return;
    m_nFlyBy = id;
    if (!(m_dwStyle & CBRS_FLYBY))
        return;
    // The prompt goes to the message pane of the frame's status bar.
    CWnd* owner = GetOwner();
    HWND frame = owner != nullptr ? ::GetAncestor(owner->m_hWnd, GA_ROOT) : NULL;
    if (owner != nullptr && !(owner->GetStyle() & WS_CHILD))
        frame = owner->m_hWnd;
    HWND status = frame != NULL ? ::GetDlgItem(frame, AFX_IDW_STATUS_BAR) : NULL;
    if (status == NULL)
        return;
    CString text = id != 0 ? AfxExtractSubString(AfxLoadString(id), 0) : AfxLoadIdleMessage();
    ::SendMessageW(status, WM_SETMESSAGESTRING, 0, (LPARAM)(const char*)text);
}

void CToolBar::OnMouseMove(UINT flags, CPoint point)
{
    Default();
    if (!m_bTracking) {
        TRACKMOUSEEVENT track = { sizeof(track), TME_LEAVE, m_hWnd, 0 };
        m_bTracking = ::TrackMouseEvent(&track) != FALSE;
    }
    POINT pt = point;
    int index = (int)SendMessage(TB_HITTEST, 0, (LPARAM)&pt);
    UINT id = 0;
    if (index >= 0 && index < GetCount() && !(GetButtonStyle(index) & TBBS_SEPARATOR))
        id = GetItemID(index);
    SetFlyBy(id);
    (void)flags;
}

void CToolBar::OnDestroy()
{
    SetFlyBy(0);
    CControlBar::OnDestroy();
}

LRESULT CToolBar::OnToolTipText(NMHDR* header)
{
    CString tip = GetTipText((UINT)header->idFrom);
    if (header->code == TTN_GETDISPINFOW) {
        NMTTDISPINFOW* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        m_tipText = tip.ToWide();
        info->lpszText = const_cast<wchar_t*>(m_tipText.c_str());
        info->hinst = NULL;
    } else {
        NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        lstrcpynA(info->szText, tip, (int)sizeof(info->szText));
        info->lpszText = info->szText;
        info->hinst = NULL;
    }
    return 0;
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        // The tip control asks the bar for its text; every other
        // notification to the bar belongs to the control itself.
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if (header != nullptr && (header->code == TTN_GETDISPINFOW || header->code == TTN_GETDISPINFOA))
            return OnToolTipText(header);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    if (message == WM_MOUSELEAVE) {
        m_bTracking = false;
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        SetFlyBy(0);
        return result;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}
