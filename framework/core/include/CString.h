// CString: a text of bytes in code page 936 (the program's own texts).
// Length, indexes and comparisons are in bytes; nothing is converted except at
// the Win32 boundary (ToWide/FromWide, always through code page 936).
//
// Layout is frozen: one pointer to the character data, which is preceded by a
// header holding the length and the capacity. A CString crosses the plug-in
// boundary (inside CStringArray), so every allocation happens inside
// Framework.dll.
#pragma once

#include "FrameworkApi.h"
#include <cstdarg>
#include <string>

class FX_API CString {
public:
    CString();
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(const char* text);                 // NULL gives an empty string
    CString(const char* bytes, int length);    // exactly length bytes (may hold NULs)
    CString(char ch, int repeat = 1);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const;                     // bytes
    bool IsEmpty() const;
    void Empty();
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_pchData; }
    const char* GetString() const { return m_pchData; }

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    void Append(const char* bytes, int length);

    // Byte-for-byte comparisons (negative, 0, positive).
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;     // ASCII letters only fold

    // -1 when not found. Searches step over double-byte characters, so a lead
    // or trail byte never matches by accident.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    void MakeUpper();                          // ASCII only, double-byte characters untouched
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    void Trim();
    int Replace(const char* oldText, const char* newText);
    int Replace(char oldCh, char newCh);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    int Remove(char ch);

    void Format(const char* format, ...);
    void FormatV(const char* format, va_list args);

    // Direct access to the buffer: GetBuffer(n) guarantees room for n bytes and
    // a terminator; ReleaseBuffer(-1) takes the length from the terminator.
    char* GetBuffer(int minLength);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Code page 936 <-> UTF-16, for the W functions of the platform.
    std::wstring ToWide() const;
    static CString FromWide(const wchar_t* text, int length = -1);
    // The same, counting through unmappable the characters that code page
    // 936 cannot hold; each of them becomes "?".
    static CString FromWide(const wchar_t* text, int length, int* unmappable);

    // True when the byte at index is the lead byte of a double-byte character.
    static bool IsLeadByte(unsigned char ch);
    // How many of the first length bytes of text fit in limit bytes without
    // cutting a double-byte character.
    static int FitBytes(const char* text, int length, int limit);

private:
    struct Header { int length; int capacity; };
    Header* GetHeader() const { return reinterpret_cast<Header*>(m_pchData) - 1; }
    void Reserve(int capacity);                // keeps content
    void AssignBytes(const char* bytes, int length);

    char* m_pchData;
};

FX_API CString operator+(const CString& a, const CString& b);
FX_API CString operator+(const CString& a, const char* b);
FX_API CString operator+(const char* a, const CString& b);
FX_API CString operator+(const CString& a, char b);

inline bool operator==(const CString& a, const CString& b) { return a.GetLength() == b.GetLength() && a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(b == a); }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
