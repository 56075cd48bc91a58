// CTextFileRecords: a delimited text file as the import dialog reads it: its
// bytes decoded to code page 936 text, then split into records and fields.
//
// Fields: every separator of the set ends a field, so empty fields keep their
// place ("a,,b" is a, "", b). The blank is the one exception: a run of blanks
// counts as one separator, and blanks at the start or end of a line or next
// to another separator only pad. With the comma in the set, a field that
// starts with a double quotation mark runs to the closing one and keeps the
// commas and line breaks inside it; "" inside it is one quotation mark.
// Double-byte characters are kept whole: their second byte never separates.
//
// Records: one per line (a "\r" before the "\n" is dropped with it); empty
// lines are skipped; a quoted field's line breaks stay in the field.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

class CTextFileRecords {
public:
    // The file's text in code page 936: UTF-8 or UTF-16 (LE or BE) when a
    // byte-order mark says so, UTF-8 when the bytes are valid UTF-8 with
    // characters beyond ASCII, else the bytes as they are (code page 936).
    // unmappable: the characters that code page 936 cannot hold, each of
    // which became "?".
    static CString Decode(const std::string& bytes, int* unmappable);

    CTextFileRecords(const CString& text, const CString& separators);

    // The fields of the next record; FALSE at the end of the text.
    bool Next(std::vector<CString>& fields);

    // The fields of one line (a record read from the line alone).
    static std::vector<CString> Split(const CString& line, const CString& separators);

private:
    struct Piece {
        CString text;
        bool quoted = false;
    };
    // Reads the pieces of one record between the separators other than the
    // blank, from m_at up to the end of its line; FALSE at the end.
    bool ReadPieces(std::vector<Piece>& pieces);
    void AppendCharacter(CString& to);
    void AppendFields(const std::vector<Piece>& pieces, std::vector<CString>& fields) const;
    bool IsHardSeparator(int at, int bytes) const;

    CString m_text;
    CString m_hard;        // the separators other than the blank
    bool m_blanks;         // the blank separates (a run counts once)
    bool m_quotes;         // the comma separates: quoted fields
    int m_at;
};
