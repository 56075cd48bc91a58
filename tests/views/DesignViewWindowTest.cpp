// The design view as a person uses it: a real CVellaryView window beside a
// property bar, driven by posted mouse and key messages and by commands.
// Creation drags with every tool at zoom 1.0 and 1.5, click, Ctrl and band
// selection, moves and resizes, the layout, clipboard and z-order commands
// with their enabling, the keys, the page tracker, the design page's commits,
// the status text, the painted canvas, and screenshots.
#include "ScratchFolder.h"
#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CCommonDialog.h"
#include "CCreateContext.h"
#include "CDesignCanvas.h"
#include "CDrawerRegistry.h"
#include "CFileDialog.h"
#include "CDesktopDC.h"
#include "CMapStringToPtr.h"
#include "CMetaFileDC.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeLinkRow.h"
#include "CPropertyBar.h"
#include "CVellaryView.h"
#include "CViewHost.h"
#include "CVellaryDoc.h"
#include "DesignViewIds.h"
#include "FrameworkIds.h"

#include "DocumentItems.h"
#include "EmfRectangles.h"
#include "MemoryCanvas.h"
#include "PropertyTreeHost.h"
#include "ScreenCapture.h"
#include "UserInput.h"
#include "WindowPixels.h"

#include "ThreadTime.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

// Runs a real design view in a popup frame next to a property bar and checks the document,
// selection, property page and pixels after each input. Mouse and key input is posted and takes
// effect when the queue is pumped, while commands and notifications are sent and act at once. A
// repaint follows most input because drawing gives the items the device rectangles that later
// clicks and bands are tested against. At zoom 1.0, 32 pixels stand for 1000 document units of
// 0.01 mm, and the label starts after 32 pixels of ruler. The zoom factor, the view host and the
// hooks are shared by the whole program, so the fixture sets them up and puts them back around
// each test.
const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGrey = RGB(192, 192, 192);

// The frame's services for the views: the property bar and the status text.
class CTestViewHost : public CViewHost {
public:
    CPropertyBar* bar = nullptr;
    CView* view = nullptr;
    std::vector<std::string> status;
    CPropertyBar* GetPropertyBar() override { return bar; }
    void SetStatusText(int pane, const char* text) override
    {
        // Texts for other panes are dropped, so a test can count the position messages exactly.
        if (pane == DESIGN_STATUS_PANE_POS) status.push_back(text);
    }
    void ShowBarsForView() override {}
    CView* GetDesignView() override { return view; }
};

// A command-UI element that notes what the handler says.
class CRecordingCmdUI : public CCmdUI {
public:
    BOOL enabled = FALSE;
    // -1 means that SetCheck was not called, which differs from 0, unchecked.
    int checked = -1;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int check) override { checked = check; }
};

class DesignViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_zoomFactor = 1.0;
        doc.OnNewDocument();
        ASSERT_TRUE(frame.CreateEx(0, NULL, "design view", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 900, 600, NULL, NULL));
        ASSERT_TRUE(bar.Create("属性", &frame, 0xE805, WS_CHILD | WS_VISIBLE, SCB_SIDE_RIGHT));
        bar.MoveWindow(600, 0, 300, 600);
        host.bar = &bar;
        CViewHost::Set(&host);
    }
    void TearDown() override
    {
        CVellaryView::s_backgroundMenuHook = nullptr;
        AfxSetCommonDialogHook(nullptr);
        frame.DestroyWindow();
        Pump();
        CViewHost::Set(nullptr);
        g_zoomFactor = 1.0;
    }
    // Opens the view on the document at a zoom.
    void OpenView(double zoom = 1.0)
    {
        doc.m_zoom = zoom;
        view = new CVellaryView;
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        ASSERT_TRUE(view->Create(NULL, "design", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 600), &frame,
                                 AFX_IDW_PANE_FIRST, &context));
        host.view = view;
        view->OnInitialUpdate();
        CPropertyTreeHost::ShowActive(frame.m_hWnd);
        Repaint();
        doc.SetModifiedFlag(FALSE);
    }
    static void Pump() { user_input::Pump(); }
    void Repaint()
    {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        Pump();
    }
    void Post(UINT message, int x, int y, WPARAM flags = MK_LBUTTON)
    {
        view->PostMessage(message, flags, MAKELPARAM(x, y));
    }
    // A left-button drag from one canvas point to another (the view is not scrolled).
    void Drag(CPoint from, CPoint to, WPARAM extra = 0)
    {
        Post(WM_LBUTTONDOWN, from.x, from.y, MK_LBUTTON | extra);
        Post(WM_MOUSEMOVE, (from.x + to.x) / 2, (from.y + to.y) / 2, MK_LBUTTON | extra);
        Post(WM_MOUSEMOVE, to.x, to.y, MK_LBUTTON | extra);
        Post(WM_LBUTTONUP, to.x, to.y, extra);
        Pump();
        Repaint();
    }
    void Click(CPoint at, WPARAM extra = 0)
    {
        Post(WM_LBUTTONDOWN, at.x, at.y, MK_LBUTTON | extra);
        Post(WM_LBUTTONUP, at.x, at.y, extra);
        Pump();
        Repaint();
    }
    void Command(UINT id)
    {
        view->SendMessage(WM_COMMAND, id);
        Repaint();
    }
    CRecordingCmdUI Update(UINT id)
    {
        CRecordingCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(view, TRUE);
        return ui;
    }
    CDrawItem* AddItem(int kind, int left, int top, int width, int height)
    {
        CDrawItem* item = CVellaryDoc::CreateItemOfKind(kind);
        item->m_left = left;
        item->m_top = top;
        item->m_width = width;
        item->m_height = height;
        doc.m_items.AddTail(item);
        return item;
    }
    std::vector<CDrawItem*> Items() { return DocumentItems(doc); }
    std::vector<CDrawItem*> Selection() { return view->m_tracker.m_selection; }
    COptionTree* Tree() { return bar.GetOptionTree(); }
    // Commits a row of the page as the tree does: the -1105 notification.
    void Commit(COptionTreeRow* row)
    {
        NMOPTIONTREE note = {};
        note.hdr.hwndFrom = Tree()->m_hWnd;
        note.hdr.idFrom = IDC_PROPERTY_TREE;
        note.hdr.code = static_cast<UINT>(OT_NOTIFY_VALUE_COMMITTED);
        note.row = row;
        view->SendMessage(WM_NOTIFY, IDC_PROPERTY_TREE, reinterpret_cast<LPARAM>(&note));
        Repaint();
    }
    COLORREF ScreenPixel(int x, int y)
    {
        HDC dc = ::GetDC(view->m_hWnd);
        COLORREF color = ::GetPixel(dc, x, y);
        ::ReleaseDC(view->m_hWnd, dc);
        return color;
    }

    CVellaryDoc doc;
    CTestViewHost host;
    CWnd frame;
    CPropertyBar bar;
    // Set by OpenView. The tests dispose of a view by destroying its window and do not delete it;
    // after that the pointer must not be used until OpenView sets it again.
    CVellaryView* view = nullptr;
};

// A creation drag with each tool: kind, ID, name and the 0.01 mm rectangle.
struct CreationCase {
    double zoom;
    UINT tool;
    // Either corner may come first: one barcode case drags from the bottom right to the top left.
    CPoint from, to;          // canvas pixels
};

TEST_F(DesignViewWindowTest, CreationDragWithEveryToolAtBothZooms)
{
    // The points at zoom 1.5 are those at 1.0 times 1.5 (64 to 96, 146 to 219), so all eight cases
    // must give the same rectangle in 0.01 mm. Cases of one zoom stand together, as the view is
    // reopened when the zoom changes.
    const CreationCase cases[] = {
        {1.0, ID_TOOL_SHAPE, {64, 96}, {164, 146}},   {1.0, ID_TOOL_TEXT, {64, 96}, {164, 146}},
        {1.0, ID_TOOL_PICTURE, {64, 96}, {164, 146}}, {1.0, ID_TOOL_BARCODE, {164, 146}, {64, 96}},
        {1.5, ID_TOOL_SHAPE, {96, 144}, {246, 219}},  {1.5, ID_TOOL_TEXT, {96, 144}, {246, 219}},
        {1.5, ID_TOOL_PICTURE, {96, 144}, {246, 219}}, {1.5, ID_TOOL_BARCODE, {96, 144}, {246, 219}},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.tool);
        // The document keeps its items when the view is reopened. Later cases therefore drag over
        // existing items, and a creation tool must still create rather than select or move.
        if (view == nullptr || g_zoomFactor != c.zoom) {
            if (view != nullptr) view->DestroyWindow();
            OpenView(c.zoom);
        }
        // Read before the drag, because creating the item takes this number and moves the counter
        // on.
        const int id = g_nextItemId;
        const size_t before = Items().size();
        Command(c.tool);
        EXPECT_EQ(c.tool, view->m_tool);
        EXPECT_EQ(1, Update(c.tool).checked);
        Drag(c.from, c.to);
        ASSERT_EQ(before + 1, Items().size());
        CDrawItem* item = Items().back();
        // The tool commands are numbered in the order of the item kinds, so this difference is
        // also the index into g_itemKindNames. Renumbering either side breaks the check.
        const int kind = static_cast<int>(c.tool) - 32772;
        EXPECT_EQ(kind, item->m_kind);
        EXPECT_EQ(id, item->m_id);
        CString name;
        name.Format("%s_%d", (const char*)g_itemKindNames[kind], id);
        EXPECT_EQ(name, item->m_name);
        // 32 unzoomed pixels of ruler; 32 pixels are 1000 (0.01 mm).
        SIZE size = {100, 50};
        // 50 pixels would be 1562.5 units at 32 pixels for 1000, so the expected size comes from
        // the conversion function, rounding included.
        PixelsToHimetric(&size);
        // (64 - 32) * 1000 / 32 = 1000 and (96 - 32) * 1000 / 32 = 2000; at zoom 1.5 the ruler
        // takes 48 pixels and the result is the same.
        EXPECT_EQ(1000, item->m_left);
        EXPECT_EQ(2000, item->m_top);
        EXPECT_EQ(size.cx, item->m_width);
        EXPECT_EQ(size.cy, item->m_height);
        EXPECT_EQ(DATA_SOURCE_STATIC, item->m_dataSource);
        EXPECT_EQ(0, doc.GetDataColumnCount());
        // The new item is the only one selected, the tool is the selection tool again.
        EXPECT_EQ(std::vector<CDrawItem*>{item}, Selection());
        EXPECT_TRUE(item->m_primary);
        EXPECT_EQ((UINT)ID_TOOL_SELECT, view->m_tool);
        EXPECT_TRUE(doc.IsModified());
        // Cleared so that the next case has to mark the document itself.
        doc.SetModifiedFlag(FALSE);
    }
}

TEST_F(DesignViewWindowTest, CreationClickAndRightButtonCreateNothing)
{
    OpenView();
    Command(ID_TOOL_TEXT);
    // A press and release at one point has no size: no item is made, yet the tool is used up.
    Click(CPoint(100, 100));
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ((UINT)ID_TOOL_SELECT, view->m_tool);
    Command(ID_TOOL_SHAPE);
    // The press alone gives up the creation tool; no release is posted.
    Post(WM_RBUTTONDOWN, 100, 100, MK_RBUTTON);
    Pump();
    EXPECT_EQ((UINT)ID_TOOL_SELECT, view->m_tool);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DesignViewWindowTest, ClickCtrlAndBandSelection)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);   // (64, 64)-(128, 96)
    CDrawItem* b = AddItem(ITEM_KIND_TEXT, 4000, 1000, 2000, 1000);    // (160, 64)-(224, 96)
    // Lies at (80, 80)-(144, 144), so it shares (80, 80)-(128, 96) with a and reaches below the
    // bands drawn later.
    CDrawItem* under = AddItem(ITEM_KIND_SHAPE, 1500, 1500, 2000, 2000);
    OpenView();
    EXPECT_EQ(CRect(64, 64, 128, 96), a->m_deviceRect);

    Click(CPoint(70, 70));
    EXPECT_EQ(std::vector<CDrawItem*>{a}, Selection());
    EXPECT_NE(nullptr, Tree()->FindRow("控件属性"));
    Click(CPoint(170, 70), MK_CONTROL);
    EXPECT_EQ((std::vector<CDrawItem*>{a, b}), Selection());
    // Overlap of a and the item below: the one earlier in the list is picked.
    Click(CPoint(300, 150));
    EXPECT_TRUE(Selection().empty());
    EXPECT_NE(nullptr, Tree()->FindRow("设计视图属性"));
    // (100, 90) is inside both a and the item under it.
    Click(CPoint(100, 90));
    EXPECT_EQ(std::vector<CDrawItem*>{a}, Selection());
    // Ctrl and a band round a (selected) and b: both once, a stays primary.
    Drag(CPoint(50, 50), CPoint(240, 110), MK_CONTROL);
    // The band ends at y 110 and the third item at y 144, so that one is not enclosed and stays
    // out.
    EXPECT_EQ((std::vector<CDrawItem*>{a, b}), Selection());
    EXPECT_EQ(a, view->m_tracker.GetPrimary());
    // A band without Ctrl selects what it encloses, and nothing else.
    Drag(CPoint(150, 50), CPoint(240, 110));
    // a ends at x 128, left of the band's start at 150, and loses its selection.
    EXPECT_EQ(std::vector<CDrawItem*>{b}, Selection());
    (void)under;
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DesignViewWindowTest, MoveAndResizeGiveTheirPositions)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);   // (64, 64)-(128, 96)
    CDrawItem* b = AddItem(ITEM_KIND_SHAPE, 4000, 1000, 2000, 1000);   // (160, 64)-(224, 96)
    OpenView();
    Click(CPoint(70, 70));
    Click(CPoint(170, 70), MK_CONTROL);
    // Both move by 32 and 64 pixels: 1000 and 2000.
    Drag(CPoint(80, 80), CPoint(112, 144));
    EXPECT_EQ(2000, a->m_left);
    EXPECT_EQ(3000, a->m_top);
    EXPECT_EQ(5000, b->m_left);
    EXPECT_EQ(3000, b->m_top);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);

    // Escape ends a move where the mouse took the items.
    Post(WM_LBUTTONDOWN, 100, 150);
    // After the first move a lies at (96, 128)-(160, 160), so the press at (100, 150) takes hold
    // of it. The 32 pixels to the right add 1000 to both items.
    Post(WM_MOUSEMOVE, 132, 150);
    view->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    // The move is kept and marks the document, unlike the handle resize further down, which Escape
    // undoes.
    EXPECT_EQ(3000, a->m_left);
    EXPECT_EQ(6000, b->m_left);
    EXPECT_TRUE(doc.IsModified());
    // Brings a's device rectangle up to date before its corner is read for the next drag.
    Repaint();

    // a's bottom-right handle: a alone stays selected and takes the new size.
    CRect rect = a->m_deviceRect;
    // 32 pixels right add 1000 to the width of 2000, and 64 down add 2000 to the height of 1000.
    Drag(rect.BottomRight(), CPoint(rect.right + 32, rect.bottom + 64));
    EXPECT_EQ(std::vector<CDrawItem*>{a}, Selection());
    EXPECT_EQ(3000, a->m_width);
    EXPECT_EQ(3000, a->m_height);
    // Escape cancels a handle resize.
    rect = a->m_deviceRect;
    Post(WM_LBUTTONDOWN, rect.right, rect.bottom);
    Post(WM_MOUSEMOVE, rect.right + 50, rect.bottom + 50);
    view->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    // The 50 pixels dragged would have added about 1560 units.
    EXPECT_EQ(3000, a->m_width);
}

TEST_F(DesignViewWindowTest, LayoutCommandsWithTheirEnabling)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 500, 500, 300);
    CDrawItem* b = AddItem(ITEM_KIND_SHAPE, 3000, 1200, 300, 200);
    CDrawItem* c = AddItem(ITEM_KIND_SHAPE, 5000, 100, 800, 600);
    OpenView();
    // One command for each enabling rule; the columns of the table below follow this order.
    const UINT ids[] = {ID_LAYOUT_ALIGN_LEFT, ID_LAYOUT_CENTER_HORZ, ID_LAYOUT_SPACE_HORZ, ID_LAYOUT_SAME_SIZE,
                        ID_LAYOUT_TO_TOP};
    const bool enabledWith[4][5] = {
        {false, false, false, false, false},   // nothing selected
        {false, true, false, false, true},     // one
        {true, true, false, true, false},      // two
        {true, true, true, true, false},       // three
    };
    CDrawItem* items[] = {a, b, c};
    // The items are added in the order a, b, c, so the first one is a whenever something is
    // selected. The last round leaves all three selected for the commands below.
    for (int n = 0; n <= 3; ++n) {
        view->m_tracker.RemoveAll();
        for (int i = 0; i < n; ++i) view->m_tracker.Add(items[i]);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(enabledWith[n][k], Update(ids[k]).enabled != FALSE) << n << " " << ids[k];
    }
    EXPECT_EQ(1, Update(ID_LAYOUT_GRID).checked);
    EXPECT_FALSE(Update(ID_EDIT_PASTE).enabled);

    // a is the reference: b comes up from 1200 and c goes down from 100 to its top of 500.
    Command(ID_LAYOUT_ALIGN_TOP);
    EXPECT_EQ(500, b->m_top);
    EXPECT_EQ(500, c->m_top);
    EXPECT_TRUE(doc.IsModified());
    Command(ID_LAYOUT_CENTER_VERT);     // the label is 5000 high
    // Each item is centred by itself, half its own height above the middle: a at 2350 and c at
    // 2200. Centring them as a group would have kept their tops equal.
    EXPECT_EQ(2500 - 150, a->m_top);
    EXPECT_EQ(2500 - 300, c->m_top);
    Command(ID_LAYOUT_SAME_WIDTH);
    // b was 300 wide and takes the width of a.
    EXPECT_EQ(500, b->m_width);
    Command(ID_LAYOUT_SPACE_VERT);
    EXPECT_EQ(3, view->m_tracker.GetCount());

    // Z-order with one item selected.
    view->m_tracker.RemoveAll();
    view->m_tracker.Add(a);
    Command(ID_LAYOUT_TO_TOP);
    // The top of the z-order is the end of the list and the bottom is its head.
    EXPECT_EQ((std::vector<CDrawItem*>{b, c, a}), Items());
    view->m_tracker.RemoveAll();
    view->m_tracker.Add(c);
    Command(ID_LAYOUT_TO_BOTTOM);
    EXPECT_EQ((std::vector<CDrawItem*>{c, b, a}), Items());

    doc.SetModifiedFlag(FALSE);
    Command(ID_LAYOUT_GRID);
    // The grid belongs to the view and not to the document, so switching it does not count as a
    // change.
    EXPECT_FALSE(view->m_showGrid);
    EXPECT_EQ(0, Update(ID_LAYOUT_GRID).checked);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DesignViewWindowTest, CopyCutAndPasteWithTheOffset)
{
    CDrawItem* a = AddItem(ITEM_KIND_TEXT, 1000, 1000, 2000, 1000);
    OpenView();
    Click(CPoint(70, 70));
    ASSERT_EQ(std::vector<CDrawItem*>{a}, Selection());
    EXPECT_TRUE(Update(ID_EDIT_COPY).enabled);
    Command(ID_EDIT_COPY);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(Update(ID_EDIT_PASTE).enabled);
    // Each paste of the same copy lands 500 further right and down: 1000 becomes 1500, then 2000.
    Command(ID_EDIT_PASTE);
    Command(ID_EDIT_PASTE);
    std::vector<CDrawItem*> items = Items();
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(1500, items[1]->m_left);
    EXPECT_EQ(1500, items[1]->m_top);
    EXPECT_EQ(2000, items[2]->m_left);
    // A pasted item keeps the name of its source but gets an ID of its own, and the selection
    // stays on the source.
    EXPECT_EQ(a->m_name, items[2]->m_name);
    EXPECT_NE(a->m_id, items[2]->m_id);
    EXPECT_EQ(std::vector<CDrawItem*>{a}, Selection());
    EXPECT_TRUE(doc.IsModified());

    Command(ID_EDIT_CUT);
    EXPECT_TRUE(Selection().empty());
    // The cut takes a away and leaves the two pasted copies.
    EXPECT_EQ(2u, Items().size());
    EXPECT_FALSE(Update(ID_EDIT_CUT).enabled);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(1500, Items().back()->m_left);     // a new copy starts at 500 again
}

TEST_F(DesignViewWindowTest, KeysNudgeAndDeleteAndMarkTheDocument)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);
    OpenView();
    view->PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    Pump();
    EXPECT_EQ(1000, a->m_left);
    EXPECT_FALSE(doc.IsModified());       // nothing selected, nothing changed
    Click(CPoint(70, 70));
    view->PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    view->PostMessage(WM_KEYDOWN, VK_UP, 1);
    view->PostMessage(WM_KEYUP, VK_UP, 1);
    Pump();
    EXPECT_EQ(1050, a->m_left);
    EXPECT_EQ(950, a->m_top);
    EXPECT_TRUE(doc.IsModified());
    // The page shows the nudged position after the key is released.
    COptionTreeEditRow* left = COptionTreeEditRow::FromRow(Tree()->FindRow("左侧位置"));
    ASSERT_NE(nullptr, left);
    CString text;
    left->GetWindowText(text);
    EXPECT_EQ(CString("1050"), text);

    doc.SetModifiedFlag(FALSE);
    view->PostMessage(WM_KEYDOWN, VK_DELETE, 1);
    view->PostMessage(WM_KEYUP, VK_DELETE, 0xC0000001);
    Pump();
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(doc.IsModified());
    // The deleted item's page went with it: the label's page shows, as after Cut.
    EXPECT_EQ(nullptr, Tree()->FindRow("左侧位置"));
    EXPECT_NE(nullptr, Tree()->FindRow("设计视图属性"));
}

// The release of a key pressed elsewhere (the Enter that closed the
// background picture's dialog) leaves the page that shows.
TEST_F(DesignViewWindowTest, AKeyReleasedWithoutItsPressInTheViewChangesNoPage)
{
    AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);
    OpenView();
    Click(CPoint(70, 70));
    ASSERT_NE(nullptr, Tree()->FindRow("左侧位置"));
    view->ShowDesignProperties();
    view->PostMessage(WM_KEYUP, VK_RETURN, 0xC0000001);
    Pump();
    EXPECT_NE(nullptr, Tree()->FindRow("设计视图属性"));
    EXPECT_EQ(nullptr, Tree()->FindRow("左侧位置"));
}

TEST_F(DesignViewWindowTest, PageTrackerResizesTheLabel)
{
    OpenView();
    // The tracked rectangle runs from the canvas corner, rulers included: 32 + 8500 * 32 / 1000 =
    // 304 and 32 + 5000 * 32 / 1000 = 192.
    EXPECT_EQ(CRect(0, 0, 304, 192), view->m_pageTracker.m_rect);
    // The corner 20 mm right and 10 mm down.
    Drag(CPoint(304, 192), CPoint(304 + 64, 192 + 32));
    EXPECT_EQ(8500 + 2000, doc.m_labelWidth);
    EXPECT_EQ(5000 + 1000, doc.m_labelHeight);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(CRect(0, 0, 368, 224), view->m_pageTracker.m_rect);
    // The canvas reaches 1000 units, 32 pixels, past the label: 368 + 32 = 400 and 224 + 32 = 256.
    EXPECT_EQ(CSize(400, 256), view->GetDeviceTotalSize());
    EXPECT_NE(nullptr, Tree()->FindRow("设计视图属性"));
    // Into the rulers: the label keeps at least 0.01 mm.
    Drag(CPoint(368, 224), CPoint(10, 10));
    // (10, 10) lies on the rulers, left of and above the label's corner at 32, so the size would
    // be negative and is held at 1.
    EXPECT_EQ(1, doc.m_labelWidth);
    EXPECT_EQ(1, doc.m_labelHeight);
    // Escape changes nothing.
    doc.m_labelWidth = 8500;
    doc.m_labelHeight = 5000;
    // The size was set directly in the document, so the view is repainted before the corner at
    // (304, 192) is pressed.
    Repaint();
    Post(WM_LBUTTONDOWN, 304, 192);
    Post(WM_MOUSEMOVE, 350, 250);
    view->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    Pump();
    EXPECT_EQ(8500, doc.m_labelWidth);
}

// The handle (outside the corner) is grabbed 3 pixels off it: a click leaves the
// label as it was, a drag moves the corner by the mouse's way only.
TEST_F(DesignViewWindowTest, TheLabelsCornerKeepsTheOffsetAtWhichItWasGrabbed)
{
    OpenView();
    ASSERT_EQ(CRect(0, 0, 304, 192), view->m_pageTracker.m_rect);
    doc.SetModifiedFlag(FALSE);
    Post(WM_LBUTTONDOWN, 307, 195);
    Post(WM_LBUTTONUP, 307, 195);
    Pump();
    EXPECT_EQ(8500, doc.m_labelWidth);
    EXPECT_EQ(5000, doc.m_labelHeight);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(CRect(0, 0, 304, 192), view->m_pageTracker.m_rect);
    Drag(CPoint(307, 195), CPoint(307 + 64, 195 + 32));
    EXPECT_EQ(8500 + 2000, doc.m_labelWidth);
    EXPECT_EQ(5000 + 1000, doc.m_labelHeight);
}

TEST_F(DesignViewWindowTest, DesignPageCommitsSizeZoomAndBackground)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);
    OpenView();
    COptionTreeEditRow* width = COptionTreeEditRow::FromRow(Tree()->FindRow("宽度"));
    COptionTreeEditRow* height = COptionTreeEditRow::FromRow(Tree()->FindRow("高度"));
    COptionTreeComboRow* zoom = COptionTreeComboRow::FromRow(Tree()->FindRow("比例 (%)"));
    COptionTreeLinkRow* link = COptionTreeLinkRow::FromRow(Tree()->FindRow("背景图像"));
    // The rows are looked up once and used to the end of the test, so a commit must not replace
    // the rows of the page.
    ASSERT_TRUE(width && height && zoom && link);
    CString text;
    width->GetWindowText(text);
    EXPECT_EQ(CString("8500"), text);
    zoom->GetWindowText(text);
    EXPECT_EQ(CString("100"), text);
    EXPECT_EQ(CString("无背景图像"), link->GetLinkTarget());

    width->SetWindowText("12000");
    Commit(width);
    EXPECT_EQ(12000, doc.m_labelWidth);
    EXPECT_TRUE(doc.IsModified());
    // Typed sizes stay within 0.01 mm and 10 m.
    height->SetWindowText("");
    Commit(height);
    // An empty box is not refused; it gives the smallest size.
    EXPECT_EQ(1, doc.m_labelHeight);
    height->SetWindowText("99999999");
    Commit(height);
    EXPECT_EQ(1000000, doc.m_labelHeight);
    height->SetWindowText("6000");
    Commit(height);

    // Zoom 150 %: the zoom, the document and the items' rectangles follow at once.
    zoom->SetCurSel(zoom->FindStringExact(-1, "150"));
    Commit(zoom);
    EXPECT_DOUBLE_EQ(1.5, g_zoomFactor);
    EXPECT_DOUBLE_EQ(1.5, doc.m_zoom);
    // The rectangle (64, 64)-(128, 96) of zoom 1.0 times 1.5, ruler offset included.
    EXPECT_EQ(CRect(96, 96, 192, 144), a->m_deviceRect);
    // The label is now 12000 by 6000. With 1000 for the ruler and 1000 beyond the label on each
    // axis, that makes 14000 and 8000 units, or 672 by 384 pixels.
    EXPECT_EQ(CSize(14000 * 32 * 3 / 2 / 1000, 8000 * 32 * 3 / 2 / 1000), view->GetDeviceTotalSize());

    // Choosing a background picture, then removing it: both mark the document.
    MemoryCanvas picture(8, 8);
    ScratchFolder folder;
    // Static because the dialog hook below captures nothing and can still name a static variable.
    static std::string path;
    path = std::string(folder.File("vellary-background.bmp"));
    ASSERT_TRUE(picture.SaveBmp(path.c_str()));
    // Stands in for the user's choice in the background menu: 2 leads to the file dialog, 1
    // further down removes the picture.
    CVellaryView::s_backgroundMenuHook = [] { return 2; };
    AfxSetCommonDialogHook([](CCommonDialog& dialog, void*) -> INT_PTR {
        // The cast holds because the file dialog is the one common dialog this step opens.
        static_cast<CFileDialog&>(dialog).SetResultPath(path.c_str());
        return IDOK;
    });
    doc.SetModifiedFlag(FALSE);
    Commit(link);
    EXPECT_EQ(CString(path.c_str()), doc.m_backgroundPath);
    EXPECT_EQ(CString(path.c_str()), link->GetLinkTarget());
    EXPECT_TRUE(view->m_background.HasPicture());
    EXPECT_TRUE(doc.IsModified());

    CVellaryView::s_backgroundMenuHook = [] { return 1; };
    doc.SetModifiedFlag(FALSE);
    Commit(link);
    EXPECT_TRUE(doc.m_backgroundPath.IsEmpty());
    EXPECT_FALSE(view->m_background.HasPicture());
    EXPECT_EQ(CString("无背景图像"), link->GetLinkTarget());
    EXPECT_TRUE(doc.IsModified());
}

RECT g_menuRect;
void CALLBACK CloseMenuWhenShown(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu == nullptr || !IsWindowVisible(menu)) return;
    KillTimer(nullptr, timer);
    GetWindowRect(menu, &g_menuRect);
    EndMenu();
}

// The background row's menu opens at the bottom-left corner of the row.
TEST_F(DesignViewWindowTest, TheBackgroundMenuOpensUnderItsRow)
{
    OpenView();
    COptionTreeLinkRow* link = COptionTreeLinkRow::FromRow(Tree()->FindRow("背景图像"));
    ASSERT_NE(nullptr, link);
    RECT row;
    ASSERT_TRUE(Tree()->GetRowCells(link, &row, nullptr, nullptr));
    POINT corner = {row.left, row.bottom};
    ClientToScreen(Tree()->GetRowArea()->m_hWnd, &corner);
    g_menuRect = RECT();
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseMenuWhenShown);
    Commit(link);
    KillTimer(nullptr, timer);
    EXPECT_NEAR(corner.x, g_menuRect.left, 2);
    EXPECT_NEAR(corner.y, g_menuRect.top, 2);
    EXPECT_TRUE(doc.m_backgroundPath.IsEmpty());   // closed without a choice
}

TEST_F(DesignViewWindowTest, ZoomFromTheDocumentIsKeptToTheList)
{
    doc.m_zoom = 1.25;
    OpenView(1.25);
    COptionTreeComboRow* zoom = COptionTreeComboRow::FromRow(Tree()->FindRow("比例 (%)"));
    ASSERT_NE(nullptr, zoom);
    CString text;
    zoom->GetWindowText(text);
    // A zoom without an entry of its own shows as 50 in the box; 120 has an entry and is shown as
    // it is.
    EXPECT_EQ(CString("50"), text);     // 125 is not in the list
    view->DestroyWindow();
    OpenView(1.2);
    zoom = COptionTreeComboRow::FromRow(Tree()->FindRow("比例 (%)"));
    ASSERT_NE(nullptr, zoom);
    zoom->GetWindowText(text);
    EXPECT_EQ(CString("120"), text);
    view->DestroyWindow();
    OpenView(7.0);
    // Zooms from a document are held between 0.5 and 2.0: 7.0 becomes 2.0 here and 0.1 becomes 0.5
    // below.
    EXPECT_DOUBLE_EQ(2.0, g_zoomFactor);
    view->DestroyWindow();
    OpenView(0.1);
    EXPECT_DOUBLE_EQ(0.5, g_zoomFactor);
}

TEST_F(DesignViewWindowTest, StatusTextGivesTheLabelPositionAtZoom2)
{
    OpenView(2.0);
    // The pointer rests away from the view (an earlier test may have left it
    // over it): only the moves below reach the view.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 5, ::GetSystemMetrics(SM_CYSCREEN) - 5);
    Pump();
    host.status.clear();
    Post(WM_MOUSEMOVE, 64, 64, 0);
    Post(WM_MOUSEMOVE, 128, 64, 0);
    Post(WM_MOUSEMOVE, 10, 10, 0);      // on the ruler: nothing
    Pump();
    ASSERT_EQ(2u, host.status.size());
    EXPECT_EQ("0.00,0.00", host.status[0]);
    EXPECT_EQ("10.00,0.00", host.status[1]);
    EXPECT_TRUE(g_markerShown);
    Repaint();
    EXPECT_FALSE(g_markerShown);
}

TEST_F(DesignViewWindowTest, PaintedCanvasShowsShadowSheetRulersAndGrid)
{
    OpenView();
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(face, ScreenPixel(16, 16));
    EXPECT_EQ(kBlack, ScreenPixel(32, 100));        // the sheet's frame
    EXPECT_EQ(kWhite, ScreenPixel(150, 101));       // the sheet
    EXPECT_EQ(kGrey, ScreenPixel(307, 100));        // the shadow
    EXPECT_EQ(kBlack, ScreenPixel(48, 48));         // a grid dot
    EXPECT_EQ(kBlack, ScreenPixel(306, 194));       // the page tracker's handle
    // The canvas of the default label is 336 by 224 pixels at zoom 1.0, so this point lies outside
    // it.
    EXPECT_EQ(kWhite, ScreenPixel(500, 400));       // beyond the canvas
}

TEST_F(DesignViewWindowTest, AScrolledViewWorksInCanvasPixels)
{
    doc.m_labelWidth = 30000;     // a canvas of 1024 x 704 pixels in a 600 x 600 view
    doc.m_labelHeight = 20000;
    OpenView();
    view->ScrollToDevicePosition(CPoint(200, 100));
    Repaint();
    // Checks that the position was not cut back to the scroll range; the client points below
    // depend on exactly this offset.
    ASSERT_EQ(CPoint(200, 100), view->GetDeviceScrollPosition());
    // Canvas pixel (240, 144) is a grid dot, 13 and 7 steps from the corner.
    EXPECT_EQ(kBlack, ScreenPixel(40, 44));
    // Canvas pixel (248, 144), halfway between two dots 16 pixels apart.
    EXPECT_EQ(kWhite, ScreenPixel(48, 44));

    Command(ID_TOOL_TEXT);
    Drag(CPoint(40, 44), CPoint(140, 94));
    ASSERT_EQ(1u, Items().size());
    CDrawItem* item = Items().back();
    // The client points of the drag plus the scroll offset of (200, 100).
    EXPECT_EQ(CRect(240, 144, 340, 194), item->m_deviceRect);
    EXPECT_EQ(6500, item->m_left);          // 208 pixels right of the ruler
    EXPECT_EQ(3500, item->m_top);
    // Its frame is painted where the client shows that part of the canvas.
    EXPECT_EQ(kBlack, ScreenPixel(40, 70));
    // A click selects it, a move keeps canvas pixels.
    Click(CPoint(300, 300));
    EXPECT_TRUE(Selection().empty());
    // Canvas pixel (260, 160), inside the item; the same client point without the offset would
    // miss it.
    Click(CPoint(60, 60));
    EXPECT_EQ(std::vector<CDrawItem*>{item}, Selection());
    Drag(CPoint(60, 60), CPoint(92, 60));
    EXPECT_EQ(7500, item->m_left);
}

TEST_F(DesignViewWindowTest, CursorsOfTheToolsAndTheTrackers)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);   // (64, 64)-(128, 96)
    OpenView();
    Click(CPoint(70, 70));
    // The pointer goes back where it was: other window tests look at hover states.
    POINT before;
    ::GetCursorPos(&before);
    // A destructor puts the pointer back even if the test is left early.
    struct Restore {
        POINT at;
        ~Restore() { ::SetCursorPos(at.x, at.y); }
    } restore{before};
    // Moves the real pointer first, because WM_SETCURSOR carries no coordinates and the view has
    // to ask where the pointer is.
    auto cursorAt = [&](int x, int y) {
        CPoint screen(x, y);
        view->ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view->m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    };
    HMODULE program = ::GetModuleHandleW(nullptr);
    // LoadCursor returns the same shared handle for the same resource, so the handles can be
    // compared directly.
    EXPECT_EQ(::LoadCursorW(program, MAKEINTRESOURCEW(IDC_SELECT_CURSOR)), cursorAt(200, 150));
    EXPECT_EQ(::LoadCursorW(nullptr, IDC_SIZEALL), cursorAt(100, 80));        // inside the selected item
    // The item ends at (128, 96); the handle reaches a little outside that corner.
    EXPECT_EQ(::LoadCursorW(nullptr, IDC_SIZENWSE), cursorAt(130, 98));       // its bottom-right handle
    EXPECT_EQ(::LoadCursorW(nullptr, IDC_SIZENWSE), cursorAt(306, 194));      // the page tracker's handle
    Command(ID_TOOL_BARCODE);
    EXPECT_EQ(::LoadCursorW(program, MAKEINTRESOURCEW(IDC_CREATE_CURSOR)), cursorAt(200, 150));
    EXPECT_EQ(::LoadCursorW(program, MAKEINTRESOURCEW(IDC_CREATE_CURSOR)), cursorAt(10, 10));   // the rulers
    // Beyond the canvas of 336 by 224 pixels the creation cursor is not shown, although the tool
    // is still chosen.
    EXPECT_NE(::LoadCursorW(program, MAKEINTRESOURCEW(IDC_CREATE_CURSOR)), cursorAt(500, 400));
    (void)a;
}

TEST_F(DesignViewWindowTest, ASharedRowGoesToEverySelectedItem)
{
    CDrawItem* a = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);
    CDrawItem* b = AddItem(ITEM_KIND_TEXT, 4000, 1000, 2000, 1000);
    OpenView();
    // The band encloses both items, at (64, 64)-(128, 96) and (160, 64)-(224, 96).
    Drag(CPoint(50, 50), CPoint(240, 110));
    ASSERT_EQ(2, view->m_tracker.GetCount());
    EXPECT_TRUE(g_multiSelect);
    // The name belongs to one item, so its row is missing while several are selected.
    EXPECT_EQ(nullptr, Tree()->FindRow("名称"));
    COptionTreeEditRow* left = COptionTreeEditRow::FromRow(Tree()->FindRow("左侧位置"));
    ASSERT_NE(nullptr, left);
    left->SetWindowText("777");
    Commit(left);
    EXPECT_EQ(777, a->m_left);
    EXPECT_EQ(777, b->m_left);
    EXPECT_TRUE(doc.IsModified());
    // The document cleared: the frame relays its request and the selection empties.
    view->SendMessage(WM_CLEAR_SELECTION);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(DesignViewWindowTest, AnItemNotYetDrawnIsNoBandTarget)
{
    OpenView();
    // Added after the view was drawn and not repainted, so its device rectangle is still empty.
    CDrawItem* fresh = AddItem(ITEM_KIND_SHAPE, 1000, 1000, 2000, 1000);
    EXPECT_TRUE(fresh->m_deviceRect.IsRectNull());
    // The band starts at (0, 0), where the empty rectangle lies too, so it would count as enclosed
    // if the view did not leave such items out.
    Post(WM_LBUTTONDOWN, 0, 0);
    Post(WM_MOUSEMOVE, 300, 200);
    Post(WM_LBUTTONUP, 300, 200, 0);
    Pump();
    EXPECT_TRUE(Selection().empty());
}

TEST_F(DesignViewWindowTest, AHugeLabelPaintsOnlyWhatIsVisible)
{
    doc.m_labelWidth = 1000000;
    doc.m_labelHeight = 1000000;
    OpenView(2.0);
    EXPECT_EQ(CSize(64128, 64128), view->GetDeviceTotalSize());
    view->ScrollToDevicePosition(CPoint(32000, 32000));
    double start = ThreadProcessorSeconds();
    Repaint();
    double seconds = ThreadProcessorSeconds() - start;
    EXPECT_LT(seconds, 1.0) << "seconds of processor time";
    // Grid dots every 32 pixels from the label's corner at canvas pixel 64.
    EXPECT_EQ(kBlack, ScreenPixel(32, 32));
    EXPECT_EQ(kWhite, ScreenPixel(48, 32));
}

TEST_F(DesignViewWindowTest, PrintingDrawsOneLabelCentredOnThePage)
{
    CDrawItem* framed = AddItem(ITEM_KIND_SHAPE, 1000, 500, 2000, 1000);
    framed->m_printBorder = TRUE;
    OpenView(1.5);
    CDesktopDC screen;
    CMetaFileDC page;
    ASSERT_TRUE(page.CreateEnhanced(&screen, nullptr, nullptr, nullptr));
    page.m_bPrinting = TRUE;
    view->OnDraw(&page);
    HENHMETAFILE file = page.CloseEnhanced();
    ASSERT_NE(nullptr, file);
    // The label centred on the printable area, at its true size whatever the zoom.
    const int pageWidth = 100 * screen.GetDeviceCaps(HORZSIZE), pageHeight = 100 * screen.GetDeviceCaps(VERTSIZE);
    const int left = (pageWidth - doc.m_labelWidth) / 2, top = (pageHeight - doc.m_labelHeight) / 2;
    CRect label(left, -top, left + doc.m_labelWidth, -(top + doc.m_labelHeight));
    EXPECT_TRUE(HasEmfRectangle(file, label));
    EXPECT_TRUE(HasEmfRectangle(file, CRect(label.left + 1000, label.top - 500, label.left + 3000, label.top - 1500)));
    // No rulers, grid or handles: the sheet and the item only.
    EXPECT_EQ(2u, ReadEmfRectangles(file).size());
    DeleteEnhMetaFile(file);
}

// Loads the test drawing plug-ins so that shapes and barcodes draw something.
class CTestDrawers {
public:
    CTestDrawers()
    {
        std::wstring folder = PluginFolderPath();
        m_shape = LoadLibraryW((folder + L"TestShape.dll").c_str());
        m_barcode = LoadLibraryW((folder + L"TestBarcode.dll").c_str());
        m_shapes.SetAt("基本图形绘制引擎", m_shape);
        m_barcodes.SetAt("基本条码绘制插件", m_barcode);
        // The registry is given the addresses of the member maps, so this object must outlive any
        // drawing that uses them.
        CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, &m_shapes);
        CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, &m_barcodes);
    }
    ~CTestDrawers()
    {
        // Takes the maps back out of the registry before they are destroyed with this object.
        CDrawerRegistry::SetDrawers(CDrawerRegistry::SHAPE, nullptr);
        CDrawerRegistry::SetDrawers(CDrawerRegistry::BARCODE, nullptr);
    }
    static std::wstring PluginFolderPath()
    {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring file(path, length);
        // Keeps the program's path up to its last backslash: C:\build\tests.exe gives
        // C:\build\testplugins\.
        return file.substr(0, file.find_last_of(L'\\') + 1) + L"testplugins\\";
    }

private:
    HMODULE m_shape, m_barcode;
    CMapStringToPtr m_shapes, m_barcodes;
};

TEST_F(DesignViewWindowTest, ItemsOfEveryKindDrawnWithTheToolsShowTheirInk)
{
    CTestDrawers drawers;
    for (double zoom : {1.0, 1.5}) {
        if (view != nullptr) view->DestroyWindow();
        doc.DeleteAllItems();
        OpenView(zoom);
        const UINT tools[] = {ID_TOOL_SHAPE, ID_TOOL_TEXT, ID_TOOL_PICTURE, ID_TOOL_BARCODE};
        for (int i = 0; i < 4; ++i) {
            Command(tools[i]);
            int x = static_cast<int>((40 + 66 * i) * zoom), y = static_cast<int>(50 * zoom);
            Drag(CPoint(x, y), CPoint(x + static_cast<int>(50 * zoom), y + static_cast<int>(100 * zoom)));
        }
        Drag(CPoint(35, 45), CPoint(static_cast<int>(310 * zoom), static_cast<int>(180 * zoom)));
        ASSERT_EQ(4, view->m_tracker.GetCount());
        // The page of several items: only the rows they share.
        EXPECT_EQ(nullptr, Tree()->FindRow("ID"));
        EXPECT_NE(nullptr, Tree()->FindRow("左侧位置"));
        Post(WM_MOUSEMOVE, static_cast<int>(120 * zoom), static_cast<int>(40 * zoom), 0);
        Pump();
        const char* name = zoom == 1.0 ? "design-view-all-kinds-selected" : "design-view-all-kinds-zoom-150";
        // Every item drawn with its tool's defaults shows ink inside its box.
        {
            WindowPixels pixels(view->m_hWnd);
            for (CDrawItem* item : Items()) {
                CRect box = item->m_deviceRect;
                // Inside the selection handles; a picture without a file shows its frame only.
                if (item->m_kind != ITEM_KIND_PICTURE)
                    box.DeflateRect(4, 4);
                EXPECT_GT(pixels.Ink(box), 20) << "kind " << item->m_kind << " at zoom " << zoom;
            }
        }
        std::string error = screen_capture::SaveWindow(name, frame.m_hWnd, 0);   // for a person to look at
        if (!error.empty())
            std::printf("no screenshot: %s\n", error.c_str());
    }
    // One item selected: its own page with the identity rows.
    Click(CPoint(560, 500));
    Click(CPoint(static_cast<int>(130 * 1.5), static_cast<int>(100 * 1.5)));
    ASSERT_EQ(1, view->m_tracker.GetCount());
    EXPECT_NE(nullptr, Tree()->FindRow("ID"));
    std::string error = screen_capture::SaveWindow("design-view-one-item-page", frame.m_hWnd, 0);
    if (!error.empty())
        std::printf("no screenshot: %s\n", error.c_str());
}

// The pixels of the left ruler's middle column and of the top ruler's middle
// row, as the screen shows them.
struct RulerPixels {
    std::vector<COLORREF> column, row;
    bool operator==(const RulerPixels& other) const { return column == other.column && row == other.row; }
};

// Scroll inputs as the scroll bar and the wheel send them.
struct ScrollInput {
    const char* name;
    UINT message;
    WPARAM wParam;
};

TEST_F(DesignViewWindowTest, AScrollLeavesNoRulerMarkerBehind)
{
    const ScrollInput inputs[] = {
        {"wheel one notch down", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))},
        {"vertical bar's down arrow", WM_VSCROLL, SB_LINEDOWN},
        {"horizontal bar's page right", WM_HSCROLL, SB_PAGEDOWN},
    };
    auto rulers = [this]() {
        RulerPixels pixels;
        CRect client;
        view->GetClientRect(&client);
        for (int y = 0; y < client.bottom; ++y) pixels.column.push_back(ScreenPixel(16, y));
        for (int x = 0; x < client.right; ++x) pixels.row.push_back(ScreenPixel(x, 16));
        return pixels;
    };
    for (const ScrollInput& input : inputs) {
        SCOPED_TRACE(input.name);
        if (view != nullptr) view->DestroyWindow();
        doc.m_labelWidth = 30000;     // a canvas larger than the view both ways
        doc.m_labelHeight = 20000;
        OpenView();
        Post(WM_MOUSEMOVE, 200, 300, 0);
        Pump();
        ASSERT_TRUE(g_markerShown);
        CPoint screen(200, 300);
        view->ClientToScreen(&screen);
        view->PostMessage(input.message, input.wParam,
                          input.message == WM_MOUSEWHEEL ? MAKELPARAM(screen.x, screen.y) : 0);
        Pump();
        view->UpdateWindow();
        ASSERT_NE(CPoint(0, 0), view->GetDeviceScrollPosition());
        Post(WM_MOUSEMOVE, 250, 350, 0);
        Pump();
        const RulerPixels shown = rulers();
        // What the rulers show with the one pair at the mouse: a clean
        // repaint, then the same mouse position.
        Repaint();
        Post(WM_MOUSEMOVE, 250, 350, 0);
        Pump();
        EXPECT_TRUE(shown == rulers());
    }
}

// A straight creation drag gives an item the smallest size a user can see
// and take (10 pixels: 3.125 mm at 100 %), never one of no height or width.
TEST_F(DesignViewWindowTest, AStraightCreationDragGivesAnItemOfASizeToSeeAndTake)
{
    struct Case {
        UINT tool;
        CPoint from, to;        // canvas pixels
    };
    const Case cases[] = {
        {ID_TOOL_TEXT, {64, 96}, {164, 96}},
        {ID_TOOL_SHAPE, {200, 64}, {200, 164}},
    };
    OpenView();
    const CPoint empty(290, 180);   // on the label, away from everything
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Command(c.tool);
        Drag(c.from, c.to);
        CDrawItem* item = Items().back();
        const bool flat = c.from.y == c.to.y;
        EXPECT_NEAR(312.5, flat ? item->m_height : item->m_width, 1.0);
        EXPECT_EQ(3125, flat ? item->m_width : item->m_height);     // 100 pixels
        Click(empty);
        EXPECT_TRUE(Selection().empty());
        Click(CPoint(c.from.x + 5, c.from.y + 5));
        EXPECT_EQ(std::vector<CDrawItem*>{item}, Selection());
    }
}

// An item of no height or width, as a file may hold one, loads as it is and
// is still clicked, banded and moved along the line it has.
TEST_F(DesignViewWindowTest, AnItemOfNoHeightOrWidthFromAFileCanBeSelected)
{
    struct Case {
        int width, height;
        CPoint on;              // canvas pixels on its line
    };
    const Case cases[] = {
        {3125, 0, {100, 64}},   // (64, 64)-(164, 64)
        {0, 3125, {64, 100}},   // (64, 64)-(64, 164)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        if (view != nullptr) view->DestroyWindow();
        doc.DeleteAllItems();
        CDrawItem* item = AddItem(ITEM_KIND_SHAPE, 1000, 1000, c.width, c.height);
        OpenView();
        const CPoint empty(290, 180);
        Click(c.on);
        EXPECT_EQ(std::vector<CDrawItem*>{item}, Selection());
        Click(empty);
        Drag(CPoint(58, 58), CPoint(170, 170));
        EXPECT_EQ(std::vector<CDrawItem*>{item}, Selection());
        Drag(c.on, CPoint(c.on.x + 32, c.on.y + 32));
        EXPECT_EQ(2000, item->m_left);
        EXPECT_EQ(2000, item->m_top);
        EXPECT_EQ(c.width, item->m_width);
        EXPECT_EQ(c.height, item->m_height);
    }
}

TEST_F(DesignViewWindowTest, AMoveKeepsTheSizeAndGoesTheMouseDistance)
{
    // 10 mm are 32 pixels at 100 %: a distance of d pixels at zoom z is
    // d / (3.2 z) mm, to the nearest 0.01 mm.
    struct Case {
        double zoom;
        int dx, dy;
        int movedX, movedY;     // 0.01 mm
    };
    const Case cases[] = {
        {0.7, 56, 28, 2500, 1250}, {1.0, 32, 16, 1000, 500}, {1.0, 35, 0, 1094, 0}, {2.0, 64, -32, 1000, -500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        if (view != nullptr) view->DestroyWindow();
        doc.DeleteAllItems();
        CDrawItem* item = AddItem(ITEM_KIND_TEXT, 1000, 1000, 2010, 1010);
        OpenView(c.zoom);
        const CPoint grab = item->m_deviceRect.CenterPoint();
        Click(grab);
        ASSERT_EQ(std::vector<CDrawItem*>{item}, Selection());
        Drag(grab, CPoint(grab.x + c.dx, grab.y + c.dy));
        EXPECT_EQ(1000 + c.movedX, item->m_left);
        EXPECT_EQ(1000 + c.movedY, item->m_top);
        EXPECT_EQ(2010, item->m_width);
        EXPECT_EQ(1010, item->m_height);
        EXPECT_TRUE(doc.IsModified());
    }
}

std::vector<CString> g_questions;
int g_answer = IDNO;
int AnswerQuestion(const CString& text, UINT)
{
    g_questions.push_back(text);
    return g_answer;
}

TEST_F(DesignViewWindowTest, DeletingAnItemWhoseColumnHoldsTextsAsksFirst)
{
    CDrawItem* bound = AddItem(ITEM_KIND_TEXT, 1000, 1000, 2000, 1000);     // (64, 64)-(128, 96)
    bound->m_dataSource = DATA_SOURCE_TABLE;
    doc.AddDataColumn(bound->m_name, bound->m_id);
    doc.AppendDataCell(bound->m_name, bound->m_id, "甲", 1);
    CDrawItem* empty = AddItem(ITEM_KIND_TEXT, 4000, 1000, 2000, 1000);     // (160, 64)-(224, 96)
    empty->m_dataSource = DATA_SOURCE_TABLE;
    doc.AddDataColumn(empty->m_name, empty->m_id);    // a column without texts
    OpenView();
    AfxSetMessageBoxHook(AnswerQuestion);
    g_questions.clear();

    // No: the item and its texts stay.
    g_answer = IDNO;
    Click(CPoint(70, 70));
    view->PostMessage(WM_KEYDOWN, VK_DELETE, 1);
    Pump();
    ASSERT_EQ(1u, g_questions.size());
    EXPECT_STREQ("此操作将删除保存的数据,继续吗?", g_questions[0]);
    EXPECT_EQ(2u, Items().size());
    EXPECT_FALSE(doc.IsModified());
    CString text;
    EXPECT_TRUE(doc.GetDataCell(CString(), bound->m_id, 0, text));
    EXPECT_STREQ("甲", text);
    // Yes: both go.
    g_answer = IDYES;
    view->PostMessage(WM_KEYDOWN, VK_DELETE, 1);
    Pump();
    EXPECT_EQ(2u, g_questions.size());
    EXPECT_EQ(std::vector<CDrawItem*>{empty}, Items());
    // A column without texts loses nothing: no question.
    Click(CPoint(170, 70));
    view->PostMessage(WM_KEYDOWN, VK_DELETE, 1);
    Pump();
    EXPECT_EQ(2u, g_questions.size());
    EXPECT_TRUE(Items().empty());
    AfxSetMessageBoxHook(nullptr);
}

} // namespace
