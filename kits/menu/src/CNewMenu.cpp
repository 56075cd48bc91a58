// CNewMenu: menu pictures by command id, put on the platform's menu items.
#include "CNewMenu.h"
#include "CResourceScope.h"
#include "CWnd.h"

#include <map>

namespace {

struct MenuKitState {
    UINT drawStyle = CNewMenu::STYLE_ORIGINAL;
    std::map<UINT, HBITMAP> pictures;

    ~MenuKitState()
    {
        for (auto& entry : pictures)
            ::DeleteObject(entry.second);
    }
};

MenuKitState& Kit()
{
    static MenuKitState state;
    return state;
}

// Cuts picture index out of the strip as a premultiplied 32-bit bitmap:
// light grey becomes transparent, every other pixel opaque.
HBITMAP CutPicture(HDC strip, int index)
{
    const int w = CNewMenu::kPictureWidth;
    const int h = CNewMenu::kPictureHeight;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = ::CreateDIBSection(strip, &info, DIB_RGB_COLORS, &bits, NULL, 0);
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
    Kit().drawStyle = style;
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

HBITMAP CNewMenu::GetPicture(UINT id)
{
    auto found = Kit().pictures.find(id);
    return found != Kit().pictures.end() ? found->second : NULL;
}

void CNewMenu::ApplyPictures(HMENU menu)
{
    if (menu == NULL || !::IsMenu(menu))
        return;
    bool show = GetMenuDrawMode() != STYLE_ORIGINAL;
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW item = {};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_BITMAP;
        if (!::GetMenuItemInfoW(menu, i, TRUE, &item))
            continue;
        if (item.hSubMenu != NULL) {
            ApplyPictures(item.hSubMenu);
            continue;
        }
        if (item.fType & MFT_SEPARATOR)
            continue;
        HBITMAP wanted = show ? GetPicture(item.wID) : NULL;
        if (item.hbmpItem == wanted)
            continue;
        MENUITEMINFOW change = {};
        change.cbSize = sizeof(change);
        change.fMask = MIIM_BITMAP;
        change.hbmpItem = wanted;
        ::SetMenuItemInfoW(menu, i, TRUE, &change);
    }
}
