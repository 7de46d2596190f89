#pragma once

#include <rapidjson/document.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading what anybody may have written: scenes and part descriptions.
namespace standin {

/// The input cannot be used. The text says why, but does not name the file.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws InputError.
std::string ReadFile(const std::filesystem::path& path);

/// Takes UTF-8, with or without a byte-order mark. Each number becomes the double nearest to it, or infinity when it is
/// out of a double's range. Throws InputError.
rapidjson::Document ParseJson(std::string_view text);

} // namespace standin
