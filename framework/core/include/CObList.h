// CObList: a doubly linked list of CObject pointers (the list does not own
// them). Same operations and rules as CPtrList.
#pragma once

#include "CPtrList.h"

class FX_API CObList : public CObject {
    DECLARE_DYNAMIC(CObList)
public:
    explicit CObList(int blockSize = 16);
    ~CObList() override;

    int GetCount() const;
    int GetSize() const;
    bool IsEmpty() const;

    CObject*& GetHead();
    CObject* GetHead() const;
    CObject*& GetTail();
    CObject* GetTail() const;
    CObject* RemoveHead();
    CObject* RemoveTail();

    POSITION AddHead(CObject* value);
    POSITION AddTail(CObject* value);
    void AddHead(CObList* other);
    void AddTail(CObList* other);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    CObject*& GetNext(POSITION& pos);
    CObject* GetNext(POSITION& pos) const;
    CObject*& GetPrev(POSITION& pos);
    CObject* GetPrev(POSITION& pos) const;

    CObject*& GetAt(POSITION pos);
    CObject* GetAt(POSITION pos) const;
    void SetAt(POSITION pos, CObject* value);
    void RemoveAt(POSITION pos);
    POSITION InsertBefore(POSITION pos, CObject* value);
    POSITION InsertAfter(POSITION pos, CObject* value);

    POSITION Find(CObject* value, POSITION startAfter = NULL) const;
    POSITION FindIndex(int index) const;

private:
    CPtrList m_list;
};
