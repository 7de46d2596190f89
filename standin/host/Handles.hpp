#pragma once

#include "model/Object.hpp"

#include <new>
#include <optional>

// The host keeps its data in standard containers; handles exist only to be given to the add-on.
namespace standin {

/// A copy for the add-on to free. Throws std::bad_alloc.
template <typename T>
GSHandle ToHandle(const std::vector<T>& items)
{
    GSHandle handle = BMAllocateHandle(items.size() * sizeof(T));
    if (handle == nullptr)
        throw std::bad_alloc();
    std::copy(items.begin(), items.end(), GS::HandleItems<T>(handle).begin());
    return handle;
}

/// Names and texts that do not fit their fields are cut.
GSHandle ToParameterList(const std::vector<Parameter>& parameters);
/// Nothing when there is no list, or when an array holds fewer values than its dimensions say.
std::optional<std::vector<Parameter>> FromParameterList(GSHandle list);
/// Frees the list with its arrays and clears the handle.
void KillParameterList(GSHandle* list);

} // namespace standin
