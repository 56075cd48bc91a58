// CVellaryView: the design view's property page (label size, zoom,
// background picture) and the handling of its committed rows.
#include "CVellaryView.h"
#include "CFileDialog.h"
#include "COptionTree.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeLinkRow.h"
#include "CPropertyBar.h"
#include "CViewHost.h"
#include "CVellaryDoc.h"

#include <cstdlib>

const char CVellaryView::kDesignPageTitle[] = "设计视图属性";

namespace {

const char* const kPageTitle = CVellaryView::kDesignPageTitle;
const char kLabelCategory[] = "标签属性";
const char kZoomCategory[] = "缩放属性";
const char kWidthRow[] = "宽度";
const char kHeightRow[] = "高度";
const char kZoomRow[] = "比例 (%)";
const char kBackgroundRow[] = "背景图像";
const char kNoBackground[] = "无背景图像";
const int kZoomPercents[] = {50, 60, 70, 80, 90, 100, 120, 150, 180, 200};

// The ids start at 1 because TrackPopupMenu returns 0 when the menu is dismissed.
enum { MENU_REMOVE_BACKGROUND = 1, MENU_CHOOSE_BACKGROUND = 2 };

// The design view's own page.
COptionTree* PropertyTree(CWnd* view)
{
    CViewHost* host = CViewHost::Get();
    CPropertyBar* bar = host != nullptr ? host->GetPropertyBar() : nullptr;
    COptionTree* tree = bar != nullptr ? bar->GetPage(view) : nullptr;
    return tree != nullptr && tree->GetSafeHwnd() != NULL ? tree : nullptr;
}

COptionTreeRow* AppendCategory(COptionTree* tree, COptionTreeRow* parent, const char* title)
{
    return tree->AppendNewRow<COptionTreeRow>(parent, title, title);
}

void AppendSizeRow(COptionTree* tree, COptionTreeRow* parent, const char* label, const char* description, int value)
{
    COptionTreeEditRow* row = tree->AppendNewRow<COptionTreeEditRow>(parent, label, description);
    if (row != nullptr && row->CreateEditRow(OT_EDIT_NUMERIC, 0)) row->SetNumber(value);
}

// A row that is not an edit row yields 0, which the caller passes through BoundLabelSize before
// storing it.
int RowNumber(COptionTreeRow* row)
{
    int value = 0;
    if (COptionTreeEditRow* edit = COptionTreeEditRow::FromRow(row)) edit->GetNumber(&value);
    return value;
}

} // namespace

CString CVellaryView::DesignPageShape() const
{
    const CVellaryDoc* doc = const_cast<CVellaryView*>(this)->GetDocument();
    CString shape;
    if (doc != nullptr)
        shape.Format("%d %d %.6f ", doc->m_labelWidth, doc->m_labelHeight, g_zoomFactor);
    return doc != nullptr ? shape + doc->m_backgroundPath : shape;
}

void CVellaryView::ShowDesignProperties()
{
    COptionTree* tree = PropertyTree(this);
    if (tree == nullptr) return;
    CVellaryDoc* doc = GetDocument();
    tree->LockWindowUpdate();
    tree->SetNotifyTarget(TRUE, this);
    tree->ClearRows();
    m_designPageShape = DesignPageShape();
    COptionTreeRow* root = AppendCategory(tree, nullptr, kPageTitle);

    COptionTreeRow* label = AppendCategory(tree, root, kLabelCategory);
    AppendSizeRow(tree, label, kWidthRow, "设置标签的宽度,单位:0.01mm", doc->m_labelWidth);
    AppendSizeRow(tree, label, kHeightRow, "设置标签的高度,单位:0.01mm", doc->m_labelHeight);

    COptionTreeRow* zoom = AppendCategory(tree, root, kZoomCategory);
    COptionTreeComboRow* list = tree->AppendNewRow<COptionTreeComboRow>(zoom, kZoomRow, "设置缩放比例,单位:%");
    if (list != nullptr && list->CreateComboRow(0)) {
        int selected = 0;
        for (int i = 0; i < static_cast<int>(sizeof(kZoomPercents) / sizeof(kZoomPercents[0])); ++i) {
            CString entry;
            entry.Format("%d", kZoomPercents[i]);
            list->AddString(entry);
            if (g_zoomFactor * 100 == kZoomPercents[i]) selected = i;
        }
        list->SetCurSel(selected);
    }
    CString description = "选择图像文件,当前文件: \n";
    description += doc->m_backgroundPath;
    COptionTreeLinkRow* link = tree->AppendNewRow<COptionTreeLinkRow>(zoom, kBackgroundRow, description);
    if (link != nullptr && link->CreateLinkRow(OT_LINK_NOTIFY, "选择图像文件", RGB(0, 0, 255), 0, 0))
        link->SetLinkTarget(doc->m_backgroundPath.IsEmpty() ? CString(kNoBackground) : doc->m_backgroundPath);

    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->UpdateWindow();
}

void CVellaryView::OnPropertyChanged(NMHDR* header, LRESULT* result)
{
    // The page shows what was committed: it is up to date with the values.
    struct KeepPage {
        CVellaryView* view;
        ~KeepPage() { view->m_designPageShape = view->DesignPageShape(); }
    } keep = {this};
    if (result != nullptr) *result = 0;
    COptionTreeRow* row = header != nullptr ? reinterpret_cast<NMOPTIONTREE*>(header)->row : nullptr;
    if (row == nullptr) return;
    CVellaryDoc* doc = GetDocument();
    const CString label = row->GetLabel();
    if (label == kZoomRow) {
        CString text;
        if (COptionTreeComboRow* list = COptionTreeComboRow::FromRow(row)) list->GetWindowText(text);
        // A zoom outside the list's range is brought back to its nearest end.
        double zoom = BoundZoom(std::atof(text) * 0.01);
        RescaleItems(g_zoomFactor, zoom);
        g_zoomFactor = zoom;
        doc->m_zoom = zoom;
        UpdateScrollSizes();
        SetModified();
    } else if (label == kWidthRow || label == kHeightRow) {
        // A typed size is kept within 0.01 mm and 10 m, as a dragged one is.
        int value = BoundLabelSize(RowNumber(row));
        if (label == kWidthRow) doc->m_labelWidth = value;
        else doc->m_labelHeight = value;
        UpdateScrollSizes();
        SetModified();
    } else if (label == kBackgroundRow) {
        OnBackgroundLink(COptionTreeLinkRow::FromRow(row));
    } else {
        m_tracker.ApplyPropertyEdit(row, doc);
        SetModified();
    }
    Invalidate(FALSE);
}

void CVellaryView::OnBackgroundLink(COptionTreeLinkRow* row)
{
    int choice = 0;
    if (s_backgroundMenuHook != nullptr) {
        choice = s_backgroundMenuHook();
    } else if (row != nullptr && row->GetSafeHwnd() != NULL) {
        HMENU menu = ::CreatePopupMenu();
        ::AppendMenuW(menu, MF_STRING, MENU_REMOVE_BACKGROUND, CString("取消背景图").ToWide().c_str());
        ::AppendMenuW(menu, MF_STRING, MENU_CHOOSE_BACKGROUND, CString("选择背景图").ToWide().c_str());
        // At the bottom-left corner of the row as the tree shows it (the link's
        // own window is not where the row is).
        CRect rect;
        COptionTree* tree = PropertyTree(this);
        if (tree != nullptr && tree->GetRowCells(row, &rect, nullptr, nullptr))
            tree->GetRowArea()->ClientToScreen(&rect);
        else
            row->GetWindowRect(&rect);
        choice = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, rect.left, rect.bottom, 0,
                                  m_hWnd, nullptr);
        ::DestroyMenu(menu);
    }
    CVellaryDoc* doc = GetDocument();
    if (choice == MENU_REMOVE_BACKGROUND) {
        if (row != nullptr) {
            row->SetLinkTarget(kNoBackground);
            row->Invalidate();
        }
        doc->m_backgroundPath.Empty();
        m_background.Free();
        // The label changed: closing must not lose it silently.
        SetModified();
    } else if (choice == MENU_CHOOSE_BACKGROUND) {
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "所有图片文件|*.jpg;*.jpeg;*.tif;*.dib;*.gif;*.bmp;*.tiff;*.png;|", this);
        if (dialog.DoModal() == IDOK) {
            doc->m_backgroundPath = dialog.GetPathName();
            if (row != nullptr) {
                row->SetLinkTarget(doc->m_backgroundPath);
                row->Invalidate();
            }
            m_background.Free();
            m_background.Load(doc->m_backgroundPath);
            SetModified();
        }
    }
}
