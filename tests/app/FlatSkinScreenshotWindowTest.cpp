// A dialog with every kind of control on the screen, skinned (the mouse over
// one button, the focus in one edit) and once more without the skin, saved as
// BUILD/screenshots/flat-skin-dialog.png and flat-skin-dialog-unskinned.png
// for a person to compare. Skipped where there is no X display.
#include "CFlatSkin.h"
#include "DialogTemplate.h"
#include "PropertyTreeHost.h"
#include "ScreenCapture.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Builds one dialog from a template, fills its controls with sample data, puts it on the screen
// and checks the text pixels before saving the picture. The ids count up from kName = 100 and tie
// the steps together: EveryKind gives them to the controls, Fill finds the controls by them, and
// Shoot uses them for the focus and the ink check. Shoot runs twice, first with the skin installed
// before the dialog is created and removed after it is destroyed, then without it, so both
// pictures show the same content.
enum : WORD { kName = 100, kCount, kSpin, kReadOnly, kDisabled, kCombo, kList, kPrint, kBorder, kMixed, kStatic,
              kDynamic, kListView, kTree, kDate, kAddress, kTrack, kTabs, kBar, kTools, kHeader, kSimple };

// Positions and sizes are in dialog units. The order of the entries matters for the tab order, the
// radio group and the spin control's buddy.
DialogTemplate EveryKind()
{
    DialogTemplate d(L"平面控件", 430, 250);
    d.Add(DialogTemplate::Button, 0, BS_GROUPBOX, 5, 3, 140, 102, L"文本");
    d.Add(DialogTemplate::Edit, kName, ES_AUTOHSCROLL | WS_TABSTOP, 12, 15, 125, 13, L"文本输入框_3", WS_EX_CLIENTEDGE);
    d.Add(DialogTemplate::Edit, kCount, ES_AUTOHSCROLL | ES_NUMBER | WS_TABSTOP, 12, 33, 60, 13, L"24", WS_EX_CLIENTEDGE);
    // UDS_AUTOBUDDY takes the window just before it in the z-order, so this line must stay
    // directly after kCount. The buddy also gives it its place and height, hence the empty
    // rectangle.
    d.Add(UPDOWN_CLASSW, kSpin, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 0, 0, 0);
    d.Add(DialogTemplate::Edit, kReadOnly, ES_AUTOHSCROLL | ES_READONLY, 12, 51, 125, 13, L"只读", WS_EX_CLIENTEDGE);
    d.Add(DialogTemplate::Edit, kDisabled, ES_AUTOHSCROLL | WS_DISABLED, 12, 69, 125, 13, L"禁用", WS_EX_CLIENTEDGE);
    // The height of 60 includes the dropped list; closed, the combo box is only as high as its
    // field.
    d.Add(DialogTemplate::Combo, kCombo, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 12, 87, 125, 60);
    d.Add(DialogTemplate::ListBox, kList, LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, 5, 110, 140, 60, L"",
          WS_EX_CLIENTEDGE);
    d.Add(DialogTemplate::Button, kPrint, BS_AUTOCHECKBOX | WS_TABSTOP, 5, 176, 70, 12, L"打印边框");
    d.Add(DialogTemplate::Button, kBorder, BS_AUTOCHECKBOX, 5, 190, 70, 12, L"背景透明");
    d.Add(DialogTemplate::Button, kMixed, BS_AUTO3STATE, 5, 204, 70, 12, L"三态");
    // WS_GROUP starts the radio group here; kDynamic lacks it and so belongs to the same group,
    // and clicking one clears the other.
    d.Add(DialogTemplate::Button, kStatic, BS_AUTORADIOBUTTON | WS_GROUP, 80, 176, 65, 12, L"1 静态数据");
    d.Add(DialogTemplate::Button, kDynamic, BS_AUTORADIOBUTTON, 80, 190, 65, 12, L"2 动态表格");
    d.Add(DialogTemplate::Combo, kSimple, CBS_SIMPLE | WS_VSCROLL, 5, 218, 140, 28);
    d.Add(WC_LISTVIEWW, kListView, LVS_REPORT | WS_TABSTOP, 155, 5, 150, 70, L"", WS_EX_CLIENTEDGE);
    d.Add(WC_TREEVIEWW, kTree, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 310, 5, 115, 70, L"", WS_EX_CLIENTEDGE);
    d.Add(DATETIMEPICK_CLASSW, kDate, 0, 155, 82, 100, 14, L"", WS_EX_CLIENTEDGE);
    d.Add(WC_IPADDRESSW, kAddress, 0, 262, 82, 80, 14, L"", WS_EX_CLIENTEDGE);
    d.Add(TRACKBAR_CLASSW, kTrack, TBS_HORZ | TBS_AUTOTICKS, 155, 102, 150, 22);
    d.Add(DialogTemplate::ScrollBar, kBar, SBS_HORZ, 310, 104, 115, 11);
    // Without these CCS styles the toolbar would size itself and move to the top edge of the
    // dialog.
    d.Add(TOOLBARCLASSNAMEW, kTools, CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER, 310, 120, 115, 18);
    d.Add(WC_HEADERW, kHeader, HDS_BUTTONS | HDS_HORZ, 155, 128, 150, 12);
    d.Add(WC_TABCONTROLW, kTabs, 0, 155, 146, 270, 78);
    d.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 300, 230, 60, 15, L"确定");
    d.Add(DialogTemplate::Button, IDCANCEL, WS_TABSTOP, 365, 230, 60, 15, L"取消");
    return d;
}

// TRUE for WM_INITDIALOG lets the dialog manager set the first focus; 0 for the rest leaves them
// to default handling. No button closes the dialog, Shoot destroys it.
INT_PTR CALLBACK Proc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

void Fill(HWND dialog)
{
    HWND combo = ::GetDlgItem(dialog, kCombo);
    for (const wchar_t* text : {L"1 左", L"2 中", L"3 右"})
        ::SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)text);
    ::SendMessageW(combo, CB_SETCURSEL, 1, 0);
    HWND simple = ::GetDlgItem(dialog, kSimple);
    for (const wchar_t* text : {L"宋体", L"黑体"})
        ::SendMessageW(simple, CB_ADDSTRING, 0, (LPARAM)text);
    ::SendMessageW(simple, CB_SETCURSEL, 0, 0);
    HWND list = ::GetDlgItem(dialog, kList);
    // Twelve strings are more than the list can show in 60 units, so it needs its scroll bar.
    // LB_ADDSTRING is sent, so the temporary string lives until the call returns.
    for (int i = 1; i <= 12; ++i)
        ::SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)(L"记录 " + std::to_wstring(i)).c_str());
    ::SendMessageW(list, LB_SETCURSEL, 2, 0);
    ::CheckDlgButton(dialog, kPrint, BST_CHECKED);
    ::CheckDlgButton(dialog, kMixed, BST_INDETERMINATE);
    ::CheckDlgButton(dialog, kDynamic, BST_CHECKED);
    HWND view = ::GetDlgItem(dialog, kListView);
    const wchar_t* columns[] = {L"ID", L"名称", L"类型"};
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNW column = {};
        column.mask = LVCF_WIDTH | LVCF_TEXT;
        column.cx = 70;
        column.pszText = const_cast<wchar_t*>(columns[i]);
        ::SendMessageW(view, LVM_INSERTCOLUMNW, i, (LPARAM)&column);
    }
    for (int i = 0; i < 3; ++i) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        std::wstring text = L"文本框_" + std::to_wstring(i + 1);
        item.pszText = const_cast<wchar_t*>(text.c_str());
        ::SendMessageW(view, LVM_INSERTITEMW, 0, (LPARAM)&item);
    }
    HWND tree = ::GetDlgItem(dialog, kTree);
    // hParent is still zero from the initialisation, which makes the first item a root. The same
    // structure then inserts the child under it; the expansion comes last because an item without
    // children has nothing to open.
    TVINSERTSTRUCTW insert = {};
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(L"控件属性");
    HTREEITEM root = (HTREEITEM)::SendMessageW(tree, TVM_INSERTITEMW, 0, (LPARAM)&insert);
    insert.hParent = root;
    insert.item.pszText = const_cast<wchar_t*>(L"排版属性");
    ::SendMessageW(tree, TVM_INSERTITEMW, 0, (LPARAM)&insert);
    ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, (LPARAM)root);
    ::SendDlgItemMessageW(dialog, kAddress, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 0, 10));
    ::SendDlgItemMessageW(dialog, kTrack, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    ::SendDlgItemMessageW(dialog, kTrack, TBM_SETPOS, TRUE, 4);
    ::SendDlgItemMessageW(dialog, kBar, SBM_SETRANGE, 0, 100);
    ::SendDlgItemMessageW(dialog, kBar, SBM_SETPOS, 30, TRUE);
    HWND tools = ::GetDlgItem(dialog, kTools);
    ::SendMessageW(tools, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // One entry for each look: enabled, separator, checked, disabled (state 0). The count 4 in
    // TB_ADDBUTTONSW must match this array, and TB_BUTTONSTRUCTSIZE has to be sent before it.
    TBBUTTON buttons[] = {{I_IMAGENONE, 1, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
                          {0, 0, TBSTATE_ENABLED, BTNS_SEP, {}, 0, 0},
                          {I_IMAGENONE, 2, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK, {}, 0, 0},
                          {I_IMAGENONE, 3, 0, BTNS_BUTTON, {}, 0, 0}};
    ::SendMessageW(tools, TB_ADDBUTTONSW, 4, (LPARAM)buttons);
    ::SendMessageW(tools, TB_SETBUTTONSIZE, 0, MAKELPARAM(24, 24));
    HWND header = ::GetDlgItem(dialog, kHeader);
    for (int i = 0; i < 3; ++i) {
        HDITEMW item = {};
        item.mask = HDI_WIDTH | HDI_TEXT;
        item.cxy = 70;
        item.pszText = const_cast<wchar_t*>(columns[i]);
        ::SendMessageW(header, HDM_INSERTITEMW, i, (LPARAM)&item);
    }
    HWND tabs = ::GetDlgItem(dialog, kTabs);
    const wchar_t* pages[] = {L"常规", L"数据", L"打印"};
    for (int i = 0; i < 3; ++i) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(pages[i]);
        ::SendMessageW(tabs, TCM_INSERTITEMW, i, (LPARAM)&item);
    }
    ::SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
}

// Shows the dialog at a corner of the screen, lights one button and focuses
// one edit, and saves it.
void Shoot(const char* name, bool skinned)
{
    // The skin must be there before the dialog is created, since the dialog is expected to be
    // known to it right after creation.
    if (skinned)
        CFlatSkin::GetInstance()->Install((DWORD)-1, 1);
    DialogTemplate dialogTemplate = EveryKind();
    HWND dialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(NULL), dialogTemplate.Get(), NULL, &Proc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CFlatSkin::FindDialog(dialog) != nullptr, skinned);
    Fill(dialog);
    const int x = 40, y = 40;
    ::SetWindowPos(dialog, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetActiveWindow(dialog);
    ::SetFocus(::GetDlgItem(dialog, kName));
    ::RedrawWindow(dialog, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Read after the move, in screen coordinates as SetCursorPos wants them: edges 300 and 380 put
    // the pointer at 340.
    RECT button;
    ::GetWindowRect(::GetDlgItem(dialog, IDCANCEL), &button);
    ::SetCursorPos((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    // Handles the pending mouse and paint messages before the pixels are read below.
    CPropertyTreeHost::Pump();
    ::GdiFlush();
    // Every control that carries a text shows it: ink in its client area.
    for (int id : std::initializer_list<int>{ kName, kCount, kReadOnly, kDisabled, kPrint, kBorder, kMixed, kStatic, kDynamic, IDOK, IDCANCEL })
        EXPECT_GT(ControlInk(::GetDlgItem(dialog, id)), 10) << name << ": control " << id << " shows no text";
    // The error is kept until the window and the skin are cleaned up, and is only printed; a
    // missing picture does not fail the test.
    std::string error = screen_capture::SaveWindow(name, dialog, 4);
    ::DestroyWindow(dialog);
    if (skinned)
        CFlatSkin::GetInstance()->Uninstall((DWORD)-1);
    if (!error.empty())   // the picture is for a person to compare
        std::printf("no screenshot: %s\n", error.c_str());
}

TEST(FlatSkinScreenshotWindowTest, EveryControlShowsItsTextSkinnedAndUnskinned)
{
    if (!CPropertyTreeHost::UseScreenDesktop())
        GTEST_SKIP() << "earlier tests of this program ran off the screen; run this test alone (as ctest does)";
    ::LoadLibraryW(L"riched20.dll");
    // The template names common control classes such as the list view and the date picker; an
    // unregistered class would make the creation of the dialog fail.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), 0xFFFF};
    ::InitCommonControlsEx(&icc);
    Shoot("flat-skin-dialog", true);
    Shoot("flat-skin-dialog-unskinned", false);
}

} // namespace
