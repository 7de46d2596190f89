#pragma once

#include "output/Recording.hpp"

namespace standin {

/// For the terminal: what the add-on showed at each step, then a table of the final tiles.
std::string FormatSummary(const Recording& recording);

} // namespace standin
