// Every caption of every menu reads whole, as the program shows them: the
// menu bar, every drop-down and every submenu, opened with the keyboard
// through the program's menu loop (F10, arrows). For each item the pixels of
// its caption, drawn alone in the menu face, are found inside the item's
// rectangle on the screen, last glyph included, with nothing drawn over them
// (the submenu arrow, the accelerator); and a drop-down's accelerators start
// in one column. Screenshots for a person: BUILD/screenshots/menu_*.png.
#include "CNewMenu.h"
#include "ProgramHost.h"
#include "ScreenCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A picture as rows of pixels (0x00RRGGBB).
struct Pixels {
    int width = 0, height = 0;
    std::vector<DWORD> data;
    DWORD At(int x, int y) const { return data[y * width + x]; }
};

Pixels Capture(HDC source, int x, int y, int width, int height)
{
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.data.assign(width * height, 0);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(source);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::BitBlt(dc, 0, 0, width, height, source, x, y, SRCCOPY);
    ::GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(bits);
    for (int i = 0; i < width * height; ++i) pixels.data[i] = p[i] & 0x00FFFFFF;
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return pixels;
}

int Distance(DWORD a, DWORD b)
{
    return abs((int)(a & 0xFF) - (int)(b & 0xFF)) + abs((int)((a >> 8) & 0xFF) - (int)((b >> 8) & 0xFF)) +
           abs((int)((a >> 16) & 0xFF) - (int)((b >> 16) & 0xFF));
}

// Ink: pixels far from the background colour.
std::vector<std::vector<bool>> InkOf(const Pixels& pixels, DWORD background)
{
    std::vector<std::vector<bool>> ink(pixels.height, std::vector<bool>(pixels.width));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) ink[y][x] = Distance(pixels.At(x, y), background) > 160;
    return ink;
}

// What a caption reads: "&&" is one "&", the mnemonic's "&" goes.
std::wstring Readable(const std::wstring& caption)
{
    std::wstring text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&') {
            if (++i >= caption.size()) break;
        }
        text += caption[i];
    }
    return text;
}

// The caption as the menu face draws it alone, cropped to its ink: with the
// platform's prefix handling (the underline shown or hidden), or the text it
// reads drawn as it is.
enum class Prefix { Shown, Hidden, Read };
std::vector<std::vector<bool>> CaptionInk(const std::wstring& caption, Prefix prefix)
{
    std::wstring text = prefix == Prefix::Read ? Readable(caption) : caption;
    UINT flags = prefix == Prefix::Read ? DT_NOPREFIX : prefix == Prefix::Hidden ? DT_HIDEPREFIX : 0;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 600, 60);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, CNewMenu::GetMenuFont());
    RECT all = {0, 0, 600, 60};
    ::FillRect(dc, &all, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    RECT place = {20, 10, 600, 60};
    ::DrawTextW(dc, text.c_str(), -1, &place, DT_SINGLELINE | DT_NOCLIP | flags);
    Pixels pixels = Capture(dc, 0, 0, 600, 60);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    auto ink = InkOf(pixels, 0x00FFFFFF);
    int left = 600, right = -1, top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 600; ++x)
            if (ink[y][x]) {
                left = std::min(left, x); right = std::max(right, x);
                top = std::min(top, y); bottom = std::max(bottom, y);
            }
    std::vector<std::vector<bool>> cropped;
    for (int y = top; y <= bottom; ++y)
        cropped.emplace_back(ink[y].begin() + left, ink[y].begin() + right + 1);
    return cropped;
}

// Where the caption's ink lies whole in the item's ink, or -1: every pixel
// of its box the same but in one row at most (where the mnemonic's underline
// may lie elsewhere than the platform would put it).
int FindInk(const std::vector<std::vector<bool>>& item, const std::vector<std::vector<bool>>& caption)
{
    if (caption.empty() || item.empty()) return -1;
    int h = (int)caption.size(), w = (int)caption[0].size();
    for (int y = 0; y + h <= (int)item.size(); ++y)
        for (int x = 0; x + w <= (int)item[0].size(); ++x) {
            int differing = 0;
            for (int r = 0; r < h && differing <= 1; ++r)
                for (int c = 0; c < w; ++c)
                    if (item[y + r][x + c] != caption[r][c]) {
                        ++differing;
                        break;
                    }
            if (differing <= 1) return x;
        }
    return -1;
}

std::wstring ItemText(HMENU menu, int position)
{
    wchar_t text[256] = L"";
    ::GetMenuStringW(menu, (UINT)position, text, 256, MF_BYPOSITION);
    return text;
}

struct ItemCheck {
    std::string failure;   // empty when the item reads whole
    int accelX = -1;       // where its accelerator starts, -1 without one
};

// Reads item position of menu on the window that shows it.
ItemCheck CheckItem(HWND shownIn, HMENU menu, int position)
{
    ItemCheck check;
    std::wstring text = ItemText(menu, position);
    size_t tab = text.find(L'\t');
    std::wstring caption = text.substr(0, tab);
    std::wstring accel = tab == std::wstring::npos ? L"" : text.substr(tab + 1);
    RECT item = {};
    if (!::GetMenuItemRect(shownIn, menu, (UINT)position, &item)) {
        check.failure = "no rectangle";
        return check;
    }
    RECT window;
    ::GetWindowRect(shownIn, &window);
    HDC dc = ::GetWindowDC(shownIn);
    Pixels pixels = Capture(dc, item.left - window.left, item.top - window.top, item.right - item.left,
                            item.bottom - item.top);
    ::ReleaseDC(shownIn, dc);
    auto ink = InkOf(pixels, pixels.At(1, 1));
    bool whole = false;
    for (Prefix prefix : {Prefix::Read, Prefix::Shown, Prefix::Hidden})
        whole = whole || FindInk(ink, CaptionInk(caption, prefix)) >= 0;
    if (!whole)
        check.failure = std::string(CString::FromWide(caption.c_str())) + " is not whole";
    if (!accel.empty()) {
        check.accelX = FindInk(ink, CaptionInk(accel, Prefix::Read));
        if (check.accelX < 0) check.failure += " (accelerator " + std::string(CString::FromWide(accel.c_str())) + " not whole)";
    }
    return check;
}

std::vector<HWND> OpenPopups()
{
    std::vector<HWND> popups;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            wchar_t name[16] = L"";
            ::GetClassNameW(hWnd, name, 16);
            if (wcscmp(name, L"#32768") == 0 && ::IsWindowVisible(hWnd))
                reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&popups));
    return popups;
}

// Steps run one after the other from a timer, inside the menu loop once a
// menu is open; a step answers false to be asked again at the next tick.
struct StepRunner {
    static std::vector<std::function<bool()>> steps;
    static size_t next;
    static DWORD started;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (next < steps.size() && steps[next]()) {
            ++next;
            started = ::GetTickCount();
        }
        if (next < steps.size() && ::GetTickCount() - started > 10000) {
            ADD_FAILURE() << "step " << next << " waited 10 s";
            next = steps.size();
        }
    }
};
std::vector<std::function<bool()>> StepRunner::steps;
size_t StepRunner::next = 0;
DWORD StepRunner::started = 0;

void PostKey(HWND window, UINT key, bool system = false)
{
    ::PostMessageW(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1);
    ::PostMessageW(window, system ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001);
}

TEST(MenuCaptionsWindowTest, EveryCaptionOfEveryMenuReadsWhole)
{
    ProgramHost program;
    ASSERT_TRUE(program.Started());
    HWND frame = program.frame->m_hWnd;
    HMENU bar = ::GetMenu(frame);
    ASSERT_NE(bar, nullptr);
    ::RedrawWindow(frame, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ProgramHost::Pump();

    // The bar, nothing open.
    int barCount = ::GetMenuItemCount(bar);
    ASSERT_EQ(barCount, 6);
    for (int i = 0; i < barCount; ++i) EXPECT_EQ(CheckItem(frame, bar, i).failure, "") << "menu bar item " << i;
    RECT barRect;
    ::GetMenuItemRect(frame, bar, 0, &barRect);
    screen_capture::Save("menu_bar", RECT{0, 0, 800, barRect.bottom + 4});

    // Every drop-down, and every submenu in it.
    std::set<HMENU> checked;
    int shots = 0;
    auto checkDeepest = [&](HMENU expected, int depth) {
        return [&, expected, depth]() {
            std::vector<HWND> popups = OpenPopups();
            if ((int)popups.size() < depth) return false;
            HWND shown = NULL;
            for (HWND popup : popups)
                if ((HMENU)::SendMessageW(popup, MN_GETHMENU, 0, 0) == expected) shown = popup;
            if (shown == NULL) return false;
            ::UpdateWindow(shown);
            std::set<int> accelColumns;
            for (int i = 0; i < ::GetMenuItemCount(expected); ++i) {
                if (::GetMenuState(expected, (UINT)i, MF_BYPOSITION) & MF_SEPARATOR) continue;
                ItemCheck check = CheckItem(shown, expected, i);
                EXPECT_EQ(check.failure, "") << "item " << i << " of menu " << (void*)expected;
                if (check.accelX >= 0) accelColumns.insert(check.accelX);
            }
            EXPECT_LE(accelColumns.size(), 1u) << "the accelerators of one menu start in one column";
            RECT area;
            ::GetWindowRect(shown, &area);
            screen_capture::Save(("menu_" + std::to_string(shots++)).c_str(), area);
            checked.insert(expected);
            return true;
        };
    };
    std::vector<std::function<bool()>>& steps = StepRunner::steps;
    steps.clear();
    for (int b = 0; b < barCount; ++b) {
        HMENU dropDown = ::GetSubMenu(bar, b);
        steps.push_back([=]() {
            PostKey(frame, VK_F10, true);
            for (int r = 0; r < b; ++r) PostKey(frame, VK_RIGHT);
            PostKey(frame, VK_DOWN);
            return true;
        });
        steps.push_back(checkDeepest(dropDown, 1));
        int selectable = 0;   // the keyboard's position among the items that are not separators
        for (int i = 0; i < ::GetMenuItemCount(dropDown); ++i) {
            if (::GetMenuState(dropDown, (UINT)i, MF_BYPOSITION) & MF_SEPARATOR) continue;
            HMENU sub = ::GetSubMenu(dropDown, i);
            if (sub != NULL) {
                int downs = selectable;
                steps.push_back([=]() {
                    for (int d = 0; d < downs; ++d) PostKey(frame, VK_DOWN);
                    PostKey(frame, VK_RIGHT);
                    return true;
                });
                steps.push_back(checkDeepest(sub, 2));
                steps.push_back([=]() {
                    PostKey(frame, VK_LEFT);
                    for (int d = 0; d < downs; ++d) PostKey(frame, VK_UP);
                    return true;
                });
            }
            ++selectable;
        }
        steps.push_back([=]() {
            PostKey(frame, VK_ESCAPE);
            PostKey(frame, VK_ESCAPE);
            PostKey(frame, VK_ESCAPE);
            return true;
        });
        steps.push_back([]() { return OpenPopups().empty(); });
    }
    // The system menu (Alt+Space), which the kit draws too.
    HMENU system = ::GetSystemMenu(frame, FALSE);
    steps.push_back([=]() {
        ::PostMessageW(frame, WM_SYSCHAR, L' ', 0x20000001);
        return true;
    });
    steps.push_back(checkDeepest(system, 1));
    steps.push_back([=]() {
        PostKey(frame, VK_ESCAPE);
        PostKey(frame, VK_ESCAPE);
        return true;
    });
    steps.push_back([]() { return OpenPopups().empty(); });
    // The mnemonics still open their menus: Alt+L the layout menu.
    HMENU layout = ::GetSubMenu(bar, 3);
    bool layoutOpened = false;
    steps.push_back([=]() {
        ::PostMessageW(frame, WM_SYSCHAR, L'l', 0x20000001);
        return true;
    });
    steps.push_back([&, layout]() {
        for (HWND popup : OpenPopups())
            if ((HMENU)::SendMessageW(popup, MN_GETHMENU, 0, 0) == layout) layoutOpened = true;
        return layoutOpened;
    });
    steps.push_back([=]() {
        PostKey(frame, VK_ESCAPE);
        PostKey(frame, VK_ESCAPE);
        return true;
    });
    steps.push_back([]() { return OpenPopups().empty(); });
    StepRunner::next = 0;
    StepRunner::started = ::GetTickCount();
    UINT_PTR timer = ::SetTimer(nullptr, 0, 150, &StepRunner::Tick);
    while (StepRunner::next < steps.size()) {
        MSG msg;
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::KillTimer(nullptr, timer);
    // Six drop-downs, the five submenus of the layout menu, the system menu.
    EXPECT_EQ(checked.size(), 12u);
    EXPECT_TRUE(layoutOpened) << "Alt+L opens the layout menu";
}

} // namespace
