// What a person does in the data rule dialog, as messages: select an entry of
// the item list, click a button, or type a text into an edit box (replacing
// its text, which sends the box's change notification).
#pragma once

#include "DataRuleIds.h"

#include <windows.h>

struct DataRuleAction {
    int id;
    const wchar_t* text;   // NULL: a click (or, for the list, a selection)
    int item;
};
inline DataRuleAction Select(int item) { return { IDC_RULE_ITEMS, nullptr, item }; }
inline DataRuleAction Click(int id) { return { id, nullptr, -1 }; }
inline DataRuleAction Type(int id, const wchar_t* text) { return { id, text, -1 }; }

// FALSE when the dialog has no such control.
inline bool Perform(HWND dialog, const DataRuleAction& a)
{
    HWND control = ::GetDlgItem(dialog, a.id);
    if (control == NULL)
        return false;
    if (a.id == IDC_RULE_ITEMS) {
        ::SendMessageW(control, LB_SETCURSEL, a.item, 0);
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_RULE_ITEMS, LBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
    } else if (a.text == nullptr) {
        ::SendMessageW(control, BM_CLICK, 0, 0);
    } else {
        ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a.text));
    }
    return true;
}
