// Which painter a control gets, by its window class and style, when its
// dialog is initialised or when it is created in a skinned dialog later; the
// inner controls skinned with their owner; property pages; a second install;
// control mode; and the skin beside the class library's own subclassing.
#include "FlatSkinFixture.h"
#include "CFlatSkinButtonPainters.h"
#include "CFlatSkinFieldPainters.h"
#include "CFlatSkinItemPainters.h"
#include "CFlatSkinScrollPainters.h"
#include "CWnd.h"

#include <prsht.h>
#include <richedit.h>

namespace {

// One row of the table: className, style and exStyle go into the dialog template as they stand,
// and painter is compared by exact typeid. A row that names CFlatSkinPainter therefore wants the
// base class itself, and a painter derived from it fails the row.
struct Kind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
    const std::type_info* painter;     // nullptr: the control stays unskinned
};

// The order of the rows fixes the control ids: row n becomes id 100 + n, so the simple combo box
// in row 6 is control 106. OpenEveryKind and the tests that read the table each count the ids
// again from 100, so a row can be inserted anywhere.
const Kind kKinds[] = {
    {L"Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, &typeid(CFlatEditPainter)},
    {L"Edit", ES_AUTOHSCROLL, 0, nullptr},
    {L"ListBox", LBS_NOTIFY | WS_VSCROLL, WS_EX_CLIENTEDGE, &typeid(CFlatSkinPainter)},
    {L"ListBox", LBS_NOTIFY, 0, nullptr},
    {L"ComboBox", CBS_DROPDOWN, 0, &typeid(CFlatComboPainter)},
    {L"ComboBox", CBS_DROPDOWNLIST, 0, &typeid(CFlatComboPainter)},
    {L"ComboBox", CBS_SIMPLE, 0, nullptr},
    {L"SysListView32", LVS_REPORT, WS_EX_CLIENTEDGE, &typeid(CFlatSkinPainter)},
    {L"SysListView32", LVS_LIST, 0, nullptr},
    {L"SysTreeView32", TVS_HASLINES, WS_EX_CLIENTEDGE, &typeid(CFlatSkinPainter)},
    {L"SysDateTimePick32", 0, WS_EX_CLIENTEDGE, &typeid(CFlatDateTimePainter)},
    {L"SysDateTimePick32", DTS_UPDOWN, WS_EX_CLIENTEDGE, &typeid(CFlatDateTimePainter)},
    {L"SysMonthCal32", 0, 0, &typeid(CFlatSkinPainter)},
    {L"msctls_updown32", 0, 0, &typeid(CFlatSpinPainter)},
    {L"ScrollBar", SBS_VERT, 0, &typeid(CFlatScrollBarPainter)},
    {L"ScrollBar", SBS_SIZEGRIP, 0, nullptr},
    {L"ComboBoxEx32", CBS_DROPDOWN, 0, nullptr},
    {L"msctls_hotkey32", 0, WS_EX_CLIENTEDGE, &typeid(CFlatSkinPainter)},
    {L"SysIPAddress32", 0, WS_EX_CLIENTEDGE, &typeid(CFlatIPAddressPainter)},
    {L"msctls_trackbar32", TBS_HORZ, 0, &typeid(CFlatTrackBarPainter)},
    {L"RichEdit20W", ES_MULTILINE, WS_EX_CLIENTEDGE, &typeid(CFlatSkinPainter)},
    {L"SysHeader32", HDS_BUTTONS, 0, &typeid(CFlatHeaderPainter)},
    {L"SysHeader32", 0, 0, nullptr},
    {L"ToolbarWindow32", CCS_NORESIZE | CCS_NOPARENTALIGN, 0, &typeid(CFlatToolBarPainter)},
    {L"ToolbarWindow32", CCS_NORESIZE | CCS_NOPARENTALIGN | TBSTYLE_FLAT, 0, nullptr},
    {L"SysTabControl32", 0, 0, &typeid(CFlatTabPainter)},
    {L"Static", SS_LEFT, 0, nullptr},
};

class FlatSkinDispatchWindowTest : public FlatSkinFixture {
protected:
    // The base SetUp comes first because it moves the thread to its private desktop and installs
    // the skin. The classes must be registered before a dialog is opened: a template that names an
    // unknown class such as RichEdit20W, which riched20.dll registers, makes the creation of the
    // dialog fail.
    void SetUp() override
    {
        FlatSkinFixture::SetUp();
        ::LoadLibraryW(L"riched20.dll");
        INITCOMMONCONTROLSEX icc = {sizeof(icc), 0xFFFF};
        ::InitCommonControlsEx(&icc);
    }

    // A dialog that holds one control of each kind, ids from 100 on.
    HWND OpenEveryKind()
    {
        DialogTemplate dialog(L"every kind", 420, 300);
        short id = 100;
        for (const Kind& kind : kKinds) {
            // Taken in a statement of its own because id++ stands among the arguments of the call
            // below, whose order of evaluation is not fixed.
            int n = id - 100;
            // Four columns 100 units apart and rows 40 apart: n = 6 lands at (205, 45). The last
            // entry, n = 26, ends at 275 of the dialog's 300 units, so more than 28 entries would
            // run past its bottom.
            dialog.Add(kind.className, (WORD)id++, kind.style, (short)(5 + (n % 4) * 100), (short)(5 + (n / 4) * 40),
                       90, 30, L"", kind.exStyle);
        }
        return Open(dialog);
    }
};

TEST_F(FlatSkinDispatchWindowTest, EveryControlKindGetsThePainterOfItsClassAndStyle)
{
    HWND dialog = OpenEveryKind();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(CFlatSkin::FindDialog(dialog), nullptr);
    short id = 100;
    for (const Kind& kind : kKinds) {
        HWND control = ::GetDlgItem(dialog, id++);
        ASSERT_NE(control, nullptr) << CString::FromWide(kind.className);
        CFlatSkinPainter* painter = PainterOf(control);
        // An empty painter in the table demands that the control has none. In the other branch the
        // null test must come before typeid(*painter), which throws std::bad_typeid for a null
        // pointer.
        if (kind.painter == nullptr)
            EXPECT_EQ(painter, nullptr) << CString::FromWide(kind.className) << " style " << std::hex << kind.style;
        else
            EXPECT_TRUE(painter != nullptr && typeid(*painter) == *kind.painter)
                << CString::FromWide(kind.className) << " style " << std::hex << kind.style << " wants "
                << kind.painter->name();
    }
    // The hover timer runs while skinned controls exist; the last test of this file checks that it
    // is gone once they are destroyed.
    EXPECT_NE(Skin().m_timerId, 0u);
}

TEST_F(FlatSkinDispatchWindowTest, InnerControlsAreSkinnedWithTheirOwner)
{
    HWND dialog = OpenEveryKind();
    ASSERT_NE(dialog, nullptr);
    // Finds a control by counting ids along the table until class and style both match; exStyle is
    // not compared, so the first such row wins. The style must be the row's exact value: a miss
    // gives NULL, and FindWindowExW with a NULL parent would search the desktop's windows instead.
    auto control = [&](const wchar_t* className, DWORD style) {
        short id = 100;
        for (const Kind& kind : kKinds) {
            if (wcscmp(kind.className, className) == 0 && kind.style == style)
                return ::GetDlgItem(dialog, id);
            ++id;
        }
        return (HWND)NULL;
    };

    // A simple combo box: its edit gets the combo-edit painter, its list the
    // base painter only with a client edge.
    HWND simple = control(L"ComboBox", CBS_SIMPLE);
    HWND edit = ::FindWindowExW(simple, NULL, L"Edit", NULL);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(Has<CFlatComboEditPainter>(edit));
    for (HWND child = ::GetWindow(simple, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == edit)
            continue;
        // The edge is read from the live child instead of being assumed, so the check holds
        // whether or not the system gives the list a client edge.
        bool edge = (::GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
        EXPECT_EQ(PainterOf(child) != nullptr, edge);
    }

    // The combo box inside an extended combo box.
    HWND inner = ::FindWindowExW(control(L"ComboBoxEx32", CBS_DROPDOWN), NULL, L"ComboBox", NULL);
    // The outer ComboBoxEx32 has no painter of its own in the table, so the painter found here
    // belongs to the inner window alone.
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(Has<CFlatComboPainter>(inner));

    // A report list view's header (it has HDS_BUTTONS unless sorting is off).
    HWND header = (HWND)::SendMessageW(control(L"SysListView32", LVS_REPORT), LVM_GETHEADER, 0, 0);
    ASSERT_NE(header, nullptr);
    // Compared as two truth values, so a header without HDS_BUTTONS must be without the header
    // painter as well.
    EXPECT_EQ(Has<CFlatHeaderPainter>(header), (::GetWindowLongW(header, GWL_STYLE) & HDS_BUTTONS) != 0);

    // The up-down of a date-time picker with DTS_UPDOWN.
    HWND spin = ::FindWindowExW(control(L"SysDateTimePick32", DTS_UPDOWN), NULL, UPDOWN_CLASSW, NULL);
    // The picker need not hold a child of this class, so its absence is accepted and the painter
    // is checked just when there is one.
    if (spin != NULL) {
        EXPECT_TRUE(Has<CFlatSpinPainter>(spin));
    }
}

TEST_F(FlatSkinDispatchWindowTest, ButtonTypesByTheirLowStyleBits)
{
    DialogTemplate empty(L"buttons", 200, 100);
    HWND dialog = Open(empty);
    ASSERT_NE(dialog, nullptr);
    // 0, 1, 8 push; 2, 3, 5, 6, 10, 13, 14 check box; 4, 9, 12 radio; 7, 11, 15 none.
    const char kinds[] = "ppccrcc-prc-rcc-";
    for (DWORD type = 0; type < 16; ++type) {
        // The type goes into the low four bits of the style and also indexes the string: type 9
        // makes button 209 and reads 'r', a radio button. Each button is destroyed before the next
        // is made, so all can use the same place.
        HWND button = ::CreateWindowExW(0, L"Button", L"b", WS_CHILD | WS_VISIBLE | type, 10, 10, 80, 20, dialog,
                                        (HMENU)(UINT_PTR)(200 + type), NULL, NULL);
        if (button == NULL)
            continue;   // a type this system's buttons refuse
        switch (kinds[type]) {
        case 'p': EXPECT_TRUE(Has<CFlatButtonPainter>(button)) << "type " << type; break;
        case 'c': EXPECT_TRUE(Has<CFlatCheckBoxPainter>(button)) << "type " << type; break;
        case 'r': EXPECT_TRUE(Has<CFlatRadioPainter>(button)) << "type " << type; break;
        default: EXPECT_EQ(PainterOf(button), nullptr) << "type " << type; break;
        }
        ::DestroyWindow(button);
    }
    // The type bits are those of type 0, which got the push-button painter in the loop; BS_FLAT
    // alone turns the skin away.
    HWND flat = ::CreateWindowExW(0, L"Button", L"flat", WS_CHILD | BS_PUSHBUTTON | BS_FLAT, 10, 10, 80, 20, dialog,
                                  NULL, NULL, NULL);
    EXPECT_EQ(PainterOf(flat), nullptr);
}

TEST_F(FlatSkinDispatchWindowTest, ControlsCreatedLaterAreSkinnedUnlessTheyAskNotToNotify)
{
    DialogTemplate empty(L"later", 200, 100);
    HWND dialog = Open(empty);
    ASSERT_NE(dialog, nullptr);
    HWND later = ::CreateWindowExW(0, L"Button", L"later", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, dialog, NULL,
                                   NULL, NULL);
    EXPECT_TRUE(Has<CFlatButtonPainter>(later));
    // Apart from its place and text, this differs from the button above in WS_EX_NOPARENTNOTIFY
    // alone, which stops the system from sending the parent WM_PARENTNOTIFY for the new child.
    HWND quiet = ::CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"Button", L"quiet", WS_CHILD | WS_VISIBLE, 10, 40, 80, 24,
                                   dialog, NULL, NULL, NULL);
    EXPECT_EQ(PainterOf(quiet), nullptr);
    // A control that already has a painter is skipped.
    EXPECT_FALSE(Skin().SubclassControl(later, NULL));
    // A dialog initialised again is not subclassed again.
    CFlatDialogSubclass* before = CFlatSkin::FindDialog(dialog);
    // The pointer is compared and not just tested for null, so a replacement of the dialog's
    // subclass object would show as well.
    Skin().SubclassDialog(dialog);
    EXPECT_EQ(CFlatSkin::FindDialog(dialog), before);
}

TEST_F(FlatSkinDispatchWindowTest, AGivenClassNameDecidesInsteadOfTheWindowsOwn)
{
    DialogTemplate empty(L"named", 200, 100);
    HWND dialog = Open(empty);
    // WS_EX_NOPARENTNOTIFY keeps the control unskinned until the explicit call. WS_EX_CLIENTEDGE
    // is needed because a list box without it gets no painter, as the table shows; the name
    // "ListBox" would then prove nothing.
    HWND quiet = ::CreateWindowExW(WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE, L"Static", L"", WS_CHILD | WS_VISIBLE, 10,
                                   10, 80, 24, dialog, NULL, NULL, NULL);
    ASSERT_EQ(PainterOf(quiet), nullptr);
    EXPECT_TRUE(Skin().SubclassControl(quiet, L"ListBox"));
    EXPECT_TRUE(Has<CFlatSkinPainter>(quiet));
}

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the system place the focus; FALSE for the rest leaves the
    // message to the default dialog handling.
    return message == WM_INITDIALOG;
}

TEST_F(FlatSkinDispatchWindowTest, PropertyPagesAreSkinnedAtTheirOwnInitialisation)
{
    DialogTemplate page(L"页", 180, 80, DS_SETFONT | WS_CHILD | WS_CAPTION);
    page.Add(DialogTemplate::Edit, 300, ES_AUTOHSCROLL, 10, 10, 100, 14, L"", WS_EX_CLIENTEDGE);
    PROPSHEETPAGEW psp = {};
    psp.dwSize = sizeof(psp);
    // The page is built from the template in memory that pResource points to, so the local object
    // page has to outlive the creation of the page window.
    psp.dwFlags = PSP_DLGINDIRECT;
    psp.pResource = page.Get();
    psp.pfnDlgProc = &PageProc;
    HPROPSHEETPAGE pages[] = {::CreatePropertySheetPageW(&psp)};
    PROPSHEETHEADERW psh = {};
    psh.dwSize = sizeof(psh);
    // Modeless, PropertySheetW returns the sheet's window at once instead of running a message
    // loop until the sheet closes; hence the cast of its result.
    psh.dwFlags = PSH_MODELESS;
    psh.pszCaption = L"属性";
    psh.nPages = 1;
    psh.phpage = pages;
    HWND sheet = (HWND)::PropertySheetW(&psh);
    ASSERT_NE(sheet, nullptr);
    // The sheet was not made by Open, so it is entered here for TearDown to destroy.
    m_dialogs.push_back(sheet);
    Settle();
    EXPECT_NE(CFlatSkin::FindDialog(sheet), nullptr);
    EXPECT_TRUE(Has<CFlatButtonPainter>(::GetDlgItem(sheet, IDOK)));
    HWND pageWindow = (HWND)::SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    ASSERT_NE(pageWindow, nullptr);
    EXPECT_NE(CFlatSkin::FindDialog(pageWindow), nullptr);
    // GetDlgItem looks among direct children, so the edit is asked for in the page and not in the
    // sheet.
    EXPECT_TRUE(Has<CFlatEditPainter>(::GetDlgItem(pageWindow, 300)));
}

TEST_F(FlatSkinDispatchWindowTest, ASecondInstallOnTheSameThreadOnlySetsTheMode)
{
    // The fixture has already installed the skin in mode 1, so this is the second call for the
    // thread and the one below the third.
    CFlatSkin::GetInstance()->Install(-1, 2);
    EXPECT_EQ(Skin().m_mode, 2);
    CFlatSkin::GetInstance()->Install(-1, 1);
    EXPECT_EQ(Skin().m_mode, 1);
    // One hook: a single Uninstall leaves the thread unskinned.
    Skin().Uninstall((DWORD)-1);
    EXPECT_FALSE(Skin().IsInstalled((DWORD)-1));
    DialogTemplate dialog(L"unhooked", 200, 100);
    dialog.Add(DialogTemplate::Edit, 100, 0, 10, 10, 100, 14, L"", WS_EX_CLIENTEDGE);
    // Opened after the Uninstall, with an edit whose class and client edge would otherwise earn it
    // a painter.
    HWND hDlg = Open(dialog);
    EXPECT_EQ(CFlatSkin::FindDialog(hDlg), nullptr);
    EXPECT_EQ(PainterOf(::GetDlgItem(hDlg, 100)), nullptr);
}

TEST_F(FlatSkinDispatchWindowTest, ControlModeSkinsEveryChildWindowAtItsCreation)
{
    // Mode 0 is set before the windows are made, because it acts at their creation. The parent is
    // a plain popup and not a dialog, so no dialog's initialisation can account for the edit's
    // painter.
    Skin().Install((DWORD)-1, 0);
    LPCWSTR cls = AfxRegisterWndClass(0);
    HWND frame = ::CreateWindowExW(0, cls, L"frame", WS_POPUP, 0, 0, 200, 100, NULL, NULL, NULL, NULL);
    HWND edit = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD, 5, 5, 100, 20, frame, NULL, NULL, NULL);
    HWND bar = ::CreateWindowExW(0, L"ScrollBar", L"", WS_CHILD | SBS_VERT, 120, 5, 16, 80, frame, NULL, NULL, NULL);
    // Back in mode 1 before the checks: painters attached in control mode outlive the change of
    // mode.
    Skin().Install((DWORD)-1, 1);
    EXPECT_TRUE(Has<CFlatEditPainter>(edit));
    EXPECT_EQ(PainterOf(bar), nullptr);     // scroll bars are left out in control mode
    EXPECT_EQ(PainterOf(frame), nullptr);
    ::DestroyWindow(frame);
    // The handle is dead by now and serves just as a key: destroying the parent took the edit with
    // it, and its painter must be gone from the lookup.
    EXPECT_EQ(PainterOf(edit), nullptr);
}

// An edit routed through the class library, which counts what reaches it.
class CCountingEdit : public CWnd {
public:
    int focusMessages = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETFOCUS)
            ++focusMessages;
        // Counting does not consume the message: the base passes it on to the procedure that was
        // there before the wrapper, which is how the skin still sees the focus.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(FlatSkinDispatchWindowTest, TheSkinChainsWithTheClassLibrarysOwnSubclassing)
{
    DialogTemplate dialog(L"chain", 200, 100);
    dialog.Add(DialogTemplate::Edit, 100, ES_AUTOHSCROLL | WS_TABSTOP, 10, 10, 100, 20, L"", WS_EX_CLIENTEDGE);
    dialog.Add(DialogTemplate::Button, IDOK, WS_TABSTOP, 10, 40, 50, 14, L"OK");
    HWND hDlg = Open(dialog);
    HWND edit = ::GetDlgItem(hDlg, 100);
    ASSERT_TRUE(Has<CFlatEditPainter>(edit));
    CCountingEdit wrapper;
    // The skin is already attached, so the wrapper lies on top of it and gets each message first.
    ASSERT_TRUE(wrapper.SubclassWindow(edit));
    wrapper.SetWindowText("路由");
    CString text;
    wrapper.GetWindowText(text);
    EXPECT_EQ(text, "路由");
    ::SetFocus(::GetDlgItem(hDlg, IDOK));
    ::SetFocus(edit);
    Pump();
    // The focus the edit got when the dialog opened came before the wrapper and is not counted. It
    // was then sent to the OK button, because SetFocus on the window that already has it sends no
    // WM_SETFOCUS.
    EXPECT_EQ(wrapper.focusMessages, 1);
    // Both see the focus: the skin draws the lit frame.
    EXPECT_COLOUR(Sys(COLOR_3DDKSHADOW), Pixel(edit, 1, 1));
    // The class library steps out again; the skin stays.
    EXPECT_EQ(wrapper.UnsubclassWindow(), edit);
    EXPECT_TRUE(Has<CFlatEditPainter>(edit));
    ::DestroyWindow(hDlg);
    EXPECT_EQ(PainterOf(edit), nullptr);
    // Both skinned controls of the dialog, the edit and the button, are gone, and the timer stops
    // with the last of them.
    EXPECT_EQ(Skin().m_timerId, 0u);
}

} // namespace
