#include "update/VersionReply.hpp"

#include <rapidjson/document.h>

namespace {

// The recursive parser would overflow the host's stack on deeply nested brackets.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;

const rapidjson::Value& MemberOrNull(const rapidjson::Value& object, const char* key)
{
    static const rapidjson::Value null;
    if (!object.IsObject())
        return null;
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? null : member->value;
}

} // namespace

UpdateCheckResult EvaluateVersionReply(const std::string& reply, const ReleaseVersion& own)
{
    rapidjson::Document root;
    if (root.Parse<kParseFlags>(reply.c_str()).HasParseError())
        return {};

    const rapidjson::Value& version = MemberOrNull(root, "version");
    ReleaseVersion remote;
    GetJsonUintMember(version, "major", remote.major);
    GetJsonUintMember(version, "minor", remote.minor);
    GetJsonUintMember(version, "patch", remote.patch);

    UpdateCheckResult result;
    result.available = remote > own;
    GetJsonStringMember(root, "update_location", result.updateLocation);
    return result;
}

bool GetJsonUintMember(const rapidjson::Value& object, const char* key, UInt32& number)
{
    const rapidjson::Value& member = MemberOrNull(object, key);
    if (!member.IsUint())
        return false;
    number = member.GetUint();
    return true;
}

bool GetJsonStringMember(const rapidjson::Value& object, const char* key, std::string& text)
{
    const rapidjson::Value& member = MemberOrNull(object, key);
    if (!member.IsString())
        return false;
    text = member.GetString();
    return true;
}
