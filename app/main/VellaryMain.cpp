// Start-up of the program. Until the application shell exists, the program
// opens one window that shows a label document drawn through the document
// model: the label, its ruler margin and its items' frames at 100 %.
#include "CVellaryDoc.h"
#include "CDC.h"
#include "CScreenMapping.h"

namespace {

// An item of no kind of its own: the base draw shows its frame.
class CFrameItem : public CDrawItem {
public:
    CFrameItem(int left, int top, int width, int height, BOOL opaque)
    {
        m_kind = ITEM_KIND_SHAPE;
        SetDefaultName();
        m_left = left; m_top = top; m_width = width; m_height = height;
        m_transparent = !opaque;
    }
};

CVellaryDoc* g_document = nullptr;

void PaintLabel(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    CDC dc;
    dc.Attach(hdc);
    CScreenMapping::Apply(&dc);
    // Logical origin: 1000 units (the ruler strip) left of and above the label.
    CRect origin(1000, -1000, 1000 + g_document->m_labelWidth, -1000 - g_document->m_labelHeight);
    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(origin.left, origin.top, origin.right, origin.bottom);
    CBrush fill(RGB(200, 220, 255));
    dc.SelectObject(&fill);
    for (POSITION pos = g_document->m_items.GetHeadPosition(); pos;) {
        CDrawItem* item = g_document->m_items.GetNext(pos);
        item->m_designMode = TRUE;
        item->Draw(&dc, origin, 1.0, nullptr);
    }
    dc.SelectObject(oldBrush);
    dc.Detach();
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_PAINT: PaintLabel(hwnd); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    CVellaryDoc document;
    document.OnNewDocument();
    document.AddItem(new CFrameItem(500, 500, 3000, 1500, FALSE));
    document.AddItem(new CFrameItem(4000, 2500, 3500, 1800, TRUE));
    g_document = &document;

    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = L"VellaryLabel";
    RegisterClassW(&wc);
    CString title("Vellary - 标签 8500 × 5000");
    HWND hwnd = CreateWindowW(wc.lpszClassName, title.ToWide().c_str(), WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, show);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
