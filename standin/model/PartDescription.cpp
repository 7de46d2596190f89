/*
 * Turns the JSON description of a library part into a LibraryPart, or into nothing as soon as one
 * piece has the wrong form. ParsePartDescription parses the text, checks the required members,
 * then hands the size and each parameter to the helpers above it. Member returns a null value for
 * what is absent, so a missing member fails the same type checks as a wrong one.
 */
#include "model/PartDescription.hpp"

#include "input/Input.hpp"

#include <cmath>

namespace standin {
namespace {

using Json = rapidjson::Value;

/// A null value when there is no such member.
const Json& Member(const Json& object, const char* name)
{
    // Static, because the function returns a reference that must outlive the call.
    static const Json missing;
    if (!object.IsObject())
        return missing;
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() ? member->value : missing;
}

bool IsFiniteNumber(const Json& value)
{
    // ParseJson stores a number beyond a double's range as infinity, so 1e400 is refused here.
    return value.IsNumber() && std::isfinite(value.GetDouble());
}

// On failure the items before the bad one stay in numbers, so a caller must drop the list.
bool AppendNumbers(const Json& list, std::vector<double>& numbers)
{
    if (!list.IsArray())
        return false;
    for (const Json& item : list.GetArray()) {
        if (!IsFiniteNumber(item))
            return false;
        numbers.push_back(item.GetDouble());
    }
    return true;
}

bool ReadRows(const Json& rows, Parameter& parameter)
{
    parameter.kind = ParameterKind::RealArray;
    for (const Json& row : rows.GetArray()) {
        // AppendNumbers runs first and proves that the row is an array before Size is asked. Rows
        // must be equally long: [[1,2],[3,4],[5,6]] gives 3 rows, 2 columns and the values 1 to 6,
        // row by row.
        if (!AppendNumbers(row, parameter.values) || row.Size() != rows[0].Size())
            return false;
        parameter.columns = static_cast<Int32>(row.Size());
        ++parameter.rows;
    }
    return true;
}

std::optional<Parameter> ReadParameter(const Json& description)
{
    const Json& name = Member(description, "name");
    const Json& value = Member(description, "value");
    if (!name.IsString())
        return std::nullopt;
    Parameter parameter{.name = name.GetString()};
    // The kind stays at its default, Real.
    if (IsFiniteNumber(value)) {
        parameter.real = value.GetDouble();
    } else if (value.IsString()) {
        parameter.kind = ParameterKind::Text;
        parameter.text = value.GetString();
    } else if (!value.IsArray() || !ReadRows(value, parameter)) {
        return std::nullopt;
    }
    return parameter;
}

bool ReadSize(const Json& size, LibraryPart& part)
{
    // The size is optional; without it the part keeps 1 by 1.
    if (size.IsNull())
        return true;
    std::vector<double> sizes;
    if (!AppendNumbers(size, sizes) || sizes.size() != 2)
        return false;
    part.sizeA = sizes[0];
    part.sizeB = sizes[1];
    return true;
}

} // namespace

std::optional<LibraryPart> ParsePartDescription(std::string_view text)
{
    rapidjson::Document root;
    try {
        root = ParseJson(text);
    } catch (const InputError&) {
        return std::nullopt;
    }
    const Json& name = Member(root, "name");
    const Json& identifier = Member(root, "identifier");
    const Json& parameters = Member(root, "parameters");
    if (!name.IsString() || !identifier.IsString() || !parameters.IsArray())
        return std::nullopt;

    LibraryPart part{
        .name = name.GetString(), .identifier = identifier.GetString(), .global = Member(root, "global").IsTrue()};
    if (!ReadSize(Member(root, "size"), part))
        return std::nullopt;
    // One unreadable parameter refuses the whole part.
    for (const Json& description : parameters.GetArray()) {
        std::optional<Parameter> parameter = ReadParameter(description);
        if (!parameter)
            return std::nullopt;
        part.parameters.push_back(std::move(*parameter));
    }
    return part;
}

} // namespace standin
