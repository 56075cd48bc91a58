// A limit on array allocations of this test program, to make a huge picture
// or string fail to allocate without using the memory: while a limit is set,
// new[] of more bytes throws std::bad_alloc.
#pragma once

#include <cstddef>

namespace allocation_limit {

// Sets the limit for the scope's lifetime.
class Scope {
public:
    explicit Scope(std::size_t bytes);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::size_t m_previous;
};

} // namespace allocation_limit
