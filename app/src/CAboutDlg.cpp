// The about box and its barcode banner.
#include "CAboutDlg.h"
#include "CDataExchange.h"
#include "CDrawerRegistry.h"
#include "CPaintDC.h"
#include "DrawingPlugin.h"
#include "ShellDialogsIds.h"

#include <cstring>

// Draws a fixed credit line as a barcode in the about dialog, using the drawing plug-in looked up
// by its display name at each paint. Both early returns in OnPaint leave the banner blank.
const char* const CAboutDlg::kBannerText = "VELLARY LABEL DESIGNER 2024-2026";
const char* const CAboutDlg::kBannerPlugin = "基本条码绘制插件";

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUTBOX, parent) {}

void CAboutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ABOUT_LINK1, m_link1);
    DDX_Control(dx, IDC_ABOUT_LINK2, m_link2);
}

void CAboutDlg::OnPaint()
{
    // Constructed before the early returns, so the update region is validated even when no banner
    // is drawn.
    CPaintDC dc(this);
    dc.SetMapMode(MM_HIMETRIC);

    CRect banner;
    CWnd* frame = GetDlgItem(IDC_ABOUT_BANNER);
    if (frame == nullptr)
        return;
    frame->GetWindowRect(&banner);
    ScreenToClient(&banner);
    // Needs the mapping mode set above: client pixels become 0.01 mm units, with y growing upward.
    dc.DPtoLP(&banner);

    PFN_BarCodeDraw draw = CDrawerRegistry::FindEntry<PFN_BarCodeDraw>(CDrawerRegistry::BARCODE, kBannerPlugin,
                                                                       PLUGIN_ENTRY_BARCODE_DRAW);
    if (draw == nullptr)
        return;

    BarCodeSettingBlock block;
    // Fields not set below reach the plug-in as zero.
    std::memset(&block, 0, sizeof(block));
    std::strcpy(block.text, kBannerText);
    block.values[0] = 3;
    block.values[1] = 0;
    block.values[2] = 1;
    block.values[3] = 1;
    draw(&block, &dc, &banner);
}
