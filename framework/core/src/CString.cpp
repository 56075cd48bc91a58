// CString: a byte string in code page 936.
//
// Each non-empty string owns one heap block: a Header {length, capacity}
// followed by capacity + 1 bytes of text. The empty string points into a
// shared static block whose capacity is 0; it is never written or freed, so
// anything that writes first makes sure the string owns a block.
#include "CString.h"
#include "CMemoryException.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

namespace {

struct EmptyBlock {
    int length;
    int capacity;
    char data[8];
};
EmptyBlock g_emptyBlock = {0, 0, {0}};

inline char* EmptyData() { return g_emptyBlock.data; }

// Longest string we agree to hold; leaves room for the header and terminator.
const int kMaxLength = INT_MAX - 64;

inline bool IsTrailByte(unsigned char ch) { return ch >= 0x40 && ch <= 0xFE && ch != 0x7F; }

// Length in bytes of the character that starts at text[i] (1 or 2).
inline int CharLength(const char* text, int i, int length)
{
    if (CString::IsLeadByte((unsigned char)text[i]) && i + 1 < length &&
        IsTrailByte((unsigned char)text[i + 1]))
        return 2;
    return 1;
}

inline bool IsSpace(unsigned char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

inline char FoldLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; }
inline char FoldUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch; }

// Applies fold to the single-byte characters of text; double-byte characters
// stay as they are.
void FoldSingleBytes(char* text, int length, char (*fold)(char))
{
    for (int i = 0; i < length;) {
        int n = CharLength(text, i, length);
        if (n == 1)
            text[i] = fold(text[i]);
        i += n;
    }
}

// Does the character at text[i] (of byteCount bytes) occur in charSet?
bool CharInSet(const char* text, int i, int byteCount, const char* charSet)
{
    int setLength = (int)std::strlen(charSet);
    for (int j = 0; j < setLength;) {
        int n = CharLength(charSet, j, setLength);
        if (n == byteCount && std::memcmp(charSet + j, text + i, n) == 0)
            return true;
        j += n;
    }
    return false;
}

} // namespace

bool CString::IsLeadByte(unsigned char ch) { return ch >= 0x81 && ch <= 0xFE; }

// ---------------------------------------------------------------- storage

void CString::Reserve(int capacity)
{
    Header* header = GetHeader();
    if (capacity <= header->capacity)
        return;
    if (capacity < 0 || capacity > kMaxLength)
        throw CMemoryException();
    // Grow geometrically so that repeated appends stay linear.
    int newCapacity = capacity;
    if (header->capacity > 0) {
        long long grown = (long long)header->capacity + header->capacity / 2;
        if (grown > newCapacity)
            newCapacity = grown > kMaxLength ? kMaxLength : (int)grown;
    }
    if (newCapacity < 15)
        newCapacity = 15;
    Header* block = static_cast<Header*>(std::malloc(sizeof(Header) + (size_t)newCapacity + 1));
    if (block == nullptr)
        throw CMemoryException();
    block->length = header->length;
    block->capacity = newCapacity;
    char* data = reinterpret_cast<char*>(block + 1);
    std::memcpy(data, m_pchData, (size_t)header->length + 1);
    if (m_pchData != EmptyData())
        std::free(header);
    m_pchData = data;
}

void CString::AssignBytes(const char* bytes, int length)
{
    if (bytes == nullptr || length <= 0) {
        if (m_pchData != EmptyData()) {
            GetHeader()->length = 0;
            m_pchData[0] = '\0';
        }
        return;
    }
    if (length > GetHeader()->capacity) {
        // A fresh block; the source may lie inside the old one.
        CString fresh;
        fresh.Reserve(length);
        std::memcpy(fresh.m_pchData, bytes, (size_t)length);
        fresh.GetHeader()->length = length;
        fresh.m_pchData[length] = '\0';
        std::swap(m_pchData, fresh.m_pchData);
        return;
    }
    std::memmove(m_pchData, bytes, (size_t)length);
    GetHeader()->length = length;
    m_pchData[length] = '\0';
}

// ----------------------------------------------------------- construction

CString::CString() : m_pchData(EmptyData()) {}

CString::CString(const CString& other) : m_pchData(EmptyData())
{
    AssignBytes(other.m_pchData, other.GetLength());
}

CString::CString(CString&& other) noexcept : m_pchData(other.m_pchData)
{
    other.m_pchData = EmptyData();
}

CString::CString(const char* text) : m_pchData(EmptyData())
{
    if (text != nullptr)
        AssignBytes(text, (int)std::strlen(text));
}

CString::CString(const char* bytes, int length) : m_pchData(EmptyData())
{
    AssignBytes(bytes, length);
}

CString::CString(char ch, int repeat) : m_pchData(EmptyData())
{
    if (repeat > 0) {
        Reserve(repeat);
        std::memset(m_pchData, ch, (size_t)repeat);
        GetHeader()->length = repeat;
        m_pchData[repeat] = '\0';
    }
}

CString::~CString()
{
    if (m_pchData != EmptyData())
        std::free(GetHeader());
}

CString& CString::operator=(const CString& other)
{
    if (this != &other)
        AssignBytes(other.m_pchData, other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other)
        std::swap(m_pchData, other.m_pchData);
    return *this;
}

CString& CString::operator=(const char* text)
{
    AssignBytes(text, text ? (int)std::strlen(text) : 0);
    return *this;
}

CString& CString::operator=(char ch)
{
    AssignBytes(&ch, 1);
    return *this;
}

// ----------------------------------------------------------------- access

int CString::GetLength() const { return GetHeader()->length; }
bool CString::IsEmpty() const { return GetHeader()->length == 0; }

void CString::Empty()
{
    if (m_pchData != EmptyData()) {
        std::free(GetHeader());
        m_pchData = EmptyData();
    }
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_pchData[index];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        return;
    m_pchData[index] = ch;
}

// -------------------------------------------------------------- appending

void CString::Append(const char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return;
    int oldLength = GetLength();
    if (length > kMaxLength - oldLength)
        throw CMemoryException();
    // The source may be part of this string; remember it as an offset.
    const char* base = m_pchData;
    bool inside = bytes >= base && bytes <= base + oldLength;
    ptrdiff_t offset = bytes - base;
    Reserve(oldLength + length);
    if (inside)
        bytes = m_pchData + offset;
    std::memmove(m_pchData + oldLength, bytes, (size_t)length);
    GetHeader()->length = oldLength + length;
    m_pchData[oldLength + length] = '\0';
}

CString& CString::operator+=(const CString& other)
{
    Append(other.m_pchData, other.GetLength());
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text != nullptr)
        Append(text, (int)std::strlen(text));
    return *this;
}

CString& CString::operator+=(char ch)
{
    Append(&ch, 1);
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result;
    result.GetBuffer(a.GetLength() + b.GetLength());
    result.ReleaseBuffer(0);
    result.Append(a, a.GetLength());
    result.Append(b, b.GetLength());
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}

// ------------------------------------------------------------ comparisons

int CString::Compare(const char* text) const
{
    return std::strcmp(m_pchData, text ? text : "");
}

int CString::CompareNoCase(const char* text) const
{
    // Folds ASCII letters only, and never the second byte of a double-byte
    // character (its values include the letters).
    const char* a = m_pchData;
    const char* b = text ? text : "";
    bool aTrail = false, bTrail = false;
    for (int i = 0;; ++i) {
        char ca = a[i], cb = b[i];
        char fa = aTrail ? ca : FoldLower(ca);
        char fb = bTrail ? cb : FoldLower(cb);
        if (fa != fb)
            return (unsigned char)fa < (unsigned char)fb ? -1 : 1;
        if (ca == '\0')
            return 0;
        aTrail = !aTrail && IsLeadByte((unsigned char)ca) && IsTrailByte((unsigned char)a[i + 1]);
        bTrail = !bTrail && IsLeadByte((unsigned char)cb) && IsTrailByte((unsigned char)b[i + 1]);
    }
}

// -------------------------------------------------------------- searching
// Searches walk character by character from their start index, which is taken
// to be a character boundary (0, or an index a previous search returned, or
// one past it).

int CString::Find(char ch, int start) const
{
    int length = GetLength();
    if (start < 0)
        start = 0;
    if (ch == '\0')
        return -1;
    for (int i = start; i < length;) {
        int n = CharLength(m_pchData, i, length);
        if (n == 1 && m_pchData[i] == ch)
            return i;
        i += n;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    int length = GetLength();
    if (start < 0)
        start = 0;
    if (sub == nullptr || *sub == '\0')
        return -1;
    int subLength = (int)std::strlen(sub);
    for (int i = start; i + subLength <= length;) {
        if (m_pchData[i] == sub[0] && std::memcmp(m_pchData + i, sub, (size_t)subLength) == 0)
            return i;
        i += CharLength(m_pchData, i, length);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int length = GetLength();
    int found = -1;
    if (ch == '\0')
        return -1;
    for (int i = 0; i < length;) {
        int n = CharLength(m_pchData, i, length);
        if (n == 1 && m_pchData[i] == ch)
            found = i;
        i += n;
    }
    return found;
}

int CString::FindOneOf(const char* charSet) const
{
    if (charSet == nullptr || *charSet == '\0')
        return -1;
    int length = GetLength();
    for (int i = 0; i < length;) {
        int n = CharLength(m_pchData, i, length);
        if (CharInSet(m_pchData, i, n, charSet))
            return i;
        i += n;
    }
    return -1;
}

// -------------------------------------------------------------- substrings

CString CString::Left(int count) const
{
    int length = GetLength();
    if (count < 0)
        count = 0;
    if (count > length)
        count = length;
    return CString(m_pchData, count);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= length)
        return CString();
    if (count > length - first)
        count = length - first;
    return CString(m_pchData + first, count);
}

CString CString::Right(int count) const
{
    int length = GetLength();
    if (count < 0)
        count = 0;
    if (count > length)
        count = length;
    return CString(m_pchData + length - count, count);
}

// ----------------------------------------------------------- modification

void CString::MakeUpper() { FoldSingleBytes(m_pchData, GetLength(), FoldUpper); }

void CString::MakeLower() { FoldSingleBytes(m_pchData, GetLength(), FoldLower); }

void CString::TrimLeft()
{
    int length = GetLength();
    int i = 0;
    while (i < length && IsSpace((unsigned char)m_pchData[i]))
        ++i;
    if (i > 0)
        Delete(0, i);
}

void CString::TrimRight()
{
    // White-space bytes lie below 0x40, so they are never the second byte of
    // a double-byte character.
    int length = GetLength();
    int end = length;
    while (end > 0 && IsSpace((unsigned char)m_pchData[end - 1]))
        --end;
    if (end < length) {
        GetHeader()->length = end;
        m_pchData[end] = '\0';
    }
}

void CString::Trim()
{
    TrimRight();
    TrimLeft();
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (oldText == nullptr || *oldText == '\0')
        return 0;
    if (newText == nullptr)
        newText = "";
    int length = GetLength();
    int oldLength = (int)std::strlen(oldText);
    int newLength = (int)std::strlen(newText);
    int count = 0;
    CString result;
    int copied = 0;
    for (int i = 0; i + oldLength <= length;) {
        if (std::memcmp(m_pchData + i, oldText, (size_t)oldLength) == 0) {
            result.Append(m_pchData + copied, i - copied);
            result.Append(newText, newLength);
            i += oldLength;
            copied = i;
            ++count;
        } else {
            i += CharLength(m_pchData, i, length);
        }
    }
    if (count > 0) {
        result.Append(m_pchData + copied, length - copied);
        *this = std::move(result);
    }
    return count;
}

int CString::Replace(char oldCh, char newCh)
{
    int length = GetLength();
    int count = 0;
    if (oldCh == '\0')
        return 0;
    for (int i = 0; i < length;) {
        int n = CharLength(m_pchData, i, length);
        if (n == 1 && m_pchData[i] == oldCh) {
            m_pchData[i] = newCh;
            ++count;
        }
        i += n;
    }
    if (newCh == '\0' && count > 0)
        ReleaseBuffer(-1);   // the string now ends at the first replaced byte
    return count;
}

int CString::Insert(int index, const char* text)
{
    int length = GetLength();
    if (text == nullptr || *text == '\0')
        return length;
    if (index < 0)
        index = 0;
    if (index > length)
        index = length;
    CString result;
    int textLength = (int)std::strlen(text);
    result.GetBuffer(length + textLength);
    result.ReleaseBuffer(0);
    result.Append(m_pchData, index);
    result.Append(text, textLength);
    result.Append(m_pchData + index, length - index);
    *this = std::move(result);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    int length = GetLength();
    if (index < 0)
        index = 0;
    if (count <= 0 || index >= length)
        return length;
    if (count > length - index)
        count = length - index;
    std::memmove(m_pchData + index, m_pchData + index + count, (size_t)(length - index - count) + 1);
    GetHeader()->length = length - count;
    return length - count;
}

int CString::Remove(char ch)
{
    int length = GetLength();
    if (ch == '\0' || length == 0)
        return 0;
    int out = 0;
    for (int i = 0; i < length;) {
        int n = CharLength(m_pchData, i, length);
        if (!(n == 1 && m_pchData[i] == ch)) {
            for (int k = 0; k < n; ++k)
                m_pchData[out++] = m_pchData[i + k];
        }
        i += n;
    }
    int removed = length - out;
    if (removed > 0) {
        GetHeader()->length = out;
        m_pchData[out] = '\0';
    }
    return removed;
}

// -------------------------------------------------------------- formatting

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    if (format == nullptr) {
        Empty();
        return;
    }
    // The arguments may point into this string: format into a new one.
    va_list measure;
    va_copy(measure, args);
    int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    CString result;
    if (needed > 0) {
        char* buffer = result.GetBuffer(needed);
        std::vsnprintf(buffer, (size_t)needed + 1, format, args);
        result.ReleaseBuffer(needed);
    }
    *this = std::move(result);
}

// ---------------------------------------------------------- buffer access

char* CString::GetBuffer(int minLength)
{
    int length = GetLength();
    int wanted = minLength > length ? minLength : length;
    if (wanted < 1)
        wanted = 1;   // the shared empty block must never be handed out
    Reserve(wanted);
    return m_pchData;
}

char* CString::GetBufferSetLength(int length)
{
    if (length < 0)
        length = 0;
    GetBuffer(length);
    GetHeader()->length = length;
    m_pchData[length] = '\0';
    return m_pchData;
}

void CString::ReleaseBuffer(int newLength)
{
    if (m_pchData == EmptyData())
        return;
    int capacity = GetHeader()->capacity;
    if (newLength < 0)
        newLength = (int)strnlen(m_pchData, (size_t)capacity);
    if (newLength > capacity)
        newLength = capacity;
    GetHeader()->length = newLength;
    m_pchData[newLength] = '\0';
}

// ------------------------------------------------------------- conversion

std::wstring CString::ToWide() const
{
    int length = GetLength();
    if (length == 0)
        return std::wstring();
    int needed = MultiByteToWideChar(936, 0, m_pchData, length, nullptr, 0);
    if (needed <= 0)
        return std::wstring();
    std::wstring result((size_t)needed, L'\0');
    MultiByteToWideChar(936, 0, m_pchData, length, &result[0], needed);
    return result;
}

CString CString::FromWide(const wchar_t* text, int length, int* unmappable)
{
    *unmappable = 0;
    if (text == nullptr)
        return CString();
    if (length < 0)
        length = (int)wcslen(text);
    // A surrogate pair is one character: it becomes one "?" (code page 936
    // holds nothing beyond the basic plane), so that the count is of characters.
    std::wstring units;
    units.reserve(length);
    int marks = 0;
    for (int i = 0; i < length; ++i) {
        wchar_t ch = text[i];
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
            ch = 0xFFFF;   // not in code page 936
        }
        if (ch == L'?')
            ++marks;
        units.push_back(ch);
    }
    CString result = FromWide(units.c_str(), (int)units.size());
    // Code page 936 never uses "?" as a second byte: every other "?" is a
    // character that did not map.
    int questions = 0;
    for (int i = 0; i < result.GetLength(); ++i)
        if (result[i] == '?')
            ++questions;
    *unmappable = questions - marks;
    return result;
}

CString CString::FromWide(const wchar_t* text, int length)
{
    CString result;
    if (text == nullptr)
        return result;
    if (length < 0)
        length = (int)wcslen(text);
    if (length == 0)
        return result;
    int needed = WideCharToMultiByte(936, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return result;
    char* buffer = result.GetBuffer(needed);
    WideCharToMultiByte(936, 0, text, length, buffer, needed, nullptr, nullptr);
    result.ReleaseBuffer(needed);
    return result;
}
