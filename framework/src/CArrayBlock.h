// CArrayBlock: the storage rules that CPtrArray and CStringArray share. Both
// keep their elements in one block from realloc (a CString holds no pointer
// to itself, so its bytes may move), and both check indexes the same way.
// Internal to Framework.dll.
#pragma once

#include "CMemoryException.h"

#include <climits>
#include <cstdlib>

class CArrayBlock {
public:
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

    // Gives back the room past the size elements in use (all of the block for
    // size 0). The elements themselves are the caller's; when realloc fails
    // the larger block is kept.
    template <class T>
    static void Shrink(T*& data, int size, int& maxSize)
    {
        if (size == maxSize)
            return;
        if (size == 0) {
            std::free(static_cast<void*>(data));
            data = nullptr;
            maxSize = 0;
            return;
        }
        void* block = std::realloc(static_cast<void*>(data), (size_t)size * sizeof(T));
        if (block != nullptr) {
            data = static_cast<T*>(block);
            maxSize = size;
        }
    }

    static bool IsValidIndex(int index, int size) { return index >= 0 && index < size; }

    // How many elements RemoveAt(index, count) takes out of size: count cut
    // at the end, 0 for an index outside the array or a count below 1.
    static int RemovalCount(int index, int count, int size)
    {
        if (!IsValidIndex(index, size) || count <= 0)
            return 0;
        return count > size - index ? size - index : count;
    }

    // first + count for a non-negative first and count; throws
    // CMemoryException when that is past what an array can hold.
    static int EndOf(int first, int count)
    {
        if (count > INT_MAX - first)
            throw CMemoryException();
        return first + count;
    }
};
