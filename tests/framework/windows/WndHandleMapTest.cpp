// CWnd and the handle map on real windows: permanent objects against
// temporary wrappers, subclassing a real edit control (and chaining with
// another subclasser), creation and destruction, code page 936 texts, the
// device contexts of a window, the controls' text conversions, owner-drawn
// controls and the message pump.
#include "AfxMainWnd.h"
#include "CButton.h"
#include "CClientDC.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CPaintDC.h"
#include "CStatic.h"
#include "CWindowDC.h"
#include "CWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CTopWnd : public CWnd {
public:
    BOOL CreateTop(const char* name = "窗口", DWORD style = WS_OVERLAPPEDWINDOW)
    {
        return CreateEx(0, NULL, name, style, 0, 0, 300, 200, NULL, NULL);
    }
};

HWND RawWindow(const wchar_t* cls, HWND parent = NULL, DWORD style = 0)
{
    return ::CreateWindowExW(0, cls, L"", style | (parent ? WS_CHILD : WS_POPUP), 0, 0, 100, 30, parent, NULL,
                             NULL, NULL);
}

std::wstring WideText(HWND hWnd)
{
    wchar_t buffer[256] = {};
    ::GetWindowTextW(hWnd, buffer, 256);
    return buffer;
}

TEST(WndHandleMapTest, ForeignWindowsGetTemporaryWrappersAndOwnWindowsArePermanent)
{
    CTopWnd own;
    ASSERT_TRUE(own.CreateTop());
    EXPECT_EQ(CWnd::FromHandlePermanent(own.m_hWnd), &own);
    EXPECT_EQ(CWnd::FromHandle(own.m_hWnd), &own);

    HWND foreign = RawWindow(L"STATIC");
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    CWnd* temp = CWnd::FromHandle(foreign);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), temp);        // one wrapper per handle
    EXPECT_EQ(CWnd::FromHandle(NULL), nullptr);

    // Attach makes an object permanent for the handle, Detach gives it back.
    CWnd attached;
    ASSERT_TRUE(attached.Attach(foreign));
    EXPECT_EQ(CWnd::FromHandle(foreign), &attached);
    CWnd second;
    EXPECT_FALSE(second.Attach(foreign));               // one permanent object per handle
    EXPECT_EQ(attached.Detach(), foreign);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_TRUE(::IsWindow(foreign));                    // Detach leaves the window alone

    CWnd::DeleteTempMap();
    CWnd* fresh = CWnd::FromHandle(foreign);
    EXPECT_EQ(fresh->m_hWnd, foreign);
    CWnd::DeleteTempMap();
    ::DestroyWindow(foreign);
}

// An edit control subclassed after its creation.
class CRecordingEdit : public CEdit {
public:
    std::string chars;

protected:
    afx_msg void OnChar(UINT ch, UINT rep, UINT flags)
    {
        chars += (char)ch;
        CEdit::OnChar(ch, rep, flags);   // the edit control still types the character
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

int g_otherSubclassCalls = 0;
LRESULT CALLBACK OtherSubclass(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_CHAR)
        ++g_otherSubclassCalls;
    return DefSubclassProc(hWnd, message, wParam, lParam);
}

TEST(WndHandleMapTest, SubclassedEditReceivesItsMessagesAndKeepsWorking)
{
    CTopWnd parent;
    ASSERT_TRUE(parent.CreateTop());
    HWND hEdit = RawWindow(L"EDIT", parent.m_hWnd);
    ASSERT_NE(hEdit, nullptr);
    // Someone else subclasses the control too, before and after us.
    ASSERT_TRUE(SetWindowSubclass(hEdit, &OtherSubclass, 7, 0));
    g_otherSubclassCalls = 0;

    {
        CRecordingEdit edit;
        ASSERT_TRUE(edit.SubclassWindow(hEdit));
        EXPECT_EQ(CWnd::FromHandlePermanent(hEdit), &edit);
        EXPECT_FALSE(CRecordingEdit().SubclassWindow(hEdit));   // already taken

        for (wchar_t ch : std::wstring(L"ab"))
            ::SendMessageW(hEdit, WM_CHAR, ch, 1);
        EXPECT_EQ(edit.chars, "ab");
        EXPECT_EQ(WideText(hEdit), L"ab");
        EXPECT_EQ(g_otherSubclassCalls, 2);

        EXPECT_EQ(edit.UnsubclassWindow(), hEdit);
        EXPECT_EQ(edit.m_hWnd, nullptr);
        ::SendMessageW(hEdit, WM_CHAR, L'c', 1);
        EXPECT_EQ(edit.chars, "ab");                 // no longer routed
        EXPECT_EQ(WideText(hEdit), L"abc");          // and still an edit control
        EXPECT_EQ(g_otherSubclassCalls, 3);
    }
    // The object is gone; the window and the other subclass are not.
    ASSERT_TRUE(::IsWindow(hEdit));
    ::SendMessageW(hEdit, WM_CHAR, L'd', 1);
    EXPECT_EQ(WideText(hEdit), L"abcd");
    EXPECT_EQ(g_otherSubclassCalls, 4);
    RemoveWindowSubclass(hEdit, &OtherSubclass, 7);
}

class CLifeWnd : public CTopWnd {
public:
    int* postNcDestroyCalls = nullptr;
    bool failCreate = false;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) { return failCreate ? -1 : CWnd::OnCreate(cs); }
    void PostNcDestroy() override { ++*postNcDestroyCalls; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLifeWnd, CTopWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WndHandleMapTest, DestroyAndFailedCreateUnmapTheWindowAndCallPostNcDestroy)
{
    int calls = 0;
    CLifeWnd wnd;
    wnd.postNcDestroyCalls = &calls;
    ASSERT_TRUE(wnd.CreateTop());
    HWND hWnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);

    CLifeWnd failing;
    failing.postNcDestroyCalls = &calls;
    failing.failCreate = true;
    EXPECT_FALSE(failing.CreateTop());
    EXPECT_EQ(failing.m_hWnd, nullptr);
    EXPECT_EQ(calls, 2);

    // The destructor destroys a window its object still owns.
    HWND owned;
    {
        CTopWnd scoped;
        ASSERT_TRUE(scoped.CreateTop());
        owned = scoped.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(owned));
}

TEST(WndHandleMapTest, TextsConvertFromCodePage936AndLengthsAreBytes)
{
    CTopWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("标签设计"));
    EXPECT_EQ(WideText(wnd.m_hWnd), L"标签设计");
    wnd.SetWindowText("打印 A4");
    EXPECT_EQ(WideText(wnd.m_hWnd), L"打印 A4");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "打印 A4");
    EXPECT_EQ(wnd.GetWindowTextLength(), 7);

    // A short buffer never receives half a character.
    char buffer[4];
    EXPECT_EQ(wnd.GetWindowText(buffer, sizeof(buffer)), 2);
    EXPECT_STREQ(buffer, "打");

    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL, CRect(0, 0, 100, 20), &wnd, 10));
    wnd.SetDlgItemText(10, "数量");
    CString item;
    EXPECT_EQ(wnd.GetDlgItemText(10, item), 4);
    EXPECT_EQ(item, "数量");
    wnd.SetDlgItemInt(10, (UINT)-25, TRUE);
    BOOL ok = FALSE;
    EXPECT_EQ((int)wnd.GetDlgItemInt(10, &ok, TRUE), -25);
    EXPECT_TRUE(ok);
}

TEST(WndHandleMapTest, EditSelectionIsInBytesOfTheText)
{
    CTopWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL, CRect(0, 0, 100, 20), &wnd, 10));
    edit.SetWindowText("中a文b");
    edit.SetSel(2, 3);                       // the "a"
    DWORD start = 0, end = 0;
    edit.SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    int s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 3);
    edit.ReplaceSel("字");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "中字文b");
    edit.SetSel(0, -1);
    edit.GetSel(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 7);
}

TEST(WndHandleMapTest, ComboAndListTextsRoundTrip)
{
    CTopWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, CRect(0, 0, 120, 200), &wnd, 11));
    combo.AddString("宋体");
    combo.AddString("黑体");
    combo.AddString("黑体 Light");
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.FindStringExact(-1, "黑体"), 1);
    EXPECT_EQ(combo.FindString(-1, "黑体 L"), 2);
    EXPECT_EQ(combo.SelectString(-1, "宋"), 0);
    EXPECT_EQ(combo.GetCurSel(), 0);
    CString text;
    combo.GetLBText(2, text);
    EXPECT_EQ(text, "黑体 Light");
    EXPECT_EQ(combo.GetLBTextLen(2), 10);
    combo.SetItemData(1, 0xABCD);
    EXPECT_EQ(combo.GetItemData(1), 0xABCDu);
    combo.GetLBText(9, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);

    CListBox box;
    ASSERT_TRUE(box.Create(LBS_HASSTRINGS | WS_VSCROLL, CRect(0, 0, 120, 200), &wnd, 13));
    box.AddString("条码");
    box.InsertString(0, "形状 A");
    EXPECT_EQ(box.GetCount(), 2);
    box.GetText(0, text);
    EXPECT_EQ(text, "形状 A");
    EXPECT_EQ(box.GetTextLen(0), 6);          // bytes of code page 936
    EXPECT_EQ(box.GetTextLen(1), 4);
    EXPECT_EQ(box.GetTextLen(2), LB_ERR);
    box.GetText(2, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(box.FindStringExact(-1, "条码"), 1);
    EXPECT_EQ(box.SelectString(-1, "形状"), 0);
    int marker = 0;
    box.SetItemDataPtr(1, &marker);
    EXPECT_EQ(box.GetItemDataPtr(1), &marker);

    CListCtrl list;
    ASSERT_TRUE(list.Create(LVS_REPORT, CRect(0, 0, 300, 200), &wnd, 12));
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
              (DWORD)(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
    EXPECT_EQ(list.InsertColumn(0, "插件", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "路径", LVCFMT_LEFT, 150), 1);
    EXPECT_EQ(list.InsertItem(0, "条码"), 0);
    EXPECT_EQ(list.InsertItem(1, "形状"), 1);
    CString longPath("C:\\插件\\");
    for (int i = 0; i < 40; ++i)
        longPath += "很长的路径";
    EXPECT_TRUE(list.SetItemText(1, 1, longPath));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "条码");
    EXPECT_EQ(list.GetItemText(1, 1), longPath);     // longer than the first buffer
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    POSITION pos = list.GetFirstSelectedItemPosition();
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(list.GetNextSelectedItem(pos), 1);
    EXPECT_EQ(pos, nullptr);
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

// Owner-drawn controls that count what reaches their DrawItem / MeasureItem.
template <class BASE>
class CCountingControl : public BASE {
public:
    int draws = 0;
    UINT drawnItem = (UINT)-1;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++draws;
        drawnItem = dis->itemID;
    }
};

class CMeasuringListBox : public CCountingControl<CListBox> {
public:
    int measures = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override
    {
        ++measures;
        mis->itemHeight = 21 + mis->itemID;
    }
};

LRESULT SendDrawItem(CWnd& parent, CWnd& control, UINT type, UINT item)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = type;
    dis.CtlID = (UINT)::GetDlgCtrlID(control.m_hWnd);
    dis.itemID = item;
    dis.hwndItem = control.m_hWnd;
    dis.hDC = ::GetDC(control.m_hWnd);
    LRESULT result = parent.SendMessage(WM_DRAWITEM, dis.CtlID, (LPARAM)&dis);
    ::ReleaseDC(control.m_hWnd, dis.hDC);
    return result;
}

TEST(WndHandleMapTest, ReflectedOwnerDrawReachesTheControlsOwnDrawItemAndMeasureItem)
{
    CTopWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    CCountingControl<CButton> button;
    ASSERT_TRUE(button.Create("按钮", BS_OWNERDRAW, CRect(0, 0, 80, 24), &wnd, 21));
    CCountingControl<CStatic> label;
    ASSERT_TRUE(label.Create("标签", SS_OWNERDRAW, CRect(0, 30, 80, 50), &wnd, 22));
    CMeasuringListBox box;
    ASSERT_TRUE(box.Create(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, CRect(100, 0, 200, 150), &wnd, 23));
    CCountingControl<CComboBox> combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, CRect(0, 60, 80, 200),
                             &wnd, 24));

    // The list box asks its parent for each new item's height.
    box.AddString("一");
    box.AddString("二");
    EXPECT_EQ(box.measures, 2);
    EXPECT_EQ(box.GetItemHeight(0), 21);
    EXPECT_EQ(box.GetItemHeight(1), 22);

    EXPECT_EQ(SendDrawItem(wnd, button, ODT_BUTTON, 0), TRUE);
    EXPECT_EQ(SendDrawItem(wnd, label, ODT_STATIC, 0), TRUE);
    EXPECT_EQ(SendDrawItem(wnd, box, ODT_LISTBOX, 1), TRUE);
    EXPECT_EQ(SendDrawItem(wnd, combo, ODT_COMBOBOX, 0), TRUE);
    EXPECT_EQ(button.draws, 1);
    EXPECT_EQ(label.draws, 1);
    EXPECT_EQ(combo.draws, 1);
    EXPECT_GE(box.draws, 1);
    EXPECT_EQ(box.drawnItem, 1u);
}

class CPaintingWnd : public CTopWnd {
public:
    int paints = 0;
    bool hadDC = false;

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        hadDC = dc.m_hDC != NULL && !::IsRectEmpty(&dc.m_ps.rcPaint);
        ++paints;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintingWnd, CTopWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(WndHandleMapTest, PaintClientAndWindowDCs)
{
    CPaintingWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("画", WS_POPUP));
    wnd.ShowWindow(SW_SHOWNOACTIVATE);
    wnd.UpdateWindow();
    wnd.paints = 0;
    wnd.Invalidate(FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 1);
    EXPECT_TRUE(wnd.hadDC);
    RECT update;
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, &update, FALSE));   // EndPaint validated it

    {
        CClientDC client(&wnd);
        ASSERT_NE(client.m_hDC, nullptr);
        EXPECT_EQ(::WindowFromDC(client.m_hDC), wnd.m_hWnd);
    }
    CWindowDC screen(NULL);
    ASSERT_NE(screen.m_hDC, nullptr);
    EXPECT_EQ(::GetDeviceCaps(screen.m_hDC, HORZRES), ::GetSystemMetrics(SM_CXSCREEN));
}

class CKeyEatingWnd : public CTopWnd {
public:
    int translated = 0;
    int keys = 0;
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
            ++translated;
            return TRUE;
        }
        return FALSE;
    }

protected:
    afx_msg void OnKeyDown(UINT, UINT, UINT) { ++keys; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyEatingWnd, CTopWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST(WndHandleMapTest, PumpOffersMessagesToPreTranslateMessageAndStopsAtQuit)
{
    // Whatever earlier tests left in the queue goes first.
    MSG stale;
    for (int i = 0; i < 1000 && ::PeekMessageW(&stale, NULL, 0, 0, PM_REMOVE); ++i)
        ::DispatchMessageW(&stale);
    CKeyEatingWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    CEdit child;
    ASSERT_TRUE(child.Create(0, CRect(0, 0, 50, 20), &wnd, 5));
    AfxSetMainWnd(&wnd);
    EXPECT_EQ(AfxGetMainWndHandle(), wnd.m_hWnd);
    EXPECT_EQ(AfxGetMainWnd(), &wnd);

    // A key for a child goes up the chain to the window that takes it.
    ::PostMessageW(child.m_hWnd, WM_KEYDOWN, VK_F5, 0);
    ::PostMessageW(wnd.m_hWnd, WM_KEYDOWN, VK_F6, 0);
    EXPECT_TRUE(AfxPumpMessage());
    EXPECT_TRUE(AfxPumpMessage());
    EXPECT_EQ(wnd.translated, 1);
    EXPECT_EQ(wnd.keys, 1);

    ::PostQuitMessage(3);
    MSG msg = {};
    EXPECT_FALSE(AfxPumpMessage(&msg));
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    AfxSetMainWnd(NULL);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

} // namespace
