// COwnerDraw: how the owner-drawn controls of the library take the
// WM_DRAWITEM and WM_MEASUREITEM that their parent reflects back to them
// (OnChildNotify): the control's own DrawItem or MeasureItem does the work
// and the message counts as handled, with the result TRUE. Internal to
// Framework.dll.
#pragma once

#include <windows.h>

class COwnerDraw {
public:
    // Controls that draw their items (buttons, statics); true when message
    // was a WM_DRAWITEM.
    template <class CONTROL>
    static bool ReflectDraw(CONTROL* control, UINT message, LPARAM lParam, LRESULT* pResult)
    {
        if (message != WM_DRAWITEM)
            return false;
        control->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return Handled(pResult);
    }

    // Controls that also measure their items (list boxes, combo boxes); true
    // when message was a WM_DRAWITEM or a WM_MEASUREITEM.
    template <class CONTROL>
    static bool ReflectDrawAndMeasure(CONTROL* control, UINT message, LPARAM lParam, LRESULT* pResult)
    {
        if (message != WM_MEASUREITEM)
            return ReflectDraw(control, message, lParam, pResult);
        control->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return Handled(pResult);
    }

private:
    static bool Handled(LRESULT* pResult)
    {
        if (pResult != NULL)
            *pResult = TRUE;
        return true;
    }
};
