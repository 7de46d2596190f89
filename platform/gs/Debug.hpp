#pragma once

#include <functional>
#include <string_view>

/// The host's debug print, formatted like printf.
[[gnu::format(printf, 1, 2)]] void DBPrintf(const char* format, ...) noexcept;

namespace GS {

/// For the host: where the debug print goes. Without a sink nothing is even formatted.
void SetDebugSink(std::function<void(std::string_view)> sink);

} // namespace GS
