/*
 * Checks JSON values one at a time and throws an error with the value's place as soon as one does
 * not fit. Fields hands out the members of an object as Field values and remembers the address of
 * each one handed out. Finish compares those addresses with the whole object, so it must come
 * after the last request. Both classes point into the parsed document, which has to outlive them.
 */
#include "scene/Json.hpp"

#include "scene/Scene.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace standin {
namespace {

constexpr double kMaxMagnitude = 1e7;

std::string_view View(const rapidjson::Value& text)
{
    return {text.GetString(), text.GetStringLength()};
}

/// The parser checks the bytes of the file, but lets an escaped half of a surrogate pair through.
bool HasLoneSurrogate(std::string_view text)
{
    // Surrogates U+D800 to U+DFFF would be encoded as ED followed by A0 or more, while real
    // characters with the lead byte ED stop at ED 9F.
    const auto startsSurrogate = [](unsigned char lead, unsigned char next) { return lead == 0xED && next >= 0xA0; };
    return std::adjacent_find(text.begin(), text.end(), startsSurrogate) != text.end();
}

} // namespace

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
    // Infinity stands for anything that is not a number, so it fails the range check and gets the
    // same message. 3.0 passes as 3, 2.5 does not. The range check also keeps the cast below
    // within int.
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
    // The size is read before the new item goes in, so it is that item's index: the first entry of
    // "rings" is placed at "rings[0]".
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

// The search goes on after a match, because the parser keeps repeated keys and the second one has
// to be refused.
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

// The object itself stands in for the member's value, since only the place matters here and the
// key may be absent.
void Fields::Refuse(std::string_view key, std::string_view problem) const
{
    Member(key, *object.value).Refuse(problem);
}

void Fields::Finish() const
{
    for (const auto& member : object.value->GetObject()) {
        // Addresses identify the members, so the document must not change between the requests and
        // this check. The key goes through Text, which also refuses forbidden characters in it.
        if (std::find(taken.begin(), taken.end(), &member.value) == taken.end())
            Refuse(Field(member.name, object.place).Text(), "unknown key");
    }
}

Field Fields::Member(std::string_view key, const rapidjson::Value& value) const
{
    // Places nest from the outside in: "begin" inside "step 2" becomes "step 2: begin". The
    // outermost object has an empty place and adds no prefix.
    return {value, object.place.empty() ? std::string(key) : fmt::format("{}: {}", object.place, key)};
}

} // namespace standin
