// The label layout of a sheet.
#include "CSheetLayout.h"

#include <climits>
#include <cstdlib>

namespace {

// The number of steps k = 0, 1, ... for which "k * step <= room" holds, or 0
// when room is negative; in closed form, so no value typed into the page can
// keep a loop going.
int StepsWithin(long long room, long long step)
{
    if (step <= 0 || room < 0)
        return 0;
    long long count = room / step + 1;
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

} // namespace

CSheetLayout::CSheetLayout()
    : m_labelWidth(0), m_labelHeight(0), m_hSpacing(100), m_vSpacing(100), m_marginTop(100),
      m_marginLeft(100), m_marginRight(100), m_marginBottom(100), m_rows(0), m_columns(0)
{
}

CRect CSheetLayout::SheetArea(int paperWidth, int paperHeight, int offsetX, int offsetY)
{
    return CRect(offsetX, -offsetY, paperWidth - offsetX, -paperHeight + offsetY);
}

CRect CSheetLayout::PrintArea(int widthMm, int heightMm)
{
    return CRect(0, 0, widthMm * 100, -(heightMm * 100));
}

CRect CSheetLayout::FirstLabel(const RECT& area) const
{
    int left = area.left + m_marginLeft;
    int top = area.top - m_marginTop;
    return CRect(left, top, left + m_labelWidth, top - m_labelHeight);
}

int CSheetLayout::ColumnStep() const { return m_labelWidth + m_hSpacing; }

int CSheetLayout::RowStep() const { return std::abs(m_labelHeight) + m_vSpacing; }

void CSheetLayout::CountLabels(int* rows, int* columns, const RECT& area, const RECT& first) const
{
    // Column k's right edge is first.right + k * step.
    long long across = static_cast<long long>(area.right) - m_marginRight - first.right;
    int columnStep = (first.right - first.left) + m_hSpacing;
    *columns = StepsWithin(across, columnStep);

    // Row k's bottom edge is first.bottom - k * step, and it counts while
    // |first.bottom - k * step| + marginBottom <= |area.bottom|; from k = 0 on
    // that holds exactly for k * step <= first.bottom + limit, once it holds
    // for k = 0.
    long long limit = std::llabs(static_cast<long long>(area.bottom)) - m_marginBottom;
    long long bottom = first.bottom;
    int rowStep = std::abs(first.bottom - first.top) + m_vSpacing;
    if (limit < 0 || std::llabs(bottom) > limit)
        *rows = 0;
    else
        *rows = StepsWithin(bottom + limit, rowStep);
}

void CSheetLayout::Arrange(const RECT& area)
{
    m_first = FirstLabel(area);
    CountLabels(&m_rows, &m_columns, area, m_first);
}

int CSheetLayout::LabelsPerPage() const
{
    long long perPage = static_cast<long long>(m_rows) * m_columns;
    return perPage > INT_MAX ? INT_MAX : static_cast<int>(perPage);
}

int CSheetLayout::PageCount(int labelCount) const
{
    int perPage = LabelsPerPage();
    if (perPage <= 0 || labelCount <= 0)
        return 0;
    return labelCount / perPage + (labelCount % perPage ? 1 : 0);
}

int CSheetLayout::LabelNumber(int page, int column, int row) const
{
    long long number = static_cast<long long>(page - 1) * m_rows * m_columns +
                       static_cast<long long>(column) * m_rows + row + 1;
    return number > INT_MAX ? INT_MAX : static_cast<int>(number);
}

CRect CSheetLayout::LabelRect(int column, int row) const
{
    CRect label = m_first;
    label.OffsetRect(column * ColumnStep(), -row * RowStep());
    return label;
}
