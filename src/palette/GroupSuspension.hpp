#pragma once

#include "host/Owners.hpp"

#include <optional>

/// Sets the host's group suspension. Returns the code of reading the state, or else of switching it over.
GSErrCode SetSuspendGroups(bool on);

/// Suspends groups while it lives and then restores what it found. A state that cannot be read is left alone.
class GroupSuspension : NonCopyable {
public:
    GroupSuspension();
    ~GroupSuspension();

private:
    std::optional<bool> found;
};
