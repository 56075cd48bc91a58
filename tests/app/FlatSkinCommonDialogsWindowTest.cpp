// The skin over dialogs it did not make: the system's message box and its
// file, font and colour dialogs are skinned and still answer as they should,
// and the property tree's in-place editors work inside a skinned dialog.
// The modal dialogs are driven from a timer of the test that ticks inside
// their own message loops.
#include "FlatSkinFixture.h"
#include "CFlatSkinButtonPainters.h"
#include "CFlatSkinFieldPainters.h"
#include "CColorDialog.h"
#include "CFileDialog.h"
#include "CFontDialog.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "CGridCtrl.h"
#include "UserInput.h"

#include <string>

namespace {

// Runs once the active window is a skinned dialog that shows the given
// control: the check looks at the dialog, the action answers it.
struct ModalDriver {
    // A timer callback gets no pointer to its driver, so Tick finds it here; one driver can be
    // current at a time.
    static ModalDriver* s_current;
    int controlId = IDOK;
    std::function<void(HWND dialog)> check;
    std::function<void(HWND dialog)> action;
    // Goes to 1 when the box is handled, and also on a timeout, where ADD_FAILURE is what marks
    // the test as failed.
    int runs = 0;
    UINT_PTR timer = 0;

    ULONGLONG deadline = 0;

    // Must be constructed before the modal call, which blocks the test until the box is answered.
    explicit ModalDriver(int id) : controlId(id)
    {
        s_current = this;
        deadline = ::GetTickCount64() + 15000;
        // A timer without a window is dispatched by whichever message loop runs on this thread, so
        // it also ticks inside the system dialogs' loops.
        timer = ::SetTimer(NULL, 0, 100, &Tick);
    }
    ~ModalDriver()
    {
        ::KillTimer(NULL, timer);
        s_current = nullptr;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        ModalDriver* self = s_current;
        HWND dialog = ::GetActiveWindow();
        if (self == nullptr || self->runs > 0)
            return;
        // While no dialog is active, or it isn't skinned yet, or it lacks the control, the tick
        // does nothing and the next one, about 100 ms later, looks again.
        if (dialog == NULL || CFlatSkin::FindDialog(dialog) == nullptr || ::GetDlgItem(dialog, self->controlId) == NULL) {
            // A box that never comes fails the test instead of hanging it.
            if (::GetTickCount64() > self->deadline) {
                ++self->runs;
                ADD_FAILURE() << "no skinned box with control " << self->controlId << " within 15 s";
                // Asks the box in the way to close, so that the blocked modal call can return.
                if (dialog != NULL)
                    ::PostMessageW(dialog, WM_CLOSE, 0, 0);
            }
            return;
        }
        // Counted before the callbacks, because they may pump messages and a nested tick would
        // otherwise answer the box twice.
        ++self->runs;
        if (self->check)
            self->check(dialog);
        // Unlike check, action is called without a test for emptiness, so every driver needs one
        // before its dialog opens.
        self->action(dialog);
    }
    // A click on the box's button where it shows, posted for the box's own
    // loop to run.
    static void Press(HWND dialog, int id)
    {
        HWND button = ::GetDlgItem(dialog, id);
        user_input::ClickAtScreen(user_input::ScreenPoint(button), false, false, button);
    }
};
ModalDriver* ModalDriver::s_current = nullptr;

// The first descendant of a window with the class name.
HWND FindDescendant(HWND parent, const wchar_t* className)
{
    // Searches depth first: a child, then everything below it, then its next sibling. The parent
    // itself isn't compared, and class names match without regard to case.
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        if (_wcsicmp(name, className) == 0)
            return child;
        if (HWND inner = FindDescendant(child, className))
            return inner;
    }
    return NULL;
}

using FlatSkinCommonDialogsWindowTest = FlatSkinFixture;

TEST_F(FlatSkinCommonDialogsWindowTest, TheMessageBoxIsSkinnedAndAnswers)
{
    // Runs the box once per button, so that a fixed answer can't pass: the Yes run must return
    // IDYES and the No run IDNO.
    for (int answer : {IDYES, IDNO}) {
        ModalDriver driver(answer);
        bool skinned = false;
        driver.check = [&](HWND box) { skinned = Has<CFlatButtonPainter>(::GetDlgItem(box, answer)); };
        driver.action = [&](HWND box) {
            // The mouse is put on the button before the press, to show that hot tracking works
            // inside the system's own message loop.
            MoveMouseTo(::GetDlgItem(box, answer));
            skinned = skinned && CFlatSkin::GetHotWindow() == ::GetDlgItem(box, answer);
            ModalDriver::Press(box, answer);
        };
        EXPECT_EQ(::MessageBoxW(NULL, L"此操作将删除保存的数据,继续吗?", L"Vellary", MB_YESNO | MB_ICONQUESTION),
                  answer);
        EXPECT_EQ(driver.runs, 1);
        EXPECT_TRUE(skinned);
        // The button was hot when the box closed, so this checks that the skin's timer doesn't
        // outlast it.
        EXPECT_EQ(Skin().m_timerId, 0u);
        ParkMouse();
    }
}

TEST_F(FlatSkinCommonDialogsWindowTest, TheFileDialogIsSkinnedAndOpensTheTypedFile)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    // The process id keeps test programs running at the same time out of each other's folder.
    std::wstring dir = std::wstring(folder) + L"vellary-skin-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(dir.c_str(), NULL);
    std::wstring file = dir + L"\\标签.vly";
    // The file only has to exist under the name typed later; CREATE_ALWAYS also accepts one left
    // by an earlier run.
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ::CloseHandle(h);

    // The name field may be either control, so both callbacks try the combo box first and fall
    // back to the edit.
    const int kFileNameCombo = 0x47C, kFileNameEdit = 0x480;
    ModalDriver driver(IDOK);
    bool buttonSkinned = false, listSkinned = false, nameSkinned = false;
    driver.check = [&](HWND dialog) {
        buttonSkinned = Has<CFlatButtonPainter>(::GetDlgItem(dialog, IDOK));
        // The file list may lie several windows deep, so it is found by class and not by a control
        // id.
        HWND list = FindDescendant(dialog, L"SysListView32");
        listSkinned = list != NULL && PainterOf(list) != nullptr;
        HWND name = ::GetDlgItem(dialog, kFileNameCombo);
        // An extended combo box: its inner combo box is skinned.
        HWND inner = name != NULL ? FindDescendant(name, L"ComboBox") : NULL;
        nameSkinned = inner != NULL ? Has<CFlatComboPainter>(inner) : PainterOf(::GetDlgItem(dialog, kFileNameEdit)) != nullptr;
    };
    driver.action = [&](HWND dialog) {
        HWND name = ::GetDlgItem(dialog, kFileNameCombo);
        if (name == NULL)
            name = ::GetDlgItem(dialog, kFileNameEdit);
        ::SetWindowTextW(name, L"标签.vly");
        ModalDriver::Press(dialog, IDOK);
    };
    CFileDialog dialog(TRUE, "vly", NULL, 0, "Vellary 文件(*.vly)|*.vly||");
    std::wstring initial = dir;
    // The structure stores just the pointer, so initial has to live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = initial.c_str();
    INT_PTR result = dialog.DoModal();
    ::DeleteFileW(file.c_str());
    ::RemoveDirectoryW(dir.c_str());
    // A failed ASSERT leaves the test at once, so the file and then its folder, which must be
    // empty to go, are removed above it.
    ASSERT_EQ(driver.runs, 1);
    EXPECT_TRUE(buttonSkinned);
    EXPECT_TRUE(listSkinned);
    EXPECT_TRUE(nameSkinned);
    EXPECT_EQ(result, IDOK);
    // The name was typed without a folder and comes back the same way.
    EXPECT_EQ(dialog.GetFileName(), "标签.vly");
}

TEST_F(FlatSkinCommonDialogsWindowTest, TheFontDialogIsSkinnedAndGivesTheChosenFont)
{
    ModalDriver driver(IDOK);
    bool skinned = false;
    driver.check = [&](HWND dialog) {
        // The first edit in the dialog stands for its fields; it may sit inside a combo box, hence
        // the search through all descendants.
        HWND edit = FindDescendant(dialog, L"Edit");
        skinned = Has<CFlatButtonPainter>(::GetDlgItem(dialog, IDOK)) && edit != NULL && PainterOf(edit) != nullptr;
    };
    driver.action = [](HWND dialog) { ModalDriver::Press(dialog, IDOK); };
    LOGFONTA initial = {};
    // A negative height asks for a character height of 16 pixels, not a cell height.
    initial.lfHeight = -16;
    lstrcpyA(initial.lfFaceName, "宋体");
    CFontDialog dialog(&initial, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(driver.runs, 1);
    EXPECT_TRUE(skinned);
    // Asks for some face name and not for the initial one, so the result doesn't hang on that font
    // being chosen.
    EXPECT_FALSE(dialog.GetFaceName().IsEmpty());
}

TEST_F(FlatSkinCommonDialogsWindowTest, TheColourDialogIsSkinnedAndGivesTheColour)
{
    ModalDriver driver(IDOK);
    bool skinned = false;
    driver.check = [&](HWND dialog) { skinned = Has<CFlatButtonPainter>(::GetDlgItem(dialog, IDOK)); };
    driver.action = [](HWND dialog) { ModalDriver::Press(dialog, IDOK); };
    // OK is pressed without touching the colour, so the dialog must give back exactly the one it
    // was opened with.
    CColorDialog dialog(RGB(200, 0, 0), CC_FULLOPEN);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(driver.runs, 1);
    EXPECT_TRUE(skinned);
    EXPECT_EQ(dialog.GetColor(), RGB(200, 0, 0));
}

// A dialog that holds a property tree, as a plug-in's import dialog does.
class CTreeDialog : public CWnd {
public:
    COptionTree tree;
    // Labels of the committed rows, in the order of their notifications.
    std::vector<CString> commits;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == (UINT)OT_NOTIFY_VALUE_COMMITTED) {
            // The larger structure may be read only after the code has shown that this is the
            // tree's commit notification.
            auto* note = reinterpret_cast<const NMOPTIONTREE*>(lParam);
            commits.push_back(note->row->GetLabel());
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

TEST_F(FlatSkinCommonDialogsWindowTest, ThePropertyTreesEditorsWorkInASkinnedDialog)
{
    DialogTemplate dialog(L"导入", 260, 200);
    dialog.Add(DialogTemplate::Button, IDOK, WS_TABSTOP, 200, 180, 50, 14, L"确定");
    HWND hDlg = Open(dialog);
    CTreeDialog host;
    // Subclassing routes the raw dialog's messages through host, so its OnNotify sees the tree's
    // notifications.
    ASSERT_TRUE(host.SubclassWindow(hDlg));
    ASSERT_TRUE(host.tree.Create(WS_VISIBLE, CRect(5, 5, 300, 260), &host, 25, 102));
    host.tree.SetNotifyTarget(TRUE, &host);
    COptionTreeRow* page = host.tree.AppendNewRow<COptionTreeRow>(NULL, "字段", "字段");
    auto* name = host.tree.AppendNewRow<COptionTreeEditRow>(page, "名称", "名称");
    ASSERT_TRUE(name->CreateEditRow(0, 0));
    name->SetWindowText("旧");
    auto* kind = host.tree.AppendNewRow<COptionTreeComboRow>(page, "数据来源", "数据来源");
    ASSERT_TRUE(kind->CreateComboRow(0));
    kind->AddString("1 静态数据");
    kind->AddString("2 动态表格");
    // Starts on the first entry, so that one press of the down key later gives the second.
    kind->SetCurSel(0);
    host.tree.ExpandAll();
    // The editors live inside the tree, below the dialog's own children:
    // skinned here as the dialog's controls are.
    Skin().SubclassControl(name->m_hWnd, NULL);
    // The hot window check further down depends on this editor being skinned, so a failure stops
    // the test here.
    ASSERT_TRUE(Skin().SubclassControl(kind->m_hWnd, NULL));
    Settle();

    HWND area = host.tree.GetRowArea()->m_hWnd;
    // Clicks the middle of the row's value or label cell; a cell from 100 to 200 is hit at 150. A
    // failed ASSERT in here leaves the lambda, not the test.
    auto click = [&](COptionTreeRow* row, bool onValue) {
        RECT label, value;
        ASSERT_TRUE(host.tree.GetRowCells(row, NULL, &label, &value));
        const RECT& cell = onValue ? value : label;
        EXPECT_TRUE(user_input::ClickClient(area, POINT{ (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2 }));
        Settle();
    };
    // Edit: click, type, Enter.
    click(name, true);
    ASSERT_EQ(::GetFocus(), name->m_hWnd);
    ::SendMessageW(name->m_hWnd, EM_SETSEL, 0, -1);
    // The old text is all selected, so the typing replaces it.
    CPropertyTreeHost::Type(L"新名称");
    CPropertyTreeHost::Key(VK_RETURN);
    EXPECT_EQ(CPropertyTreeHost::TextOf(name->m_hWnd), "新名称");
    // Drop-down list: click, choose, leave the row.
    click(kind, true);
    ASSERT_EQ(::GetFocus(), kind->m_hWnd);
    // With the list closed, the down key changes the selection in the box itself.
    kind->ShowDropDown(FALSE);
    MoveMouseTo(kind->m_hWnd);
    EXPECT_EQ(CFlatSkin::GetHotWindow(), kind->m_hWnd);
    CPropertyTreeHost::Key(VK_DOWN);
    // Clicking another row's label takes the focus from the combo box, which commits its value
    // without Enter.
    click(name, false);
    EXPECT_EQ(CPropertyTreeHost::TextOf(kind->m_hWnd), "2 动态表格");
    // Exactly one commit per edit: the first from Enter, the second from leaving the row.
    ASSERT_EQ(host.commits.size(), 2u);
    EXPECT_EQ(host.commits[0], "名称");
    EXPECT_EQ(host.commits[1], "数据来源");
    EXPECT_TRUE(Has<CFlatButtonPainter>(::GetDlgItem(hDlg, IDOK)));
    host.tree.DestroyWindow();
    EXPECT_EQ(PainterOf(kind->m_hWnd), nullptr);
    // Releases the dialog's window before host, a local object, goes out of scope.
    host.UnsubclassWindow();
}

TEST_F(FlatSkinCommonDialogsWindowTest, TheGridsInPlaceEditorWorksInASkinnedDialog)
{
    // In dialog mode, as the program runs the skin, and in control mode, in
    // which every child window is offered to the skin as it is created.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        DialogTemplate dialog(L"数据规则", 260, 160);
        dialog.Add(DialogTemplate::Button, IDOK, WS_TABSTOP, 200, 140, 50, 14, L"确定");
        HWND hDlg = Open(dialog);
        // Installed before the grid exists, so that in mode 0 both the grid and its later editor
        // are created under the mode being tested.
        Skin().Install((DWORD)-1, mode);
        CWnd host;
        ASSERT_TRUE(host.SubclassWindow(hDlg));
        CGridCtrl grid;
        ASSERT_TRUE(grid.Create(CRect(5, 5, 320, 200), &host, 101));
        grid.SetRowCount(4);
        grid.SetColumnCount(3);
        // The first row and column are fixed, which leaves cell (2, 2) among the ordinary cells
        // that can be edited.
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetItemText(2, 2, "旧");
        Settle();
        RECT cell = {};
        grid.GetCellRect(2, 2, &cell);
        ASSERT_TRUE(user_input::ClickClient(grid.m_hWnd, POINT{ (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2 }));
        // F2 goes to the window with the focus, so the click must have given it to the grid.
        ASSERT_EQ(grid.m_hWnd, ::GetFocus());
        ASSERT_TRUE(user_input::PressKey(VK_F2));
        CWnd* editor = grid.GetInPlaceEdit();
        ASSERT_NE(editor, nullptr);
        // The handle is kept because the editor closes on Enter, yet the skin is asked about it
        // afterwards.
        HWND edit = editor->m_hWnd;
        MoveMouseTo(edit);
        ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        CPropertyTreeHost::Type(L"新值");
        CPropertyTreeHost::Key(VK_RETURN);
        EXPECT_EQ(grid.GetItemText(2, 2), "新值");
        // Enter must end the editing as well as store the text, and the skin must have let go of
        // the closed editor.
        EXPECT_EQ(grid.GetInPlaceEdit(), nullptr);
        EXPECT_EQ(PainterOf(edit), nullptr);
        EXPECT_TRUE(Has<CFlatButtonPainter>(::GetDlgItem(hDlg, IDOK)));
        grid.DestroyWindow();
        host.UnsubclassWindow();
        // Puts dialog mode back, since the second pass leaves the skin in control mode.
        Skin().Install((DWORD)-1, 1);
        ::DestroyWindow(hDlg);
        ParkMouse();
    }
}

} // namespace
