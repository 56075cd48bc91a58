// CPtrArray: a growable array of void* values (not owned).
//
// GetAt gives NULL and SetAt does nothing for an index outside
// 0..GetUpperBound(); ElementAt and operator[] throw CNotSupportedException
// for one.
#pragma once

#include "CObject.h"

class FX_API CPtrArray : public CObject {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray();
    ~CPtrArray() override;

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    bool IsEmpty() const { return m_nSize == 0; }

    // New elements are NULL; growth is geometric, growBy >= 0 sets its
    // minimum step. A negative size counts as 0.
    void SetSize(int newSize, int growBy = -1);
    void FreeExtra();
    void RemoveAll();

    void* GetAt(int index) const;
    void SetAt(int index, void* value);
    void*& ElementAt(int index);
    void* operator[](int index) const { return GetAt(index); }
    void*& operator[](int index) { return ElementAt(index); }
    void SetAtGrow(int index, void* value);

    int Add(void* value);                        // returns the new index
    int Append(const CPtrArray& other);
    void Copy(const CPtrArray& other);
    void InsertAt(int index, void* value, int count = 1);
    void RemoveAt(int index, int count = 1);

protected:
    void** m_pData;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;
};
