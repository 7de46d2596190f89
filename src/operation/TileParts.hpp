#pragma once

#include "api/Library.hpp"

constexpr std::string_view kWallTileIdentifier =
    "{D361AB1E-C84F-4DA6-9347-F81D6AF4027C}-{00000000 0000-0000-0000-000000000000}";
constexpr std::string_view kSlabTileIdentifier =
    "{9E389B03-B6B4-4BC9-BDEC-D4A38A514FE1}-{00000000 0000-0000-0000-000000000000}";

/// A cleared record that names the part to search for.
API_LibPartRecord LibPartNamed(std::string_view identifier);

/// Searches the loaded libraries and fills the index. The location that the host attaches is deleted.
GSErrCode SearchLibPart(API_LibPartRecord& part);

/// Makes the part, with its default sizes and parameters, the default of the object tool.
void SetTileLibPartAsObjectDefault(UInt32 libraryIndex);
