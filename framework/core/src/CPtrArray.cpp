// CPtrArray: a growable array of void* values.
#include "CPtrArray.h"
#include "CArrayBlock.h"
#include "CNotSupportedException.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

CPtrArray::CPtrArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

CPtrArray::~CPtrArray()
{
    RemoveAll();
}

void CPtrArray::SetSize(int newSize, int growBy)
{
    CArrayBlock::SetSize(m_pData, m_nSize, m_nMaxSize, m_nGrowBy, newSize, growBy);
}

void CPtrArray::FreeExtra()
{
    CArrayBlock::Shrink(m_pData, m_nSize, m_nMaxSize);
}

void CPtrArray::RemoveAll()
{
    CArrayBlock::Free(m_pData, m_nSize, m_nMaxSize);
}

void* CPtrArray::GetAt(int index) const
{
    return CArrayBlock::IsValidIndex(index, m_nSize) ? m_pData[index] : nullptr;
}

void CPtrArray::SetAt(int index, void* value)
{
    if (CArrayBlock::IsValidIndex(index, m_nSize))
        m_pData[index] = value;
}

void*& CPtrArray::ElementAt(int index)
{
    if (!CArrayBlock::IsValidIndex(index, m_nSize))
        throw CNotSupportedException();
    return m_pData[index];
}

void CPtrArray::SetAtGrow(int index, void* value)
{
    if (index < 0)
        return;
    if (index >= m_nSize)
        SetSize(CArrayBlock::EndOf(index, 1));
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
    int count = other.m_nSize;
    if (count > 0) {
        SetSize(first + count);
        std::memmove(m_pData + first, other.m_pData, (size_t)count * sizeof(void*));
    }
    return first;
}

void CPtrArray::Copy(const CPtrArray& other)
{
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
    CArrayBlock::InsertGap(m_pData, m_nSize, m_nMaxSize, m_nGrowBy, index, count);
    for (int i = index; i < index + count; ++i)
        m_pData[i] = value;
}

void CPtrArray::RemoveAt(int index, int count)
{
    CArrayBlock::Erase(m_pData, m_nSize, index, count);
}
