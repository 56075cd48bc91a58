// Start-up of the program. Until the application shell exists, the program
// opens one window that shows a label document drawn through the document
// model, with the property tree of the item last clicked beside it: edits
// committed in the tree change the item and the label is drawn again.
#include "CVellaryDoc.h"
#include "CTextItem.h"
#include "CShapeItem.h"
#include "CBarCodeItem.h"
#include "COptionTree.h"
#include "CWnd.h"
#include "CPaintDC.h"
#include "CScreenMapping.h"

#include <commctrl.h>
#include <cstring>

namespace {

const UINT kTreeId = 102;
const int kTreeWidth = 320;
// The label's top-left corner in the screen mapping: 1000 units (the ruler
// strip, 32 pixels) right of and below the window's corner.
const CRect kLabelOrigin(1000, -1000, 0, 0);

class CLabelWindow : public CWnd {
public:
    explicit CLabelWindow(CVellaryDoc* doc) : m_doc(doc), m_selected(nullptr) {}

    BOOL CreateMain()
    {
        CString title("Vellary - 标签 8500 × 5000");
        return CreateEx(0, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                                               reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1)),
                        title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 760, 480,
                        nullptr, nullptr);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT)
    {
        m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, kTreeWidth, 100), this,
                      OT_OPTION_INFO_PANE | OT_OPTION_NOTIFY | OT_OPTION_SHADE_EXPAND_COLUMN |
                          OT_OPTION_SHADE_CATEGORIES,
                      kTreeId);
        m_tree.SetNotifyTarget(TRUE, this);
        Select(m_doc->m_items.GetHead());
        return 0;
    }

    afx_msg void OnSize(UINT, int cx, int cy)
    {
        if (m_tree.GetSafeHwnd()) m_tree.MoveWindow(cx - kTreeWidth, 0, kTreeWidth, cy);
    }

    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CScreenMapping::Apply(&dc);
        CRect label(kLabelOrigin.left, kLabelOrigin.top, kLabelOrigin.left + m_doc->m_labelWidth,
                    kLabelOrigin.top - m_doc->m_labelHeight);
        CBrush white(RGB(255, 255, 255));
        CBrush* oldBrush = dc.SelectObject(&white);
        dc.Rectangle(&label);
        for (POSITION pos = m_doc->m_items.GetHeadPosition(); pos;) {
            CDrawItem* item = m_doc->m_items.GetNext(pos);
            item->m_designMode = TRUE;
            item->Draw(&dc, kLabelOrigin, g_zoomFactor, nullptr);
        }
        dc.SelectObject(oldBrush);
    }

    // A click picks the first item under the mouse, as the design view does.
    afx_msg void OnLButtonDown(UINT, CPoint point)
    {
        for (POSITION pos = m_doc->m_items.GetHeadPosition(); pos;) {
            CDrawItem* item = m_doc->m_items.GetNext(pos);
            if (item->m_deviceRect.PtInRect(point)) {
                Select(item);
                return;
            }
        }
    }

    afx_msg void OnValueCommitted(NMHDR* header, LRESULT*)
    {
        COptionTreeRow* row = reinterpret_cast<NMOPTIONTREE*>(header)->row;
        if (!row || !m_selected) return;
        int answer = m_selected->OnPropertyChanged(row);
        if (answer == 1) m_doc->AddDataColumn(m_selected->m_name, m_selected->m_id);
        if (answer == 2) m_doc->RemoveDataColumn(m_selected->m_name, m_selected->m_id);
        Invalidate();
    }

    void Select(CDrawItem* item)
    {
        m_selected = item;
        g_multiSelect = FALSE;
        m_tree.LockWindowUpdate();
        m_tree.ClearRows();
        COptionTreeRow* category = m_tree.AppendNewRow<COptionTreeRow>(nullptr, "控件属性", "控件属性");
        item->FillProperties(&m_tree, category);
    }

    void PostNcDestroy() override { PostQuitMessage(0); }

    DECLARE_MESSAGE_MAP()

private:
    CVellaryDoc* m_doc;
    CDrawItem* m_selected;
    COptionTree m_tree;
};

BEGIN_MESSAGE_MAP(CLabelWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY(OT_NOTIFY_VALUE_COMMITTED, kTreeId, OnValueCommitted)
END_MESSAGE_MAP()

CTextItem* NewText(const char* text, int left, int top, int width, int height, int points)
{
    auto* item = new CTextItem;
    item->m_text = text;
    item->m_left = left; item->m_top = top; item->m_width = width; item->m_height = height;
    item->m_points = points;
    std::strcpy(item->m_logFont.lfFaceName, "宋体");
    item->m_logFont.lfCharSet = GB2312_CHARSET;
    item->m_hAlign = 1;
    item->m_vAlign = 1;
    return item;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    CVellaryDoc document;
    document.OnNewDocument();
    document.AddItem(NewText("Vellary 标签设计", 500, 400, 7500, 1200, 20));
    document.AddItem(NewText("一张标签,一条记录", 500, 1800, 4500, 800, 12));
    auto* shape = new CShapeItem;
    shape->m_left = 5500; shape->m_top = 1800; shape->m_width = 2500; shape->m_height = 2600;
    document.AddItem(shape);
    auto* barcode = new CBarCodeItem;
    barcode->m_left = 500; barcode->m_top = 3000; barcode->m_width = 4500; barcode->m_height = 1400;
    document.AddItem(barcode);

    CLabelWindow window(&document);
    if (!window.CreateMain()) return 1;
    window.ShowWindow(show);
    window.UpdateWindow();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (AfxPreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
