// CPtrArray: a growable array of void* values.
#include "CPtrArray.h"
#include "CMemoryException.h"
#include "CNotSupportedException.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// Keeps void* values in one block that CArrayBlock resizes and frees, with m_nSize as the number
// of elements in use. A bad index makes GetAt return null and SetAt do nothing, while ElementAt
// throws because it must return a reference. The objects pointed to are not deleted.
IMPLEMENT_DYNAMIC(CPtrArray, CObject)

CPtrArray::CPtrArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

CPtrArray::~CPtrArray()
{
    std::free(m_pData);
}

void CPtrArray::GrowTo(int capacity)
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
    const long long limit = (long long)(INT_MAX / (int)sizeof(void*));
    if (newMax > limit) {
        if (capacity > limit)
            throw CMemoryException();
        newMax = limit;
    }
    void* block = std::realloc(m_pData, (size_t)newMax * sizeof(void*));
    if (block == nullptr)
        throw CMemoryException();
    m_pData = static_cast<void**>(block);
    m_nMaxSize = (int)newMax;
}

void CPtrArray::SetSize(int newSize, int growBy)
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
        std::memset(m_pData + m_nSize, 0, (size_t)(newSize - m_nSize) * sizeof(void*));
    }
    m_nSize = newSize;
}

void CPtrArray::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    if (m_nSize == 0) {
        RemoveAll();
        return;
    }
    void* block = std::realloc(m_pData, (size_t)m_nSize * sizeof(void*));
    if (block != nullptr) {
        m_pData = static_cast<void**>(block);
        m_nMaxSize = m_nSize;
    }
}

void CPtrArray::RemoveAll()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nMaxSize = 0;
}

void* CPtrArray::GetAt(int index) const
{
    return (index >= 0 && index < m_nSize) ? m_pData[index] : nullptr;
}

void CPtrArray::SetAt(int index, void* value)
{
    if (index >= 0 && index < m_nSize)
        m_pData[index] = value;
}

void*& CPtrArray::ElementAt(int index)
{
    if (index < 0 || index >= m_nSize)
        throw CNotSupportedException();
    return m_pData[index];
}

void CPtrArray::SetAtGrow(int index, void* value)
{
    if (index < 0)
        return;
    if (index >= m_nSize)
        SetSize(index + 1);
    m_pData[index] = value;
}

int CPtrArray::Add(void* value)
{
    int index = m_nSize;
    SetAtGrow(index, value);
    return index;
}

int CPtrArray::Append(const CPtrArray& other)
{
    int first = m_nSize;
    // Read before SetSize, because other may be this array and its size then grows too. Its
    // m_pData is read afterwards, so it is the new block.
    int count = other.m_nSize;
    if (count > 0) {
        SetSize(first + count);
        std::memmove(m_pData + first, other.m_pData, (size_t)count * sizeof(void*));
    }
    return first;
}

void CPtrArray::Copy(const CPtrArray& other)
{
    // A self-copy would have memcpy work on overlapping memory.
    if (&other == this)
        return;
    SetSize(other.m_nSize);
    if (m_nSize > 0)
        std::memcpy(m_pData, other.m_pData, (size_t)m_nSize * sizeof(void*));
}

void CPtrArray::InsertAt(int index, void* value, int count)
{
    if (count <= 0)
        return;
    if (index < 0)
        index = 0;
    if (index >= m_nSize) {
        SetSize(index + count);
    } else {
        if (count > INT_MAX - m_nSize)
            throw CMemoryException();
        int oldSize = m_nSize;
        SetSize(oldSize + count);
        std::memmove(m_pData + index + count, m_pData + index, (size_t)(oldSize - index) * sizeof(void*));
    }
    for (int i = index; i < index + count; ++i)
        m_pData[i] = value;
}

void CPtrArray::RemoveAt(int index, int count)
{
    if (index < 0 || index >= m_nSize || count <= 0)
        return;
    if (count > m_nSize - index)
        count = m_nSize - index;
    std::memmove(m_pData + index, m_pData + index + count, (size_t)(m_nSize - index - count) * sizeof(void*));
    m_nSize -= count;
}
