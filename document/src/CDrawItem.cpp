/*
 * Keeps an item's place and size in 0.01 mm and turns them into the rectangle it is drawn in. Draw
 * goes from stored values to logical and, in design mode, device coordinates; SetRectFromDevice
 * goes the other way, from a screen rectangle back to stored values. Both rely on y growing upward
 * in logical coordinates while m_top counts downward. The ID counter is shared by the items and is
 * saved with each one.
 */
#include "CDrawItem.h"
#include "CArchive.h"
#include "CDC.h"
#include "CDesktopDC.h"
#include "CScreenMapping.h"

#include <climits>
#include <cstdlib>

// Indexed by m_kind, so the order must follow the item kind values.
const CString g_itemKindNames[ITEM_KIND_COUNT] = {
    "线条", "图形", "静态文本", "文本输入框", "图像框", "条型码框"};
// ChoiceIndexFromText reads the leading digit back, so the entry at index i must start with i + 1.
const CString g_dataSourceNames[DATA_SOURCE_COUNT] = {"1 静态数据", "2 动态表格"};
const CString g_hAlignNames[3] = {"1 左", "2 中", "3 右"};
const CString g_vAlignNames[3] = {"1 上", "2 中", "3 下"};

int g_nextItemId = 1;
int g_barCodeItemCount = 0;
int g_pictureItemCount = 0;
int g_textItemCount = 0;
BOOL g_multiSelect = FALSE;
// SetRectFromDevice divides by this, so it must not be zero.
double g_zoomFactor = 1.0;

// An index outside the table gives the first entry, so the table must not be empty.
const CString& TableEntry(const CString* table, int count, int index)
{
    return (index >= 0 && index < count) ? table[index] : table[0];
}

// Only the first character counts: "2 动态表格" gives '2' - '0' - 1 = 1. Null or empty text gives -49,
// which the caller has to reject.
int ChoiceIndexFromText(const char* text)
{
    return (text ? static_cast<unsigned char>(text[0]) : 0) - '0' - 1;
}

IMPLEMENT_SERIAL(CDrawItem, CObject, 1)

namespace {
// The next ID from the counter. A counter read from a file may stand at
// INT_MAX: it stays there rather than overflow.
int TakeNextItemId()
{
    int id = g_nextItemId;
    if (g_nextItemId < INT_MAX) ++g_nextItemId;
    return id;
}
} // namespace

// A value out of range becomes 1.0; it is not clamped to the nearer limit.
double SaneZoom(double zoom)
{
    return (zoom >= kMinZoom && zoom <= kMaxZoom) ? zoom : 1.0;   // NaN fails both
}

// Every construction uses up an ID, even for an item whose ID Serialize then replaces.
CDrawItem::CDrawItem()
    : m_primary(FALSE), m_designMode(TRUE), m_id(TakeNextItemId()), m_kind(0),
      m_dataSource(DATA_SOURCE_STATIC), m_left(0), m_top(0), m_width(0), m_height(0),
      m_printBorder(FALSE), m_transparent(TRUE)
{
}

CDrawItem::~CDrawItem() {}

// The kind must be set first, as it supplies the first half of the name. A name already present is
// kept.
void CDrawItem::SetDefaultName()
{
    if (m_name.IsEmpty())
        m_name.Format("%s_%d", (const char*)TableEntry(g_itemKindNames, ITEM_KIND_COUNT, m_kind), m_id);
}

void CDrawItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name;
        ar << m_kind << m_left << m_top;
        ar << (int)m_drawRect.left << (int)m_drawRect.top << (int)m_drawRect.right << (int)m_drawRect.bottom;
        // The shared counter travels with each item; the read branch must take the fields in this
        // same order.
        ar << m_width << m_height << m_id << (int)m_printBorder << g_nextItemId << (int)m_transparent;
    } else {
        int storedKind, l, t, r, b, printBorder, counter, transparent;
        ar >> m_name;
        ar >> storedKind >> m_left >> m_top;
        ar >> l >> t >> r >> b;
        ar >> m_width >> m_height >> m_id >> printBorder >> counter >> transparent;
        // The object's class decides how the item is copied and drawn, so a
        // block whose inner kind differs from its tag keeps the tag's kind.
        (void)storedKind;
        m_drawRect.SetRect(l, t, r, b);
        m_printBorder = printBorder != 0;
        m_transparent = transparent != 0;
        // Each item read sets the counter, so the last one read decides.
        g_nextItemId = counter;
    }
}

// m_id is left out: the copy keeps the ID its constructor took, though it shares the source's
// name.
void CDrawItem::CopyFrom(const CDrawItem* source)
{
    m_deviceRect = source->m_deviceRect;
    m_primary = source->m_primary;
    m_designMode = source->m_designMode;
    m_kind = source->m_kind;
    m_dataSource = source->m_dataSource;
    m_name = source->m_name;
    m_left = source->m_left;
    m_top = source->m_top;
    m_width = source->m_width;
    m_height = source->m_height;
    m_drawRect = source->m_drawRect;
    m_printBorder = source->m_printBorder;
    m_transparent = source->m_transparent;
}

void CDrawItem::Draw(CDC* dc, CRect origin, double zoom, const char*)
{
    if (m_designMode) {
        // With origin (0, 0), zoom 2, left 1000, top 500, width 3000 and height 1000, the
        // rectangle is (2000, -1000, 8000, -3000).
        int x = static_cast<int>(origin.left + zoom * m_left);
        int y = static_cast<int>(origin.top - zoom * m_top);
        int right = static_cast<int>(x + zoom * m_width);
        int bottom = static_cast<int>(y - zoom * m_height);
        m_drawRect.SetRect(x, y, right, bottom);
        m_deviceRect = m_drawRect;
        dc->LPtoDP(&m_deviceRect);
    } else {
        // Outside design mode the zoom is ignored and m_deviceRect keeps its earlier value.
        int x = origin.left + m_left;
        int y = origin.top - m_top;
        m_drawRect.SetRect(x, y, x + m_width, y - m_height);
    }
    DrawFrame(dc, !m_transparent);
}

void CDrawItem::DrawFrame(CDC* dc, BOOL fill)
{
    if (!m_printBorder && !m_designMode) return;
    if (fill) {
        dc->Rectangle(&m_drawRect);
        return;
    }
    // A null brush leaves the inside untouched, and the previous brush goes back afterwards.
    CGdiObject* previous = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&m_drawRect);
    dc->SelectObject(previous);
}

int CDrawItem::GetInstanceCount() const { return 0; }

// At zoom 2, device left 265 unzooms to 132 and gives leftPx 100; scaled back it is stored as 264,
// so m_deviceRect matches the whole-pixel values the item was computed from.
void CDrawItem::SetRectFromDevice(const RECT* deviceRect)
{
    m_deviceRect = *deviceRect;
    CRect unzoomed = m_deviceRect;
    ScaleRect(&unzoomed, 1.0 / g_zoomFactor);
    int leftPx = unzoomed.left - 32;
    int topPx = unzoomed.top - 32;
    int widthPx = unzoomed.right - unzoomed.left;
    int heightPx = unzoomed.bottom - unzoomed.top;
    ScaleRect(&unzoomed, g_zoomFactor);
    m_deviceRect = unzoomed;

    SIZE size = {widthPx, heightPx};
    PixelsToHimetric(&size);
    SIZE position = {leftPx, topPx};
    PixelsToHimetric(&position);
    m_width = size.cx;
    m_height = size.cy;
    m_left = position.cx;
    m_top = position.cy;
}

void ScaleRect(RECT* rect, double factor)
{
    rect->left = static_cast<LONG>(factor * rect->left);
    rect->top = static_cast<LONG>(factor * rect->top);
    rect->right = static_cast<LONG>(factor * rect->right);
    rect->bottom = static_cast<LONG>(factor * rect->bottom);
}

namespace {
// Converts a size between screen pixels and 0.01 mm through a screen context
// in the screen mapping. Each value is scaled by the mapping's extents taken
// without their signs, so it keeps its own sign and y is not flipped.
void ConvertSize(SIZE* size, bool toHimetric)
{
    CDesktopDC screen;
    CScreenMapping::Apply(&screen);
    POINT points[2] = {{0, 0}, {std::abs(size->cx), std::abs(size->cy)}};
    if (toHimetric) screen.DPtoLP(points, 2);
    else screen.LPtoDP(points, 2);
    // The difference of two converted points cancels any origin offset.
    LONG cx = std::abs(points[1].x - points[0].x);
    LONG cy = std::abs(points[1].y - points[0].y);
    size->cx = size->cx < 0 ? -cx : cx;
    size->cy = size->cy < 0 ? -cy : cy;
}
} // namespace

void PixelsToHimetric(SIZE* size) { ConvertSize(size, true); }

void HimetricToPixels(SIZE* size) { ConvertSize(size, false); }
