// CStringArray: a growable array of CString.
//
// A CString is a single pointer to its own block (or to the shared empty
// block) and holds no pointer to itself, so elements are moved with memmove
// and only constructed or destroyed at the ends of the range in use.
#include "CStringArray.h"
#include "CArchive.h"
#include "CMemoryException.h"
#include "CNotSupportedException.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

IMPLEMENT_SERIAL(CStringArray, CObject, 1)

namespace {
const CString& EmptyString()
{
    static const CString empty;
    return empty;
}
}

CStringArray::CStringArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

CStringArray::~CStringArray()
{
    RemoveAll();
}

void CStringArray::GrowTo(int capacity)
{
    if (capacity <= m_nMaxSize)
        return;
    long long step = m_nMaxSize / 2;
    if (step < m_nGrowBy)
        step = m_nGrowBy;
    if (step < 4)
        step = 4;
    long long newMax = (long long)m_nMaxSize + step;
    if (newMax < capacity)
        newMax = capacity;
    const long long limit = (long long)(INT_MAX / (int)sizeof(CString));
    if (newMax > limit) {
        if (capacity > limit)
            throw CMemoryException();
        newMax = limit;
    }
    void* block = std::realloc(static_cast<void*>(m_pData), (size_t)newMax * sizeof(CString));
    if (block == nullptr)
        throw CMemoryException();
    m_pData = static_cast<CString*>(block);
    m_nMaxSize = (int)newMax;
}

void CStringArray::SetSize(int newSize, int growBy)
{
    if (growBy >= 0)
        m_nGrowBy = growBy;
    if (newSize < 0)
        newSize = 0;
    if (newSize == 0) {
        RemoveAll();
        return;
    }
    if (newSize > m_nSize) {
        GrowTo(newSize);
        for (int i = m_nSize; i < newSize; ++i)
            new (&m_pData[i]) CString();
    } else {
        for (int i = newSize; i < m_nSize; ++i)
            m_pData[i].~CString();
    }
    m_nSize = newSize;
}

void CStringArray::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    if (m_nSize == 0) {
        std::free(m_pData);
        m_pData = nullptr;
        m_nMaxSize = 0;
        return;
    }
    void* block = std::realloc(static_cast<void*>(m_pData), (size_t)m_nSize * sizeof(CString));
    if (block != nullptr) {
        m_pData = static_cast<CString*>(block);
        m_nMaxSize = m_nSize;
    }
}

void CStringArray::RemoveAll()
{
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i].~CString();
    std::free(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nMaxSize = 0;
}

const CString& CStringArray::GetAt(int index) const
{
    if (index < 0 || index >= m_nSize)
        return EmptyString();
    return m_pData[index];
}

void CStringArray::SetAt(int index, const char* text)
{
    if (index >= 0 && index < m_nSize)
        m_pData[index] = text;
}

void CStringArray::SetAt(int index, const CString& text)
{
    if (index >= 0 && index < m_nSize)
        m_pData[index] = text;
}

CString& CStringArray::ElementAt(int index)
{
    if (index < 0 || index >= m_nSize)
        throw CNotSupportedException();
    return m_pData[index];
}

void CStringArray::SetAtGrow(int index, const CString& text)
{
    if (index < 0)
        return;
    if (index >= m_nSize) {
        CString copy(text);   // text may be an element that moves
        SetSize(index + 1);
        m_pData[index] = std::move(copy);
        return;
    }
    m_pData[index] = text;
}

int CStringArray::Add(const CString& text)
{
    int index = m_nSize;
    if (m_nSize < m_nMaxSize) {
        new (&m_pData[index]) CString(text);
        ++m_nSize;
    } else {
        SetAtGrow(index, text);
    }
    return index;
}

int CStringArray::Append(const CStringArray& other)
{
    int first = m_nSize;
    int count = other.m_nSize;   // fixed first: other may be this array
    if (count > 0) {
        SetSize(first + count);
        for (int i = 0; i < count; ++i)
            m_pData[first + i] = other.m_pData[i];
    }
    return first;
}

void CStringArray::Copy(const CStringArray& other)
{
    if (&other == this)
        return;
    SetSize(other.m_nSize);
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i] = other.m_pData[i];
}

void CStringArray::InsertAt(int index, const CString& text, int count)
{
    if (count <= 0)
        return;
    if (index < 0)
        index = 0;
    CString copy(text);   // text may be an element that moves
    if (index >= m_nSize) {
        SetSize(index + count);
    } else {
        if (count > INT_MAX - m_nSize)
            throw CMemoryException();
        int oldSize = m_nSize;
        GrowTo(oldSize + count);
        std::memmove(static_cast<void*>(&m_pData[index + count]), static_cast<void*>(&m_pData[index]),
                     (size_t)(oldSize - index) * sizeof(CString));
        for (int i = index; i < index + count; ++i)
            new (&m_pData[i]) CString();
        m_nSize = oldSize + count;
    }
    for (int i = index; i < index + count; ++i)
        m_pData[i] = copy;
}

void CStringArray::RemoveAt(int index, int count)
{
    if (index < 0 || index >= m_nSize || count <= 0)
        return;
    if (count > m_nSize - index)
        count = m_nSize - index;
    for (int i = index; i < index + count; ++i)
        m_pData[i].~CString();
    std::memmove(static_cast<void*>(&m_pData[index]), static_cast<void*>(&m_pData[index + count]),
                 (size_t)(m_nSize - index - count) * sizeof(CString));
    m_nSize -= count;
}

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nSize;
        for (int i = 0; i < m_nSize; ++i)
            ar << m_pData[i];
    } else {
        int count = 0;
        ar >> count;
        ar.CheckCount(count, 1);   // every string takes at least its prefix byte
        RemoveAll();
        SetSize(count);
        for (int i = 0; i < count; ++i)
            ar >> m_pData[i];
    }
}
