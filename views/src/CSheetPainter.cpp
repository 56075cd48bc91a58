// Drawing the labels of a page.
#include "CSheetPainter.h"
#include "CSheetLayout.h"
#include "CDC.h"
#include "CScopedSelect.h"
#include "CDrawItem.h"
#include "CPictureImage.h"
#include "CVellaryDoc.h"

// Paints one page of labels by walking the layout's grid down each column in turn and drawing
// background, border and document items into each label's rectangle. The label's number also picks
// its data record, so label 1 shows record 0. A null background or document just leaves that layer
// out.
CSheetPainter::CSheetPainter(CVellaryDoc* document, CPictureImage* background, BOOL printBorder, int labelCount)
    : m_document(document), m_background(background), m_printBorder(printBorder), m_labelCount(labelCount)
{
}

void CSheetPainter::DrawPage(CDC* dc, const CSheetLayout& layout, int page, int* curLabel)
{
    for (int column = 0; column < layout.Columns(); ++column) {
        for (int row = 0; row < layout.Rows(); ++row) {
            int number = layout.LabelNumber(page, column, row);
            if (curLabel)
                *curLabel = number;
            // Numbers rise along the walk, so the first one past the count ends the page. With 3
            // rows, 2 columns and 8 labels, page 2 draws 7 and 8 and stops with *curLabel at 9.
            if (number > m_labelCount)
                return;
            DrawLabel(dc, layout.LabelRect(column, row), number);
        }
    }
}

void CSheetPainter::DrawLabel(CDC* dc, const CRect& label, int number)
{
    if (m_background)
        m_background->Render(dc, label);
    if (m_printBorder) {
        CScopedSelect hollow(dc, ::GetStockObject(NULL_BRUSH));
        dc->Rectangle(&label);
    }
    DrawLabelItems(dc, label, number);
}

void CSheetPainter::DrawLabelItems(CDC* dc, const CRect& label, int number)
{
    if (!m_document)
        return;
    // One string serves all items, so a failed lookup has to empty it or the previous item's text
    // would be drawn.
    CString text;
    for (POSITION pos = m_document->m_items.GetHeadPosition(); pos;) {
        CDrawItem* item = m_document->m_items.GetNext(pos);
        item->m_designMode = FALSE;
        if (item->m_dataSource == DATA_SOURCE_TABLE) {
            // No column, or no cell at the record's position: an empty text.
            if (!m_document->GetDataCell(item->m_name, item->m_id, number - 1, text))
                text.Empty();
            item->Draw(dc, label, 1.0, text);
        } else {
            item->Draw(dc, label, 1.0, nullptr);
        }
    }
}
