// The trackbar painter: a flat channel and a flat thumb.
#include "CFlatSkinItemPainters.h"
#include "CPen.h"
#include "CScopedSelect.h"

namespace {

// A thumb outline point: each coordinate is an edge of the thumb plus a
// multiple of the half size h plus an offset.
enum ThumbEdge : signed char { L, T, R, B };
// The coordinate is edge + h * half size + offset, so one table fits a thumb of any size.
struct ThumbCoord {
    ThumbEdge edge;
    signed char h, offset;
};
struct ThumbPoint {
    ThumbCoord x, y;
};
// One line list: its pen (1 to 4), whether it continues from where the list
// drawn before it ended, and its points.
struct ThumbLine {
    // Pens are numbered from 1, as indexes into the pens array of DrawThumb(); entry 0 stays
    // unused.
    int pen;
    // When true, the first point is the end of a line from the current position, not a starting
    // point. Such a list depends on its predecessor, so the order of the lists matters.
    bool continues;
    int count;
    ThumbPoint points[4];
};

// In drawing order: p1, p3, p2, p4.
const ThumbLine kPointsLeft[] = {
    {1, false, 3, {{{R, 0, -2}, {T, 0, 0}}, {{L, 1, 0}, {T, 0, 0}}, {{L, 0, 0}, {T, 1, 0}}}},
    {3, true, 3, {{{L, 1, 0}, {B, 0, -1}}, {{R, 0, -1}, {B, 0, -1}}, {{R, 0, -1}, {T, 0, -1}}}},
    {2, false, 3, {{{R, 0, -3}, {T, 0, 1}}, {{L, 1, 0}, {T, 0, 1}}, {{L, 0, 1}, {T, 1, 0}}}},
    {4, true, 3, {{{L, 1, 0}, {B, 0, -2}}, {{R, 0, -2}, {B, 0, -2}}, {{R, 0, -2}, {T, 0, 0}}}},
};
const ThumbLine kPointsRight[] = {
    {1, false, 4, {{{L, 0, 0}, {B, 0, -2}}, {{L, 0, 0}, {T, 0, 0}}, {{R, -1, -1}, {T, 0, 0}}, {{R, 0, -1}, {T, 1, 0}}}},
    {3, false, 3, {{{L, 0, 0}, {B, 0, -1}}, {{R, -1, -1}, {B, 0, -1}}, {{R, 0, 0}, {T, 1, -1}}}},
    {2, false, 4, {{{L, 0, 1}, {B, 0, -3}}, {{L, 0, 1}, {T, 0, 1}}, {{R, -1, -1}, {T, 0, 1}}, {{R, 0, -2}, {T, 1, 0}}}},
    {4, false, 3, {{{L, 0, 1}, {B, 0, -2}}, {{R, -1, -1}, {B, 0, -2}}, {{R, 0, -1}, {T, 1, -1}}}},
};
const ThumbLine kPointsUp[] = {
    {1, false, 3, {{{L, 1, -1}, {T, 0, 1}}, {{L, 0, 0}, {T, 1, 0}}, {{L, 0, 0}, {B, 0, -1}}}},
    {3, true, 3, {{{R, 0, -1}, {B, 0, -1}}, {{R, 0, -1}, {T, 1, 0}}, {{L, 1, -1}, {T, 0, -1}}}},
    {2, false, 3, {{{L, 1, -1}, {T, 0, 2}}, {{L, 0, 1}, {T, 1, 0}}, {{L, 0, 1}, {B, 0, -2}}}},
    {4, true, 3, {{{R, 0, -2}, {B, 0, -2}}, {{R, 0, -2}, {T, 1, 0}}, {{L, 1, -1}, {T, 0, 0}}}},
};
const ThumbLine kPointsDown[] = {
    {1, false, 4, {{{L, 1, -1}, {B, 0, -2}}, {{L, 0, 0}, {B, -1, -1}}, {{L, 0, 0}, {T, 0, 0}}, {{R, 0, -1}, {T, 0, 0}}}},
    {3, true, 2, {{{R, 0, -1}, {B, -1, -1}}, {{L, 1, -1}, {B, 0, 0}}}},
    {2, false, 4, {{{L, 1, -1}, {B, 0, -3}}, {{L, 0, 1}, {B, -1, -1}}, {{L, 0, 1}, {T, 0, 1}}, {{R, 0, -2}, {T, 0, 1}}}},
    {4, true, 2, {{{R, 0, -2}, {B, -1, -1}}, {{L, 1, -1}, {B, 0, -1}}}},
};

// Turns a table coordinate into a client coordinate. For {R, -1, -1} with a right edge at 41 and h
// = 5, the result is 41 - 5 - 1 = 35.
int Resolve(const ThumbCoord& c, const CRect& thumb, int h)
{
    int edge = c.edge == L ? thumb.left : c.edge == T ? thumb.top : c.edge == R ? thumb.right : thumb.bottom;
    return edge + c.h * h + c.offset;
}

} // namespace

CRect CFlatTrackBarPainter::GetChannel() const
{
    CRect channel;
    ::SendMessageW(m_hWnd, TBM_GETCHANNELRECT, 0, (LPARAM)&channel);
    DWORD style = Style();
    if (!(style & TBS_VERT))
        return channel;
    // The system gives a vertical channel in horizontal orientation; an
    // implementation that gives it upright already is taken as it is.
    int thickness = channel.Height(), top = channel.left, bottom = channel.right;
    // In the turned form the values above stand: a reported (8,10)-(108,14) means thickness 4, top
    // 8 and bottom 108. A rectangle taller than wide is read directly instead.
    if (channel.Height() > channel.Width()) {
        thickness = channel.Width();
        top = channel.top;
        bottom = channel.bottom;
    }
    CRect thumb;
    ::SendMessageW(m_hWnd, TBM_GETTHUMBRECT, 0, (LPARAM)&thumb);
    // The channel's position across the control comes from the thumb, since the turned rectangle
    // is used only for length and thickness. A thumb at left 10, 20 wide, with thickness 4 gives
    // x0 = 10 + 10 - 2 = 18; the channel then starts at 19 for TBS_LEFT, 18 for TBS_BOTH and 17
    // otherwise.
    int x0 = thumb.left + thumb.Width() / 2 - thickness / 2;
    int left = (style & TBS_LEFT) ? x0 + 1 : (style & TBS_BOTH) ? x0 : x0 - 1;
    return CRect(left, top, left + thickness, bottom);
}

void CFlatTrackBarPainter::DrawFrame(CDC&, const CRect&)
{
    CScopedDC client(m_hWnd, ::GetDC(m_hWnd));
    if (client.dc.m_hDC == NULL)
        return;
    CRect channel = GetChannel();
    if (IsLit())
        DrawFrames2(client.dc, channel, kShadow, kHighlight, kDarkShadow, kLight);
    else
        DrawFrames2(client.dc, channel, kShadow, kHighlight, kFace, kFace);
    // The thumb is drawn after the channel because it lies over it.
    if (!(Style() & TBS_NOTHUMB)) {
        CRect thumb;
        ::SendMessageW(m_hWnd, TBM_GETTHUMBRECT, 0, (LPARAM)&thumb);
        DrawThumb(client.dc, thumb);
    }
}

void CFlatTrackBarPainter::DrawThumb(CDC& dc, const CRect& thumb)
{
    // Covers the thumb already on the screen, so that only the outline drawn below shows.
    FillSolidRect(dc, thumb.left, thumb.top, thumb.Width(), thumb.Height(), kFace);
    DWORD style = Style();
    bool lit = IsLit();
    // With ticks on both sides the thumb has no point, so a plain box replaces the line lists.
    if (style & TBS_BOTH) {
        DrawItemBox(dc, thumb, lit);
        return;
    }
    // TBS_LEFT and TBS_TOP are the same bit, so one test serves both orientations.
    bool vertical = (style & TBS_VERT) != 0, pointsLeftOrUp = (style & TBS_LEFT) != 0;
    const ThumbLine* lines = vertical ? (pointsLeftOrUp ? kPointsLeft : kPointsRight)
                                      : (pointsLeftOrUp ? kPointsUp : kPointsDown);
    // Half the size across the pointing direction: a vertical trackbar's thumb points sideways, so
    // its height counts. An odd size rounds down, 11 giving 5.
    int h = vertical ? thumb.Height() / 2 : thumb.Width() / 2;
    // These are system colour indexes, resolved by GetSysColor() below. Lighting changes pens 2, 3
    // and 4; pen 1 is the highlight in both states.
    const int colours[5] = {0, kHighlight, lit ? kLight : kFace, lit ? kDarkShadow : kShadow, lit ? kShadow : kFace};
    // The pens live for this drawing only.
    CPen pens[5];
    for (int i = 1; i <= 4; ++i)
        pens[i].CreatePen(PS_SOLID, 1, ::GetSysColor(colours[i]));
    for (int i = 0; i < 4; ++i) {
        const ThumbLine& line = lines[i];
        // The selection ends with each pass, before the pens are destroyed; GDI does not delete a
        // pen that is still selected. Changing the pen leaves the current position alone, which
        // the continuing lists rely on.
        CScopedSelect pen(&dc, &pens[line.pen]);
        int first = 0;
        if (!line.continues) {
            dc.MoveTo(Resolve(line.points[0].x, thumb, h), Resolve(line.points[0].y, thumb, h));
            first = 1;
        }
        // LineTo() leaves out the end pixel, so a list's last point is not itself painted unless a
        // following line starts there.
        for (int p = first; p < line.count; ++p)
            dc.LineTo(Resolve(line.points[p].x, thumb, h), Resolve(line.points[p].y, thumb, h));
    }
}
