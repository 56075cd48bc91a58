// CVellaryView: the message map, the layout, clipboard and grid commands with
// their enabling.
#include "CVellaryView.h"
#include "CCmdUI.h"
#include "COptionTree.h"
#include "CPrintInfo.h"
#include "CViewHost.h"
#include "CVellaryDoc.h"
#include "DesignViewIds.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CVellaryView, CScrollView)
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_NOTIFY(OT_NOTIFY_VALUE_COMMITTED, 102, OnPropertyChanged)
    ON_MESSAGE(WM_CLEAR_SELECTION, OnClearSelection)
    ON_COMMAND_RANGE(ID_TOOL_SELECT, ID_TOOL_BARCODE, OnSelectTool)
    ON_UPDATE_COMMAND_UI(ID_TOOL_SELECT, OnUpdateTool)
    ON_UPDATE_COMMAND_UI(ID_TOOL_SHAPE, OnUpdateTool)
    ON_UPDATE_COMMAND_UI(ID_TOOL_TEXT, OnUpdateTool)
    ON_UPDATE_COMMAND_UI(ID_TOOL_PICTURE, OnUpdateTool)
    ON_UPDATE_COMMAND_UI(ID_TOOL_BARCODE, OnUpdateTool)
    ON_COMMAND_RANGE(ID_LAYOUT_ALIGN_LEFT, ID_LAYOUT_TO_TOP, OnLayoutCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LAYOUT_ALIGN_LEFT, ID_LAYOUT_TO_TOP, OnUpdateLayoutCommand)
    ON_COMMAND(ID_LAYOUT_GRID, OnGrid)
    ON_UPDATE_COMMAND_UI(ID_LAYOUT_GRID, OnUpdateGrid)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopyCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCopyCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// A layout command: its operation code and the selection size it needs.
struct LayoutCommand {
    UINT id;
    // The LAYOUT_ code handed to the tracker, or -1 where the id alone decides.
    int code;
    int minCount;     // enabled with at least this many selected items...
    int maxCount;     // ...and at most this many (0: no limit)
};

// Aligning and matching sizes need a primary and at least one other item. Even spacing asks for
// three, because it moves what lies between the two outer items. The z-order commands take exactly
// one, as the tracker moves only the front of the selection.
const LayoutCommand kLayoutCommands[] = {
    {ID_LAYOUT_ALIGN_LEFT, LAYOUT_ALIGN_LEFT, 2, 0},
    {ID_LAYOUT_ALIGN_RIGHT, LAYOUT_ALIGN_RIGHT, 2, 0},
    {ID_LAYOUT_ALIGN_TOP, LAYOUT_ALIGN_TOP, 2, 0},
    {ID_LAYOUT_ALIGN_BOTTOM, LAYOUT_ALIGN_BOTTOM, 2, 0},
    {ID_LAYOUT_CENTER_HORZ, LAYOUT_CENTER_HORZ, 1, 0},
    {ID_LAYOUT_CENTER_VERT, LAYOUT_CENTER_VERT, 1, 0},
    {ID_LAYOUT_SPACE_HORZ, LAYOUT_SPACE_HORZ, 3, 0},
    {ID_LAYOUT_SPACE_VERT, LAYOUT_SPACE_VERT, 3, 0},
    {ID_LAYOUT_SAME_WIDTH, LAYOUT_SAME_WIDTH, 2, 0},
    {ID_LAYOUT_SAME_HEIGHT, LAYOUT_SAME_HEIGHT, 2, 0},
    {ID_LAYOUT_SAME_SIZE, LAYOUT_SAME_SIZE, 2, 0},
    {ID_LAYOUT_TO_BOTTOM, -1, 1, 1},
    {ID_LAYOUT_TO_TOP, -1, 1, 1},
};

// Null means that an id inside the message map's range has no row; such a command does nothing and
// is shown disabled. A new layout command therefore needs a row here as well as an id.
const LayoutCommand* FindLayoutCommand(UINT id)
{
    for (const LayoutCommand& command : kLayoutCommands)
        if (command.id == id) return &command;
    return nullptr;
}

} // namespace

void CVellaryView::OnLayoutCommand(UINT id)
{
    const LayoutCommand* command = FindLayoutCommand(id);
    if (command == nullptr) return;
    CVellaryDoc* doc = GetDocument();
    switch (id) {
    case ID_LAYOUT_TO_TOP: m_tracker.BringToTop(doc); break;
    case ID_LAYOUT_TO_BOTTOM: m_tracker.SendToBottom(doc); break;
    case ID_LAYOUT_CENTER_HORZ: m_tracker.Center(command->code, doc->m_labelWidth); break;
    // The height may be stored with a minus sign; Center gets the bare extent, so -4000 is passed
    // as 4000.
    case ID_LAYOUT_CENTER_VERT: m_tracker.Center(command->code, std::abs(doc->m_labelHeight)); break;
    case ID_LAYOUT_SPACE_HORZ:
    case ID_LAYOUT_SPACE_VERT: m_tracker.SpaceEvenly(command->code); break;
    case ID_LAYOUT_SAME_WIDTH:
    case ID_LAYOUT_SAME_HEIGHT:
    case ID_LAYOUT_SAME_SIZE: m_tracker.MakeSameSize(command->code); break;
    // Only the four align commands get here, since ids without a row have already returned.
    default: m_tracker.Align(command->code); break;
    }
    SetModified();
    // FALSE skips erasing the background, which OnDraw paints over completely.
    Invalidate(FALSE);
}

void CVellaryView::OnUpdateLayoutCommand(CCmdUI* ui)
{
    const LayoutCommand* command = FindLayoutCommand(ui->m_nID);
    const int n = m_tracker.GetCount();
    // With two items selected, aligning is enabled, while even spacing (at least 3) and the
    // z-order commands (at most 1) are not.
    ui->Enable(command != nullptr && n >= command->minCount && (command->maxCount == 0 || n <= command->maxCount));
}

void CVellaryView::OnGrid()
{
    m_showGrid = !m_showGrid;
    Invalidate(FALSE);
}

void CVellaryView::OnUpdateGrid(CCmdUI* ui)
{
    ui->Enable(TRUE);
    ui->SetCheck(m_showGrid ? 1 : 0);
}

void CVellaryView::OnEditCopy() { m_tracker.Copy(); }

void CVellaryView::OnEditCut()
{
    m_tracker.Cut(GetDocument());
    SetModified();
    // Cut has emptied the selection, so this replaces the page of an item no longer in the
    // document with the design's own page.
    ShowPage();
    Invalidate(FALSE);
}

void CVellaryView::OnEditPaste()
{
    m_tracker.Paste(GetDocument());
    SetModified();
    Invalidate(FALSE);
}

void CVellaryView::OnUpdateEditCopyCut(CCmdUI* ui) { ui->Enable(m_tracker.GetCount() > 0); }

void CVellaryView::OnUpdateEditPaste(CCmdUI* ui) { ui->Enable(m_tracker.GetClipboardCount() > 0); }

BOOL CVellaryView::OnPreparePrinting(CPrintInfo* info)
{
    // Set before DoPreparePrinting, because that call shows the print dialog, which takes its page
    // range from info.
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
}

void CVellaryView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CVellaryView::OnEndPrinting(CDC*, CPrintInfo*) {}

// The base class closes the preview first, and then the host brings back the bars for the view.
// Without a host that second step is skipped.
void CVellaryView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CView* previewView)
{
    CScrollView::OnEndPrintPreview(dc, info, point, previewView);
    if (CViewHost* host = CViewHost::Get()) host->ShowBarsForView();
}
