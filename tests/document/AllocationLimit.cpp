// The array allocation of this test program, with the limit of AllocationLimit.h.
#include "AllocationLimit.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::size_t g_limit = SIZE_MAX;
}

// Nested scopes unwind in order, because each one keeps the limit it replaced and puts it back at
// its end.
allocation_limit::Scope::Scope(std::size_t bytes) : m_previous(g_limit) { g_limit = bytes; }
allocation_limit::Scope::~Scope() { g_limit = m_previous; }

void* operator new[](std::size_t size)
{
    // Over the limit malloc is not called. A zero size asks for one byte, so null means failure
    // only.
    void* block = size <= g_limit ? std::malloc(size ? size : 1) : nullptr;
    if (!block) throw std::bad_alloc();
    return block;
}

void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
