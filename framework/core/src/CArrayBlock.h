// CArrayBlock: the element block that CPtrArray and CStringArray share the
// handling of. Both keep their elements in one block from realloc, described
// by their own fields (data, size, maxSize, growBy: CStringArray's layout is
// frozen, so the fields stay in the arrays). Elements are moved bytewise (a
// CString holds no pointer to itself) and only constructed or destroyed at
// the ends of the range in use; new elements are T() (NULL, or an empty
// string). Internal to Framework.dll.
#pragma once

#include "CMemoryException.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

class CArrayBlock {
public:
    static bool IsValidIndex(int index, int size) { return index >= 0 && index < size; }

    // first + count for a non-negative first and count; throws
    // CMemoryException when that is past what an array can hold.
    static int EndOf(int first, int count)
    {
        if (count > INT_MAX - first)
            throw CMemoryException();
        return first + count;
    }

    // Makes data hold at least capacity elements. The block grows by half its
    // size, at least by growBy and by 4, so that repeated adds stay cheap.
    // Throws CMemoryException when memory runs out or the byte size would not
    // fit an int; data and maxSize are unchanged then.
    template <class T>
    static void Grow(T*& data, int& maxSize, int growBy, int capacity)
    {
        if (capacity <= maxSize)
            return;
        long long step = maxSize / 2;
        if (step < growBy)
            step = growBy;
        if (step < 4)
            step = 4;
        long long newMax = (long long)maxSize + step;
        if (newMax < capacity)
            newMax = capacity;
        const long long limit = (long long)(INT_MAX / (int)sizeof(T));
        if (newMax > limit) {
            if (capacity > limit)
                throw CMemoryException();
            newMax = limit;
        }
        void* block = std::realloc(static_cast<void*>(data), (size_t)newMax * sizeof(T));
        if (block == nullptr)
            throw CMemoryException();
        data = static_cast<T*>(block);
        maxSize = (int)newMax;
    }

    // SetSize: newGrowBy >= 0 replaces growBy; a negative size counts as 0,
    // and size 0 frees the block.
    template <class T>
    static void SetSize(T*& data, int& size, int& maxSize, int& growBy, int newSize, int newGrowBy)
    {
        if (newGrowBy >= 0)
            growBy = newGrowBy;
        if (newSize <= 0) {
            Free(data, size, maxSize);
            return;
        }
        if (newSize > size) {
            Extend(data, size, maxSize, growBy, newSize);
            return;
        }
        for (int i = newSize; i < size; ++i)
            data[i].~T();
        size = newSize;
    }

    // Destroys every element and frees the block.
    template <class T>
    static void Free(T*& data, int& size, int& maxSize)
    {
        for (int i = 0; i < size; ++i)
            data[i].~T();
        std::free(static_cast<void*>(data));
        data = nullptr;
        size = 0;
        maxSize = 0;
    }

    // Gives back the room past the elements in use (the whole block when
    // there are none); when realloc fails the larger block is kept.
    template <class T>
    static void Shrink(T*& data, int size, int& maxSize)
    {
        if (size == maxSize)
            return;
        if (size == 0) {
            Free(data, size, maxSize);
            return;
        }
        void* block = std::realloc(static_cast<void*>(data), (size_t)size * sizeof(T));
        if (block != nullptr) {
            data = static_cast<T*>(block);
            maxSize = size;
        }
    }

    // Makes room for count (> 0) new elements T() at index (>= 0): the
    // elements from index on move up; an index at or past the end grows the
    // array to index + count.
    template <class T>
    static void InsertGap(T*& data, int& size, int& maxSize, int growBy, int index, int count)
    {
        if (index >= size) {
            Extend(data, size, maxSize, growBy, EndOf(index, count));
            return;
        }
        int newSize = EndOf(size, count);
        Grow(data, maxSize, growBy, newSize);
        std::memmove(static_cast<void*>(&data[index + count]), static_cast<void*>(&data[index]),
                     (size_t)(size - index) * sizeof(T));
        for (int i = index; i < index + count; ++i)
            new (&data[i]) T();
        size = newSize;
    }

    // RemoveAt: count elements from index go, cut at the end; an index
    // outside the array or a count below 1 removes nothing.
    template <class T>
    static void Erase(T* data, int& size, int index, int count)
    {
        if (!IsValidIndex(index, size) || count <= 0)
            return;
        if (count > size - index)
            count = size - index;
        for (int i = index; i < index + count; ++i)
            data[i].~T();
        std::memmove(static_cast<void*>(&data[index]), static_cast<void*>(&data[index + count]),
                     (size_t)(size - index - count) * sizeof(T));
        size -= count;
    }

private:
    // Grows the array to newSize (> size) elements, the new ones T().
    template <class T>
    static void Extend(T*& data, int& size, int& maxSize, int growBy, int newSize)
    {
        Grow(data, maxSize, growBy, newSize);
        for (int i = size; i < newSize; ++i)
            new (&data[i]) T();
        size = newSize;
    }
};
