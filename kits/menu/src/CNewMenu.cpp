// CNewMenu: menu pictures by command id, and the owner-drawn items that show
// them beside captions measured by the pixels their face draws.
#include "CNewMenu.h"
#include "CResourceScope.h"
#include "CWnd.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One item the kit draws (the item's data points to it).
struct ItemRecord {
    std::wstring caption;   // the text before the tab, with its & prefix
    std::wstring accel;     // the text after the tab
    HMENU menu = NULL;      // the menu the item is in
    bool bar = false;       // an item of a menu bar
    bool popup = false;     // opens a submenu
};

// The columns a drop-down's items share (pixels).
struct Columns {
    int caption = 0;
    int accel = 0;
};

struct MenuKitState {
    UINT drawStyle = CNewMenu::STYLE_ORIGINAL;
    std::map<UINT, HBITMAP> pictures;
    // One record per place of an item, so a menu whose items are replaced
    // (the recent files) reuses its records.
    std::map<std::pair<HMENU, int>, std::unique_ptr<ItemRecord>> records;
    std::set<const ItemRecord*> known;
    std::map<HMENU, Columns> columns;
    std::map<std::wstring, int> inkWidths;
    std::map<HMENU, HWND> bars;   // menu bars and their windows
    HFONT font = NULL;
    TEXTMETRICW metrics = {};

    ~MenuKitState()
    {
        for (auto& entry : pictures)
            ::DeleteObject(entry.second);
        if (font != NULL)
            ::DeleteObject(font);
    }
};

MenuKitState& Kit()
{
    static MenuKitState state;
    return state;
}

// A top-down 32-bit bitmap of w x h pixels; its pixels in *bits.
HBITMAP NewPixels(HDC dc, int w, int h, void** bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    *bits = nullptr;
    return ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, NULL, 0);
}

// Cuts picture index out of the strip as a premultiplied 32-bit bitmap:
// light grey becomes transparent, every other pixel opaque.
HBITMAP CutPicture(HDC strip, int index)
{
    const int w = CNewMenu::kPictureWidth;
    const int h = CNewMenu::kPictureHeight;
    void* bits = nullptr;
    HBITMAP picture = NewPixels(strip, w, h, &bits);
    if (picture == NULL)
        return NULL;
    DWORD* pixels = static_cast<DWORD*>(bits);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            COLORREF c = ::GetPixel(strip, index * w + x, y);
            pixels[y * w + x] = c == RGB(192, 192, 192)
                                    ? 0
                                    : 0xFF000000u | ((DWORD)GetRValue(c) << 16) | ((DWORD)GetGValue(c) << 8) |
                                          GetBValue(c);
        }
    }
    return picture;
}

} // namespace

CNewMenu::CNewMenu() : m_hMenu(NULL) {}

CNewMenu::~CNewMenu() {}

BOOL CNewMenu::Attach(HMENU menu)
{
    if (menu == NULL || !::IsMenu(menu))
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CNewMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = NULL;
    return menu;
}

BOOL CNewMenu::DestroyMenu()
{
    HMENU menu = Detach();
    return menu != NULL && ::DestroyMenu(menu);
}

BOOL CNewMenu::TakeSystemMenu(CWnd* wnd)
{
    Detach();
    HMENU system = wnd != nullptr && wnd->GetSafeHwnd() != NULL ? ::GetSystemMenu(wnd->m_hWnd, FALSE) : NULL;
    if (!Attach(system))
        return FALSE;
    ApplyPictures(m_hMenu);
    return TRUE;
}

void CNewMenu::SetMenuDrawMode(UINT style)
{
    MenuKitState& kit = Kit();
    bool changed = kit.drawStyle != style;
    kit.drawStyle = style;
    if (!changed)
        return;
    // The bars laid out already follow the new style at once.
    std::map<HMENU, HWND> bars = kit.bars;
    for (auto& bar : bars)
        ApplyPicturesToBar(bar.first, bar.second);
}

UINT CNewMenu::GetMenuDrawMode()
{
    return Kit().drawStyle;
}

BOOL CNewMenu::LoadMenuPictures(UINT bitmapId, const UINT* ids, int count)
{
    HBITMAP strip = (HBITMAP)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0,
                                          LR_CREATEDIBSECTION);
    if (strip == NULL || ids == nullptr || count < 0) {
        if (strip != NULL)
            ::DeleteObject(strip);
        return FALSE;
    }
    BITMAP size = {};
    ::GetObjectW(strip, sizeof(size), &size);
    int available = size.bmWidth / kPictureWidth;
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, strip);
    MenuKitState& kit = Kit();
    int made = 0;
    for (int i = 0; i < count && i < available; ++i) {
        HBITMAP picture = CutPicture(dc, i);
        if (picture == NULL)
            break;
        auto found = kit.pictures.find(ids[i]);
        if (found != kit.pictures.end())
            ::DeleteObject(found->second);
        kit.pictures[ids[i]] = picture;
        ++made;
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(NULL, screen);
    ::DeleteObject(strip);
    return made == count;
}

HFONT CNewMenu::GetMenuFont()
{
    MenuKitState& kit = Kit();
    if (kit.font == NULL) {
        NONCLIENTMETRICSW metrics = {};
        metrics.cbSize = sizeof(metrics);
        ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        kit.font = ::CreateFontIndirectW(&metrics.lfMenuFont);
        HDC screen = ::GetDC(NULL);
        HGDIOBJ old = ::SelectObject(screen, kit.font);
        ::GetTextMetricsW(screen, &kit.metrics);
        ::SelectObject(screen, old);
        ::ReleaseDC(NULL, screen);
    }
    return kit.font;
}

namespace {

const int kEdge = 2;      // from the item's left edge to the picture column
const int kMargin = 2;    // beyond the last pixel a caption draws

const TEXTMETRICW& Metrics()
{
    CNewMenu::GetMenuFont();
    return Kit().metrics;
}

// The platform's gap between the picture column and the captions: one
// average character of the menu face.
int PictureGap() { return std::max<int>(Metrics().tmAveCharWidth, 4); }
int AccelGap() { return 2 * PictureGap(); }
int PictureColumn() { return std::max(CNewMenu::kPictureWidth, ::GetSystemMetrics(SM_CXMENUCHECK)) + 4; }
// The platform draws a submenu's arrow in the item's right end.
int ArrowRoom() { return ::GetSystemMetrics(SM_CXMENUCHECK) + 2; }

// A caption as it reads: "&&" is one "&", a single "&" (the mnemonic's
// mark) goes.
std::wstring ShownText(const std::wstring& caption)
{
    std::wstring shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == L'&')
            continue;
        shown += caption[i];
    }
    return shown;
}

// How far a caption reaches, in pixels, as the menu face draws what it reads:
// the larger of its text extent and its last drawn pixel + 1.
int InkWidth(const std::wstring& caption)
{
    const std::wstring text = ShownText(caption);
    if (text.empty())
        return 0;
    MenuKitState& kit = Kit();
    auto cached = kit.inkWidths.find(caption);
    if (cached != kit.inkWidths.end())
        return cached->second;
    HFONT font = CNewMenu::GetMenuFont();
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    RECT extent = {0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Drawn from x = lead, with room on both sides for what a glyph overhangs.
    const int lead = 8;
    const int width = extent.right + 2 * lead + 16;
    const int height = extent.bottom + 4;
    void* bits = nullptr;
    HBITMAP canvas = NewPixels(dc, width, height, &bits);
    int reach = extent.right;
    if (canvas != NULL) {
        HGDIOBJ oldBitmap = ::SelectObject(dc, canvas);
        DWORD* pixels = static_cast<DWORD*>(bits);
        std::fill(pixels, pixels + width * height, 0x00FFFFFFu);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(0, 0, 0));
        RECT place = {lead, 0, width, height};
        ::DrawTextW(dc, text.c_str(), -1, &place, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOCLIP | DT_NOPREFIX);
        ::GdiFlush();
        int last = -1;
        for (int x = width - 1; x >= 0 && last < 0; --x)
            for (int y = 0; y < height; ++y)
                if ((pixels[y * width + x] & 0x00FFFFFFu) != 0x00FFFFFFu) {
                    last = x;
                    break;
                }
        reach = std::max<int>(reach, last + 1 - lead);
        ::SelectObject(dc, oldBitmap);
        ::DeleteObject(canvas);
    }
    ::SelectObject(dc, oldFont);
    ::DeleteDC(dc);
    ::ReleaseDC(NULL, screen);
    kit.inkWidths[caption] = reach;
    return reach;
}

const ItemRecord* RecordOf(ULONG_PTR data)
{
    const ItemRecord* record = reinterpret_cast<const ItemRecord*>(data);
    return record != nullptr && Kit().known.count(record) ? record : nullptr;
}

std::wstring ItemText(HMENU menu, int position)
{
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STRING;
    if (!::GetMenuItemInfoW(menu, position, TRUE, &item) || item.cch == 0)
        return std::wstring();
    std::vector<wchar_t> text(item.cch + 1, L'\0');
    item.dwTypeData = text.data();
    item.cch = (UINT)text.size();
    if (!::GetMenuItemInfoW(menu, position, TRUE, &item))
        return std::wstring();
    return std::wstring(text.data());
}

// Makes the items of menu the kit's (owner-drawn, with their pictures) or
// gives them back to the platform, and measures the menu's columns.
void PrepareMenu(HMENU menu, bool bar)
{
    if (menu == NULL || !::IsMenu(menu))
        return;
    MenuKitState& kit = Kit();
    bool flat = CNewMenu::GetMenuDrawMode() != CNewMenu::STYLE_ORIGINAL;
    Columns columns;
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW item = {};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_BITMAP | MIIM_DATA;
        if (!::GetMenuItemInfoW(menu, i, TRUE, &item))
            continue;
        if (item.hSubMenu != NULL)
            PrepareMenu(item.hSubMenu, false);
        if (item.fType & MFT_SEPARATOR)
            continue;
        // Another owner's item data is left alone.
        const ItemRecord* current = RecordOf(item.dwItemData);
        if (item.dwItemData != 0 && current == nullptr)
            continue;
        std::unique_ptr<ItemRecord>& slot = kit.records[std::make_pair(menu, i)];
        if (!slot) {
            slot.reset(new ItemRecord);
            kit.known.insert(slot.get());
        }
        ItemRecord* record = slot.get();
        std::wstring text = ItemText(menu, i);
        if (!text.empty() || current != record) {
            size_t tab = text.find(L'\t');
            record->caption = text.substr(0, tab);
            record->accel = tab == std::wstring::npos ? std::wstring() : text.substr(tab + 1);
        }
        record->menu = menu;
        record->bar = bar;
        record->popup = item.hSubMenu != NULL;
        HBITMAP wanted = flat && !record->popup ? CNewMenu::GetPicture(item.wID) : NULL;
        UINT type = (item.fType & ~MFT_OWNERDRAW) | (flat ? MFT_OWNERDRAW : 0);
        ULONG_PTR data = flat ? reinterpret_cast<ULONG_PTR>(record) : 0;
        if (type != item.fType || data != item.dwItemData || wanted != item.hbmpItem) {
            MENUITEMINFOW change = {};
            change.cbSize = sizeof(change);
            change.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_BITMAP;
            change.fType = type;
            change.dwItemData = data;
            change.hbmpItem = wanted;
            ::SetMenuItemInfoW(menu, i, TRUE, &change);
        }
        columns.caption = std::max(columns.caption, InkWidth(record->caption) + kMargin);
        columns.accel = std::max(columns.accel, InkWidth(record->accel) + (record->accel.empty() ? 0 : kMargin));
    }
    kit.columns[menu] = columns;
}

void FillRect(HDC dc, const RECT& rect, int colour)
{
    ::FillRect(dc, &rect, ::GetSysColorBrush(colour));
}

// A check mark in the picture column, in the text's colour.
void DrawCheck(HDC dc, const RECT& box, COLORREF colour)
{
    int cx = (box.left + box.right) / 2;
    int cy = (box.top + box.bottom) / 2;
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = ::SelectObject(dc, pen);
    for (int thick = 0; thick < 2; ++thick) {
        POINT line[3] = {{cx - 4, cy - 1 + thick}, {cx - 1, cy + 2 + thick}, {cx + 5, cy - 4 + thick}};
        ::Polyline(dc, line, 3);
    }
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

// As the platform drew the pictures beside its items: in their colours,
// whether the command is enabled or not.
void DrawPicture(HDC dc, HBITMAP picture, const RECT& box)
{
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, picture);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    int x = box.left + (box.right - box.left - CNewMenu::kPictureWidth) / 2;
    int y = box.top + (box.bottom - box.top - CNewMenu::kPictureHeight) / 2;
    ::AlphaBlend(dc, x, y, CNewMenu::kPictureWidth, CNewMenu::kPictureHeight, source, 0, 0, CNewMenu::kPictureWidth,
                 CNewMenu::kPictureHeight, blend);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

// Draws a caption on one line, centred or from the left of rect and centred
// down. The mnemonic's underline is drawn here, under the pixels its letter
// takes as the face draws it: the platform places it by text extents, which
// some faces draw wider (it lands under the blanks before the letter).
void DrawCaption(HDC dc, const std::wstring& caption, RECT rect, UINT align, bool underline, COLORREF colour)
{
    // What the caption reads, without the platform's prefix handling (which
    // under Wine underlines by extents even when told to hide the prefix).
    const std::wstring shown = ShownText(caption);
    ::DrawTextW(dc, shown.c_str(), -1, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    if (!underline)
        return;
    size_t amp = 0;
    for (; amp + 1 < caption.size(); ++amp) {
        if (caption[amp] != L'&')
            continue;
        if (caption[amp + 1] != L'&')
            break;
        ++amp;
    }
    if (amp + 1 >= caption.size())
        return;
    std::wstring before = caption.substr(0, amp);
    std::wstring through = before + caption[amp + 1];
    if (caption[amp + 1] == L' ')
        return;
    int left = rect.left;
    if (align & DT_CENTER) {
        RECT extent = {0, 0, 0, 0};
        ::DrawTextW(dc, shown.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        left = rect.left + (rect.right - rect.left - extent.right) / 2;
    }
    const TEXTMETRICW& metrics = Metrics();
    int top = rect.top + (rect.bottom - rect.top - metrics.tmHeight) / 2;
    RECT line = {left + InkWidth(before), top + metrics.tmAscent, left + InkWidth(through), top + metrics.tmAscent + 1};
    if (line.right <= line.left)
        return;
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &line, brush);
    ::DeleteObject(brush);
}

} // namespace

BOOL CNewMenu::MeasureItem(MEASUREITEMSTRUCT* measure)
{
    if (measure == nullptr || measure->CtlType != ODT_MENU)
        return FALSE;
    const ItemRecord* record = RecordOf(measure->itemData);
    if (record == nullptr)
        return FALSE;
    const TEXTMETRICW& metrics = Metrics();
    if (record->bar) {
        measure->itemWidth = InkWidth(record->caption) + 2 * kMargin;
        measure->itemHeight = metrics.tmHeight;
        return TRUE;
    }
    Columns columns = Kit().columns[record->menu];
    int width = kEdge + PictureColumn() + PictureGap() + columns.caption;
    if (columns.accel > 0)
        width += AccelGap() + columns.accel;
    measure->itemWidth = width + ArrowRoom();
    measure->itemHeight = std::max<int>(kPictureHeight + 4, metrics.tmHeight + 6);
    return TRUE;
}

BOOL CNewMenu::DrawItem(const DRAWITEMSTRUCT* draw)
{
    if (draw == nullptr || draw->CtlType != ODT_MENU)
        return FALSE;
    const ItemRecord* record = RecordOf(draw->itemData);
    if (record == nullptr)
        return FALSE;
    HDC dc = draw->hDC;
    RECT rect = draw->rcItem;
    bool selected = (draw->itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
    bool disabled = (draw->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    int background = selected ? COLOR_HIGHLIGHT : COLOR_MENU;
    if (record->bar && !selected) {
        BOOL flatBar = FALSE;
        ::SystemParametersInfoW(SPI_GETFLATMENU, 0, &flatBar, 0);
        if (flatBar)
            background = COLOR_MENUBAR;
    }
    COLORREF text = ::GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    FillRect(dc, rect, background);
    int savedDc = ::SaveDC(dc);
    ::SelectObject(dc, GetMenuFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, text);
    bool underline = (draw->itemState & ODS_NOACCEL) == 0;
    if (record->bar) {
        DrawCaption(dc, record->caption, rect, DT_CENTER, underline, text);
        ::RestoreDC(dc, savedDc);
        return TRUE;
    }
    RECT box = {rect.left + kEdge, rect.top, rect.left + kEdge + PictureColumn(), rect.bottom};
    HBITMAP picture = record->popup ? NULL : GetPicture(draw->itemID);
    if (GetMenuDrawMode() == STYLE_ORIGINAL)
        picture = NULL;
    bool checked = (draw->itemState & ODS_CHECKED) != 0;
    if (picture != NULL) {
        DrawPicture(dc, picture, box);
        if (checked) {
            RECT frame = box;
            ::InflateRect(&frame, 0, -1);
            ::DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
        }
    } else if (checked) {
        DrawCheck(dc, box, text);
    }
    const Columns& columns = Kit().columns[record->menu];
    RECT caption = rect;
    caption.left = box.right + PictureGap();
    DrawCaption(dc, record->caption, caption, DT_LEFT, underline, text);
    if (!record->accel.empty()) {
        RECT accel = rect;
        accel.left = caption.left + columns.caption + AccelGap();
        ::DrawTextW(dc, record->accel.c_str(), -1, &accel, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
    ::RestoreDC(dc, savedDc);
    return TRUE;
}

LRESULT CNewMenu::FindMnemonic(HMENU menu, wchar_t key)
{
    if (menu == NULL || !::IsMenu(menu))
        return -1;
    wchar_t wanted = (wchar_t)(ULONG_PTR)::CharUpperW((LPWSTR)(ULONG_PTR)key);
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW item = {};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_DATA | MIIM_STATE;
        if (!::GetMenuItemInfoW(menu, i, TRUE, &item))
            continue;
        const ItemRecord* record = RecordOf(item.dwItemData);
        if (record == nullptr)
            continue;
        const std::wstring& caption = record->caption;
        for (size_t at = 0; at + 1 < caption.size(); ++at) {
            if (caption[at] != L'&')
                continue;
            if (caption[at + 1] == L'&') {
                ++at;
                continue;
            }
            wchar_t mnemonic = (wchar_t)(ULONG_PTR)::CharUpperW((LPWSTR)(ULONG_PTR)caption[at + 1]);
            if (mnemonic == wanted)
                return MAKELRESULT(i, MNC_EXECUTE);
            break;
        }
    }
    return -1;
}

BOOL CNewMenu::HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    BOOL handled = FALSE;
    LRESULT answer = TRUE;
    if (message == WM_MEASUREITEM) {
        handled = MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    } else if (message == WM_DRAWITEM) {
        handled = DrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    } else if (message == WM_MENUCHAR) {
        answer = FindMnemonic(reinterpret_cast<HMENU>(lParam), (wchar_t)LOWORD(wParam));
        handled = answer != -1;
    }
    if (handled && result != nullptr)
        *result = answer;
    return handled;
}

HBITMAP CNewMenu::GetPicture(UINT id)
{
    auto found = Kit().pictures.find(id);
    return found != Kit().pictures.end() ? found->second : NULL;
}

void CNewMenu::ApplyPictures(HMENU menu)
{
    PrepareMenu(menu, false);
}

void CNewMenu::ApplyPicturesToBar(HMENU bar, HWND owner)
{
    MenuKitState& kit = Kit();
    for (auto it = kit.bars.begin(); it != kit.bars.end();)
        it = ::IsWindow(it->second) && ::GetMenu(it->second) == it->first ? std::next(it) : kit.bars.erase(it);
    if (bar == NULL || owner == NULL || ::GetMenu(owner) != bar)
        return;
    kit.bars[bar] = owner;
    PrepareMenu(bar, true);
    ::DrawMenuBar(owner);
}
