// CCutTipListCtrl: a report list whose cells show a cut text whole in a tool
// tip while the mouse rests on them (any column, not only the first).
#pragma once

#include "CCutTextTip.h"
#include "CListCtrl.h"

class CCutTipListCtrl : public CListCtrl {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PointAt(POINT point);

    CCutTextTip m_tip;
    int m_tipItem = -1;
    int m_tipSubItem = -1;
};
