#pragma once

#include "model/Object.hpp"

#include <optional>

namespace standin {

struct LibraryPart {
    std::string name;
    std::string identifier; ///< "{main GUID}-{revision GUID}"
    double sizeA = 1;
    double sizeB = 1;
    bool global = false; ///< a global settings object, which cannot be placed
    std::vector<Parameter> parameters;
};

/// Reads a part's JSON description; nothing when the text is anything else.
std::optional<LibraryPart> ParsePartDescription(std::string_view text);

} // namespace standin
