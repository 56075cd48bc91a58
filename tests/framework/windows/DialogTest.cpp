// CDialog on real dialog windows: DoModal's own loop (result, disabled owner,
// the PreTranslateMessage chain, IsDialogMessage), templates from the
// current resource module, and dialog data exchange both ways with its
// validation.
#include "AfxMessageBox.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CResourceScope.h"
#include "CWaitCursor.h"

#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <functional>
#include <string>

namespace {

// Runs real dialog windows from templates built in memory or loaded from a module, with no user
// present. A scripted dialog fills its controls in OnInitDialog and posts itself a message; the
// handler then runs the test's step inside the modal loop, where it can inspect controls, type
// values and end the dialog. DoModal's result and the member values are checked after it returns.
// A timer ends a dialog that its step failed to close, and a message box hook replaces the real
// box so that validation cannot block the run.
const UINT WM_TEST_STEP = WM_APP + 10;
const UINT_PTR kSafetyTimer = 99;     // ends a dialog that a failing test left open

const WORD IDC_NAME = 101;
const WORD IDC_COUNT = 102;
const WORD IDC_PRICE = 103;
const WORD IDC_CHECK = 104;
const WORD IDC_COMBO = 105;
// The three radio ids must stay consecutive, because CheckRadioButton is given the first and last
// as a range.
const WORD IDC_RADIO1 = 106;
const WORD IDC_RADIO2 = 107;
const WORD IDC_RADIO3 = 108;
const WORD IDC_AMOUNT = 109;

// An edit control that notes the keys offered to it before dispatch.
class CKeyEdit : public CEdit {
public:
    // Null means no logging. A test points it at the dialog's own log, so that both record into
    // one string in the order of the calls.
    std::string* log = nullptr;
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && log != nullptr)
            *log += "edit-key\n";
        // The key is only noted and then passed on, so the dialog still gets its turn after the
        // control.
        return CEdit::PreTranslateMessage(msg);
    }
};

// A dialog driven by the test: after OnInitDialog it runs `step` once from
// a posted message, inside the modal loop.
class CScriptedDialog : public CDialog {
public:
    // Id 0 is for tests that supply a template in memory; another id names a template in the
    // current resource module.
    explicit CScriptedDialog(UINT id = 0) : CDialog(id) {}

    // May stay empty; OnStep then does nothing.
    std::function<void(CScriptedDialog&)> step;
    // Ends the dialog with 5 from OnInitDialog instead of posting the step.
    bool endInInit = false;
    std::string log;
    CKeyEdit m_edit;

    // These starting values are what the data test expects to see in the controls. m_radio counts
    // from zero, so 1 is the second button.
    CString m_name = "标签";
    int m_count = 12;
    UINT m_size = 30;
    double m_price = 2.5;
    int m_check = 1;
    int m_radio = 1;
    CString m_font = "黑体";
    // Off for templates that lack the number, check, combo and radio controls, so that the
    // exchange stops after the name field.
    bool exchangeData = false;

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            log += "dialog-key\n";
        return CDialog::PreTranslateMessage(msg);
    }

protected:
    BOOL OnInitDialog() override
    {
        // The combo is filled before the base call, because that call exchanges the data and
        // m_font can only be selected from strings already in the list.
        if (exchangeData) {
            HWND combo = ::GetDlgItem(m_hWnd, IDC_COMBO);
            for (const char* font : { "宋体", "黑体", "楷体" })
                ::SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)CString(font).ToWide().c_str());
        }
        CDialog::OnInitDialog();
        SetTimer(kSafetyTimer, 10000, NULL);
        // Posting the step, not calling it, delays it until the modal loop dispatches messages.
        // Ending here covers a dialog that is over before that loop begins.
        if (endInInit)
            EndDialog(5);
        else
            PostMessage(WM_TEST_STEP);
        // TRUE leaves the initial focus to the dialog manager.
        return TRUE;
    }

    // Runs in both directions: values to controls when the dialog opens, controls to values on OK.
    // The order matters, since a failing field stops the exchange and the fields before it have
    // already been stored.
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Lets the same class run on a template without this field, such as the system's Find
        // dialog.
        if (GetDlgItem(IDC_NAME) != NULL) {
            DDX_Control(pDX, IDC_NAME, m_edit);
            DDX_Text(pDX, IDC_NAME, m_name);
        }
        if (!exchangeData)
            return;
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDX_Text(pDX, IDC_AMOUNT, m_size);
        DDX_Text(pDX, IDC_PRICE, m_price);
        DDX_Check(pDX, IDC_CHECK, m_check);
        DDX_CBString(pDX, IDC_COMBO, m_font);
        // Only the first button of the group is named; the group's extent comes from the WS_GROUP
        // styles in the template.
        DDX_Radio(pDX, IDC_RADIO1, m_radio);
    }

    afx_msg LRESULT OnStep(WPARAM, LPARAM)
    {
        // Calling an empty std::function would throw.
        if (step)
            step(*this);
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR id)
    {
        // The result -2 is expected by no test, so a dialog that hangs shows up as a failed
        // comparison after ten seconds.
        if (id == kSafetyTimer)
            EndDialog(-2);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedDialog, CDialog)
    ON_MESSAGE(WM_TEST_STEP, OnStep)
    ON_WM_TIMER()
END_MESSAGE_MAP()

DialogTemplate EditTemplate()
{
    DialogTemplate t(L"测试对话框");
    // Controls are reached by Tab in the order they are added. The edit field comes first and OK
    // next, which the modeless test relies on.
    t.Add(DialogTemplate::Edit, IDC_NAME, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 100, 14);
    t.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 40, 50, 14, L"确定");
    t.Add(DialogTemplate::Button, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 70, 40, 50, 14, L"取消");
    return t;
}

DialogTemplate DataTemplate()
{
    DialogTemplate t(L"数据", 220, 160);
    t.Add(DialogTemplate::Edit, IDC_NAME, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 100, 14);
    t.Add(DialogTemplate::Edit, IDC_COUNT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 28, 100, 14);
    t.Add(DialogTemplate::Edit, IDC_AMOUNT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 120, 28, 60, 14);
    t.Add(DialogTemplate::Edit, IDC_PRICE, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 46, 100, 14);
    t.Add(DialogTemplate::Button, IDC_CHECK, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 64, 100, 12, L"打包");
    // A drop-down list takes no typed text, so a value must match one of its strings. The height
    // includes the opened list.
    t.Add(DialogTemplate::Combo, IDC_COMBO, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 80, 100, 80);
    // WS_GROUP here and on the OK button below encloses exactly the three radio buttons, so
    // choosing one clears the other two.
    t.Add(DialogTemplate::Button, IDC_RADIO1, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 100, 40, 12, L"一");
    t.Add(DialogTemplate::Button, IDC_RADIO2, BS_AUTORADIOBUTTON, 60, 100, 40, 12, L"二");
    t.Add(DialogTemplate::Button, IDC_RADIO3, BS_AUTORADIOBUTTON, 110, 100, 40, 12, L"三");
    t.Add(DialogTemplate::Button, IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 10, 130, 50, 14, L"确定");
    return t;
}

CString ItemText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// Counts the boxes since a test last reset it; the text beside it is that of the latest box.
int g_boxes = 0;
CString g_boxText;
// Answers OK at once, where a real box would wait for a user.
int CountingBox(const CString& text, UINT)
{
    ++g_boxes;
    g_boxText = text;
    return IDOK;
}

class CTopWnd : public CWnd {
public:
    BOOL CreateTop()
    {
        return CreateEx(0, NULL, "主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, NULL, NULL);
    }
};

TEST(DialogTest, DoModalReturnsTheEndDialogResultWithTheOwnerDisabledMeanwhile)
{
    CTopWnd owner;
    ASSERT_TRUE(owner.CreateTop());
    DialogTemplate t = EditTemplate();

    CScriptedDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(t.Get(), &owner));
    // Starts as TRUE so that the check below fails if the step never runs.
    BOOL ownerEnabled = TRUE;
    HWND dialogWindow = NULL;
    dialog.step = [&](CScriptedDialog& self) {
        ownerEnabled = owner.IsWindowEnabled();
        dialogWindow = self.m_hWnd;
        // For an owned popup window GetParent returns the owner.
        EXPECT_EQ(::GetParent(self.m_hWnd), owner.m_hWnd);   // owned by it
        self.EndDialog(42);
    };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(dialogWindow));
    // The wrapper must also leave the permanent handle map, or a later window that reuses the
    // handle value would find this dialog.
    EXPECT_EQ(CWnd::FromHandlePermanent(dialogWindow), nullptr);

    // Ended before the loop starts (in OnInitDialog).
    CScriptedDialog early;
    early.InitModalIndirect(t.Get(), &owner);
    early.endInInit = true;
    // The 5 set in OnInitDialog must survive although the loop never had work to do, and the owner
    // must be enabled again on this path too.
    EXPECT_EQ(early.DoModal(), 5);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(DialogTest, KeysGoThroughPreTranslateMessageFromTheChildUpAndThenIsDialogMessage)
{
    DialogTemplate t = EditTemplate();
    CScriptedDialog dialog;
    dialog.InitModalIndirect(t.Get());
    // The control is subclassed by DDX_Control during OnInitDialog, so the log has to be connected
    // before DoModal.
    dialog.m_edit.log = &dialog.log;
    dialog.step = [](CScriptedDialog& self) {
        HWND edit = self.GetDlgItem(IDC_NAME)->m_hWnd;
        ::PostMessageW(edit, WM_KEYDOWN, 'A', 0);
        // Escape in a dialog is Cancel (IsDialogMessage).
        ::PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Two keys, each seen by the edit control first and the dialog second. Escape is logged by
    // both before IsDialogMessage turns it into Cancel.
    EXPECT_EQ(dialog.log, "edit-key\ndialog-key\nedit-key\ndialog-key\n");
    EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);     // the subclassed control went with the dialog
}

TEST(DialogTest, DataExchangeFillsTheControlsAndReadsThemBackOnOK)
{
    DialogTemplate t = DataTemplate();
    CScriptedDialog dialog;
    dialog.InitModalIndirect(t.Get());
    dialog.exchangeData = true;
    CString shownName, shownCount, shownSize, shownPrice;
    // The 9s and the -9 are values the controls cannot report, so a step that did not run cannot
    // pass for a correct reading.
    UINT shownCheck = 9;
    UINT shownRadio2 = 9;
    int shownFont = -9;
    dialog.step = [&](CScriptedDialog& self) {
        // Everything shown is read before the step overwrites the controls.
        shownName = ItemText(self, IDC_NAME);
        shownCount = ItemText(self, IDC_COUNT);
        shownSize = ItemText(self, IDC_AMOUNT);
        shownPrice = ItemText(self, IDC_PRICE);
        shownCheck = self.IsDlgButtonChecked(IDC_CHECK);
        shownRadio2 = self.IsDlgButtonChecked(IDC_RADIO2);
        shownFont = (int)self.GetDlgItem(IDC_COMBO)->SendMessage(CB_GETCURSEL);

        self.SetDlgItemText(IDC_NAME, "条码");
        // Blanks around a number are accepted and the sign is kept.
        self.SetDlgItemText(IDC_COUNT, " -7 ");
        // Above the largest int, 2147483647, but within the range of a UINT, so this fails if the
        // text is read as signed.
        self.SetDlgItemText(IDC_AMOUNT, "4000000000");
        self.SetDlgItemText(IDC_PRICE, "0.125");
        self.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
        self.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO3);
        // Index 2 is the third string added in OnInitDialog.
        self.GetDlgItem(IDC_COMBO)->SendMessage(CB_SETCURSEL, 2);
        // Sent, not posted, so the values are read back and the dialog ended before the step
        // returns.
        self.SendMessage(WM_COMMAND, IDOK);       // the OK button
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shownName, "标签");
    EXPECT_EQ(shownCount, "12");
    EXPECT_EQ(shownSize, "30");
    EXPECT_EQ(shownPrice, "2.5");
    EXPECT_EQ(shownCheck, (UINT)BST_CHECKED);
    EXPECT_EQ(shownRadio2, (UINT)BST_CHECKED);
    EXPECT_EQ(shownFont, 1);

    EXPECT_EQ(dialog.m_name, "条码");
    EXPECT_EQ(dialog.m_count, -7);
    EXPECT_EQ(dialog.m_size, 4000000000u);
    // 0.125 is a power of two, so the stored double is exact.
    EXPECT_DOUBLE_EQ(dialog.m_price, 0.125);
    EXPECT_EQ(dialog.m_check, 0);
    // The third button, counted from zero.
    EXPECT_EQ(dialog.m_radio, 2);
    EXPECT_EQ(dialog.m_font, "楷体");
}

TEST(DialogTest, InvalidNumberKeepsTheDialogOpenAndPointsAtTheField)
{
    struct Case {
        WORD id;
        const char* text;
        const char* message;
    };
    // The cases cover trailing characters, empty text, a value too large for an int, a minus sign
    // in an unsigned field and a second decimal point.
    const Case cases[] = {
        { IDC_COUNT, "12x", "请输入一个整数。" },
        { IDC_COUNT, "", "请输入一个整数。" },
        { IDC_COUNT, "99999999999", "请输入一个整数。" },
        { IDC_AMOUNT, "-1", "请输入一个正整数。" },
        { IDC_PRICE, "1.2.3", "请输入一个数字。" },
        { IDC_PRICE, "１", "请输入一个数字。" },      // a full-width digit is not a number
    };
    DialogTemplate t = DataTemplate();
    // The previous hook is kept and put back after the loop, so that later tests do not inherit
    // this one.
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&CountingBox);
    for (const Case& c : cases) {
        CScriptedDialog dialog;
        dialog.InitModalIndirect(t.Get());
        dialog.exchangeData = true;
        bool stillOpen = false;
        bool focusOnField = false;
        dialog.step = [&](CScriptedDialog& self) {
            self.SetDlgItemText(IDC_NAME, "改了");
            self.SetDlgItemText(c.id, c.text);
            // Validation fails inside this call, which shows the box through the hook and returns
            // with the dialog still open.
            self.OnOK();
            stillOpen = ::IsWindowVisible(self.m_hWnd) != FALSE;
            // The focus must be read here, while the control still exists.
            focusOnField = ::GetFocus() == self.GetDlgItem(c.id)->m_hWnd;
            // OnOK has not closed the dialog, so the step does. 7 differs from IDOK and shows that
            // OK never took effect.
            self.EndDialog(7);
        };
        g_boxes = 0;
        EXPECT_EQ(dialog.DoModal(), 7) << c.text;
        // Exactly one box, because the exchange stops at the first bad field.
        EXPECT_EQ(g_boxes, 1) << c.text;
        EXPECT_EQ(g_boxText, c.message) << c.text;
        EXPECT_TRUE(stillOpen) << c.text;
        EXPECT_TRUE(focusOnField) << c.text;
        // The fields before the failing one were exchanged; it kept its value.
        EXPECT_EQ(dialog.m_name, "改了") << c.text;
        // 12 holds for every case: the count field either fails and stores nothing, or still shows
        // the 12 it was filled with.
        EXPECT_EQ(dialog.m_count, 12) << c.text;
    }
    AfxSetMessageBoxHook(previous);
}

TEST(DialogTest, TemplatesComeFromTheCurrentResourceModule)
{
    // comdlg32 holds the system's Find dialog template; the test program
    // holds no dialog at all.
    HMODULE comdlg = ::LoadLibraryW(L"comdlg32.dll");
    ASSERT_NE(comdlg, nullptr);
    HINSTANCE program = AfxGetResourceHandle();
    EXPECT_EQ(program, ::GetModuleHandleW(NULL));
    {
        CScriptedDialog missing(FINDDLGORD);
        // With no such template in the program, DoModal reports -1 and no window or step is
        // involved.
        EXPECT_EQ(missing.DoModal(), -1);
    }
    {
        // Makes comdlg32 the current resource module until the end of the block. Scopes nest, and
        // each puts back the module that was current before it.
        CResourceScope scope(comdlg);
        EXPECT_EQ(AfxGetResourceHandle(), comdlg);
        {
            CResourceScope inner(program);
            EXPECT_EQ(AfxGetResourceHandle(), program);
        }
        EXPECT_EQ(AfxGetResourceHandle(), comdlg);
        // Created and run inside the scope, since the same id found no template in the program's
        // own module above.
        CScriptedDialog find(FINDDLGORD);
        bool hasFindField = false;
        find.step = [&](CScriptedDialog& self) {
            // edt1 is the id dlgs.h gives the text field, so finding it shows that the system's
            // template was used.
            hasFindField = self.GetDlgItem(edt1) != NULL;
            self.EndDialog(3);
        };
        EXPECT_EQ(find.DoModal(), 3);
        EXPECT_TRUE(hasFindField);
    }
    EXPECT_EQ(AfxGetResourceHandle(), program);
}

TEST(DialogTest, ModelessDialogAndWaitCursor)
{
    DialogTemplate t = EditTemplate();
    CScriptedDialog dialog;
    // CreateIndirect returns with the window made and runs no loop. The posted step and the safety
    // timer wait for a message loop, which this test never runs.
    ASSERT_TRUE(dialog.CreateIndirect(t.Get()));
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.m_hWnd), &dialog);
    EXPECT_EQ(ItemText(dialog, IDC_NAME), "标签");          // OnInitDialog exchanged the data
    // Tab moves the focus through PreTranslateMessage (IsDialogMessage).
    dialog.ShowWindow(SW_SHOW);
    ::SetFocus(dialog.GetDlgItem(IDC_NAME)->m_hWnd);
    // Built by hand and never posted, so the result comes from the PreTranslateMessage walk alone.
    MSG tab = { dialog.GetDlgItem(IDC_NAME)->m_hWnd, WM_KEYDOWN, VK_TAB, 0 };
    // TRUE means the key was consumed and must not be dispatched as well.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(dialog.m_hWnd, &tab));
    EXPECT_EQ(::GetFocus(), dialog.GetDlgItem(IDOK)->m_hWnd);

    {
        CWaitCursor wait;
        EXPECT_TRUE(CWaitCursor::IsWaiting());
        // Our windows keep the hour-glass while it lives.
        EXPECT_TRUE(dialog.SendMessage(WM_SETCURSOR, (WPARAM)dialog.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        // Checks the actual cursor, since WM_SETCURSOR would normally bring back the arrow over a
        // client area.
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(NULL, IDC_WAIT));
    }
    EXPECT_FALSE(CWaitCursor::IsWaiting());
    // A modeless dialog is destroyed directly; there is no modal loop for EndDialog to end.
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

} // namespace
