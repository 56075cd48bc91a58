// Modal windows raised inside a running dialog belong to that dialog: a real
// message box blocks it against real mouse clicks, the main window that the
// dialog's loop disabled stays disabled, and the dialog is in front again
// afterwards; dialogs open centred on their owner.
#include "AfxMainWnd.h"
#include "AfxMessageBox.h"
#include "CColorDialog.h"
#include "CDialog.h"
#include "CFileDialog.h"
#include "CFontDialog.h"

#include "DialogTemplate.h"
#include "RealMouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const UINT WM_TEST_STEP = WM_APP + 11;
const UINT_PTR kSafetyTimer = 98;
const WORD IDC_PRESS = 201;

// A dialog that counts presses of its one button and runs `step` once from a
// posted message inside its modal loop.
class CPressDialog : public CDialog {
public:
    std::function<void(CPressDialog&)> step;
    int presses = 0;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(kSafetyTimer, 20000, NULL);
        PostMessage(WM_TEST_STEP);
        return TRUE;
    }
    afx_msg LRESULT OnStep(WPARAM, LPARAM)
    {
        if (step)
            step(*this);
        return 0;
    }
    afx_msg void OnPress() { ++presses; }
    afx_msg void OnTimer(UINT_PTR id)
    {
        if (id == kSafetyTimer)
            EndDialog(-2);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPressDialog, CDialog)
    ON_MESSAGE(WM_TEST_STEP, OnStep)
    ON_BN_CLICKED(IDC_PRESS, OnPress)
    ON_WM_TIMER()
END_MESSAGE_MAP()

DialogTemplate PressTemplate()
{
    DialogTemplate t(L"导入", 260, 160);
    t.Add(DialogTemplate::Button, IDC_PRESS, BS_PUSHBUTTON | WS_TABSTOP, 4, 4, 50, 14, L"按");
    t.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 200, 140, 50, 14, L"确定");
    return t;
}

class CMainWnd : public CWnd {
public:
    BOOL CreateMain()
    {
        return CreateEx(0, NULL, "主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700, NULL, NULL);
    }
};

// A real click of the left button at a screen point.
void ClickAt(POINT at)
{
    int width = ::GetSystemMetrics(SM_CXSCREEN);
    int height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input[3] = {};
    for (INPUT& one : input) {
        one.type = INPUT_MOUSE;
        one.mi.dx = (at.x * 65535 + width / 2) / (width - 1);
        one.mi.dy = (at.y * 65535 + height / 2) / (height - 1);
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(3, input, sizeof(INPUT));
}

POINT CentreOf(HWND window)
{
    RECT rect;
    ::GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// What the timer saw while the message box was up.
struct BoxVisit {
    HWND dialog = NULL;
    HWND box = NULL;
    HWND owner = NULL;
    BOOL dialogEnabled = TRUE;
    int pressesWhileUp = -1;
    int stage = 0;
    DWORD started = 0;
};
BoxVisit g_visit;

BOOL CALLBACK FindBox(HWND hWnd, LPARAM)
{
    wchar_t title[64] = {};
    ::GetWindowTextW(hWnd, title, 64);
    if (hWnd != g_visit.dialog && ::IsWindowVisible(hWnd) && CString::FromWide(title) == AfxGetAppName()) {
        g_visit.box = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Runs inside the message box's own loop: finds the box, clicks the dialog's
// button behind it with the real mouse, then answers the box with Enter.
void CALLBACK VisitBox(HWND, UINT, UINT_PTR id, DWORD)
{
    CPressDialog* dialog = static_cast<CPressDialog*>(CWnd::FromHandlePermanent(g_visit.dialog));
    if (g_visit.stage == 0) {
        ::EnumThreadWindows(::GetCurrentThreadId(), &FindBox, 0);
        if (g_visit.box == NULL)
            return;   // not up yet
        g_visit.owner = ::GetWindow(g_visit.box, GW_OWNER);
        g_visit.dialogEnabled = ::IsWindowEnabled(g_visit.dialog);
        ClickAt(CentreOf(::GetDlgItem(g_visit.dialog, IDC_PRESS)));
        g_visit.stage = 1;
        g_visit.started = ::GetTickCount();
        return;
    }
    // The click has had time to arrive (a press would count at once).
    if (::GetTickCount() - g_visit.started < 700 && dialog->presses == 0)
        return;
    ::KillTimer(NULL, id);
    g_visit.pressesWhileUp = dialog->presses;
    HWND focus = ::GetFocus();
    ::PostMessageW(focus != NULL ? focus : g_visit.box, WM_KEYDOWN, VK_RETURN, 1);
    ::PostMessageW(focus != NULL ? focus : g_visit.box, WM_KEYUP, VK_RETURN, 0xC0000001);
}

TEST(ModalOwnerWindowTest, AMessageBoxInsideADialogBlocksItAndLeavesTheMainWindowDisabled)
{
    CMouseRestore mouse;
    CMainWnd main;
    ASSERT_TRUE(main.CreateMain());
    HWND previousMain = AfxGetMainWndHandle();
    AfxSetMainWndHandle(main.m_hWnd);
    AfxSetMessageBoxHook(NULL);   // the real box
    DialogTemplate t = PressTemplate();

    // Made without a parent, as the plug-ins make theirs.
    CPressDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(t.Get(), nullptr));
    g_visit = BoxVisit();
    int answer = 0;
    BOOL mainEnabledAfter = TRUE;
    HWND activeAfter = NULL;
    int pressesBefore = -1;
    dialog.step = [&](CPressDialog& self) {
        g_visit.dialog = self.m_hWnd;
        // The click reaches the dialog while nothing is in front of it.
        ClickAt(CentreOf(::GetDlgItem(self.m_hWnd, IDC_PRESS)));
        for (DWORD start = ::GetTickCount(); self.presses == 0 && ::GetTickCount() - start < 5000;) {
            MSG msg;
            while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
                if (!::IsDialogMessageW(self.m_hWnd, &msg)) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageW(&msg);
                }
            }
            ::Sleep(10);
        }
        pressesBefore = self.presses;
        self.presses = 0;
        ::SetTimer(NULL, 0, 50, &VisitBox);
        answer = AfxMessageBox("请输入一个正整数。", MB_OK);
        mainEnabledAfter = main.IsWindowEnabled();
        activeAfter = ::GetActiveWindow();
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    AfxSetMainWndHandle(previousMain);

    EXPECT_EQ(1, pressesBefore) << "the real click works on the dialog alone";
    EXPECT_EQ(IDOK, answer);
    EXPECT_NE(HWND(NULL), g_visit.box);
    EXPECT_EQ(g_visit.dialog, g_visit.owner) << "the box belongs to the dialog in front";
    EXPECT_FALSE(g_visit.dialogEnabled);
    EXPECT_EQ(0, g_visit.pressesWhileUp) << "a click on the dialog behind the box does nothing";
    EXPECT_FALSE(mainEnabledAfter) << "the dialog's loop still runs: the main window stays disabled";
    EXPECT_EQ(g_visit.dialog, activeAfter) << "the dialog is in front again";
    EXPECT_TRUE(main.IsWindowEnabled());
    main.DestroyWindow();
}

TEST(ModalOwnerWindowTest, DialogsOpenCentredOnTheirOwnerAndOwnWhatTheyOpen)
{
    CMainWnd main;
    ASSERT_TRUE(main.CreateMain());
    main.MoveWindow(100, 60, 800, 600);
    HWND previousMain = AfxGetMainWndHandle();
    AfxSetMainWndHandle(main.m_hWnd);
    DialogTemplate t = PressTemplate();
    CPressDialog outer;
    ASSERT_TRUE(outer.InitModalIndirect(t.Get(), nullptr));
    RECT outerRect = {};
    HWND innerOwner = NULL;
    RECT innerRect = {};
    outer.step = [&](CPressDialog& self) {
        ::GetWindowRect(self.m_hWnd, &outerRect);
        // A dialog opened from this one without a parent still belongs to it.
        CPressDialog inner;
        DialogTemplate small(L"小", 80, 40);
        small.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 20, 50, 14, L"确定");
        inner.InitModalIndirect(small.Get(), nullptr);
        inner.step = [&](CPressDialog& me) {
            innerOwner = ::GetWindow(me.m_hWnd, GW_OWNER);
            ::GetWindowRect(me.m_hWnd, &innerRect);
            me.EndDialog(IDOK);
        };
        inner.DoModal();
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(IDOK, outer.DoModal());
    AfxSetMainWndHandle(previousMain);
    // Centred to the pixel, give or take the rounding of odd sizes.
    EXPECT_NEAR(100 + 400, (outerRect.left + outerRect.right) / 2, 1);
    EXPECT_NEAR(60 + 300, (outerRect.top + outerRect.bottom) / 2, 1);
    EXPECT_EQ(outer.m_hWnd, nullptr);
    EXPECT_NE(HWND(NULL), innerOwner);
    EXPECT_NE(main.m_hWnd, innerOwner) << "owned by the dialog in front, not the disabled main window";
    EXPECT_NEAR((outerRect.left + outerRect.right) / 2, (innerRect.left + innerRect.right) / 2, 1);
    EXPECT_NEAR((outerRect.top + outerRect.bottom) / 2, (innerRect.top + innerRect.bottom) / 2, 1);
    main.DestroyWindow();
}

// The system dialog that the timer found up, and where.
struct SystemDialogVisit {
    HWND front = NULL;     // the running dialog that opened it
    HWND found = NULL;
    HWND owner = NULL;
    RECT rect = {};
    DWORD started = 0;
};
SystemDialogVisit g_system;

BOOL CALLBACK FindSystemDialog(HWND hWnd, LPARAM)
{
    wchar_t cls[16] = {};
    ::GetClassNameW(hWnd, cls, 16);
    if (hWnd != g_system.front && ::IsWindowVisible(hWnd) && lstrcmpW(cls, L"#32770") == 0) {
        g_system.found = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK VisitSystemDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindSystemDialog, 0);
    if (g_system.found == NULL) {
        if (::GetTickCount() - g_system.started > 10000)
            ::KillTimer(NULL, id);   // never came up: the test fails, it does not hang
        return;
    }
    ::KillTimer(NULL, id);
    // Where it stands once it is up and drawn.
    ::UpdateWindow(g_system.found);
    g_system.owner = ::GetWindow(g_system.found, GW_OWNER);
    ::GetWindowRect(g_system.found, &g_system.rect);
    ::PostMessageW(g_system.found, WM_COMMAND, IDCANCEL, 0);
}

TEST(ModalOwnerWindowTest, FileFontAndColourDialogsOpenedFromADialogBelongToItAndOpenCentredOnIt)
{
    CMainWnd main;
    ASSERT_TRUE(main.CreateMain());
    HWND previousMain = AfxGetMainWndHandle();
    AfxSetMainWndHandle(main.m_hWnd);
    AfxSetCommonDialogHook(NULL);
    struct Case {
        const char* name;
        std::function<INT_PTR()> run;   // made without a parent, as the plug-ins do
    };
    const Case cases[] = {
        {"save as", [] { return CFileDialog(FALSE, "lbl", "标签", OFN_OVERWRITEPROMPT, "标签|*.lbl|").DoModal(); }},
        {"open", [] { return CFileDialog(TRUE, "txt", nullptr, 0, "文本文件|*.txt|").DoModal(); }},
        {"font", [] { return CFontDialog(nullptr, CF_SCREENFONTS).DoModal(); }},
        {"colour", [] { return CColorDialog(RGB(10, 20, 30), 0).DoModal(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTemplate t = PressTemplate();
        CPressDialog dialog;
        ASSERT_TRUE(dialog.InitModalIndirect(t.Get(), nullptr));
        g_system = SystemDialogVisit();
        RECT front = {};
        INT_PTR answer = 0;
        dialog.step = [&](CPressDialog& self) {
            // Moved off the centre, so that centred on the screen is not centred on it.
            self.MoveWindow(200, 120, 720, 560);
            ::GetWindowRect(self.m_hWnd, &front);
            g_system.front = self.m_hWnd;
            g_system.started = ::GetTickCount();
            ::SetTimer(NULL, 0, 50, &VisitSystemDialog);
            answer = c.run();
            self.EndDialog(IDOK);
        };
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(IDCANCEL, answer);
        ASSERT_NE(HWND(NULL), g_system.found);
        EXPECT_EQ(g_system.front, g_system.owner);
        int width = g_system.rect.right - g_system.rect.left;
        int height = g_system.rect.bottom - g_system.rect.top;
        ASSERT_LT(width, front.right - front.left) << "the dialog is large enough to centre on";
        ASSERT_LT(height, front.bottom - front.top);
        EXPECT_NEAR((front.left + front.right - width) / 2, g_system.rect.left, 1);
        EXPECT_NEAR((front.top + front.bottom - height) / 2, g_system.rect.top, 1);
    }
    AfxSetMainWndHandle(previousMain);
    main.DestroyWindow();
}

} // namespace
