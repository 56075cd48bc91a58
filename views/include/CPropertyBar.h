// CPropertyBar: the dockable, resizable bar that holds the program's one
// property tree. Every property page (an item's, the design view's, the
// print view's, the data view's empty one) is built into that tree; the
// window whose page is shown registers itself as the tree's notify target.
#pragma once

#include "CSizingControlBarG.h"
#include "COptionTree.h"

// Control id of the bar's property tree.
#define IDC_PROPERTY_TREE 102

class CPropertyBar : public CSizingControlBarG {
public:
    CPropertyBar();
    ~CPropertyBar() override;

    COptionTree* GetOptionTree() { return &m_tree; }
    // Makes wnd the receiver of the tree's notifications (notifications on).
    // Always TRUE.
    BOOL SetNotifyTarget(CWnd* wnd);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    DECLARE_MESSAGE_MAP()

    COptionTree m_tree;
};
