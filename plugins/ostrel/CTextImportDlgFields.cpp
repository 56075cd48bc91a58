// CTextImportDlg: splitting a line into fields by a set of separator
// characters, double-byte characters kept whole.
#include "CTextImportDlg.h"

#include <cstring>
#include <vector>

namespace {

// One character of a code page 936 text: 1 or 2 bytes.
int CharLength(const char* text, int at, int length)
{
    return CString::IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < length ? 2 : 1;
}

// Whether the character at text[at] (bytes bytes) is one of the set's characters.
bool IsSeparator(const char* text, int at, int bytes, const CString& separators)
{
    const char* set = separators.GetString();
    int setLength = separators.GetLength();
    for (int i = 0; i < setLength;) {
        int n = CharLength(set, i, setLength);
        if (n == bytes && std::memcmp(set + i, text + at, n) == 0)
            return true;
        i += n;
    }
    return false;
}

// The fields of a line: [start, end) byte ranges of the runs between separators.
std::vector<std::pair<int, int>> Split(const CString& line, const CString& separators)
{
    std::vector<std::pair<int, int>> fields;
    const char* text = line.GetString();
    int length = line.GetLength();
    int start = -1;
    for (int at = 0; at < length;) {
        int n = CharLength(text, at, length);
        if (IsSeparator(text, at, n, separators)) {
            if (start >= 0)
                fields.emplace_back(start, at);
            start = -1;
        } else if (start < 0) {
            start = at;
        }
        at += n;
    }
    if (start >= 0)
        fields.emplace_back(start, length);
    return fields;
}

} // namespace

CString CTextImportDlg::GetField(const CString& line, int index, const CString& separators)
{
    std::vector<std::pair<int, int>> fields = Split(line, separators);
    if (index < 0 || index >= static_cast<int>(fields.size()))
        return CString();
    return line.Mid(fields[index].first, fields[index].second - fields[index].first);
}

int CTextImportDlg::CountFields(const CString& line, const CString& separators)
{
    int count = static_cast<int>(Split(line, separators).size());
    return count > 0 ? count : 1;
}
