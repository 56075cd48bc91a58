// Drives the text-file plug-in's modal import dialog as a person would,
// from a timer that fires inside the dialog's own modal loop: a step list of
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

inline void Command(HWND dialog, int id, int code)
{
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    CPropertyTreeHost::Pump();
}

// A click on the item's label, F2, the field chosen in the list, Enter.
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
        LPARAM at = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
        ::SendMessageW(area, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(::GetCapture() != NULL ? ::GetCapture() : area, WM_LBUTTONUP, 0, at);
        CPropertyTreeHost::Pump();
        CPropertyTreeHost::Key(VK_F2);
        if (::GetFocus() != combo->m_hWnd)
            return false;
        ::SendMessageW(combo->m_hWnd, CB_SETCURSEL, field - 1, 0);
        CPropertyTreeHost::Key(VK_RETURN);
        return true;
    }
    return false;
}

inline void Perform(HWND dialog, const Step& step)
{
    HWND combo = ::GetDlgItem(dialog, IDC_TEXT_SEPARATOR);
    switch (step.kind) {
    case Step::kPick:
        Current().pickedPath = step.text;
        AfxSetCommonDialogHook(&AnswerOpenFile);
        Command(dialog, IDC_TEXT_BROWSE, BN_CLICKED);
        AfxSetCommonDialogHook(NULL);
        break;
    case Step::kSelect: {
        int index = static_cast<int>(::SendMessageW(combo, CB_FINDSTRINGEXACT, -1,
                                                    reinterpret_cast<LPARAM>(CString(step.text.c_str()).ToWide().c_str())));
        ::SendMessageW(combo, CB_SETCURSEL, index, 0);
        Command(dialog, IDC_TEXT_SEPARATOR, CBN_SELCHANGE);
        break;
    }
    case Step::kType:
        ::SetWindowTextW(combo, CString(step.text.c_str()).ToWide().c_str());
        Command(dialog, IDC_TEXT_SEPARATOR, CBN_EDITCHANGE);
        break;
    case Step::kField:
        if (!ChooseField(dialog, step.item, step.field))
            Current().messages.push_back("(test) no field row for the item");
        break;
    case Step::kRead:
        Command(dialog, IDC_TEXT_READ_FILE, BN_CLICKED);
        break;
    case Step::kPreview:
        Command(dialog, IDC_TEXT_PREVIEW, BN_CLICKED);
        break;
    case Step::kOk:
        Command(dialog, IDOK, BN_CLICKED);
        break;
    case Step::kCancel:
        Command(dialog, IDCANCEL, BN_CLICKED);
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
        Command(dialog, IDCANCEL, BN_CLICKED);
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
