// CPtrList: a doubly linked list of void* values.
#include "CPtrList.h"
#include "CMemoryException.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CPtrList, CObject)

namespace {
// A block of nodes; the nodes follow the header.
struct NodeBlock {
    NodeBlock* next;
    void* align;
};
}

CPtrList::CPtrList(int blockSize)
    : m_pNodeHead(nullptr), m_pNodeTail(nullptr), m_nCount(0), m_pNodeFree(nullptr),
      m_pBlocks(nullptr), m_nBlockSize(blockSize > 0 ? blockSize : 16), m_pScratch(nullptr)
{
}

CPtrList::~CPtrList()
{
    RemoveAll();
}

CPtrList::CNode* CPtrList::NewNode(CNode* prev, CNode* next)
{
    if (m_pNodeFree == nullptr) {
        // Blocks grow with the list so that large lists take few allocations.
        int count = m_nBlockSize;
        if (m_nCount / 4 > count)
            count = m_nCount / 4 > 4096 ? 4096 : m_nCount / 4;
        NodeBlock* block = static_cast<NodeBlock*>(std::malloc(sizeof(NodeBlock) + (size_t)count * sizeof(CNode)));
        if (block == nullptr)
            throw CMemoryException();
        block->next = static_cast<NodeBlock*>(m_pBlocks);
        m_pBlocks = block;
        CNode* nodes = reinterpret_cast<CNode*>(block + 1);
        for (int i = count - 1; i >= 0; --i) {
            nodes[i].pNext = m_pNodeFree;
            m_pNodeFree = &nodes[i];
        }
    }
    CNode* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    node->pPrev = prev;
    node->pNext = next;
    node->data = nullptr;
    ++m_nCount;
    return node;
}

void CPtrList::FreeNode(CNode* node)
{
    node->pNext = m_pNodeFree;
    node->pPrev = nullptr;
    m_pNodeFree = node;
    --m_nCount;
    if (m_nCount == 0)
        RemoveAll();   // give the blocks back
}

void CPtrList::RemoveAll()
{
    NodeBlock* block = static_cast<NodeBlock*>(m_pBlocks);
    while (block != nullptr) {
        NodeBlock* next = block->next;
        std::free(block);
        block = next;
    }
    m_pBlocks = nullptr;
    m_pNodeFree = nullptr;
    m_pNodeHead = m_pNodeTail = nullptr;
    m_nCount = 0;
}

void*& CPtrList::GetHead()
{
    if (m_pNodeHead == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    return m_pNodeHead->data;
}

void* CPtrList::GetHead() const { return m_pNodeHead ? m_pNodeHead->data : nullptr; }

void*& CPtrList::GetTail()
{
    if (m_pNodeTail == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    return m_pNodeTail->data;
}

void* CPtrList::GetTail() const { return m_pNodeTail ? m_pNodeTail->data : nullptr; }

void* CPtrList::RemoveHead()
{
    if (m_pNodeHead == nullptr)
        return nullptr;
    CNode* node = m_pNodeHead;
    void* value = node->data;
    m_pNodeHead = node->pNext;
    if (m_pNodeHead != nullptr)
        m_pNodeHead->pPrev = nullptr;
    else
        m_pNodeTail = nullptr;
    FreeNode(node);
    return value;
}

void* CPtrList::RemoveTail()
{
    if (m_pNodeTail == nullptr)
        return nullptr;
    CNode* node = m_pNodeTail;
    void* value = node->data;
    m_pNodeTail = node->pPrev;
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = nullptr;
    else
        m_pNodeHead = nullptr;
    FreeNode(node);
    return value;
}

POSITION CPtrList::AddHead(void* value)
{
    CNode* node = NewNode(nullptr, m_pNodeHead);
    node->data = value;
    if (m_pNodeHead != nullptr)
        m_pNodeHead->pPrev = node;
    else
        m_pNodeTail = node;
    m_pNodeHead = node;
    return reinterpret_cast<POSITION>(node);
}

POSITION CPtrList::AddTail(void* value)
{
    CNode* node = NewNode(m_pNodeTail, nullptr);
    node->data = value;
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = node;
    else
        m_pNodeHead = node;
    m_pNodeTail = node;
    return reinterpret_cast<POSITION>(node);
}

void CPtrList::AddHead(CPtrList* other)
{
    if (other == nullptr)
        return;
    // Walk the other list from its tail, adding each at our head, for the
    // count it had at the start (it may be this list).
    int count = other->m_nCount;
    CNode* node = other->m_pNodeTail;
    for (int i = 0; i < count && node != nullptr; ++i) {
        CNode* prev = node->pPrev;
        AddHead(node->data);
        node = prev;
    }
}

void CPtrList::AddTail(CPtrList* other)
{
    if (other == nullptr)
        return;
    int count = other->m_nCount;
    CNode* node = other->m_pNodeHead;
    for (int i = 0; i < count && node != nullptr; ++i) {
        CNode* next = node->pNext;
        AddTail(node->data);
        node = next;
    }
}

POSITION CPtrList::GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pNodeHead); }
POSITION CPtrList::GetTailPosition() const { return reinterpret_cast<POSITION>(m_pNodeTail); }

void*& CPtrList::GetNext(POSITION& pos)
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    pos = reinterpret_cast<POSITION>(node->pNext);
    return node->data;
}

void* CPtrList::GetNext(POSITION& pos) const
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node == nullptr)
        return nullptr;
    pos = reinterpret_cast<POSITION>(node->pNext);
    return node->data;
}

void*& CPtrList::GetPrev(POSITION& pos)
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    pos = reinterpret_cast<POSITION>(node->pPrev);
    return node->data;
}

void* CPtrList::GetPrev(POSITION& pos) const
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node == nullptr)
        return nullptr;
    pos = reinterpret_cast<POSITION>(node->pPrev);
    return node->data;
}

void*& CPtrList::GetAt(POSITION pos)
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    return node->data;
}

void* CPtrList::GetAt(POSITION pos) const
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    return node ? node->data : nullptr;
}

void CPtrList::SetAt(POSITION pos, void* value)
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node != nullptr)
        node->data = value;
}

void CPtrList::RemoveAt(POSITION pos)
{
    CNode* node = reinterpret_cast<CNode*>(pos);
    if (node == nullptr)
        return;
    if (node->pPrev != nullptr)
        node->pPrev->pNext = node->pNext;
    else
        m_pNodeHead = node->pNext;
    if (node->pNext != nullptr)
        node->pNext->pPrev = node->pPrev;
    else
        m_pNodeTail = node->pPrev;
    FreeNode(node);
}

POSITION CPtrList::InsertBefore(POSITION pos, void* value)
{
    CNode* at = reinterpret_cast<CNode*>(pos);
    if (at == nullptr)
        return AddHead(value);
    CNode* node = NewNode(at->pPrev, at);
    node->data = value;
    if (at->pPrev != nullptr)
        at->pPrev->pNext = node;
    else
        m_pNodeHead = node;
    at->pPrev = node;
    return reinterpret_cast<POSITION>(node);
}

POSITION CPtrList::InsertAfter(POSITION pos, void* value)
{
    CNode* at = reinterpret_cast<CNode*>(pos);
    if (at == nullptr)
        return AddTail(value);
    CNode* node = NewNode(at, at->pNext);
    node->data = value;
    if (at->pNext != nullptr)
        at->pNext->pPrev = node;
    else
        m_pNodeTail = node;
    at->pNext = node;
    return reinterpret_cast<POSITION>(node);
}

POSITION CPtrList::Find(void* value, POSITION startAfter) const
{
    CNode* node = reinterpret_cast<CNode*>(startAfter);
    node = node ? node->pNext : m_pNodeHead;
    for (; node != nullptr; node = node->pNext) {
        if (node->data == value)
            return reinterpret_cast<POSITION>(node);
    }
    return nullptr;
}

POSITION CPtrList::FindIndex(int index) const
{
    if (index < 0 || index >= m_nCount)
        return nullptr;
    CNode* node;
    if (index <= m_nCount / 2) {
        node = m_pNodeHead;
        for (int i = 0; i < index; ++i)
            node = node->pNext;
    } else {
        node = m_pNodeTail;
        for (int i = m_nCount - 1; i > index; --i)
            node = node->pPrev;
    }
    return reinterpret_cast<POSITION>(node);
}
