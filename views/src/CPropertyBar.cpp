// The property bar and its pages.
#include "CPropertyBar.h"

BEGIN_MESSAGE_MAP(CPropertyBar, CSizingControlBarG)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CPropertyBar::CPropertyBar() : m_shown(&m_tree)
{
    // Docked at the left or right edge of the frame the bar is 300 wide.
    m_szVert = CSize(300, 200);
}

CPropertyBar::~CPropertyBar() {}

BOOL CPropertyBar::CreateTree(COptionTree* tree, DWORD visible)
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd != NULL) GetClientRect(&client);
    return tree->Create(visible | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client, this,
                        OT_OPTION_INFO_PANE | OT_OPTION_SHADE_EXPAND_COLUMN | OT_OPTION_SHADE_CATEGORIES,
                        IDC_PROPERTY_TREE);
}

int CPropertyBar::OnCreate(LPCREATESTRUCT cs)
{
    if (CSizingControlBarG::OnCreate(cs) == -1)
        return -1;
    // No sizing edges of its own yet (docking gives it its edge); the tree
    // always fills the bar.
    SetSCBStyle((GetSCBStyle() & ~static_cast<DWORD>(SCBS_EDGEALL)) | SCBS_SIZECHILD);
    CreateTree(&m_tree, WS_VISIBLE);
    return 0;
}

void CPropertyBar::OnSize(UINT type, int cx, int cy)
{
    CSizingControlBarG::OnSize(type, cx, cy);
    // Every page fills the bar, shown or not.
    CRect client;
    GetClientRect(&client);
    for (auto& tree : m_trees)
        if (tree->m_hWnd != NULL)
            tree->MoveWindow(0, 0, client.Width(), client.Height(), tree.get() == m_shown);
    if (m_tree.m_hWnd != NULL)
        m_tree.MoveWindow(0, 0, client.Width(), client.Height(), m_shown == &m_tree);
}

COptionTree* CPropertyBar::GetPage(CWnd* owner)
{
    HWND wnd = owner != nullptr ? owner->GetSafeHwnd() : NULL;
    if (wnd == NULL)
        return m_shown;
    for (Page& page : m_pages)
        if (page.owner == wnd)
            return page.tree;
    // A page whose owner is gone serves the new one.
    for (Page& page : m_pages)
        if (!::IsWindow(page.owner)) {
            page.owner = wnd;
            return page.tree;
        }
    if (m_pages.empty()) {
        m_pages.push_back({wnd, &m_tree});
        return &m_tree;
    }
    std::unique_ptr<COptionTree> tree(new COptionTree);
    if (m_hWnd == NULL || !CreateTree(tree.get(), 0))
        return m_shown;
    m_pages.push_back({wnd, tree.get()});
    m_trees.push_back(std::move(tree));
    return m_trees.back().get();
}

void CPropertyBar::ShowPage(CWnd* owner)
{
    COptionTree* page = GetPage(owner);
    if (page == m_shown || page == nullptr || page->m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    page->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (m_shown != nullptr && m_shown->m_hWnd != NULL)
        m_shown->ShowWindow(SW_HIDE);
    m_shown = page;
}

BOOL CPropertyBar::SetNotifyTarget(CWnd* wnd)
{
    m_shown->SetNotifyTarget(TRUE, wnd);
    return TRUE;
}
