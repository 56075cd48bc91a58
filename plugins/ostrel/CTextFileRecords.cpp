// CTextFileRecords: decoding a text file to code page 936 and splitting it
// into records and fields.
#include "CTextFileRecords.h"

#include <windows.h>

#include <cstring>

namespace {

// One character of a code page 936 text at text[at]: 1 or 2 bytes.
int CharLength(const char* text, int at, int length)
{
    // A lead byte at the very end counts as one byte, so a scan that advances by this length never
    // steps past the text.
    return CString::IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < length ? 2 : 1;
}

// The UTF-16 text of UTF-8 bytes; false when they are no valid UTF-8. The
// file's own encoding is decoded here, before the text becomes code page 936
// through CString like every other text of the program.
bool FromUtf8(const char* bytes, int length, std::wstring& wide)
{
    wide.clear();
    // MultiByteToWideChar reports a length of 0 as an error, yet an empty text is valid, as in a
    // file that holds only a byte-order mark.
    if (length == 0)
        return true;
    // The first call only measures and validates. MB_ERR_INVALID_CHARS makes it fail on malformed
    // bytes instead of replacing them, which is what lets Decode tell UTF-8 from code page 936.
    int needed = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, length, nullptr, 0);
    if (needed <= 0)
        return false;
    wide.resize(needed);
    return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, length, &wide[0], needed) == needed;
}

std::wstring FromUtf16(const char* bytes, size_t length, bool bigEndian)
{
    // An odd last byte is half a unit and is dropped.
    std::wstring wide(length / 2, L'\0');
    for (size_t i = 0; i < wide.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(bytes[2 * i]);
        unsigned char b = static_cast<unsigned char>(bytes[2 * i + 1]);
        // The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
        wide[i] = static_cast<wchar_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return wide;
}

bool HasNonAscii(const std::string& bytes)
{
    for (char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return true;
    return false;
}

bool StartsWith(const std::string& bytes, const char* mark)
{
    // Fewer bytes than the mark compare as different, so a file of one or two bytes needs no
    // length check.
    return bytes.compare(0, std::strlen(mark), mark) == 0;
}

// Whether the character at text[at] (bytes bytes) is one of the set's characters.
bool InSet(const char* text, int at, int bytes, const CString& set)
{
    // The set is walked by whole characters and lengths must agree. The second byte of a
    // double-byte character can be 0x7C, the code of '|', and must not match it.
    const char* chars = set.GetString();
    int length = set.GetLength();
    for (int i = 0; i < length;) {
        int n = CharLength(chars, i, length);
        if (n == bytes && std::memcmp(chars + i, text + at, n) == 0)
            return true;
        i += n;
    }
    return false;
}

bool AllBlanks(const CString& text)
{
    // True for an empty text as well.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

} // namespace

CString CTextFileRecords::Decode(const std::string& bytes, int* unmappable)
{
    *unmappable = 0;
    std::wstring wide;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        // The mark itself is left out of the text, or it would become part of the first field. If
        // the rest is not valid UTF-8 after all, its bytes are kept as code page 936.
        if (!FromUtf8(bytes.data() + 3, static_cast<int>(bytes.size() - 3), wide))
            return CString(bytes.data() + 3, static_cast<int>(bytes.size() - 3));
    } else if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
        wide = FromUtf16(bytes.data() + 2, bytes.size() - 2, bytes[0] == '\xFE');
    } else if (!HasNonAscii(bytes) || !FromUtf8(bytes.data(), static_cast<int>(bytes.size()), wide)) {
        // Pure ASCII reads the same in both encodings and needs no conversion. Other bytes that
        // fail as UTF-8 are taken to be code page 936 already.
        return CString(bytes.data(), static_cast<int>(bytes.size()));
    }
    // Both Unicode paths meet here, and this is the only place where characters can be lost and
    // counted.
    return CString::FromWide(wide.c_str(), static_cast<int>(wide.size()), unmappable);
}

CTextFileRecords::CTextFileRecords(const CString& text, const CString& separators)
    : m_text(text), m_blanks(false), m_quotes(false), m_at(0)
{
    const char* set = separators.GetString();
    int length = separators.GetLength();
    for (int i = 0; i < length;) {
        int n = CharLength(set, i, length);
        // The blank is kept out of m_hard because its runs are handled later, in AppendFields. For
        // the set " ," this gives m_blanks and m_quotes true and m_hard ",".
        if (n == 1 && set[i] == ' ') {
            m_blanks = true;
        } else {
            m_hard += CString(set + i, n);
            if (n == 1 && set[i] == ',')
                m_quotes = true;
        }
        i += n;
    }
}

bool CTextFileRecords::IsHardSeparator(int at, int bytes) const
{
    return InSet(m_text.GetString(), at, bytes, m_hard);
}

void CTextFileRecords::AppendCharacter(CString& to)
{
    // Copying a character whole means that its second byte is never looked at as a quotation mark,
    // separator or line break.
    int n = CharLength(m_text.GetString(), m_at, m_text.GetLength());
    to += CString(m_text.GetString() + m_at, n);
    m_at += n;
}

bool CTextFileRecords::ReadPieces(std::vector<Piece>& pieces)
{
    pieces.clear();
    const char* text = m_text.GetString();
    int length = m_text.GetLength();
    // Empty lines are no records.
    while (m_at < length && (text[m_at] == '\n' || (text[m_at] == '\r' && m_at + 1 < length && text[m_at + 1] == '\n')))
        m_at += text[m_at] == '\r' ? 2 : 1;
    // Only the end of the text answers false; trailing empty lines were skipped above and make no
    // record.
    if (m_at >= length)
        return false;
    Piece piece;
    while (m_at < length) {
        char ch = text[m_at];
        // A lone "\r" is no line break and stays in the field. The break is consumed here, so the
        // next call starts on the following line.
        if (ch == '\n' || (ch == '\r' && m_at + 1 < length && text[m_at + 1] == '\n')) {
            m_at += ch == '\r' ? 2 : 1;
            break;
        }
        // A quotation mark opens a field only at its start, or after padding when blanks separate.
        // In a"b it is an ordinary character, and a piece can be opened just once.
        if (m_quotes && ch == '"' && !piece.quoted && (piece.text.IsEmpty() || (m_blanks && AllBlanks(piece.text)))) {
            // A quoted field: up to the closing mark, line breaks included.
            piece.quoted = true;
            // Drops the padding blanks collected before the mark.
            piece.text.Empty();
            ++m_at;
            while (m_at < length) {
                if (text[m_at] == '"') {
                    ++m_at;
                    // The first mark is already passed. A second one directly after it stands for
                    // one literal mark, so "a""b" gives a"b; otherwise the field is closed.
                    // Without a closing mark the field runs to the end of the text.
                    if (m_at < length && text[m_at] == '"') {
                        piece.text += '"';
                        ++m_at;
                        continue;
                    }
                    break;
                }
                AppendCharacter(piece.text);
            }
            continue;
        }
        int n = CharLength(text, m_at, length);
        // Tested outside quotation marks only, which is how a quoted comma survives.
        if (IsHardSeparator(m_at, n)) {
            pieces.push_back(piece);
            piece = Piece();
            m_at += n;
            continue;
        }
        // Blanks after a closing quotation mark only pad when blanks separate.
        if (piece.quoted && m_blanks && ch == ' ') {
            ++m_at;
            continue;
        }
        AppendCharacter(piece.text);
    }
    // The last piece has no separator after it and is added even when empty, so "a," gives two
    // pieces: a and "".
    pieces.push_back(piece);
    return true;
}

void CTextFileRecords::AppendFields(const std::vector<Piece>& pieces, std::vector<CString>& fields) const
{
    for (const Piece& piece : pieces) {
        // A quoted piece is one field whatever blanks it holds, and so is every piece when the
        // blank does not separate.
        if (piece.quoted || !m_blanks) {
            fields.push_back(piece.text);
            continue;
        }
        // Runs of blanks separate; a piece of blanks only is one empty field
        // between two other separators.
        size_t before = fields.size();
        const char* text = piece.text.GetString();
        int length = piece.text.GetLength();
        for (int at = 0; at < length;) {
            while (at < length && text[at] == ' ')
                ++at;
            int start = at;
            while (at < length && text[at] != ' ')
                at += CharLength(text, at, length);
            if (at > start)
                fields.push_back(CString(text + start, at - start));
        }
        // With the set " ,", the line "a  b, ,c" has the pieces "a  b", " " and "c", which become
        // a, b, "" and c. A line of blanks alone is a single piece and gives no field.
        if (fields.size() == before && pieces.size() > 1)
            fields.push_back(CString());
    }
}

bool CTextFileRecords::Next(std::vector<CString>& fields)
{
    fields.clear();
    std::vector<Piece> pieces;
    if (!ReadPieces(pieces))
        return false;
    AppendFields(pieces, fields);
    // True means that a record was read, even one without fields, so callers must not take an
    // empty list for the end of the text.
    return true;
}

std::vector<CString> CTextFileRecords::Split(const CString& line, const CString& separators)
{
    CTextFileRecords records(line, separators);
    std::vector<CString> fields;
    // Reads the first record only. An empty line has none and leaves the list empty.
    records.Next(fields);
    return fields;
}
