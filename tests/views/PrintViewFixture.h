// A print view in a frame of its own, on a label document with a bound text
// item, with a property bar and printer services of the test's own: A4
// portrait from "VellaryPDF", no physical offsets.
#pragma once

#include "CViewHost.h"
#include "CPageView.h"
#include "CCreateContext.h"
#include "CFrameWnd.h"
#include "CPrinterServices.h"
#include "CPropertyBar.h"
#include "CTextItem.h"
#include "CVellaryDoc.h"
#include "CWinApp.h"

#include <cstring>
#include <memory>

class CTestPrinterServices : public CPrinterServices {
public:
    BOOL present = TRUE;
    short orientation = DMORIENT_PORTRAIT;
    int setups = 0;
    BOOL GetPrinterDefaults(DEVMODEA* settings, int* offsetX, int* offsetY) override
    {
        if (!present) return FALSE;
        std::strcpy(reinterpret_cast<char*>(settings->dmDeviceName), "VellaryPDF");
        std::strcpy(reinterpret_cast<char*>(settings->dmFormName), "A4");
        settings->dmOrientation = orientation;
        settings->dmPaperLength = 2970;
        settings->dmPaperWidth = 2100;
        *offsetX = 0;
        *offsetY = 0;
        return TRUE;
    }
    // The printable size in whole millimetres; 0: the printer tells none.
    int printableWidthMm = 0, printableHeightMm = 0;
    BOOL GetPrintableSize(int* widthMm, int* heightMm) override
    {
        if (printableWidthMm <= 0 || printableHeightMm <= 0) return FALSE;
        *widthMm = printableWidthMm;
        *heightMm = printableHeightMm;
        return TRUE;
    }
    BOOL LookupPaperSize(int, short*, short*) override { return FALSE; }
    void DoPrintSetup() override { ++setups; }
};

class CTestViewHost : public CViewHost {
public:
    CPropertyBar* bar = nullptr;
    int barsShown = 0;
    CPropertyBar* GetPropertyBar() override { return bar; }
    void SetStatusText(int, const char*) override {}
    void ShowBarsForView() override { ++barsShown; }
    CView* GetDesignView() override { return nullptr; }
};

// A bar of the frame (an id among the control bars), to see it hidden and shown.
const UINT kFrameBarId = AFX_IDW_CONTROLBAR_FIRST + 41;

class PrintViewFixture {
public:
    void Open(int width = 700, int height = 800)
    {
        if (!AfxGetApp()) app.reset(new CWinApp("打印测试"));
        CPrinterServices::Set(&printer);
        CViewHost::Set(&host);
        doc.OnNewDocument();
        CVellaryDoc::SetActive(&doc);
        frame = new CFrameWnd;
        frame->Create(nullptr, "print view", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, width, height));
        frameBar.CreateEx(0, nullptr, "bar", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, frame->m_hWnd,
                          (HMENU)(UINT_PTR)kFrameBarId);
        propertyHost.CreateEx(0, nullptr, "properties", WS_POPUP | WS_CLIPCHILDREN, 720, 0, 320, 800, nullptr, nullptr);
        bar.Create("属性", &propertyHost, 0xE805, WS_CHILD | WS_VISIBLE, SCB_SIDE_RIGHT);
        bar.MoveWindow(0, 0, 300, 780);
        host.bar = &bar;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CPageView);
        context.m_pCurrentDoc = &doc;
        view = static_cast<CPageView*>(frame->CreateView(&context));
        frame->RecalcLayout();
        frame->ShowWindow(SW_SHOW);
        propertyHost.ShowWindow(SW_SHOWNOACTIVATE);
    }
    void Close()
    {
        if (frame && frame->m_hWnd) frame->DestroyWindow();   // the frame and its view delete themselves
        if (propertyHost.m_hWnd) propertyHost.DestroyWindow();
        CViewHost::Set(nullptr);
        CPrinterServices::Set(nullptr);
        CVellaryDoc::SetActive(nullptr);
    }
    // A bound text item over the label and records "REC01".. of it.
    CTextItem* AddBoundText(int records)
    {
        CTextItem* item = new CTextItem;
        item->m_dataSource = DATA_SOURCE_TABLE;
        item->m_left = 500;
        item->m_top = 500;
        item->m_width = doc.m_labelWidth - 1000;
        item->m_height = 1500;
        item->m_points = 12;
        doc.AddItem(item);
        for (int key = 1; key <= records; ++key) {
            CString text;
            text.Format("REC%02d", key);
            doc.AppendDataCell(item->m_name, item->m_id, text, key);
        }
        return item;
    }

    std::unique_ptr<CWinApp> app;
    CTestPrinterServices printer;
    CTestViewHost host;
    CVellaryDoc doc;
    CFrameWnd* frame = nullptr;
    CWnd frameBar;
    CWnd propertyHost;
    CPropertyBar bar;
    CPageView* view = nullptr;
};
