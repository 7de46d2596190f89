#include "update/VersionReply.hpp"

#include <rapidjson/document.h>

#include <charconv>

namespace {

/// A document whose only numbers are unsigned 32-bit integers; any other number becomes null. RapidJSON's own
/// conversion is kept out of it: on 0.0000000000000001e-2147483639 its exponent overflows and it reads far outside a
/// table.
class ReplyDocument : public rapidjson::Document {
public:
    /// Text that is not JSON leaves the document null.
    explicit ReplyDocument(const std::string& text)
    {
        // The recursive parser would overflow the host's stack on deeply nested brackets.
        constexpr unsigned kFlags =
            rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::StringStream stream(text.c_str());
        auto parse = [&](rapidjson::Document&) { return !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError(); };
        Populate(parse);
    }

    /// The reader calls this in place of the base's.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/)
    {
        UInt32 number = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        return error == std::errc() && end == digits + length ? Uint(number) : Null();
    }
};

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
    const ReplyDocument root(reply);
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
