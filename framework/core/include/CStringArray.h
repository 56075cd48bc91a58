// CStringArray: a growable array of CString.
//
// Layout is frozen (it crosses the plug-in boundary): after the vtable come
// m_pData, m_nSize, m_nMaxSize and m_nGrowBy. All memory is allocated inside
// Framework.dll.
#pragma once

#include "CObject.h"
#include "CString.h"

class FX_API CStringArray : public CObject {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray();
    ~CStringArray() override;

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    bool IsEmpty() const { return m_nSize == 0; }

    // New elements are empty strings. growBy >= 0 sets the minimum step by
    // which the storage grows; growth is geometric in any case. A negative
    // size counts as 0.
    void SetSize(int newSize, int growBy = -1);
    void FreeExtra();
    void RemoveAll();

    // GetAt and the const operator[] give an empty string for an index
    // outside 0..GetUpperBound(); SetAt ignores one; ElementAt and the
    // non-const operator[] throw CNotSupportedException for one.
    const CString& GetAt(int index) const;
    void SetAt(int index, const char* text);
    void SetAt(int index, const CString& text);
    CString& ElementAt(int index);
    const CString& operator[](int index) const { return GetAt(index); }
    CString& operator[](int index) { return ElementAt(index); }

    // Sets the element at index, growing the array as needed.
    void SetAtGrow(int index, const CString& text);
    int Add(const CString& text);                 // returns the new index
    int Append(const CStringArray& other);        // returns the index of the first added
    void Copy(const CStringArray& other);
    // Inserts count copies at index; an index at or past the end appends
    // (with empty strings in between).
    void InsertAt(int index, const CString& text, int count = 1);
    void RemoveAt(int index, int count = 1);

    // Stores an int32 count and the strings; loading checks the count
    // against the bytes that remain.
    void Serialize(CArchive& ar) override;

protected:
    CString* m_pData;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;
};
