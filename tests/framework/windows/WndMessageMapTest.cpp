// Message maps on real windows: window messages reach their handlers with the
// arguments decoded, commands and notifications route through OnCmdMsg (ids,
// ranges, update handlers, derived maps over base maps), control
// notifications are offered to the control first (reflection), and an
// exception in a handler is reported instead of unwinding through the system.
#include "AfxMessageBox.h"
#include "CButton.h"
#include "CCmdUI.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "CNotSupportedException.h"
#include "CScrollBar.h"
#include "CStatic.h"
#include "CWnd.h"
#include "CPaintDC.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <string>

namespace {

const UINT WM_TEST_SUM = WM_APP + 1;
const UINT WM_TEST_THROW = WM_APP + 2;
const UINT ID_PLAIN = 100;
const UINT ID_RANGE_FIRST = 200;
const UINT ID_RANGE_LAST = 210;
const UINT ID_DISABLED = 300;
const UINT ID_ENABLED = 301;
const UINT IDC_BUTTON = 1001;
const UINT IDC_EDIT = 1002;
const UINT IDC_LIST = 1003;
const UINT IDC_STATIC_TEXT = 1004;
const UINT IDC_SCROLL = 1005;
const UINT IDC_NOTIFY_FIRST = 500;
const UINT IDC_NOTIFY_LAST = 510;

std::string Format(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

class CTestWnd : public CWnd {
public:
    std::string log;            // one line per handler call
    CString createName;         // the window name seen by OnCreate

    BOOL CreateTop(const char* name = "测试窗口")
    {
        return CreateEx(0, NULL, name, WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        createName = CString::FromWide(cs->lpszName);
        log += "OnCreate\n";
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnSize(UINT type, int cx, int cy) { log += Format("OnSize %u %d %d\n", type, cx, cy); }
    afx_msg void OnLButtonDown(UINT flags, CPoint pt) { log += Format("OnLButtonDown %u %d %d\n", flags, pt.x, pt.y); }
    afx_msg void OnKeyDown(UINT ch, UINT rep, UINT flags) { log += Format("OnKeyDown %u %u %u\n", ch, rep, flags); }
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt)
    {
        log += Format("OnMouseWheel %u %d %d %d\n", flags, delta, pt.x, pt.y);
        return TRUE;
    }
    afx_msg void OnTimer(UINT_PTR id) { log += Format("OnTimer %u\n", (unsigned)id); }
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar)
    {
        log += Format("OnHScroll %u %d %s\n", code, (int)pos,
                      bar == NULL ? "none" : (bar->GetDlgCtrlID() == (int)IDC_SCROLL ? "bar" : "other"));
    }
    afx_msg void OnShowWindow(BOOL show, UINT status) { log += Format("OnShowWindow %d %u\n", show, status); }
    afx_msg void OnMove(int x, int y) { log += Format("OnMove %d %d\n", x, y); }
    afx_msg LRESULT OnSum(WPARAM w, LPARAM l) { return (LRESULT)(w + l); }
    afx_msg LRESULT OnThrow(WPARAM, LPARAM) { throw CNotSupportedException(); }

    afx_msg void OnPlain() { log += "OnPlain\n"; }
    afx_msg void OnRange(UINT id) { log += Format("OnRange %u\n", id); }
    afx_msg void OnDisabled() { log += "OnDisabled\n"; }
    afx_msg void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    afx_msg void OnEnabled() { log += "OnEnabled\n"; }
    afx_msg void OnUpdateEnabled(CCmdUI* ui) { ui->Enable(TRUE); }
    afx_msg void OnButton() { log += "OnButton\n"; }
    afx_msg void OnEditChange() { log += "OnEditChange\n"; }
    afx_msg void OnListInsert(NMHDR* hdr, LRESULT* result)
    {
        log += Format("OnListInsert %d\n", reinterpret_cast<NMLISTVIEW*>(hdr)->iItem);
        *result = 0;
    }
    afx_msg void OnNotifyRange(UINT id, NMHDR* hdr, LRESULT* result)
    {
        log += Format("OnNotifyRange %u %u\n", id, (unsigned)hdr->idFrom);
        *result = 77;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_WM_HSCROLL()
    ON_WM_SHOWWINDOW()
    ON_WM_MOVE()
    ON_MESSAGE(WM_TEST_SUM, OnSum)
    ON_MESSAGE(WM_TEST_THROW, OnThrow)
    ON_COMMAND(ID_PLAIN, OnPlain)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
    ON_COMMAND(ID_DISABLED, OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
    ON_COMMAND(ID_ENABLED, OnEnabled)
    ON_UPDATE_COMMAND_UI(ID_ENABLED, OnUpdateEnabled)
    ON_BN_CLICKED(IDC_BUTTON, OnButton)
    ON_EN_CHANGE(IDC_EDIT, OnEditChange)
    ON_NOTIFY(LVN_INSERTITEM, IDC_LIST, OnListInsert)
    ON_NOTIFY_RANGE(NM_DBLCLK, IDC_NOTIFY_FIRST, IDC_NOTIFY_LAST, OnNotifyRange)
END_MESSAGE_MAP()

// A derived map replaces one command handler; the base map's entries stay.
class CDerivedWnd : public CTestWnd {
protected:
    afx_msg void OnPlainDerived() { log += "OnPlainDerived\n"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CTestWnd)
    ON_COMMAND(ID_PLAIN, OnPlainDerived)
END_MESSAGE_MAP()

// A list control that handles its own insert notification.
class CSelfInsertingList : public CListCtrl {
public:
    std::string* log = nullptr;
    BOOL letParentSee = FALSE;

protected:
    afx_msg void OnInsert(NMHDR* hdr, LRESULT*)
    {
        *log += Format("reflected %d\n", reinterpret_cast<NMLISTVIEW*>(hdr)->iItem);
    }
    afx_msg BOOL OnInsertEx(NMHDR*, LRESULT*)
    {
        *log += "reflected-ex\n";
        return !letParentSee;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfInsertingList, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_INSERTITEM, OnInsert)
END_MESSAGE_MAP()

class CSelfInsertingListEx : public CSelfInsertingList {
protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfInsertingListEx, CSelfInsertingList)
    ON_NOTIFY_REFLECT_EX(LVN_INSERTITEM, OnInsertEx)
END_MESSAGE_MAP()

// A button that handles its own click.
class CSelfClickingButton : public CButton {
public:
    std::string* log = nullptr;

protected:
    afx_msg void OnClicked() { *log += "button-reflected\n"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfClickingButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

// A static text that chooses its own colours.
class CColouredStatic : public CStatic {
public:
    HBRUSH brush = ::CreateSolidBrush(RGB(1, 2, 3));
    ~CColouredStatic() override { ::DeleteObject(brush); }

protected:
    afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor) { return nCtlColor == CTLCOLOR_STATIC ? brush : NULL; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouredStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// A window whose painting fails as a paint of a picture too large to hold does.
class CFailingPaintWnd : public CWnd {
public:
    int paints = 0;

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        throw std::bad_alloc();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFailingPaintWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

int g_boxes = 0;
CString g_boxText;
int CountingBox(const CString& text, UINT)
{
    ++g_boxes;
    g_boxText = text;
    return IDOK;
}

class WndMessageMapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wnd.CreateTop()); }
    void TearDown() override { CWnd::DeleteTempMap(); }

    std::string Take()
    {
        std::string result = wnd.log;
        wnd.log.clear();
        return result;
    }

    CTestWnd wnd;
};

TEST_F(WndMessageMapTest, WindowMessagesReachHandlersWithDecodedArguments)
{
    EXPECT_EQ(Take().rfind("OnCreate\n", 0), 0u);     // the first message handled
    EXPECT_EQ(wnd.createName, "测试窗口");

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(SBS_HORZ | WS_CHILD, CRect(0, 0, 100, 16), &wnd, IDC_SCROLL));

    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* expected;
    };
    const Case cases[] = {
        { WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 45), "OnSize 0 120 45\n" },
        { WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM((WORD)(short)-5, 7), "OnLButtonDown 5 -5 7\n" },
        { WM_KEYDOWN, VK_F2, MAKELPARAM(3, 0x3C), "OnKeyDown 113 3 60\n" },
        { WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)(short)-120), MAKELPARAM(300, 400),
          "OnMouseWheel 8 -120 300 400\n" },
        { WM_TIMER, 7, 0, "OnTimer 7\n" },
        { WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30), (LPARAM)bar.m_hWnd, "OnHScroll 5 30 bar\n" },
        { WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0, "OnHScroll 1 0 none\n" },
        { WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "OnShowWindow 1 3\n" },
        { WM_MOVE, 0, MAKELPARAM((WORD)(short)-20, 15), "OnMove -20 15\n" },
    };
    for (const Case& c : cases) {
        ::SendMessageW(wnd.m_hWnd, c.message, c.wParam, c.lParam);
        EXPECT_EQ(Take(), c.expected) << "message 0x" << std::hex << c.message;
    }
    EXPECT_EQ(::SendMessageW(wnd.m_hWnd, WM_TEST_SUM, 40, 2), 42);
}

TEST_F(WndMessageMapTest, CommandsRouteByIdAndRangeAndRespectUpdateHandlers)
{
    Take();
    struct Case {
        WPARAM wParam;
        const char* expected;
    };
    const Case cases[] = {
        { MAKEWPARAM(ID_PLAIN, 0), "OnPlain\n" },            // menu
        { MAKEWPARAM(ID_PLAIN, 1), "OnPlain\n" },            // accelerator
        { MAKEWPARAM(ID_RANGE_FIRST, 0), "OnRange 200\n" },
        { MAKEWPARAM(205, 0), "OnRange 205\n" },
        { MAKEWPARAM(ID_RANGE_LAST, 0), "OnRange 210\n" },
        { MAKEWPARAM(ID_RANGE_LAST + 1, 0), "" },            // outside every entry
        { MAKEWPARAM(ID_DISABLED, 1), "" },                  // disabled by its update handler
        { MAKEWPARAM(ID_ENABLED, 1), "OnEnabled\n" },
    };
    for (const Case& c : cases) {
        ::SendMessageW(wnd.m_hWnd, WM_COMMAND, c.wParam, 0);
        EXPECT_EQ(Take(), c.expected) << "command " << LOWORD(c.wParam);
    }

    // The update handler answers through CCmdUI::DoUpdate as well.
    CCmdUI ui;
    ui.m_nID = ID_DISABLED;
    EXPECT_TRUE(ui.DoUpdate(&wnd, TRUE));
}

TEST_F(WndMessageMapTest, DerivedMapOverridesOneEntryAndKeepsTheBaseEntries)
{
    CDerivedWnd derived;
    ASSERT_TRUE(derived.CreateTop());
    derived.log.clear();
    ::SendMessageW(derived.m_hWnd, WM_COMMAND, ID_PLAIN, 0);
    ::SendMessageW(derived.m_hWnd, WM_COMMAND, 203, 0);
    ::SendMessageW(derived.m_hWnd, WM_SIZE, 0, MAKELPARAM(1, 2));
    EXPECT_EQ(derived.log, "OnPlainDerived\nOnRange 203\nOnSize 0 1 2\n");
}

TEST_F(WndMessageMapTest, ControlNotificationsReachTheParentsMap)
{
    CButton button;
    ASSERT_TRUE(button.Create("按钮", BS_PUSHBUTTON, CRect(0, 0, 80, 24), &wnd, IDC_BUTTON));
    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL, CRect(0, 30, 100, 50), &wnd, IDC_EDIT));
    CListCtrl list;
    ASSERT_TRUE(list.Create(LVS_REPORT, CRect(0, 60, 200, 160), &wnd, IDC_LIST));
    list.InsertColumn(0, "名称", LVCFMT_LEFT, 80);
    Take();

    ::SendMessageW(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), (LPARAM)button.m_hWnd);
    EXPECT_EQ(Take(), "OnButton\n");

    edit.SetWindowText("改变");          // the edit control itself sends EN_CHANGE
    EXPECT_EQ(Take(), "OnEditChange\n");

    list.InsertItem(0, "一");            // the list view itself sends LVN_INSERTITEM
    list.InsertItem(1, "二");
    EXPECT_EQ(Take(), "OnListInsert 0\nOnListInsert 1\n");

    // A notification range: the handler gets the id and sets the result.
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, wnd.m_hWnd, (HMENU)505, NULL, NULL);
    NMHDR hdr = { child, 505, (UINT)NM_DBLCLK };
    EXPECT_EQ(::SendMessageW(wnd.m_hWnd, WM_NOTIFY, 505, (LPARAM)&hdr), 77);
    EXPECT_EQ(Take(), "OnNotifyRange 505 505\n");
    hdr.idFrom = 511;
    EXPECT_EQ(::SendMessageW(wnd.m_hWnd, WM_NOTIFY, 511, (LPARAM)&hdr), 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WndMessageMapTest, ReflectedNotificationsAreOfferedToTheControlFirst)
{
    CSelfInsertingList list;
    list.log = &wnd.log;
    ASSERT_TRUE(list.Create(LVS_REPORT, CRect(0, 0, 200, 100), &wnd, IDC_LIST));
    list.InsertColumn(0, "列");
    Take();
    list.InsertItem(0, "甲");
    EXPECT_EQ(Take(), "reflected 0\n");     // the parent's ON_NOTIFY does not run

    // The _EX form decides whether the parent sees it as well.
    CSelfInsertingListEx listEx;
    listEx.log = &wnd.log;
    ASSERT_TRUE(listEx.Create(LVS_REPORT, CRect(0, 0, 200, 100), &wnd, IDC_LIST));
    listEx.InsertColumn(0, "列");
    Take();
    listEx.InsertItem(0, "乙");
    EXPECT_EQ(Take(), "reflected-ex\n");
    listEx.letParentSee = TRUE;
    listEx.InsertItem(1, "丙");
    EXPECT_EQ(Take(), "reflected-ex\nOnListInsert 1\n");

    CSelfClickingButton button;
    button.log = &wnd.log;
    ASSERT_TRUE(button.Create("按钮", BS_PUSHBUTTON, CRect(0, 0, 80, 24), &wnd, IDC_BUTTON));
    ::SendMessageW(wnd.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_BUTTON, BN_CLICKED), (LPARAM)button.m_hWnd);
    EXPECT_EQ(Take(), "button-reflected\n");

    // WM_CTLCOLORSTATIC: the control's own brush comes back to the system.
    CColouredStatic text;
    ASSERT_TRUE(text.Create("文字", SS_LEFT, CRect(0, 0, 80, 20), &wnd, IDC_STATIC_TEXT));
    HDC hdc = ::GetDC(wnd.m_hWnd);
    EXPECT_EQ((HBRUSH)::SendMessageW(wnd.m_hWnd, WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)text.m_hWnd), text.brush);
    ::ReleaseDC(wnd.m_hWnd, hdc);
}

// A paint that fails is reported once for its window, not at every repaint
// (the window is repainted under the message box and would fail again).
TEST_F(WndMessageMapTest, FailingPaintIsReportedOncePerWindow)
{
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&CountingBox);
    g_boxes = 0;
    CFailingPaintWnd failing;
    ASSERT_TRUE(failing.CreateEx(0, NULL, "paint", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, NULL, NULL));
    for (int i = 0; i < 3; ++i) {
        ::InvalidateRect(failing.m_hWnd, NULL, FALSE);
        ::UpdateWindow(failing.m_hWnd);
    }
    EXPECT_GE(failing.paints, 3);
    EXPECT_EQ(1, g_boxes);
    EXPECT_EQ(CString("操作未能完成。\n内存不足。"), g_boxText);
    EXPECT_FALSE(::GetUpdateRect(failing.m_hWnd, NULL, FALSE));
    failing.DestroyWindow();
    AfxSetMessageBoxHook(previous);
}

TEST_F(WndMessageMapTest, ExceptionInHandlerIsReportedNotPropagated)
{
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&CountingBox);
    g_boxes = 0;
    EXPECT_EQ(::SendMessageW(wnd.m_hWnd, WM_TEST_THROW, 0, 0), 0);
    AfxSetMessageBoxHook(previous);
    EXPECT_EQ(g_boxes, 1);
    EXPECT_FALSE(g_boxText.IsEmpty());
    // The window still works.
    EXPECT_EQ(::SendMessageW(wnd.m_hWnd, WM_TEST_SUM, 1, 2), 3);
}

} // namespace
