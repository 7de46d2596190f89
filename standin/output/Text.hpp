#pragma once

#include "host/Host.hpp"

#include <string_view>

namespace standin {

/// The text as valid UTF-8, with a blank in place of line breaks, other control characters, U+FFFE and U+FFFF.
std::string OneLine(std::string_view text);

/// "alert", "report", "dialog" or "opened".
std::string_view KindName(ShownKind kind);

} // namespace standin
