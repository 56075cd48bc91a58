// CPropertyBar: the dockable, resizable bar that holds the program's property
// trees. Each view that asks keeps a page of its own (GetPage): its tree is
// built once and kept while another view's page is shown, so a switch back
// shows it again without building it anew. The first owner that asks gets
// the bar's first tree, so a bar with one view has one tree. Every property
// page (an item's, the design view's, the print view's, the data view's empty
// one) is built into a tree of the bar; the window whose page is shown
// registers itself as its tree's notify target.
#pragma once

#include "CSizingControlBarG.h"
#include "COptionTree.h"

#include <memory>
#include <vector>

// Control id of the bar's property trees.
#define IDC_PROPERTY_TREE 102

class CPropertyBar : public CSizingControlBarG {
public:
    CPropertyBar();
    ~CPropertyBar() override;

    // The tree shown now.
    COptionTree* GetOptionTree() { return m_shown; }
    // The tree of owner's page, made (hidden) when owner first asks; NULL
    // owner (or one without a window): the tree shown now. The page of an
    // owner whose window is gone goes to the next owner that asks.
    COptionTree* GetPage(CWnd* owner);
    // Shows owner's page in the bar (the others hidden).
    void ShowPage(CWnd* owner);
    // Makes wnd the receiver of the shown tree's notifications (notifications
    // on). Always TRUE.
    BOOL SetNotifyTarget(CWnd* wnd);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    COptionTree m_tree;

private:
    struct Page {
        HWND owner;   // the owner's window
        COptionTree* tree;
    };
    BOOL CreateTree(COptionTree* tree, DWORD visible);
    COptionTree* m_shown;
    std::vector<Page> m_pages;   // the first is m_tree's
    std::vector<std::unique_ptr<COptionTree>> m_trees;   // the pages' trees but m_tree
};
