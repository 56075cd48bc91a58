// CTypedPtrArray<BASE_ARRAY, TYPE>: CPtrArray with typed values.
//     CTypedPtrArray<CPtrArray, CDrawItem*> items;
#pragma once

#include "CPtrArray.h"

template <class BASE_ARRAY, class TYPE>
class CTypedPtrArray : public BASE_ARRAY {
public:
    TYPE GetAt(int index) const { return static_cast<TYPE>(BASE_ARRAY::GetAt(index)); }
    TYPE& ElementAt(int index) { return reinterpret_cast<TYPE&>(BASE_ARRAY::ElementAt(index)); }
    void SetAt(int index, TYPE value) { BASE_ARRAY::SetAt(index, value); }
    void SetAtGrow(int index, TYPE value) { BASE_ARRAY::SetAtGrow(index, value); }
    int Add(TYPE value) { return BASE_ARRAY::Add(value); }
    void InsertAt(int index, TYPE value, int count = 1) { BASE_ARRAY::InsertAt(index, value, count); }
    TYPE operator[](int index) const { return GetAt(index); }
    TYPE& operator[](int index) { return ElementAt(index); }
};
