#include "gs/Memory.hpp"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

/// The data follows this header in the same allocation.
struct alignas(std::max_align_t) GS::HandleBlock {
    std::size_t size;
};

namespace {

std::size_t liveHandles = 0;
bool resizingRefused = false;

GSHandle Resize(GSHandle handle, std::size_t bytes)
{
    if (bytes > std::numeric_limits<std::size_t>::max() / 2)
        return nullptr;
    const std::size_t oldSize = BMGetHandleSize(handle);
    const bool isNew = handle == nullptr;
    auto* block = static_cast<GSHandle>(std::realloc(handle, sizeof(GS::HandleBlock) + bytes));
    if (block == nullptr)
        return nullptr;
    block->size = bytes;
    if (bytes > oldSize)
        std::memset(static_cast<char*>(GS::HandleData(block)) + oldSize, 0, bytes - oldSize);
    if (isNew)
        ++liveHandles;
    return block;
}

} // namespace

void* GS::MemoryManager::Allocate(std::size_t bytes)
{
    return ::operator new(bytes);
}

void GS::MemoryManager::Free(void* memory) noexcept
{
    ::operator delete(memory);
}

GSHandle BMAllocateHandle(std::size_t bytes) noexcept
{
    return Resize(nullptr, bytes);
}

GSHandle BMReallocHandle(GSHandle handle, std::size_t bytes, Int32 /*flags*/, Int32 /*tag*/) noexcept
{
    return resizingRefused ? nullptr : Resize(handle, bytes);
}

std::size_t BMGetHandleSize(GSHandle handle) noexcept
{
    return handle != nullptr ? handle->size : 0;
}

void BMKillHandle(GSHandle* handle) noexcept
{
    if (handle == nullptr || *handle == nullptr)
        return;
    std::free(*handle);
    *handle = nullptr;
    --liveHandles;
}

void* GS::HandleData(GSHandle handle) noexcept
{
    return handle != nullptr ? handle + 1 : nullptr;
}

std::size_t GS::LiveHandleCount() noexcept
{
    return liveHandles;
}

void GS::RefuseHandleResizing(bool refuse) noexcept
{
    resizingRefused = refuse;
}
