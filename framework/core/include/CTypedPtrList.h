// CTypedPtrList<BASE_LIST, TYPE>: CPtrList or CObList with typed values.
//     CTypedPtrList<CObList, CDrawItem*> m_items;
//     CTypedPtrList<CPtrList, CDataCell*> m_cells;
// TYPE is a pointer type. The reference forms reinterpret the stored slot, so
// with CObList as base TYPE's class must have CObject as its first base (as
// every class of this library does).
#pragma once

#include "CObList.h"
#include "CPtrList.h"

template <class BASE_LIST, class TYPE>
class CTypedPtrList : public BASE_LIST {
public:
    explicit CTypedPtrList(int blockSize = 16) : BASE_LIST(blockSize) {}

    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_LIST::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(BASE_LIST::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_LIST::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_LIST::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_LIST::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_LIST::RemoveTail()); }

    POSITION AddHead(TYPE value) { return BASE_LIST::AddHead(value); }
    POSITION AddTail(TYPE value) { return BASE_LIST::AddTail(value); }
    void AddHead(CTypedPtrList* other) { BASE_LIST::AddHead(static_cast<BASE_LIST*>(other)); }
    void AddTail(CTypedPtrList* other) { BASE_LIST::AddTail(static_cast<BASE_LIST*>(other)); }

    TYPE& GetNext(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE_LIST::GetNext(pos)); }
    TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(BASE_LIST::GetNext(pos)); }
    TYPE& GetPrev(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE_LIST::GetPrev(pos)); }
    TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(BASE_LIST::GetPrev(pos)); }

    TYPE& GetAt(POSITION pos) { return reinterpret_cast<TYPE&>(BASE_LIST::GetAt(pos)); }
    TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(BASE_LIST::GetAt(pos)); }
    void SetAt(POSITION pos, TYPE value) { BASE_LIST::SetAt(pos, value); }

    POSITION InsertBefore(POSITION pos, TYPE value) { return BASE_LIST::InsertBefore(pos, value); }
    POSITION InsertAfter(POSITION pos, TYPE value) { return BASE_LIST::InsertAfter(pos, value); }
    POSITION Find(TYPE value, POSITION startAfter = NULL) const { return BASE_LIST::Find(value, startAfter); }
};
