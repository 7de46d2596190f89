/*
 * Converts parameters between the host's vectors and the handle lists that the add-on works with.
 * On the way out each parameter becomes a record of fixed size, and a real array gets a handle of
 * its own inside that record. On the way in the values are copied back, and one bad array rejects
 * the whole list. A list thus owns further handles, so it has to be freed through
 * KillParameterList and not as a plain handle.
 */
#include "host/Handles.hpp"

#include "gs/UniString.hpp"

namespace standin {
namespace {

API_AddParType ToRecord(const Parameter& parameter)
{
    API_AddParType record{
        .kind = parameter.kind, .real = parameter.real, .rows = parameter.rows, .columns = parameter.columns};
    // copy() writes no terminator. Leaving out the last element keeps the zero it was initialised
    // with, so a field of 8 would take 7 characters. The text below follows the same rule.
    parameter.name.copy(record.name.data(), record.name.size() - 1);
    if (parameter.kind == ParameterKind::Text)
        GS::UniString(parameter.text).Utf16().copy(record.text.data(), record.text.size() - 1);
    if (parameter.kind == ParameterKind::RealArray)
        record.values = ToHandle(parameter.values);
    return record;
}

std::optional<Parameter> FromRecord(const API_AddParType& record)
{
    Parameter parameter{.name = std::string(record.Name()), .kind = record.kind, .real = record.real};
    if (record.kind == ParameterKind::Text) {
        // The view is bounded by the field, so a text that fills it without a terminator is taken
        // whole: find() then returns npos.
        const std::u16string_view field(record.text.data(), record.text.size());
        parameter.text = GS::UniString(field.substr(0, field.find(u'\0'))).ToCStr();
    }
    if (record.kind == ParameterKind::RealArray) {
        const auto values = GS::HandleItems<const double>(record.values);
        // The product is formed in 64 bits, as 100000 by 100000 would not fit into 32. The signs
        // are tested separately because -2 by -3 gives a plausible 6. Surplus values are ignored:
        // 2 by 3 takes the first 6 of 8.
        const std::int64_t count = std::int64_t{record.rows} * record.columns;
        if (record.rows < 0 || record.columns < 0 || count > std::ssize(values))
            return std::nullopt;
        parameter.rows = record.rows;
        parameter.columns = record.columns;
        parameter.values.assign(values.begin(), values.begin() + count);
    }
    return parameter;
}

} // namespace

GSHandle ToParameterList(const std::vector<Parameter>& parameters)
{
    std::vector<API_AddParType> records;
    records.reserve(parameters.size());
    for (const Parameter& parameter : parameters)
        records.push_back(ToRecord(parameter));
    return ToHandle(records);
}

std::optional<std::vector<Parameter>> FromParameterList(GSHandle list)
{
    // A missing list is a failure, but a list without records gives an empty vector.
    if (list == nullptr)
        return std::nullopt;
    const auto records = GS::HandleItems<const API_AddParType>(list);
    std::vector<Parameter> parameters;
    parameters.reserve(records.size());
    for (const API_AddParType& record : records) {
        std::optional<Parameter> parameter = FromRecord(record);
        if (!parameter)
            return std::nullopt;
        parameters.push_back(std::move(*parameter));
    }
    return parameters;
}

void KillParameterList(GSHandle* list)
{
    // The arrays go first, since their handles can be reached only through the records.
    for (API_AddParType& record : GS::HandleItems<API_AddParType>(*list))
        BMKillHandle(&record.values);
    BMKillHandle(list);
}

} // namespace standin
