// The print view's drawing: the print pass of a page, and the on-screen sheet.
#include "CPageView.h"
#include "CDC.h"
#include "CScopedSaveDC.h"
#include "CScopedSelect.h"
#include "CScreenMapping.h"
#include "CSheetPainter.h"
#include "CVellaryDoc.h"

void CPageView::OnDraw(CDC* dc)
{
    if (!dc->IsPrinting()) {
        DrawSheet(dc);
        return;
    }
    // The print pass (also each page of the print preview): the printable
    // area, labels from the margins on; nothing else.
    CScreenMapping::ApplyDevice(dc);
    CSheetLayout layout = Layout(CSheetLayout::PrintArea(dc->GetDeviceCaps(HORZSIZE), dc->GetDeviceCaps(VERTSIZE)));
    CSheetPainter painter(GetDocument(), &m_background, m_printBorder, m_labelCount);
    painter.DrawPage(dc, layout, m_curPage, &m_curLabel);
}

void CPageView::DrawSheet(CDC* dc)
{
    CScopedSaveDC saved(dc);
    CScreenMapping::Apply(dc);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);

    // Page 1 drawn once at paper size off screen, then stretched into the
    // window in one step.
    CRect paper(0, 0, m_paperWidth, -m_paperHeight);
    SIZE pixels = {m_paperWidth, m_paperHeight};
    dc->LPtoDP(&pixels);
    if (pixels.cx <= 0 || pixels.cy <= 0)
        return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, pixels.cx, pixels.cy))
        return;   // the erased background stays
    {
        CScopedSelect selected(&memory, &bitmap);
        memory.PatBlt(0, 0, pixels.cx, pixels.cy, WHITENESS);
        CScreenMapping::Apply(&memory);
        CRect sheet = LayoutArea();
        {
            CScopedSelect pen(&memory, ::GetStockObject(BLACK_PEN));
            CScopedSelect brush(&memory, ::GetStockObject(WHITE_BRUSH));
            memory.Rectangle(&sheet);
        }
        m_curPage = 1;
        CSheetLayout layout = Layout(sheet);
        CSheetPainter painter(GetDocument(), &m_background, m_printBorder, m_labelCount);
        painter.DrawPage(&memory, layout, 1, &m_curLabel);

        CRect client;
        GetClientRect(&client);
        dc->DPtoLP(&client);
        double k;
        if (-paper.bottom > paper.right)
            k = 0.9 * (client.bottom - client.top) / (paper.bottom - paper.top);
        else
            k = 0.9 * (client.right - client.left) / paper.right;
        CRect scaled(0, 0, static_cast<int>(k * paper.right), static_cast<int>(k * (paper.bottom - paper.top)));
        scaled.OffsetRect((client.left + client.right) / 2 - (scaled.left + scaled.right) / 2,
                          (client.top + client.bottom) / 2 - (scaled.top + scaled.bottom) / 2);
        CRect shadow = scaled;
        shadow.OffsetRect(150, -150);
        dc->FillSolidRect(&shadow, RGB(128, 128, 128));
        dc->SetStretchBltMode(HALFTONE);
        ::SetBrushOrgEx(dc->GetSafeHdc(), 0, 0, nullptr);
        dc->StretchBlt(scaled.left, scaled.top, scaled.Width(), scaled.Height(), &memory, 0, 0, paper.Width(),
                       paper.Height(), SRCCOPY);
        // An empty sheet says why.
        CVellaryDoc* doc = GetDocument();
        if (layout.LabelsPerPage() <= 0)
            ShowNotice(dc, scaled, kNothingFits);
        else if (doc != nullptr && doc->GetDataColumnCount() > 0 && doc->GetRecordCount() == 0)
            ShowNotice(dc, scaled, kNoRecords);
    }
}

void CPageView::ShowNotice(CDC* dc, CRect sheet, const char* notice)
{
    // In the window's pixels, in its own font, across the middle of the sheet.
    dc->LPtoDP(&sheet);
    CScopedSaveDC saved(dc);
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    CScopedSelect font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    dc->SetTextColor(RGB(192, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    CRect text(sheet.left + 10, 0, sheet.right - 10, 0);
    dc->DrawText(CString(notice), &text, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    int height = text.Height();
    text.SetRect(sheet.left + 10, (sheet.top + sheet.bottom - height) / 2, sheet.right - 10,
                 (sheet.top + sheet.bottom + height) / 2);
    dc->DrawText(CString(notice), &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}

// TRUE reports the background as erased. This grey is what remains when DrawSheet returns early.
BOOL CPageView::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(192, 192, 192));
    pDC->Draw3dRect(&client, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    return TRUE;
}
