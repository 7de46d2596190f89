#pragma once

#include "api/Errors.hpp"
#include "gs/Debug.hpp"

#include <exception>
#include <type_traits>

/// Runs the body of an entry function or callback. An exception would end the host's process, so it stops here: its
/// text goes to the debug print and the result is APIERR_GENERAL. A body without a result gives NoError.
template <typename Body>
GSErrCode Guarded(const Body& body) noexcept
{
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return NoError;
        } else {
            return body();
        }
    } catch (const std::exception& error) {
        DBPrintf("%s\n", error.what());
    } catch (...) {
        DBPrintf("Unknown exception\n");
    }
    return APIERR_GENERAL;
}
