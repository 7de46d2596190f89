/*
 * Lets API_Guid be the key of standard hash containers; the hash is the exclusive or of its two
 * halves.
 */
#pragma once

#include "gs/Guid.hpp"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace standin {

struct GuidHash {
    std::size_t operator()(const API_Guid& guid) const noexcept { return guid.high ^ guid.low; }
};

template <typename Value>
using GuidMap = std::unordered_map<API_Guid, Value, GuidHash>;
using GuidSet = std::unordered_set<API_Guid, GuidHash>;

} // namespace standin
