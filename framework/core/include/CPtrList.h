// CPtrList: a doubly linked list of void* values.
//
// A POSITION names one node of the list; it stays valid until that node is
// removed. Nodes are allocated inside Framework.dll in blocks and reused; the
// blocks are freed by RemoveAll and the destructor.
//
// Misuse never touches foreign memory: on an empty list GetHead/GetTail and
// RemoveHead/RemoveTail give NULL, and a NULL POSITION gives NULL (the
// reference forms then refer to a scratch slot of the list).
#pragma once

#include "CObject.h"

class FX_API CPtrList : public CObject {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int blockSize = 16);
    ~CPtrList() override;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;
    void* RemoveHead();
    void* RemoveTail();

    POSITION AddHead(void* value);
    POSITION AddTail(void* value);
    // Add every element of another list (in its order) before the head or
    // after the tail. The list may be this one: its elements are then doubled.
    void AddHead(CPtrList* other);
    void AddTail(CPtrList* other);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    // Return the value at pos and move pos to the next (previous) node; NULL
    // after the last (first).
    void*& GetNext(POSITION& pos);
    void* GetNext(POSITION& pos) const;
    void*& GetPrev(POSITION& pos);
    void* GetPrev(POSITION& pos) const;

    void*& GetAt(POSITION pos);
    void* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, void* value);
    void RemoveAt(POSITION pos);
    // A NULL pos inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION pos, void* value);
    POSITION InsertAfter(POSITION pos, void* value);

    // The first node holding value after startAfter (from the head when NULL).
    POSITION Find(void* value, POSITION startAfter = NULL) const;
    // The node at the 0-based index; NULL when index is negative or not below
    // GetCount().
    POSITION FindIndex(int index) const;

protected:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        void* data;
    };

    CNode* NewNode(CNode* prev, CNode* next);
    void FreeNode(CNode* node);

    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    int m_nCount;
    CNode* m_pNodeFree;
    void* m_pBlocks;       // chain of node blocks
    int m_nBlockSize;
    void* m_pScratch;      // what the reference forms give when there is no node
};
