#pragma once

#include "gs/Types.hpp"
#include "gs/UniString.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace GS {

struct ResourceFile {
    std::string_view name; ///< its path below resources/
    std::string_view content;
};

struct ResourceModule {
    std::span<const ResourceFile> files;
};

/// The file's content; nothing when the module is null or has no such file.
std::optional<std::string_view> FindResource(GSResModule module, std::string_view name);

/// The value of a key in a resource file made of "KEY VALUE" lines; nothing when there is no such line. In a value,
/// \r and \n stand for a carriage return and a line feed, and \\ for a backslash.
std::optional<std::string> FindResourceValue(GSResModule module, std::string_view name, std::string_view key);

} // namespace GS

/// Reads an item of the string list strings/LIST.txt. False, with the text untouched, when there is no such item.
bool RSGetIndString_ParamAdapter(GS::UniString* text, Int32 list, Int32 item, GSResModule module);
