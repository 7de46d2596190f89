#pragma once

#include "gs/Memory.hpp"

#include <vector>

namespace GS {

/// Lets a standard container take its memory from the host's memory manager.
template <typename T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>& /*other*/) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(MemoryManager::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t /*count*/) noexcept { MemoryManager::Free(memory); }
    bool operator==(const Allocator&) const = default;
};

/// The list that may cross between host and add-on: either side can grow or free it.
template <typename T>
using Array = std::vector<T, Allocator<T>>;

} // namespace GS
