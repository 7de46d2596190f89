#pragma once

#include "gs/Types.hpp"

#include <rapidjson/fwd.h>

#include <compare>
#include <string>

/// Ordered by the first number that differs.
struct ReleaseVersion {
    UInt32 major = 0;
    UInt32 minor = 0;
    UInt32 patch = 0;

    auto operator<=>(const ReleaseVersion&) const = default;
};

struct UpdateCheckResult {
    bool available = false;     ///< the service reports a higher version
    std::string updateLocation; ///< the download page as the reply names it, unchecked; empty when there is none
};

/// Reads the version service's reply, which may be any bytes. A number that is missing or malformed counts as 0.
UpdateCheckResult EvaluateVersionReply(const std::string& reply, const ReleaseVersion& own);

/// Both store the member and return true when `object` is an object that holds `key` with that type; otherwise the
/// result stays as it is. A string ends at its first zero character.
bool GetJsonUintMember(const rapidjson::Value& object, const char* key, UInt32& number);
bool GetJsonStringMember(const rapidjson::Value& object, const char* key, std::string& text);
