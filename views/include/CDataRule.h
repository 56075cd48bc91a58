// CDataRule: how the data rule dialog generates one table-bound item's texts:
// a running number or character, or the same text, placed into a template
// where every "(*)" stands for the generated number or character.
#pragma once

#include "CString.h"

class CDataRule {
public:
    int m_ruleType = 0;        // 0 running sequence, 1 same data, 2 formula (generates like 1)
    int m_charMode = 0;        // running sequence: 0 numbers, 1 characters
    CString m_startChar = "a"; // one byte
    CString m_endChar = "a";
    UINT m_length = 1;         // smallest number of digits, zero-padded (1 to 100)
    UINT m_start = 0;          // 0 to 10000
    UINT m_end = 0;
    UINT m_repeat = 1;         // records of a same-data rule (1 to 10000)
    CString m_template;        // empty: every value is empty

    // The value for the 0-based record k; sequences cycle, and count down
    // when the start lies above the end.
    CString GenerateValue(int k) const;
    // How many records the rule makes on its own.
    int RecordCount() const;
};
