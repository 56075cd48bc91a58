// Drives the text-file plug-in's modal import dialog as a person would, with
// clicks and keys (UserInput.h), from a timer that fires inside the dialog's
// own modal loop: a step list of
// picking a file (the open-file dialog answered through the class library's
// common-dialog seam), choosing or typing a separator, choosing an item's
// field in the field tree, reading the file, previewing, OK or Cancel.
// Message boxes meanwhile are recorded (AfxMessageBox's seam).
#pragma once

#include "AfxMessageBox.h"
#include "CCommonDialog.h"
#include "CFileDialog.h"
#include "COptionTree.h"
#include "COptionTreeComboRow.h"
#include "CString.h"
#include "OstrelIds.h"
#include "PropertyTreeHost.h"
#include "UserInput.h"

#include <functional>
#include <string>
#include <vector>

namespace text_import {

struct Step {
    enum Kind { kPick, kSelect, kType, kField, kRead, kPreview, kOk, kCancel, kInspect } kind;
    std::string text;   // kPick: the path; kSelect: the display text; kType: the typed separators
    int item = 0;       // kField: the item number (from 1)
    int field = 0;      // kField: the field (from 1)
    std::function<void(HWND)> inspect;   // kInspect: looks at the open dialog
};

inline Step Pick(const CString& path) { return {Step::kPick, path.GetString()}; }
inline Step SelectSeparator(const char* display) { return {Step::kSelect, display}; }
inline Step TypeSeparator(const char* separators) { return {Step::kType, separators}; }
inline Step Field(int item, int field)
{
    Step step{Step::kField, ""};
    step.item = item;
    step.field = field;
    return step;
}
inline Step Read() { return {Step::kRead, ""}; }
inline Step Preview() { return {Step::kPreview, ""}; }
inline Step Ok() { return {Step::kOk, ""}; }
inline Step Cancel() { return {Step::kCancel, ""}; }
inline Step Inspect(std::function<void(HWND)> look)
{
    Step step{Step::kInspect, ""};
    step.inspect = look;
    return step;
}

struct State {
    std::vector<Step> steps;
    std::vector<CString> messages;   // message boxes shown while the dialog ran
    bool shown = false;              // the dialog came up
    std::string pickedPath;
    UINT_PTR timer = 0;
};
inline State& Current()
{
    static State state;
    return state;
}

inline int RecordMessage(const CString& text, UINT)
{
    Current().messages.push_back(text);
    return IDOK;
}
inline INT_PTR AnswerOpenFile(CCommonDialog& dialog, void*)
{
    CFileDialog* files = dynamic_cast<CFileDialog*>(&dialog);
    if (files == nullptr)
        return IDCANCEL;
    files->SetResultPath(Current().pickedPath.c_str());
    return IDOK;
}

inline BOOL CALLBACK FindDialog(HWND hWnd, LPARAM found)
{
    wchar_t title[32] = {};
    ::GetWindowTextW(hWnd, title, 32);
    if (::IsWindowVisible(hWnd) && CString::FromWide(title).Compare("Ostrel") == 0) {
        *reinterpret_cast<HWND*>(found) = hWnd;
        return FALSE;
    }
    return TRUE;
}
inline HWND FindImportDialog()
{
    HWND dialog = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

// The field tree: the child with the tree's id that is not the path box.
inline COptionTree* FieldTree(HWND dialog)
{
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = {};
        ::GetClassNameW(child, cls, 32);
        if (::GetDlgCtrlID(child) == IDC_TEXT_FIELD_TREE && lstrcmpiW(cls, L"Edit") != 0)
            return static_cast<COptionTree*>(CWnd::FromHandlePermanent(child));
    }
    return nullptr;
}

// A click on one of the dialog's buttons where it shows.
inline void Press(HWND dialog, int id)
{
    EXPECT_TRUE(user_input::Click(::GetDlgItem(dialog, id))) << "button " << id;
}

// A click on the item's label, F2, the field chosen with the arrow keys in
// the list that opened, Enter.
inline bool ChooseField(HWND dialog, int item, int field)
{
    COptionTree* tree = FieldTree(dialog);
    if (tree == nullptr)
        return false;
    CString prefix;
    prefix.Format("#%d \"", item);
    for (COptionTreeRow* row = tree->GetFirstRootRow(); row != nullptr; row = tree->GetNextRow(row)) {
        COptionTreeComboRow* combo = COptionTreeComboRow::FromRow(row);
        if (combo == nullptr || row->GetLabel().Find(prefix) != 0)
            continue;
        RECT label;
        if (!tree->GetRowCells(row, NULL, &label, NULL))
            return false;
        HWND area = tree->GetRowArea()->m_hWnd;
        if (!user_input::ClickClient(area, POINT{ (label.left + label.right) / 2, (label.top + label.bottom) / 2 }))
            return false;
        CPropertyTreeHost::Key(VK_F2);
        if (::GetFocus() != combo->m_hWnd)
            return false;
        CPropertyTreeHost::Key(VK_HOME);
        for (int down = 1; down < field; ++down)
            CPropertyTreeHost::Key(VK_DOWN);
        CPropertyTreeHost::Key(VK_RETURN);
        return true;
    }
    return false;
}

// A separator chosen from the combo box's list: a click on its arrow opens
// the list, a click on the entry chooses it.
inline bool ChooseSeparator(HWND combo, const CString& display)
{
    int index = static_cast<int>(::SendMessageW(combo, CB_FINDSTRINGEXACT, -1,
                                                reinterpret_cast<LPARAM>(display.ToWide().c_str())));
    if (index < 0)
        return false;
    RECT client;
    ::GetClientRect(combo, &client);
    COMBOBOXINFO info = { sizeof(info) };
    if (!::GetComboBoxInfo(combo, &info))
        return false;
    POINT arrow = { (info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2 };
    if (!user_input::ClickClient(combo, arrow))
        return false;
    if (!user_input::WaitUntil([&] { return ::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5))
        return false;
    RECT entry;
    ::SendMessageW(info.hwndList, LB_SETTOPINDEX, index, 0);
    if (::SendMessageW(info.hwndList, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry)) == LB_ERR)
        return false;
    return user_input::ClickClient(info.hwndList, POINT{ (entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2 });
}

// Separators typed over the combo box's text.
inline bool TypeSeparators(HWND combo, const CString& text)
{
    COMBOBOXINFO info = { sizeof(info) };
    if (!::GetComboBoxInfo(combo, &info) || !user_input::Click(info.hwndItem))
        return false;
    user_input::PressKey(VK_HOME);
    user_input::PressKey(VK_END, user_input::kShift);
    if (text.IsEmpty())
        return user_input::PressKey(VK_DELETE);
    return user_input::Type(text);
}

inline void Perform(HWND dialog, const Step& step)
{
    HWND combo = ::GetDlgItem(dialog, IDC_TEXT_SEPARATOR);
    switch (step.kind) {
    case Step::kPick:
        Current().pickedPath = step.text;
        AfxSetCommonDialogHook(&AnswerOpenFile);
        Press(dialog, IDC_TEXT_BROWSE);
        AfxSetCommonDialogHook(NULL);
        break;
    case Step::kSelect:
        EXPECT_TRUE(ChooseSeparator(combo, step.text.c_str())) << step.text;
        break;
    case Step::kType:
        EXPECT_TRUE(TypeSeparators(combo, step.text.c_str())) << step.text;
        break;
    case Step::kField:
        if (!ChooseField(dialog, step.item, step.field))
            Current().messages.push_back("(test) no field row for the item");
        break;
    case Step::kRead:
        Press(dialog, IDC_TEXT_READ_FILE);
        break;
    case Step::kPreview:
        Press(dialog, IDC_TEXT_PREVIEW);
        break;
    case Step::kOk:
        Press(dialog, IDOK);
        break;
    case Step::kCancel:
        Press(dialog, IDCANCEL);
        break;
    case Step::kInspect:
        step.inspect(dialog);
        break;
    }
}

inline void CALLBACK Drive(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindImportDialog();
    if (dialog == NULL)
        return;
    ::KillTimer(NULL, id);
    State& state = Current();
    state.timer = 0;
    state.shown = true;
    std::vector<Step> steps = state.steps;
    bool closed = false;
    for (const Step& step : steps) {
        Perform(dialog, step);
        closed = closed || step.kind == Step::kOk || step.kind == Step::kCancel;
    }
    // A script that forgot to close the dialog must not hang the test.
    if (!closed)
        Press(dialog, IDCANCEL);
}

// Arms the script for the next import dialog of this thread.
inline void Arm(const std::vector<Step>& steps)
{
    State& state = Current();
    state = State();
    state.steps = steps;
    AfxSetMessageBoxHook(&RecordMessage);
    state.timer = ::SetTimer(NULL, 0, 20, &Drive);
}

// Stops a script whose dialog never came up, and the message-box seam.
inline void Disarm()
{
    State& state = Current();
    if (state.timer != 0)
        ::KillTimer(NULL, state.timer);
    state.timer = 0;
    AfxSetMessageBoxHook(NULL);
}

} // namespace text_import
