#pragma once

#include "output/Recording.hpp"

namespace standin {

/// The content of result.json, as docs/stand-in.md describes it.
std::string FormatResult(const Recording& recording);

} // namespace standin
