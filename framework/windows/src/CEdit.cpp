// CEdit: the edit control, with positions converted between the control's
// UTF-16 characters and the bytes of the code page 936 text.
#include "CEdit.h"

#include <string>

// Wraps the edit control so that callers work with byte positions in code page 936 text while the
// control counts UTF-16 units. The selection methods read the whole text back with ControlText and
// walk it from the start, so a converted position holds only as long as the text stays unchanged.
// Settings and clipboard commands go to the control as plain messages.
IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

std::wstring ControlText(HWND hWnd)
{
    int length = ::GetWindowTextLengthW(hWnd);
    // The extra unit is for the terminator that GetWindowTextW writes. The later resize cuts to
    // the count really copied, so an empty text or a failed read gives an empty string.
    std::wstring text((size_t)(length > 0 ? length : 0) + 1, L'\0');
    int copied = length > 0 ? ::GetWindowTextW(hWnd, &text[0], length + 1) : 0;
    text.resize((size_t)(copied > 0 ? copied : 0));
    return text;
}

// Units (1 or 2 UTF-16 code units) of the character at index, and its size
// in code page 936 bytes.
void CharacterAt(const std::wstring& text, size_t index, size_t& units, int& bytes)
{
    // A surrogate pair is converted as one character, since neither half can be converted alone;
    // an unpaired half counts as one unit.
    units = (IS_HIGH_SURROGATE(text[index]) && index + 1 < text.size() && IS_LOW_SURROGATE(text[index + 1])) ? 2 : 1;
    char buffer[8];
    int n = WideCharToMultiByte(936, 0, text.data() + index, (int)units, buffer, sizeof(buffer), NULL, NULL);
    // A failed conversion counts as one byte, so each character moves the byte position forward.
    bytes = n > 0 ? n : 1;
}

int CharsToBytes(const std::wstring& text, int chars)
{
    if (chars < 0)
        return chars;
    int bytes = 0;
    size_t i = 0;
    while (i < text.size() && (int)i < chars) {
        size_t units;
        int size;
        CharacterAt(text, i, units, size);
        i += units;
        bytes += size;
    }
    return bytes;
}

int BytesToChars(const std::wstring& text, int bytes)
{
    // Negative positions pass unchanged because EM_SETSEL gives them a meaning: an end of -1
    // selects to the end of the text, a start of -1 removes the selection.
    if (bytes < 0)
        return bytes;
    int seen = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t units;
        int size;
        CharacterAt(text, i, units, size);
        // With one single-byte character followed by a double-byte one, byte 3 gives index 2, but
        // byte 2 gives index 1 because 1 + 2 exceeds 2. Positions past the end give the text
        // length.
        if (seen + size > bytes)
            break;      // a position inside a character falls back to its start
        seen += size;
        i += units;
    }
    return (int)i;
}

} // namespace

CEdit::CEdit() {}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    std::wstring text = ControlText(m_hWnd);
    SendMessage(EM_SETSEL, (WPARAM)BytesToChars(text, nStartChar), (LPARAM)BytesToChars(text, nEndChar));
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // The casts through short keep the sign: a half of 0xFFFF arrives as -1, not as 65535.
    SetSel((int)(short)LOWORD(dwSelection), (int)(short)HIWORD(dwSelection), bNoScroll);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    std::wstring text = ControlText(m_hWnd);
    nStartChar = CharsToBytes(text, (int)start);
    nEndChar = CharsToBytes(text, (int)end);
}

DWORD CEdit::GetSel() const
{
    int start, end;
    GetSel(start, end);
    return MAKELONG(start, end);
}

void CEdit::ReplaceSel(const char* newText, BOOL bCanUndo)
{
    std::wstring wide = CString(newText).ToWide();
    SendMessage(EM_REPLACESEL, (WPARAM)bCanUndo, (LPARAM)wide.c_str());
}

void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, (WPARAM)nChars); }

void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, nMax); }

UINT CEdit::GetLimitText() const { return (UINT)SendMessage(EM_GETLIMITTEXT); }

BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return (BOOL)SendMessage(EM_SETREADONLY, (WPARAM)bReadOnly); }

int CEdit::GetLineCount() const { return (int)SendMessage(EM_GETLINECOUNT); }

BOOL CEdit::GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }

void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, (WPARAM)bModified); }

// Going through unsigned char keeps a byte of 0x80 or more from being sign-extended in the WPARAM.
void CEdit::SetPasswordChar(char ch) { SendMessage(EM_SETPASSWORDCHAR, (WPARAM)(unsigned char)ch); }

void CEdit::SetMargins(UINT nLeft, UINT nRight)
{
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}

BOOL CEdit::Undo() { return (BOOL)SendMessage(EM_UNDO); }

BOOL CEdit::CanUndo() const { return (BOOL)SendMessage(EM_CANUNDO); }

void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }

void CEdit::Cut() { SendMessage(WM_CUT); }

void CEdit::Copy() { SendMessage(WM_COPY); }

void CEdit::Paste() { SendMessage(WM_PASTE); }

void CEdit::Clear() { SendMessage(WM_CLEAR); }
