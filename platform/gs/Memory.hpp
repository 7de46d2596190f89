#pragma once

#include "gs/Types.hpp"

#include <cstddef>
#include <span>

namespace GS {

struct HandleBlock;

/// The heap that host and add-on share.
class MemoryManager {
public:
    /// Throws std::bad_alloc.
    static void* Allocate(std::size_t bytes);
    static void Free(void* memory) noexcept;
};

} // namespace GS

/// A block of plain data that knows its size. Null stands for an empty block.
using GSHandle = GS::HandleBlock*;

/// A zeroed block, or null when there is no memory.
GSHandle BMAllocateHandle(std::size_t bytes) noexcept;

/// Resizes a block (null allocates one), keeps its content and zeroes what is added. Use the returned handle from then
/// on. Null means that there is no memory; the old block is then untouched.
GSHandle BMReallocHandle(GSHandle handle, std::size_t bytes, Int32 flags, Int32 tag) noexcept;

std::size_t BMGetHandleSize(GSHandle handle) noexcept;

/// Frees the block, if any, and clears the handle.
void BMKillHandle(GSHandle* handle) noexcept;

namespace GS {

void* HandleData(GSHandle handle) noexcept;

/// The block's whole records, until it is resized or freed.
template <typename T>
std::span<T> HandleItems(GSHandle handle) noexcept
{
    return {static_cast<T*>(HandleData(handle)), BMGetHandleSize(handle) / sizeof(T)};
}

/// How many blocks exist in the process.
std::size_t LiveHandleCount() noexcept;

/// Makes every BMReallocHandle fail, as on a machine that is out of memory.
void RefuseHandleResizing(bool refuse) noexcept;

} // namespace GS
