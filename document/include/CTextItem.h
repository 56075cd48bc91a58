// CTextItem: the text box (kind 3). A single line of text drawn in a chosen
// font, colour and alignment inside the item's rectangle. The text is the
// item's own, or, when a bound item is printed, the record's text.
#pragma once

#include "CDrawItem.h"
#include "CFont.h"

#include <windows.h>

class CTextItem : public CDrawItem {
public:
    CTextItem();
    ~CTextItem() override;

    // The common block of the item base, then the text part of the label file.
    void Serialize(CArchive& ar) override;

    // Draws the frame (base), then the text: data when it is not NULL,
    // otherwise m_text.
    void Draw(CDC* dc, CRect origin, double zoom, const char* data) override;

    // The font height (lfHeight, negative: character height) for a size in
    // points: on the screen at the screen mapping's 81.28 pixels per inch,
    // elsewhere at the device's pixelsPerInch; a design draw multiplies it by
    // g_zoomFactor, truncating. 0 points give 0 (the face's default height).
    static LONG FontHeight(int points, bool screen, int pixelsPerInch, BOOL design);

    // The face and size a text with nothing chosen draws with, on the screen,
    // in the preview, in metafiles and on the printer alike.
    static const char kDefaultFace[];
    static constexpr int kDefaultPoints = 9;
    // The font description and size this item draws with: m_logFont and
    // m_points, with the default face for an empty face name and the default
    // size for 0 points. The stored members keep their values (a file keeps
    // its bytes); every draw and the font row start from this.
    LOGFONTA DrawnFont(int* points) const;

    void FillProperties(COptionTree* tree, COptionTreeRow*& category) override;
    int OnPropertyChanged(COptionTreeRow* row) override;

    int GetInstanceCount() const override;   // g_textItemCount

    // The base copy, then text, font description, size, colours and
    // alignments. The font object is not copied: the copy makes its own at
    // its first draw.
    using CDrawItem::CopyFrom;
    void CopyFrom(const CTextItem* source);

    COLORREF m_textColor;    // black for a new item
    COLORREF m_backColor;    // saved and copied, not drawn
    CString m_text;          // the item's own text (code page 936)
    LOGFONTA m_logFont;      // face name in code page 936 (empty: kDefaultFace); height recomputed at every draw
    int m_vAlign;            // 0 top, 1 middle, 2 bottom (other values: top)
    int m_hAlign;            // 0 left, 1 centre, 2 right (other values: left)
    CFont m_font;            // the font of the last draw, kept while the next draw wants the same
    int m_points;            // font size in points; 0: kDefaultPoints (DrawnFont)

private:
    LOGFONTA m_fontMade;     // the description m_font was made from

    CTextItem(const CTextItem&) = delete;
    CTextItem& operator=(const CTextItem&) = delete;
};
