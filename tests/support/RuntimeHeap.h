// Whether a block is allocated in the C runtime's heap that every module of
// the program shares (a block freed there is no longer): for the plug-ins'
// free entry points, whose effect is otherwise invisible.
#pragma once

#include <malloc.h>
#include <windows.h>

inline bool AllocatedInRuntimeHeap(const void* block)
{
    return ::HeapValidate(reinterpret_cast<HANDLE>(_get_heap_handle()), 0, block) != FALSE;
}
