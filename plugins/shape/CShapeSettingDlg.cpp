// The shape settings dialog: controls to block and back, the colour
// choosers, the preview and the reason line.
#include "CShapeSettingDlg.h"
#include "ShapeIds.h"
#include "ShapeStyle.h"
#include "AfxMessageBox.h"
#include "CColorDialog.h"
#include "CDataExchange.h"
#include "CPaintDC.h"
#include "SettingsPreview.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CShapeSettingDlg, CDialog)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_SHAPE_KIND, OnControlChanged)
    ON_CBN_SELCHANGE(IDC_SHAPE_STYLE, OnControlChanged)
    ON_EN_CHANGE(IDC_SHAPE_WIDTH, OnControlChanged)
    ON_EN_CHANGE(IDC_SHAPE_RADIUS, OnControlChanged)
    ON_BN_CLICKED(IDC_SHAPE_FILL, OnControlChanged)
    ON_BN_CLICKED(IDC_SHAPE_LINE_COLOUR, OnLineColour)
    ON_BN_CLICKED(IDC_SHAPE_FILL_COLOUR, OnFillColour)
END_MESSAGE_MAP()

CShapeSettingDlg::CShapeSettingDlg(ShapeSettingBlock* block, CWnd* parent)
    : CDialog(IDD_SHAPE_SETTING, parent), m_block(block), m_fillColour(RGB(255, 255, 255)), m_ready(false)
{
    std::memcpy(&m_working, block, sizeof(m_working));
    if (m_working.values[3] != SHAPE_NO_FILL)
        m_fillColour = static_cast<COLORREF>(m_working.values[3]);
}

void CShapeSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHAPE_KIND, m_kind);
    DDX_Control(pDX, IDC_SHAPE_STYLE, m_style);
}

BOOL CShapeSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int* v = m_working.values;
    for (const char* name : kShapeKindNames)
        m_kind.AddString(name);
    for (const char* name : kShapeLineStyleNames)
        m_style.AddString(name);
    m_kind.SetCurSel(v[0] >= 0 && v[0] < SHAPE_KIND_COUNT ? v[0] : 0);
    m_style.SetCurSel(v[4] >= 0 && v[4] < SHAPE_LINE_STYLE_COUNT ? v[4] : 0);
    CString number;
    number.Format("%d", v[1] >= 0 ? v[1] : 0);
    SetDlgItemText(IDC_SHAPE_WIDTH, number);
    number.Format("%d", v[5] >= 0 ? v[5] : 0);
    SetDlgItemText(IDC_SHAPE_RADIUS, number);
    CheckDlgButton(IDC_SHAPE_FILL, v[3] != SHAPE_NO_FILL ? BST_CHECKED : BST_UNCHECKED);
    m_ready = true;
    Refresh();
    return TRUE;
}

void CShapeSettingDlg::Refresh()
{
    if (!m_ready)
        return;
    int* v = m_working.values;
    v[0] = m_kind.GetCurSel() >= 0 ? m_kind.GetCurSel() : 0;
    v[4] = m_style.GetCurSel() >= 0 ? m_style.GetCurSel() : 0;
    BOOL ok = FALSE;
    UINT width = GetDlgItemInt(IDC_SHAPE_WIDTH, &ok, FALSE);
    v[1] = ok && width <= SHAPE_MAX_LINE_WIDTH ? static_cast<int>(width) : -1;
    UINT radius = GetDlgItemInt(IDC_SHAPE_RADIUS, &ok, FALSE);
    v[5] = ok && radius <= 100000 ? static_cast<int>(radius) : -1;
    bool filled = IsDlgButtonChecked(IDC_SHAPE_FILL) == BST_CHECKED;
    v[3] = filled ? static_cast<int>(m_fillColour) : SHAPE_NO_FILL;
    GetDlgItem(IDC_SHAPE_FILL_COLOUR)->EnableWindow(filled);
    GetDlgItem(IDC_SHAPE_RADIUS)->EnableWindow(v[0] == SHAPE_ROUNDED_RECTANGLE);
    SetDlgItemText(IDC_SHAPE_REASON, ShapeBlockProblem(m_working));
    Invalidate(FALSE);
}

void CShapeSettingDlg::OnControlChanged() { Refresh(); }

void CShapeSettingDlg::OnLineColour()
{
    CColorDialog dialog(static_cast<COLORREF>(m_working.values[2]), CC_FULLOPEN, this);
    if (dialog.DoModal() == IDOK)
        m_working.values[2] = static_cast<int>(dialog.GetColor() & 0xFFFFFF);
    Refresh();
}

void CShapeSettingDlg::OnFillColour()
{
    CColorDialog dialog(m_fillColour, CC_FULLOPEN, this);
    if (dialog.DoModal() == IDOK)
        m_fillColour = dialog.GetColor() & 0xFFFFFF;
    Refresh();
}

void CShapeSettingDlg::PaintSwatch(CDC& dc, int id, COLORREF colour, bool shown)
{
    CWnd* swatch = GetDlgItem(id);
    if (!swatch)
        return;
    CRect box;
    swatch->GetWindowRect(&box);
    ScreenToClient(&box);
    dc.FillSolidRect(&box, shown ? colour : GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&box, RGB(128, 128, 128), RGB(128, 128, 128));
}

void CShapeSettingDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintSwatch(dc, IDC_SHAPE_LINE_SWATCH, static_cast<COLORREF>(m_working.values[2]), true);
    PaintSwatch(dc, IDC_SHAPE_FILL_SWATCH, m_fillColour, m_working.values[3] != SHAPE_NO_FILL);
    CRect box = BeginPreview(this, IDC_SHAPE_PREVIEW, dc);
    DrawShapeBlock(&dc, box, m_working);
}

void CShapeSettingDlg::OnOK()
{
    Refresh();
    CString problem = ShapeBlockProblem(m_working);
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::memcpy(m_block->values, m_working.values, sizeof(m_block->values));
    EndDialog(IDOK);
}
