#pragma once

#include "output/Recording.hpp"

namespace standin {

/// The content of tiles.svg: a plan of each story in use, and below it the final tiles laid flat at one scale.
std::string FormatPicture(const Recording& recording);

} // namespace standin
