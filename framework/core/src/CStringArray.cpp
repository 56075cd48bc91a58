// CStringArray: a growable array of CString. The block is handled by
// CArrayBlock: a CString is a single pointer to its own block (or to the
// shared empty block) and holds no pointer to itself, so elements are moved
// bytewise and only constructed or destroyed at the ends of the range in use.
#include "CStringArray.h"
#include "CArrayBlock.h"
#include "CArchive.h"
#include "CNotSupportedException.h"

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

void CStringArray::SetSize(int newSize, int growBy)
{
    CArrayBlock::SetSize(m_pData, m_nSize, m_nMaxSize, m_nGrowBy, newSize, growBy);
}

void CStringArray::FreeExtra()
{
    CArrayBlock::Shrink(m_pData, m_nSize, m_nMaxSize);
}

void CStringArray::RemoveAll()
{
    CArrayBlock::Free(m_pData, m_nSize, m_nMaxSize);
}

const CString& CStringArray::GetAt(int index) const
{
    if (!CArrayBlock::IsValidIndex(index, m_nSize))
        return EmptyString();
    return m_pData[index];
}

void CStringArray::SetAt(int index, const char* text)
{
    if (CArrayBlock::IsValidIndex(index, m_nSize))
        m_pData[index] = text;
}

void CStringArray::SetAt(int index, const CString& text)
{
    if (CArrayBlock::IsValidIndex(index, m_nSize))
        m_pData[index] = text;
}

CString& CStringArray::ElementAt(int index)
{
    if (!CArrayBlock::IsValidIndex(index, m_nSize))
        throw CNotSupportedException();
    return m_pData[index];
}

void CStringArray::SetAtGrow(int index, const CString& text)
{
    if (index < 0)
        return;
    if (index >= m_nSize) {
        CString copy(text);   // text may be an element that moves
        SetSize(CArrayBlock::EndOf(index, 1));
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
    CArrayBlock::InsertGap(m_pData, m_nSize, m_nMaxSize, m_nGrowBy, index, count);
    for (int i = index; i < index + count; ++i)
        m_pData[i] = copy;
}

void CStringArray::RemoveAt(int index, int count)
{
    CArrayBlock::Erase(m_pData, m_nSize, index, count);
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
