// The picture item's rows of the property page and the handling of its rows.
#include "CPictureItem.h"
#include "CWaitCursor.h"
#include "COptionTree.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeFileRow.h"

void CPictureItem::FillProperties(COptionTree* tree, COptionTreeRow*& category)
{
    CDrawItem::FillProperties(tree, category);
    if (tree == NULL)
        return;
    if (!g_multiSelect) {
        COptionTreeFileRow* file = tree->AppendNewRow<COptionTreeFileRow>(
            category, "图像文件", CString("选择磁盘中的图像文件\n当前文件: ") + m_path);
        if (file != NULL)
            file->CreateFileRow(m_path, "", "JPEG文件|*.jpg;*.jpeg|位图文件|*.bmp|GIF文件|*.gif|PNG文件|*.png|",
                                OT_FILE_OPEN | OT_FILE_SHOW_NAME, OFN_OVERWRITEPROMPT);

        AppendDataSourceRow(tree, category, "设置数据来源:静态数据表示上面输入的数据;\n动态表格表示数据将从表格中读出");
    }
    // The caller locked the tree's updates before clearing it; the page is
    // complete now.
    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->RedrawWindow();
}

int CPictureItem::OnPropertyChanged(COptionTreeRow* row)
{
    if (row == NULL)
        return 0;
    const CString label = row->GetLabel();
    if (label == "图像文件") {
        COptionTreeFileRow* file = COptionTreeFileRow::FromRow(row);
        if (file == NULL)
            return 0;
        CWaitCursor wait;
        m_path = file->GetChosenPath();
        m_loaded = LoadPicture(m_path);
        return 0;
    }
    if (label == "数据来源")
        return ApplyDataSourceRow(row);
    return CDrawItem::OnPropertyChanged(row);
}
