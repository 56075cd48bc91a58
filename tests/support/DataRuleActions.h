// What a person does in the data rule dialog, with the mouse and the keys:
// click an entry of the item list, click a button, or click into an edit box,
// select its text and type over it (each character sends the box's change
// notification, as typing does).
#pragma once

#include "DataRuleIds.h"
#include "UserInput.h"

#include <windows.h>

struct DataRuleAction {
    int id;
    const wchar_t* text;   // NULL: a click (or, for the list, a selection)
    int item;
};
inline DataRuleAction Select(int item) { return { IDC_RULE_ITEMS, nullptr, item }; }
inline DataRuleAction Click(int id) { return { id, nullptr, -1 }; }
inline DataRuleAction Type(int id, const wchar_t* text) { return { id, text, -1 }; }

// Fails when the dialog has no such control or the input could not reach it.
inline ::testing::AssertionResult Perform(HWND dialog, const DataRuleAction& a)
{
    HWND control = ::GetDlgItem(dialog, a.id);
    if (control == NULL)
        return ::testing::AssertionFailure() << "no control " << a.id;
    if (a.id == IDC_RULE_ITEMS) {
        RECT item;
        if (::SendMessageW(control, LB_GETITEMRECT, a.item, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            return ::testing::AssertionFailure() << "no list entry " << a.item;
        return user_input::ClickClient(control, POINT{ (item.left + item.right) / 2, (item.top + item.bottom) / 2 });
    }
    ::testing::AssertionResult clicked = user_input::Click(control);
    if (!clicked || a.text == nullptr)
        return clicked;
    if (::GetFocus() != control)
        return ::testing::AssertionFailure() << "the click did not give the box " << a.id << " the focus";
    // Home, then Shift+End: what is typed replaces the whole text; an empty
    // text is the selection deleted.
    user_input::PressKey(VK_HOME);
    user_input::PressKey(VK_END, user_input::kShift);
    if (*a.text == L'\0')
        return user_input::PressKey(VK_DELETE);
    return user_input::Type(CString::FromWide(a.text));
}
