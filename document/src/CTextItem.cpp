#include "CTextItem.h"
#include "CArchive.h"
#include "CDC.h"
#include "COptionTree.h"
#include "COptionTreeComboRow.h"
#include "COptionTreeEditRow.h"
#include "COptionTreeFontRow.h"
#include "CScreenMapping.h"

#include <cstring>

namespace {

// Longest face name the font description holds: its 32 bytes less the terminator.
const int kMaxFaceBytes = LF_FACESIZE - 1;

// Bytes of a code page 936 text that fit in limit bytes without splitting a
// double-byte character.
int FittingLength(const char* bytes, int length, int limit)
{
    if (length <= limit) return length;
    int fit = 0;
    while (fit < length) {
        int step = CString::IsLeadByte(static_cast<unsigned char>(bytes[fit])) ? 2 : 1;
        if (fit + step > limit) break;
        fit += step;
    }
    return fit;
}

// Puts a face name read from a file into the fixed field, cut to fit.
void SetFaceName(LOGFONTA& font, const CString& face)
{
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    int length = FittingLength(face, face.GetLength(), kMaxFaceBytes);
    std::memcpy(font.lfFaceName, static_cast<const char*>(face), length);
}

CString FaceName(const LOGFONTA& font)
{
    int length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length] != '\0') ++length;
    return CString(font.lfFaceName, FittingLength(font.lfFaceName, length, kMaxFaceBytes));
}

UINT FormatFlags(int hAlign, int vAlign)
{
    // A label prints its text as it is: "&" is a character, not a mnemonic.
    UINT format = DT_SINGLELINE | DT_NOPREFIX;
    switch (hAlign) {
    case 1: format |= DT_CENTER; break;
    case 2: format |= DT_RIGHT; break;
    default: format |= DT_LEFT; break;
    }
    switch (vAlign) {
    case 1: format |= DT_VCENTER; break;
    case 2: format |= DT_BOTTOM; break;
    default: format |= DT_TOP; break;
    }
    return format;
}

} // namespace

CTextItem::CTextItem()
    : m_textColor(RGB(0, 0, 0)), m_backColor(RGB(255, 255, 255)), m_vAlign(0), m_hAlign(0), m_points(0)
{
    std::memset(&m_logFont, 0, sizeof(m_logFont));
    std::memset(&m_fontMade, 0, sizeof(m_fontMade));
    m_kind = ITEM_KIND_TEXT;
    m_dataSource = DATA_SOURCE_STATIC;
    ++g_textItemCount;
    SetDefaultName();
    m_text = m_name;
}

CTextItem::~CTextItem()
{
    m_font.DeleteObject();
}

int CTextItem::GetInstanceCount() const { return g_textItemCount; }

void CTextItem::CopyFrom(const CTextItem* source)
{
    CDrawItem::CopyFrom(source);
    m_textColor = source->m_textColor;
    m_backColor = source->m_backColor;
    m_text = source->m_text;
    m_logFont = source->m_logFont;
    m_vAlign = source->m_vAlign;
    m_hAlign = source->m_hAlign;
    m_points = source->m_points;
}

void CTextItem::Serialize(CArchive& ar)
{
    CDrawItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_backColor) << static_cast<int>(m_transparent) << m_dataSource;
        ar << m_text;
        ar << static_cast<int>(m_textColor) << m_vAlign << m_hAlign;
        ar << static_cast<int>(m_logFont.lfHeight) << static_cast<int>(m_logFont.lfWidth)
           << static_cast<int>(m_logFont.lfEscapement) << static_cast<int>(m_logFont.lfOrientation)
           << static_cast<int>(m_logFont.lfWeight);
        ar << m_logFont.lfItalic << m_logFont.lfUnderline << m_logFont.lfStrikeOut << m_logFont.lfCharSet
           << m_logFont.lfOutPrecision << m_logFont.lfClipPrecision << m_logFont.lfQuality
           << m_logFont.lfPitchAndFamily;
        ar << FaceName(m_logFont);
        ar << m_points;
    } else {
        int backColor, transparent, textColor, height, width, escapement, orientation, weight;
        CString face;
        ar >> backColor >> transparent >> m_dataSource;
        ar >> m_text;
        ar >> textColor >> m_vAlign >> m_hAlign;
        ar >> height >> width >> escapement >> orientation >> weight;
        ar >> m_logFont.lfItalic >> m_logFont.lfUnderline >> m_logFont.lfStrikeOut >> m_logFont.lfCharSet
           >> m_logFont.lfOutPrecision >> m_logFont.lfClipPrecision >> m_logFont.lfQuality
           >> m_logFont.lfPitchAndFamily;
        ar >> face;
        ar >> m_points;
        m_backColor = static_cast<COLORREF>(backColor);
        m_transparent = transparent != 0;     // the later of the two copies counts
        m_textColor = static_cast<COLORREF>(textColor);
        m_logFont.lfHeight = height;
        m_logFont.lfWidth = width;
        m_logFont.lfEscapement = escapement;
        m_logFont.lfOrientation = orientation;
        m_logFont.lfWeight = weight;
        SetFaceName(m_logFont, face);
    }
}

// SimSun: the face the program's texts are written for; a horizontal face.
const char CTextItem::kDefaultFace[] = "宋体";

LOGFONTA CTextItem::DrawnFont(int* points) const
{
    LOGFONTA font = m_logFont;
    if (font.lfFaceName[0] == '\0') {
        SetFaceName(font, kDefaultFace);
        if (font.lfCharSet == ANSI_CHARSET)
            font.lfCharSet = GB2312_CHARSET;
    }
    if (points)
        *points = m_points > 0 ? m_points : kDefaultPoints;
    return font;
}

LONG CTextItem::FontHeight(int points, bool screen, int pixelsPerInch, BOOL design)
{
    // On the screen the text is sized by the screen mapping, as its frame and
    // its label are, so what fits on paper fits on the screen.
    LONG height = -(screen ? CScreenMapping::PointsToPixels(points) : MulDiv(points, pixelsPerInch, 72));
    if (design) height = static_cast<LONG>(height * g_zoomFactor);
    return height;
}

void CTextItem::Draw(CDC* dc, CRect origin, double zoom, const char* data)
{
    CDrawItem::Draw(dc, origin, zoom, nullptr);

    UINT format = FormatFlags(m_hAlign, m_vAlign);

    int points = 0;
    LOGFONTA font = DrawnFont(&points);
    font.lfHeight = FontHeight(points, CScreenMapping::IsScreen(dc), dc->GetDeviceCaps(LOGPIXELSY), m_designMode);
    // A print run draws the item once a label with the same description and
    // height: the font of the last draw serves again.
    if (!m_font.GetSafeHandle() || std::memcmp(&font, &m_fontMade, sizeof(font)) != 0) {
        m_font.DeleteObject();
        if (m_font.CreateFontIndirect(&font))
            m_fontMade = font;
    }

    CRect rect = m_drawRect;
    dc->LPtoDP(&rect);

    // The text is laid out in device units: the context's state (mapping,
    // origins, font, colours) is saved and put back whole, because switching
    // to MM_TEXT resets a scalable mapping's extents and keeps its origins.
    int saved = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    if (m_font.GetSafeHandle()) dc->SelectObject(&m_font);
    dc->SetTextColor(m_textColor);
    if (m_transparent) dc->SetBkMode(TRANSPARENT);

    // Drawn through the W function (CDC::DrawText converts from code page 936).
    CString text = data ? CString(data) : m_text;
    dc->DrawText(text, &rect, format);
    dc->RestoreDC(saved);
    // Opaque text cells cover the frame's edge: the frame goes over them.
    if (!m_transparent) DrawFrame(dc, FALSE);
}

void CTextItem::FillProperties(COptionTree* tree, COptionTreeRow*& category)
{
    CDrawItem::FillProperties(tree, category);
    if (tree == NULL)
        return;
    if (!g_multiSelect) {
        COptionTreeEditRow* text = tree->AppendNewRow<COptionTreeEditRow>(category, "文本内容", "输入文本内容");
        if (text != NULL && text->CreateEditRow(0, 0))
            text->SetWindowText(m_text);

        AppendDataSourceRow(tree, category, "设置数据来源:静态数据表示上面输入的数据;\n动态表格表示数据将从表格中读出");

        COptionTreeFontRow* font =
            tree->AppendNewRow<COptionTreeFontRow>(category, "文字属性", "选择文字字体,字号,颜色等属性");
        // The row shows, and its dialog opens on, the font the text is drawn with.
        int points = 0;
        LOGFONTA drawn = DrawnFont(&points);
        if (font != NULL && font->CreateFontRow(drawn, 0xFF0000, 1024)) {
            font->SetTextColor(m_textColor);
            font->SetPointSize(points);
        }

        COptionTreeComboRow* hAlign =
            tree->AppendNewRow<COptionTreeComboRow>(category, "水平对齐", "设置文本水平对其方式");
        if (hAlign != NULL)
            FillChoiceRow(hAlign, g_hAlignNames, 3, m_hAlign);

        COptionTreeComboRow* vAlign =
            tree->AppendNewRow<COptionTreeComboRow>(category, "垂直对齐", "设置文本垂直对其方式");
        if (vAlign != NULL)
            FillChoiceRow(vAlign, g_vAlignNames, 3, m_vAlign);
    }
    // The caller locked the tree's updates before clearing it; the page is
    // complete now.
    tree->ExpandAll();
    tree->UnlockWindowUpdate();
    tree->RedrawWindow();
}

int CTextItem::OnPropertyChanged(COptionTreeRow* row)
{
    if (row == NULL)
        return 0;
    const CString label = row->GetLabel();
    if (label == "文本内容") {
        COptionTreeEditRow* text = COptionTreeEditRow::FromRow(row);
        if (text != NULL)
            text->GetWindowText(m_text);
        return 0;
    }
    if (label == "数据来源")
        return ApplyDataSourceRow(row);
    if (label == "文字属性") {
        COptionTreeFontRow* font = COptionTreeFontRow::FromRow(row);
        if (font != NULL) {
            font->GetLogFont(&m_logFont);
            m_points = font->GetPointSize();
            m_textColor = font->GetTextColor();
        }
        return 0;
    }
    if (label == "水平对齐" || label == "垂直对齐") {
        COptionTreeComboRow* align = COptionTreeComboRow::FromRow(row);
        if (align == NULL)
            return 0;
        CString choice;
        align->GetWindowText(choice);
        int index = ChoiceIndexFromText(choice);
        if (index >= 0 && index < 3)   // an empty list selection changes nothing
            (label == "水平对齐" ? m_hAlign : m_vAlign) = index;
        return 0;
    }
    if (label == "背景颜色") {
        // No page shows this row; a row that carries a colour sets the
        // background colour.
        COptionTreeFontRow* colour = COptionTreeFontRow::FromRow(row);
        if (colour != NULL)
            m_backColor = colour->GetTextColor();
        return 0;
    }
    return CDrawItem::OnPropertyChanged(row);
}
