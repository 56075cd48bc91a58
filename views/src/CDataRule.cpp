// Values of a generation rule.
#include "CDataRule.h"

#include <cstdlib>

namespace {

// The first byte of a one-character text as a signed 8-bit value.
int FirstByte(const CString& text)
{
    return static_cast<signed char>(text.IsEmpty() ? 0 : text[0]);
}

// The k-th value of a cycle from start to end (either direction).
int CycleValue(int start, int end, int k)
{
    int d = end - start;
    int step = d > 0 ? 1 : -1;
    return start + (k % (std::abs(d) + 1)) * step;
}

} // namespace

CString CDataRule::GenerateValue(int k) const
{
    if (m_ruleType != 0)
        return m_template;
    CString piece;
    if (m_charMode == 0) {
        int value = CycleValue(static_cast<int>(m_start), static_cast<int>(m_end), k);
        CString format;
        format.Format("%%0%dd", m_length);
        piece.Format(format, value);
    } else {
        int ch = CycleValue(FirstByte(m_startChar), FirstByte(m_endChar), k);
        piece.Format("%c", ch);
    }
    CString result = m_template;
    result.Replace("(*)", piece);
    return result;
}

int CDataRule::RecordCount() const
{
    if (m_ruleType != 0)
        return static_cast<int>(m_repeat);
    if (m_charMode == 0)
        return std::abs(static_cast<int>(m_end) - static_cast<int>(m_start)) + 1;
    return std::abs(FirstByte(m_endChar) - FirstByte(m_startChar)) + 1;
}
