#include "scene/Json.hpp"

#include "scene/Scene.hpp"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace standin {
namespace {

constexpr int kMaxDepth = 32;
constexpr double kMaxMagnitude = 1e7;

/// Stands between the parser and the document. It bounds the parser's recursion, and it converts numbers itself,
/// because RapidJSON's conversion either loses the last digit or is unsafe for extreme exponents.
class DocumentBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
public:
    explicit DocumentBuilder(rapidjson::Document& target) : document(target) {}

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return document.String(text, length, copy); }
    bool StartObject() { return Descend() && document.StartObject(); }
    bool StartArray() { return Descend() && document.StartArray(); }
    bool EndObject(rapidjson::SizeType count) { return Ascend() && document.EndObject(count); }
    bool EndArray(rapidjson::SizeType count) { return Ascend() && document.EndArray(count); }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/)
    {
        // A number that no double can hold leaves this untouched, and is refused where its field is known.
        double number = std::numeric_limits<double>::infinity();
        std::from_chars(text, text + length, number);
        return document.Double(number);
    }

private:
    bool Descend() { return ++depth <= kMaxDepth; }
    bool Ascend() { return --depth >= 0; }

    rapidjson::Document& document;
    int depth = 0;
};

[[noreturn]] void RefuseSyntax(std::string_view text, std::size_t offset, std::string_view problem)
{
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw SceneError(fmt::format("line {}", line), fmt::format("malformed JSON: {}", problem));
}

std::string_view View(const rapidjson::Value& text)
{
    return {text.GetString(), text.GetStringLength()};
}

/// The parser checks the bytes of the file, but lets an escaped half of a surrogate pair through.
bool HasLoneSurrogate(std::string_view text)
{
    const auto startsSurrogate = [](unsigned char lead, unsigned char next) { return lead == 0xED && next >= 0xA0; };
    return std::adjacent_find(text.begin(), text.end(), startsSurrogate) != text.end();
}

} // namespace

rapidjson::Document ParseJson(std::string_view text)
{
    // The parser would take a zero byte for the end of the file.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        RefuseSyntax(text, zero, "A zero byte.");

    rapidjson::ParseResult result;
    auto parse = [&](rapidjson::Document& target) {
        constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream stream(text.data(), text.size());
        DocumentBuilder builder(target);
        result = rapidjson::Reader().Parse<kFlags>(stream, builder);
        return !result.IsError();
    };
    rapidjson::Document document;
    document.Populate(parse);
    if (result.Code() == rapidjson::kParseErrorTermination)
        RefuseSyntax(text, result.Offset(), "Nested too deeply.");
    if (result.IsError())
        RefuseSyntax(text, result.Offset(), rapidjson::GetParseError_En(result.Code()));
    return document;
}

void Field::Refuse(std::string_view problem) const
{
    throw SceneError(place, problem);
}

bool Field::Boolean() const
{
    if (!value->IsBool())
        Refuse("must be true or false");
    return value->GetBool();
}

double Field::Number() const
{
    if (!value->IsNumber())
        Refuse("must be a number");
    if (std::abs(value->GetDouble()) > kMaxMagnitude)
        Refuse(fmt::format("is out of range: numbers lie within {} of zero", kMaxMagnitude));
    return value->GetDouble();
}

double Field::Positive() const
{
    const double number = Number();
    if (number <= 0)
        Refuse("must be greater than 0");
    return number;
}

int Field::Integer(int least, int most) const
{
    const double number = value->IsNumber() ? value->GetDouble() : std::numeric_limits<double>::infinity();
    if (number < least || number > most || number != std::trunc(number))
        Refuse(fmt::format("must be a whole number from {} to {}", least, most));
    return static_cast<int>(number);
}

std::string Field::Text() const
{
    if (!value->IsString())
        Refuse("must be a text");
    const std::string_view text = View(*value);
    if (text.find('\0') != std::string_view::npos || HasLoneSurrogate(text))
        Refuse("holds a character that no text may have");
    return std::string(text);
}

std::vector<Field> Field::Items() const
{
    if (!value->IsArray())
        Refuse("must be a list");
    std::vector<Field> items;
    items.reserve(value->Size());
    for (const rapidjson::Value& item : value->GetArray())
        items.emplace_back(item, fmt::format("{}[{}]", place, items.size()));
    return items;
}

std::vector<Field> Field::Tuple(std::size_t least, std::size_t most, std::string_view form) const
{
    if (!value->IsArray() || value->Size() < least || value->Size() > most)
        Refuse(fmt::format("must be {}", form));
    return Items();
}

Fields::Fields(Field field) : object(std::move(field))
{
    if (!object.value->IsObject())
        object.Refuse("must be a JSON object");
}

std::optional<Field> Fields::Optional(std::string_view key)
{
    std::optional<Field> found;
    for (const auto& member : object.value->GetObject()) {
        if (View(member.name) != key)
            continue;
        if (found)
            found->Refuse("is given twice");
        found = Member(key, member.value);
        taken.push_back(&member.value);
    }
    return found;
}

Field Fields::Required(std::string_view key)
{
    std::optional<Field> found = Optional(key);
    if (!found)
        Refuse(key, "is missing");
    return std::move(*found);
}

void Fields::Refuse(std::string_view key, std::string_view problem) const
{
    Member(key, *object.value).Refuse(problem);
}

void Fields::Finish() const
{
    for (const auto& member : object.value->GetObject()) {
        if (std::find(taken.begin(), taken.end(), &member.value) == taken.end())
            Refuse(Field(member.name, object.place).Text(), "unknown key");
    }
}

Field Fields::Member(std::string_view key, const rapidjson::Value& value) const
{
    return {value, object.place.empty() ? std::string(key) : fmt::format("{}: {}", object.place, key)};
}

} // namespace standin
