// CSelectionTracker: the property page, layout operations, keys, the copy
// buffer and the z-order.
#include "CSelectionTracker.h"
#include "AfxMessageBox.h"
#include "CItemClipboard.h"
#include "COptionTree.h"
#include "CPropertyBar.h"
#include "CView.h"
#include "CViewHost.h"
#include "CVellaryDoc.h"

#include <algorithm>
#include <cstdlib>

CDrawItem* CSelectionTracker::ShowProperties()
{
    CViewHost* host = CViewHost::Get();
    CPropertyBar* bar = host != nullptr ? host->GetPropertyBar() : nullptr;
    // The item pages go to the design view's page.
    COptionTree* tree = bar != nullptr ? bar->GetPage(host->GetDesignView()) : nullptr;
    CDrawItem* primary = GetPrimary();
    if (primary == nullptr) return nullptr;
    g_multiSelect = m_selection.size() > 1;
    if (tree == nullptr || tree->GetSafeHwnd() == NULL) return primary;
    // The item's page builder ends the lock when the page is complete.
    tree->LockWindowUpdate();
    tree->ClearRows();
    COptionTreeRow* category = tree->AppendRow(new COptionTreeRow, nullptr);
    category->SetLabel("控件属性");
    primary->FillProperties(tree, category);
    return primary;
}

// With several items selected, each gets the edited row and the answers are ignored. For a single
// selection, answer 1 adds the item's data column to the document and 2 removes it.
void CSelectionTracker::ApplyPropertyEdit(COptionTreeRow* row, CVellaryDoc* doc)
{
    if (g_multiSelect) {
        for (CDrawItem* item : m_selection) item->OnPropertyChanged(row);
        return;
    }
    CDrawItem* primary = GetPrimary();
    if (primary == nullptr) return;
    int answer = primary->OnPropertyChanged(row);
    if (doc == nullptr) return;
    if (answer == 1) doc->AddDataColumn(primary->m_name, primary->m_id);
    else if (answer == 2) doc->RemoveDataColumn(primary->m_name, primary->m_id);
}

// Calls apply with each unmarked item and the primary as its model; without a primary nothing
// changes.
template <class Apply>
void CSelectionTracker::ForEachNotPrimary(Apply apply)
{
    CDrawItem* p = GetPrimary();
    if (p == nullptr) return;
    for (CDrawItem* item : m_selection)
        if (!item->m_primary) apply(item, p);
}

CDrawItem* CSelectionTracker::Align(int code)
{
    switch (code) {
    case LAYOUT_ALIGN_LEFT:
        ForEachNotPrimary([](CDrawItem* item, CDrawItem* p) { item->m_left = p->m_left; });
        break;
    case LAYOUT_ALIGN_RIGHT:
        // Lines up the right edges: a primary at 1000 with width 500 ends at 1500, so an item 200
        // wide goes to 1300.
        ForEachNotPrimary([](CDrawItem* item, CDrawItem* p) { item->m_left = p->m_left + p->m_width - item->m_width; });
        break;
    case LAYOUT_ALIGN_TOP:
        ForEachNotPrimary([](CDrawItem* item, CDrawItem* p) { item->m_top = p->m_top; });
        break;
    case LAYOUT_ALIGN_BOTTOM:
        ForEachNotPrimary([](CDrawItem* item, CDrawItem* p) { item->m_top = p->m_top + p->m_height - item->m_height; });
        break;
    default: break;
    }
    return GetPrimary();
}

// LAYOUT_SAME_SIZE passes both tests, so width and height are each copied from the primary.
void CSelectionTracker::MakeSameSize(int code)
{
    if (code == LAYOUT_SAME_WIDTH || code == LAYOUT_SAME_SIZE)
        ForEachNotPrimary([](CDrawItem* item, CDrawItem* p) { item->m_width = p->m_width; });
    if (code == LAYOUT_SAME_HEIGHT || code == LAYOUT_SAME_SIZE)
        ForEachNotPrimary([](CDrawItem* item, CDrawItem* p) { item->m_height = p->m_height; });
}

// Centres each item on its own, so several items end up around the same middle line. With an
// extent of 6000, an item 1500 wide gets left 3000 - 750 = 2250.
void CSelectionTracker::Center(int code, int extent)
{
    for (CDrawItem* item : m_selection) {
        if (code == LAYOUT_CENTER_HORZ) item->m_left = extent / 2 - item->m_width / 2;
        else if (code == LAYOUT_CENTER_VERT) item->m_top = extent / 2 - item->m_height / 2;
    }
}

// Reorders m_selection itself, and the new order stays. Items at equal positions keep their
// relative order.
void CSelectionTracker::SortByPosition(int code)
{
    if (code == LAYOUT_SPACE_HORZ)
        std::stable_sort(m_selection.begin(), m_selection.end(),
                         [](const CDrawItem* a, const CDrawItem* b) { return a->m_left < b->m_left; });
    else if (code == LAYOUT_SPACE_VERT)
        std::stable_sort(m_selection.begin(), m_selection.end(), [](const CDrawItem* a, const CDrawItem* b) {
            // Compares distances from zero, so tops of -200 and -900 come in that order.
            return std::abs(a->m_top) < std::abs(b->m_top);
        });
}

// Shares out the total gap while the first item stays put. Lefts 0, 500, 2000 with widths 300,
// 400, 300 have gaps 200 and 1100, so each becomes 650 and the middle item moves to 950. The last
// stays at 2000, but can shift by a few units when the division leaves a remainder.
void CSelectionTracker::SpaceEvenly(int code)
{
    // At least two items are needed, as the sum is divided by their number less one.
    if ((code != LAYOUT_SPACE_HORZ && code != LAYOUT_SPACE_VERT) || m_selection.size() < 2) return;
    SortByPosition(code);
    const bool horizontal = code == LAYOUT_SPACE_HORZ;
    auto start = [horizontal](CDrawItem* item) -> int& { return horizontal ? item->m_left : item->m_top; };
    auto length = [horizontal](const CDrawItem* item) { return horizontal ? item->m_width : item->m_height; };
    const int n = static_cast<int>(m_selection.size()) - 1;
    long long gaps = 0;
    for (int k = 0; k < n; ++k)
        gaps += start(m_selection[k + 1]) - start(m_selection[k]) - length(m_selection[k]);
    const int gap = static_cast<int>(gaps / n);
    for (int k = 0; k < n; ++k)
        start(m_selection[k + 1]) = start(m_selection[k]) + length(m_selection[k]) + gap;
}

void CSelectionTracker::Nudge(UINT key)
{
    for (CDrawItem* item : m_selection) {
        switch (key) {
        case VK_LEFT: item->m_left -= kNudgeStep; break;
        case VK_UP: item->m_top -= kNudgeStep; break;
        case VK_RIGHT: item->m_left += kNudgeStep; break;
        case VK_DOWN: item->m_top += kNudgeStep; break;
        default: break;
        }
    }
}

// Stops at the first item the document does not remove; that one and those after it stay selected,
// while the earlier ones are gone.
BOOL CSelectionTracker::DeleteSelection(CVellaryDoc* doc)
{
    while (!m_selection.empty()) {
        CDrawItem* item = m_selection.front();
        if (doc == nullptr || !doc->RemoveItem(item->m_id)) return FALSE;
        // Gone from the document, gone from the selection: no stale pointer stays.
        m_selection.erase(m_selection.begin());
        // The item has left the document, so its pointer is only compared here, not followed.
        if (m_pHitItem == item) m_pHitItem = nullptr;
    }
    m_rect.SetRectEmpty();
    return TRUE;
}

const char CSelectionTracker::kDeleteDataQuestion[] = "此操作将删除保存的数据,继续吗?";

BOOL CSelectionTracker::HoldsTableTexts(const CVellaryDoc* doc) const
{
    if (doc == nullptr) return FALSE;
    for (const CDrawItem* item : m_selection) {
        const CDynamicData* column = doc->FindDataColumn(item->m_name, item->m_id);
        if (column != nullptr && column->HasTexts()) return TRUE;
    }
    return FALSE;
}

void CSelectionTracker::OnKeyDown(UINT key, UINT, UINT, CVellaryDoc* doc, BOOL* redraw)
{
    BOOL handled = TRUE;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: Nudge(key); break;
    case VK_DELETE:
        // Texts of the data table go with their items: asked first.
        if (!HoldsTableTexts(doc) ||
            AfxMessageBox(kDeleteDataQuestion, MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            DeleteSelection(doc);
        break;
    default: handled = FALSE; break;
    }
    if (redraw != nullptr) *redraw = handled;
}

void CSelectionTracker::Copy()
{
    m_pClipboard->Clear();
    for (CDrawItem* item : m_selection) m_pClipboard->Add(item);
}

void CSelectionTracker::Cut(CVellaryDoc* doc)
{
    m_pClipboard->Clear();
    for (CDrawItem* item : m_selection) {
        // The item's texts go along, so a paste gives it back with its data.
        const CDynamicData* column = doc != nullptr ? doc->FindDataColumn(item->m_name, item->m_id) : nullptr;
        m_pClipboard->Add(item, column);
        if (doc != nullptr) doc->RemoveItem(item->m_id);
    }
    m_pHitItem = nullptr;
    RemoveAll();
}

void CSelectionTracker::Paste(CVellaryDoc* doc)
{
    if (doc != nullptr) m_pClipboard->Paste(doc);
}

int CSelectionTracker::GetClipboardCount() const { return m_pClipboard->GetCount(); }

// Moves only the first item of the selection; the view enables this command for exactly one.
void CSelectionTracker::BringToTop(CVellaryDoc* doc)
{
    if (doc != nullptr && !m_selection.empty()) doc->MoveItemToFront(m_selection.front()->m_id);
}

void CSelectionTracker::SendToBottom(CVellaryDoc* doc)
{
    if (doc != nullptr && !m_selection.empty()) doc->MoveItemToBack(m_selection.front()->m_id);
}
