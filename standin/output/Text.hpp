#pragma once

#include "host/Host.hpp"

#include <string_view>

namespace standin {

/// The text with a blank in place of its line breaks and other control characters.
std::string OneLine(std::string_view text);

/// "alert", "report", "dialog" or "opened".
std::string_view KindName(ShownKind kind);

} // namespace standin
