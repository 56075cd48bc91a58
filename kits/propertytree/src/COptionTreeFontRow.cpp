// The font row of the property tree.
#include "COptionTreeFontRow.h"
#include "COptionTree.h"
#include "CDC.h"
#include "CFontDialog.h"
#include "AfxMessageBox.h"

#include <cstdlib>
#include <cstring>

namespace {

// The screen's pixels per inch, the resolution at which the font dialog
// reads and gives font heights.
int ScreenPixelsPerInch()
{
    HDC screen = ::GetDC(NULL);
    int dpi = screen != NULL ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != NULL)
        ::ReleaseDC(NULL, screen);
    return dpi > 0 ? dpi : 96;
}

// Points of a LOGFONT height on the screen (negative: character height,
// positive: cell height, taken alike here).
int PointsOfHeight(int height)
{
    return height == 0 ? 0 : ::MulDiv(std::abs(height), 72, ScreenPixelsPerInch());
}

const char kVerticalFace[] = "竖排字体(名称以 @ 开头)不能用于横排的文字,请选择另一种字体。";

} // namespace

COptionTreeFontRow::COptionTreeFontRow()
    : COptionTreeRow(OT_ROW_FONT), m_textColor(0), m_options(0), m_points(0), m_created(FALSE)
{
    std::memset(&m_logFont, 0, sizeof(m_logFont));
}

BOOL COptionTreeFontRow::CreateFontRow(LOGFONTA logFont, COLORREF textColor, DWORD options)
{
    if (GetOptionTree() == NULL || m_created)
        return FALSE;
    m_created = TRUE;
    m_logFont = logFont;
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_textColor = textColor;
    m_options = options;
    m_points = PointsOfHeight(logFont.lfHeight);
    InvalidateRow();
    return TRUE;
}

void COptionTreeFontRow::SetPointSize(int points)
{
    m_points = points;
    InvalidateRow();
}

void COptionTreeFontRow::SetTextColor(COLORREF color)
{
    m_textColor = color;
    InvalidateRow();
}

void COptionTreeFontRow::GetLogFont(LOGFONTA* logFont) const
{
    if (logFont != NULL)
        *logFont = m_logFont;
}

void COptionTreeFontRow::DrawValue(CDC* dc, RECT valueCell)
{
    if (!m_created)
        return;
    // A swatch of the text colour, then the face and the size.
    int size = valueCell.bottom - valueCell.top - 8;
    if (size > 12)
        size = 12;
    int top = valueCell.top + (valueCell.bottom - valueCell.top - size) / 2;
    CRect swatch(valueCell.left + 3, top, valueCell.left + 3 + size, top + size);
    dc->FillSolidRect(&swatch, m_textColor);
    CBrush frame;
    frame.CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW));
    dc->FrameRect(&swatch, &frame);

    CString face(m_logFont.lfFaceName);
    if (face.IsEmpty())
        face = "默认";
    CString text;
    if (m_points > 0)
        text.Format("%s, %dpt", face.GetString(), m_points);
    else
        text = face;
    if (m_logFont.lfWeight >= FW_BOLD)
        text += ", 粗体";
    if (m_logFont.lfItalic)
        text += ", 斜体";
    dc->SetTextColor(GetValueTextColor());
    CRect rect(swatch.right + 4, valueCell.top, valueCell.right - 2, valueCell.bottom);
    dc->DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void COptionTreeFontRow::Activate()
{
    COptionTree* tree = GetOptionTree();
    if (!m_created || IsReadOnly() || tree == NULL)
        return;
    // The dialog opens at the row's size, whatever height the description holds.
    LOGFONTA shown = m_logFont;
    if (m_points > 0)
        shown.lfHeight = -::MulDiv(m_points, ScreenPixelsPerInch(), 72);
    // Vertical ("@") faces lay the text sideways: the dialog does not list them.
    CFontDialog dialog(&shown, CF_EFFECTS | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOVERTFONTS, NULL, tree);
    dialog.m_cf.rgbColors = m_textColor;
    COptionTree* held = EnterModal();
    INT_PTR answer = dialog.DoModal();
    if (!LeaveModal(held) || answer != IDOK)
        return;
    if (dialog.GetFaceName().Left(1) == "@") {
        AfxMessageBox(kVerticalFace, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const LONG heightBefore = m_logFont.lfHeight;
    const int points = dialog.GetSize() / 10;
    dialog.GetCurrentFont(&m_logFont);
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    // The stored height changes only with the size, so a dialog confirmed
    // unchanged changes nothing.
    if (points == m_points)
        m_logFont.lfHeight = heightBefore;
    m_textColor = dialog.GetColor();
    m_points = points;
    InvalidateRow();
    NotifyCommitted();
}
