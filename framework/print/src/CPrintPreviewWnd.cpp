// The print preview.
#include "CPrintPreviewWnd.h"
#include "CPaintDC.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "FrameworkIds.h"
#include "FrameworkPrintIds.h"

CPrintPreviewWnd* CPrintPreviewWnd::s_active = nullptr;

BEGIN_MESSAGE_MAP(CPrintPreviewWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
const int kGap = 8;        // pixels around and between the sheets
const int kShadow = 3;     // the sheets' shadow
} // namespace

CPrintPreviewWnd::CPrintPreviewWnd(CView* view, CPrintInfo* info)
    : m_view(view), m_info(info), m_recorder(info->GetPrinterDC()), m_page(1), m_pagesShown(1), m_viewId(0),
      m_ending(FALSE)
{
}

CPrintPreviewWnd::~CPrintPreviewWnd()
{
    if (m_recorder.IsDocOpen())
        m_recorder.EndDoc();
    if (s_active == this)
        s_active = nullptr;
    delete m_info;
}

BOOL CPrintPreviewWnd::Open(CView* view, CPrintInfo* info)
{
    if (s_active || !view || !info || !info->GetPrinterDC()) {
        delete info;
        return FALSE;
    }
    CPrintPreviewWnd* preview = new CPrintPreviewWnd(view, info);
    // The run as printing begins it, against the printer's context.
    preview->m_recorder.StartDoc("preview");
    view->OnBeginPrinting(preview->m_recorder.GetDC(), info);
    if (info->m_bContinuePrinting && info->GetMaxPage() == 0xFFFF)
        preview->CountPages();
    if (!info->m_bContinuePrinting || !preview->Create()) {
        view->OnEndPrinting(preview->m_recorder.GetDC(), info);
        delete preview;
        return FALSE;
    }
    return TRUE;
}

void CPrintPreviewWnd::CountPages()
{
    // A view that sets no page count says page by page whether it goes on,
    // as it does for the print loop.
    const UINT kMostPages = 1000;
    UINT page = m_info->GetMinPage();
    for (; page < m_info->GetMinPage() + kMostPages; ++page) {
        m_info->m_nCurPage = page;
        m_view->OnPrepareDC(m_recorder.GetDC(), m_info);
        if (!m_info->m_bContinuePrinting)
            break;
    }
    m_info->SetMaxPage(page > m_info->GetMinPage() ? page - 1 : m_info->GetMinPage());
    m_info->m_bContinuePrinting = TRUE;
    m_info->m_nCurPage = m_info->GetMinPage();
}

UINT CPrintPreviewWnd::GetPageCount() const
{
    UINT last = m_info->GetMaxPage();
    return last >= m_info->GetMinPage() ? last - m_info->GetMinPage() + 1 : 0;
}

BOOL CPrintPreviewWnd::Create()
{
    CWnd* frame = m_view->GetParent();
    if (!frame)
        return FALSE;
    CRect client;
    frame->GetClientRect(&client);
    m_pagesShown = m_info->m_nNumPreviewPages >= 2 ? 2 : 1;
    m_page = m_info->GetMinPage();
    if (!CreateEx(0, NULL, "", WS_CHILD | WS_CLIPCHILDREN, client, frame, 0))
        return FALSE;
    if (!m_bar.Create(IDD_PREVIEW_BAR, this)) {
        DestroyWindow();
        return FALSE;
    }
    s_active = this;

    // The frame's bars (every other window it shows beside the view: tool,
    // status and docking bars) go while the preview is shown.
    for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child != m_hWnd && child != m_view->m_hWnd && ::IsWindowVisible(child)) {
            ::ShowWindow(child, SW_HIDE);
            m_hiddenBars.push_back(child);
        }
    }
    // The preview takes the view's place as the frame's pane.
    m_viewId = m_view->GetDlgCtrlID();
    m_view->ShowWindow(SW_HIDE);
    m_view->SetDlgCtrlID(0);
    SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    frame->GetClientRect(&client);
    MoveWindow(&client);
    RecordPages();
    ShowWindow(SW_SHOW);
    SetFocus();
    return TRUE;
}

void CPrintPreviewWnd::End()
{
    if (m_ending)
        return;
    m_ending = TRUE;
    CWnd* frame = GetParent();
    SetDlgCtrlID(0);
    ShowWindow(SW_HIDE);
    m_view->SetDlgCtrlID(m_viewId);
    m_view->ShowWindow(SW_SHOW);
    for (HWND bar : m_hiddenBars)
        if (::IsWindow(bar)) ::ShowWindow(bar, SW_SHOW);
    m_hiddenBars.clear();
    s_active = nullptr;
    // The frame lays its bars and its pane out again.
    if (frame) {
        CRect client;
        frame->GetClientRect(&client);
        frame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
    m_view->SetFocus();
    DestroyWindow();
}

void CPrintPreviewWnd::PostNcDestroy()
{
    delete this;
}

HENHMETAFILE CPrintPreviewWnd::GetShownPage(int slot) const
{
    return m_recorder.GetPage(slot);
}

void CPrintPreviewWnd::RecordPages()
{
    m_recorder.DiscardPages();
    UINT last = m_info->GetMaxPage();
    for (UINT page = m_page; page < m_page + m_pagesShown && page <= last; ++page) {
        m_info->m_nCurPage = page;
        CDC* dc = m_recorder.GetDC();
        m_view->OnPrepareDC(dc, m_info);
        if (m_recorder.StartPage() <= 0)
            break;
        m_view->OnPrint(dc, m_info);
        m_recorder.EndPage();
    }
    m_info->m_nCurPage = m_page;
    ShowPageText();
    if (CWnd* next = m_bar.GetDlgItem(ID_PREVIEW_NEXT))
        next->EnableWindow(m_page + m_pagesShown <= last);
    if (CWnd* prev = m_bar.GetDlgItem(ID_PREVIEW_PREV))
        prev->EnableWindow(m_page > m_info->GetMinPage());
    if (CWnd* pages = m_bar.GetDlgItem(ID_PREVIEW_NUMPAGE)) {
        pages->SetWindowText(m_pagesShown == 2 ? "一页(&O)" : "两页(&T)");
        pages->EnableWindow(GetPageCount() > 1);
    }
    Invalidate();
}

void CPrintPreviewWnd::ShowPageText()
{
    CString text;
    UINT lastShown = m_page + m_pagesShown - 1;
    if (lastShown > m_info->GetMaxPage())
        lastShown = m_info->GetMaxPage();
    if (lastShown > m_page)
        text.Format("第 %u-%u 页 / 共 %u 页", m_page, lastShown, GetPageCount());
    else
        text.Format("第 %u 页 / 共 %u 页", m_page, GetPageCount());
    m_bar.SetDlgItemText(IDC_PREVIEW_PAGE, text);
}

void CPrintPreviewWnd::NextPage()
{
    if (m_page + m_pagesShown > m_info->GetMaxPage())
        return;
    m_page += m_pagesShown == 2 ? 2 : 1;
    RecordPages();
}

void CPrintPreviewWnd::PrevPage()
{
    if (m_page <= m_info->GetMinPage())
        return;
    m_page -= (m_pagesShown == 2 && m_page > m_info->GetMinPage() + 1) ? 2 : 1;
    RecordPages();
}

void CPrintPreviewWnd::ToggleNumPages()
{
    m_pagesShown = m_pagesShown == 2 ? 1 : 2;
    m_info->m_nNumPreviewPages = m_pagesShown;
    RecordPages();
}

void CPrintPreviewWnd::ClosePreview()
{
    // The view ends the preview (its override may do more after the base).
    CView* view = m_view;
    POINT point = {0, 0};
    view->OnEndPrintPreview(m_recorder.GetDC(), m_info, point, view);
}

void CPrintPreviewWnd::PrintFromPreview()
{
    CView* view = m_view;
    ClosePreview();
    view->PostMessage(WM_COMMAND, ID_FILE_PRINT);
}

BOOL CPrintPreviewWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_PREVIEW_NEXT: NextPage(); return TRUE;
    case ID_PREVIEW_PREV: PrevPage(); return TRUE;
    case ID_PREVIEW_NUMPAGE: ToggleNumPages(); return TRUE;
    case ID_PREVIEW_CLOSE: ClosePreview(); return TRUE;
    case ID_PREVIEW_PRINT: PrintFromPreview(); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

BOOL CPrintPreviewWnd::CPreviewBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && GetParent()) {
        GetParent()->SendMessage(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPrintPreviewWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_NEXT: NextPage(); break;
    case VK_PRIOR: PrevPage(); break;
    case VK_ESCAPE: ClosePreview(); break;
    default: CWnd::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

void CPrintPreviewWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_bar.m_hWnd) {
        CRect bar;
        m_bar.GetWindowRect(&bar);
        m_bar.MoveWindow(0, 0, cx, bar.Height());
    }
    Invalidate();
}

CRect CPrintPreviewWnd::PagesArea() const
{
    CRect client;
    GetClientRect(&client);
    if (m_bar.m_hWnd) {
        CRect bar;
        m_bar.GetWindowRect(&bar);
        client.top += bar.Height();
    }
    return client;
}

void CPrintPreviewWnd::SheetRects(int slot, CRect* paper, CRect* printable) const
{
    HDC printer = m_info->GetPrinterDC();
    int paperW = ::GetDeviceCaps(printer, PHYSICALWIDTH), paperH = ::GetDeviceCaps(printer, PHYSICALHEIGHT);
    int offX = ::GetDeviceCaps(printer, PHYSICALOFFSETX), offY = ::GetDeviceCaps(printer, PHYSICALOFFSETY);
    int resX = ::GetDeviceCaps(printer, HORZRES), resY = ::GetDeviceCaps(printer, VERTRES);
    if (paperW <= 0 || paperH <= 0) {   // a device without paper: its printable area is the sheet
        paperW = resX;
        paperH = resY;
        offX = offY = 0;
    }
    // Paper as the device measures it, in its pixels per inch both ways.
    double dpiX = ::GetDeviceCaps(printer, LOGPIXELSX), dpiY = ::GetDeviceCaps(printer, LOGPIXELSY);
    double width = paperW / (dpiX > 0 ? dpiX : 1), height = paperH / (dpiY > 0 ? dpiY : 1);
    CRect area = PagesArea();
    int slots = static_cast<int>(m_pagesShown);
    double roomW = (area.Width() - kGap * (slots + 1) - kShadow * slots) / static_cast<double>(slots);
    double roomH = area.Height() - 2 * kGap - kShadow;
    double scale = roomW / width < roomH / height ? roomW / width : roomH / height;   // screen pixels per inch
    if (scale < 0) scale = 0;
    int sheetW = static_cast<int>(width * scale), sheetH = static_cast<int>(height * scale);
    int totalW = sheetW * slots + (kGap + kShadow) * (slots - 1);
    int left = area.left + (area.Width() - totalW) / 2 + slot * (sheetW + kGap + kShadow);
    int top = area.top + (area.Height() - sheetH) / 2;
    paper->SetRect(left, top, left + sheetW, top + sheetH);
    double kx = paperW > 0 ? static_cast<double>(sheetW) / paperW : 0, ky = paperH > 0 ? static_cast<double>(sheetH) / paperH : 0;
    printable->SetRect(left + static_cast<int>(offX * kx), top + static_cast<int>(offY * ky),
                       left + static_cast<int>((offX + resX) * kx), top + static_cast<int>((offY + resY) * ky));
}

BOOL CPrintPreviewWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;   // painted whole in OnPaint
}

void CPrintPreviewWnd::OnPaint()
{
    CPaintDC paint(this);
    CRect area = PagesArea();
    // Drawn off screen and copied in one step, so the sheets never flicker.
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    HBITMAP bitmap = ::CreateCompatibleBitmap(paint.GetSafeHdc(), area.Width() > 0 ? area.Width() : 1,
                                              area.Height() > 0 ? area.Height() : 1);
    HGDIOBJ old = ::SelectObject(memory.GetSafeHdc(), bitmap);
    memory.SetViewportOrg(-area.left, -area.top);
    memory.FillSolidRect(&area, ::GetSysColor(COLOR_APPWORKSPACE));
    UINT last = m_info->GetMaxPage();
    for (int slot = 0; slot < static_cast<int>(m_pagesShown) && m_page + slot <= last; ++slot) {
        CRect paper, printable;
        SheetRects(slot, &paper, &printable);
        CRect shadow = paper;
        shadow.OffsetRect(kShadow, kShadow);
        memory.FillSolidRect(&shadow, RGB(64, 64, 64));
        memory.FillSolidRect(&paper, RGB(255, 255, 255));
        memory.Draw3dRect(&paper, RGB(0, 0, 0), RGB(0, 0, 0));
        if (HENHMETAFILE page = m_recorder.GetPage(slot)) {
            int saved = memory.SaveDC();
            memory.IntersectClipRect(&paper);
            ::PlayEnhMetaFile(memory.GetSafeHdc(), page, &printable);
            memory.RestoreDC(saved);
        }
    }
    memory.SetViewportOrg(0, 0);
    paint.BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, 0, 0, SRCCOPY);
    ::SelectObject(memory.GetSafeHdc(), old);
    ::DeleteObject(bitmap);
}
